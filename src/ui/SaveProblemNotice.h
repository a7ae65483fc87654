#pragma once

#include <deque>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "services/SaveProblem.h"

namespace ui {

// A short, calm notice at the top of the screen when the save file has a problem: it fades
// in, stays a few seconds and fades out, once per kind of problem (the save manager raises
// each kind once). Problems raised during start-up, before this exists, are shown first.
// It never takes input, so play goes on underneath.
class SaveProblemNotice : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float ShownSeconds = 5.0f;

    // The group that fades the notice and the label that says what happened.
    SaveProblemNotice(engine::CanvasGroup& group, engine::Text& text);

    static std::string TextFor(services::SaveProblem problem);
    bool Showing() const { return shownFor >= 0.0f; }

protected:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    void Enqueue(services::SaveProblem problem);
    void ShowNext();

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> text;
    std::deque<services::SaveProblem> waiting;
    // Seconds the current notice has been up; negative while none is.
    float shownFor = -1.0f;
};

}  // namespace ui
