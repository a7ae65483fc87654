#pragma once

#include <string>

namespace app {

// A key with its modifiers, as an input script names it ("ctrl+z", "Escape").
struct KeyChord {
    std::string name;  // SDL's key name, as written (SDL compares case-insensitively)
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// One line of an input script.
struct ScriptCommand {
    enum class Kind {
        Tap,         // text: object path
        TapAt,       // x1, y1 (reference-canvas units)
        Drag,        // x1, y1 -> x2, y2 over seconds
        Key,         // key
        Wait,        // seconds of game time
        Screenshot,  // text: PNG file
        Dump,        // text: JSON file
        Pause,
        Resume,
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0;  // 1-based line in the script, for messages
    std::string text;
    KeyChord key;
    float x1 = 0.0F;
    float y1 = 0.0F;
    float x2 = 0.0F;
    float y2 = 0.0F;
    double seconds = 0.0;
};

}  // namespace app
