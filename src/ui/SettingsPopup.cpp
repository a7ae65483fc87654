/*
 * Ties three switches to the settings behind them. Start presets each switch from its manager and
 * only then adds the listeners, so presetting does not write back through them. After that the
 * sound switches go through their handlers to SetSoundType, and the theme switch writes to the
 * theme manager directly. Only the theme setting is also followed the other way, by Update.
 */
#include "ui/SettingsPopup.h"

#include "services/SoundManager.h"
#include "services/ThemeManager.h"

namespace ui {

using namespace services;

namespace {

void Preset(ToggleSlider* toggle, bool on)
{
    if (toggle == nullptr)
        return;
    // The switch's own first activation applies its default; it must not run after this.
    toggle->EnsureStarted();
    toggle->SetToggle(on, false);
}

// The manager is looked up at each change; when there is none, the change is dropped.
void SetSoundType(SoundType type, bool isOn)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->SetSoundTypeOnOff(type, isOn);
}

}  // namespace

void SettingsPopup::Start()
{
    // Without a sound manager the two switches are not preset, but their listeners are still added
    // below.
    if (const SoundManager* sounds = SoundManager::Instance()) {
        Preset(musicToggle.Get(), sounds->IsMusicOn());
        Preset(soundToggle.Get(), sounds->IsSoundEffectsOn());
    }
    if (const ThemeManager* themes = ThemeManager::Instance()) {
        Preset(followSystemToggle.Get(), themes->FollowsSystem());
    }
    FollowTheThemeSetting();
    // The listeners check this reference on each call, so a switch that changes after the popup is
    // gone does nothing here.
    engine::Ref<SettingsPopup> self = this;
    if (ToggleSlider* toggle = musicToggle.Get()) {
        toggle->OnValueChanged.push_back([self](bool on) {
            if (SettingsPopup* popup = self.Get())
                popup->OnMusicValueChanged(on);
        });
    }
    if (ToggleSlider* toggle = soundToggle.Get()) {
        toggle->OnValueChanged.push_back([self](bool on) {
            if (SettingsPopup* popup = self.Get())
                popup->OnSoundEffectsValueChanged(on);
        });
    }
}

void SettingsPopup::FollowTheThemeSetting()
{
    ToggleSlider* toggle = followSystemToggle.Get();
    if (toggle == nullptr)
        return;
    // Uses nothing of the popup, so unlike the sound listeners it needs no reference to it.
    toggle->OnValueChanged.push_back([](bool on) {
        if (ThemeManager* live = ThemeManager::Instance())
            live->SetFollowSystem(on);
    });
}

// A theme chosen by hand switches following off: the switch shows it.
void SettingsPopup::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    ToggleSlider* toggle = followSystemToggle.Get();
    const ThemeManager* themes = ThemeManager::Exists() ? ThemeManager::Instance() : nullptr;
    // Set only on a difference, not every frame. Should the switch report this change, its
    // listener hands the manager the value it already has, so the two settle.
    if (toggle != nullptr && themes != nullptr && toggle->IsOn() != themes->FollowsSystem())
        toggle->SetToggle(themes->FollowsSystem(), true);
}

void SettingsPopup::OnMusicValueChanged(bool isOn)
{
    SetSoundType(SoundType::Music, isOn);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn)
{
    SetSoundType(SoundType::SoundEffect, isOn);
}

}  // namespace ui
