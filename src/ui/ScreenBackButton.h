#pragma once

#include <string>

#include "services/UIElement.h"

namespace ui {

// A back button (on an object with a button): a click goes back one screen; it fades out
// when the player arrives on the home screen and in when the player leaves it. Only the
// alpha changes: on the home screen it is invisible but still takes clicks (which then find
// an empty back stack and change nothing).
class ScreenBackButton : public services::UIElement {
public:
    float fadeDuration = 0.5f;

    void OnButtonClicked();
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);

protected:
    void Start() override;

private:
    void Fade(float from, float to);
};

}  // namespace ui
