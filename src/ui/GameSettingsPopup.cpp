/*
 * Connects the switches of the settings popup to the game manager. Start first copies the stored
 * settings into the switches and then listens to them, so from there on changes flow one way, from
 * switch to manager. Each change goes through SetSetting, which looks the manager up anew and does
 * nothing if there is none.
 */
#include "ui/GameSettingsPopup.h"

#include <string>

#include "game/GameManager.h"

namespace ui {

using namespace game;

namespace {

// The name is the key the game manager knows the setting by, so it has to match what
// SetGameSetting expects.
void SetSetting(const char* setting, bool isOn)
{
    if (GameManager* game = GameManager::Instance())
        game->SetGameSetting(setting, isOn);
}

// Sets the switch without animation, after its own first activation has applied its
// default (which would otherwise run later and report the default as a change).
void Preset(ToggleSlider* toggle, bool on)
{
    // A scene may leave a switch out, and its reference then gives null.
    if (toggle == nullptr)
        return;
    toggle->EnsureStarted();
    toggle->SetToggle(on, false);
}

}  // namespace

// The order matters: the presets come before any listener is added, so setting a switch to its
// stored value is not written back as a change. Without a game manager the switches keep their own
// state, but the listeners are still attached.
void GameSettingsPopup::Start()
{
    if (const GameManager* game = GameManager::Instance()) {
        Preset(mistakesToggle.Get(), game->ShowIncorrectNumbers());
        Preset(notesToggle.Get(), game->RemoveNumbersFromNotes());
        Preset(numbersToggle.Get(), game->HideAllPlacedNumbers());
        Preset(numberFirstToggle.Get(), game->NumberFirst());
        Preset(largerNotesToggle.Get(), game->LargerNotes());
        Preset(freshToggle.Get(), game->FreshPuzzlesAfterSet());
    }
    // The listeners live in the switches, not in the popup, so they hold a reference they can test
    // instead of a bare pointer.
    engine::Ref<GameSettingsPopup> self = this;
    if (ToggleSlider* toggle = mistakesToggle.Get()) {
        toggle->OnValueChanged.push_back([self](bool on) {
            if (GameSettingsPopup* popup = self.Get())
                popup->OnMistakesToggleChanged(on);
        });
    }
    if (ToggleSlider* toggle = notesToggle.Get()) {
        toggle->OnValueChanged.push_back([self](bool on) {
            if (GameSettingsPopup* popup = self.Get())
                popup->OnNotesToggleChanged(on);
        });
    }
    if (ToggleSlider* toggle = largerNotesToggle.Get()) {
        // Needs nothing from the popup, so it captures nothing and writes the setting directly.
        toggle->OnValueChanged.push_back([](bool on) { SetSetting("larger_notes", on); });
    }
    if (ToggleSlider* toggle = numbersToggle.Get()) {
        toggle->OnValueChanged.push_back([self](bool on) {
            if (GameSettingsPopup* popup = self.Get())
                popup->OnNumbersToggleChanged(on);
        });
    }
    if (ToggleSlider* toggle = numberFirstToggle.Get()) {
        toggle->OnValueChanged.push_back([self](bool on) {
            if (GameSettingsPopup* popup = self.Get())
                popup->OnNumberFirstToggleChanged(on);
        });
    }
    if (ToggleSlider* toggle = freshToggle.Get()) {
        toggle->OnValueChanged.push_back([self](bool on) {
            if (GameSettingsPopup* popup = self.Get())
                popup->OnFreshToggleChanged(on);
        });
    }
}

void GameSettingsPopup::OnMistakesToggleChanged(bool isOn)
{
    SetSetting("mistakes", isOn);
}

void GameSettingsPopup::OnNotesToggleChanged(bool isOn)
{
    SetSetting("notes", isOn);
}

void GameSettingsPopup::OnNumbersToggleChanged(bool isOn)
{
    SetSetting("numbers", isOn);
}

void GameSettingsPopup::OnNumberFirstToggleChanged(bool isOn)
{
    SetSetting("numberFirst", isOn);
}

void GameSettingsPopup::OnFreshToggleChanged(bool isOn)
{
    SetSetting("fresh", isOn);
}

void GameSettingsPopup::OnShowing(const std::vector<std::any>* inData)
{
    Popup::OnShowing(inData);
    // Start runs once but this runs at each opening, so a message left in the caption by an
    // earlier tap is cleared here.
    if (engine::Text* caption = shareCaption.Get())
        caption->SetText("Share puzzle");
}

}  // namespace ui
