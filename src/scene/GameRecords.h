#pragma once

#include <string>
#include <vector>

namespace scene {

// The designer records of data/scene.json that shape the game's flow and screens: its keys
// "groups", "recipes", "screens", "durations", "settings" and "game", read by LoadGameRecords. Plain
// values; the scene builder turns them into component settings.

// One difficulty group and the puzzle texts read from its folder (file names in order).
struct GroupRecord {
    std::string id;
    std::string displayName;
    std::string puzzleFolder;  // as written, relative to the scene file's folder
    std::vector<std::string> puzzleTexts;
    // sudoku-maker's options that made the set (the line of the scene's "recipes" file for
    // this group), by which the game makes more puzzles of its kind; "" without one.
    std::string recipe;
};

enum class TransitionKind { Fade = 0, Swipe = 1 };
enum class EasingStyle { Linear = 0, EaseIn = 1, EaseOut = 2 };

struct TransitionRecord {
    bool animate = true;
    TransitionKind kind = TransitionKind::Swipe;
    float duration = 0.3f;
    EasingStyle style = EasingStyle::EaseOut;
};

// What a screen record builds: the three pages the game has.
enum class ScreenKind { Main, Game, Stats };

struct ScreenRecord {
    std::string id;
    ScreenKind kind = ScreenKind::Main;
    TransitionRecord show;
    TransitionRecord hide;
};

struct DurationRecords {
    // The top bar's back button fading in and out.
    float backButtonFade = 0.5f;
    // A toggle's handle sliding to its end.
    float toggleHandle = 0.15f;
};

// Start values of the three game settings (before a save file has its own).
struct SettingRecords {
    bool mistakes = true;
    bool notes = true;
    bool numbers = true;
};

struct GameFlowRecord {
    int hintsPerCompletedPuzzle = 1;
    int numLevelsBetweenAds = 3;
};

struct GameRecords {
    std::vector<GroupRecord> groups;
    std::string homeScreenId = "main";
    std::vector<ScreenRecord> screens;
    DurationRecords durations;
    SettingRecords settings;
    GameFlowRecord game;

    // The first screen record of that kind; nullptr when there is none (the loader
    // guarantees one of each).
    const ScreenRecord* FindScreen(ScreenKind kind) const;
};

}  // namespace scene
