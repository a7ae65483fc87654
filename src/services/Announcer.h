#pragma once

#include <string>

#include "services/SingletonComponent.h"

namespace services {

// The game's polite live region: what just happened, in a sentence a screen reader reads out
// when the player is free to listen (a number placed, a mistake shown, an explained step,
// the puzzle complete). Sits on its own object with an accessible Status role.
class Announcer : public SingletonComponent<Announcer> {
public:
    // Through the scene's announcer; nothing when there is none (a scene under test).
    static void Say(std::string message);

protected:
    void Awake() override;
};

}  // namespace services
