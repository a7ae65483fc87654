#pragma once

#include <string>

#include "engine/Component.h"

namespace services {

// Plays a sound whenever the button on its own object is clicked (when a sound manager
// exists).
//
//   button->Owner().AddComponent<ButtonSound>("button-click");
class ButtonSound : public engine::Component {
public:
    explicit ButtonSound(std::string id = {}) : soundId(std::move(id)) {}

    std::string soundId;

protected:
    void Awake() override;
};

}  // namespace services
