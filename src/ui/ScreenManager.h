#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "services/SingletonComponent.h"

namespace ui {

class Screen;

// The one navigation controller: shows a screen by id, keeps a back stack of the ids the
// player came from, and turns the back key into closing the top popup, else going back,
// else quitting on the home screen.
//
// Start-up (first active): every screen is initialized and hidden at once, then the home
// screen is shown without animation. Forward navigation pushes the id of the screen left;
// Back pops one; Home clears the stack.
class ScreenManager : public services::SingletonComponent<ScreenManager> {
public:
    // Raised when the shown screen changes away from an existing current screen.
    std::vector<std::function<void(const std::string& fromScreenId, const std::string& toScreenId)>> OnSwitchingScreens;
    // Raised after every successful show.
    std::vector<std::function<void(const std::string& screenId)>> OnShowingScreen;

    // --- scene values
    void SetHomeScreenId(std::string id) { homeScreenId = std::move(id); }
    void AddScreen(Screen* screen);

    const std::string& HomeScreenId() const { return homeScreenId; }
    // "" while no screen is shown.
    std::string CurrentScreenId() const;
    const std::vector<std::string>& BackStack() const { return backStack; }

    // Nothing when the screen is already current.
    void Show(const std::string& screenId);
    void Back();
    // Unwinds the stack down to the screen and shows it; home when it is not on the stack.
    void BackTo(const std::string& screenId);
    // The home screen, stack cleared.
    void Home();

    // The first screen with the id (exact comparison); nullptr, logged, when none.
    Screen* GetScreenById(std::string_view id) const;

protected:
    void Start() override;
    // The back key.
    void Update(float deltaSeconds) override;

private:
    void Show(const std::string& screenId, bool back, bool immediate);
    void ClearBackStack() { backStack.clear(); }
    void Raise(const std::string& fromScreenId, const std::string& toScreenId);
    void Raise(const std::string& screenId);

    std::string homeScreenId = "main";
    std::vector<engine::Ref<Screen>> screens;
    std::vector<std::string> backStack;
    engine::Ref<Screen> currentScreen;
};

}  // namespace ui
