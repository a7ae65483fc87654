/*
 * Awake hooks a listener onto the button of the same object, and each click then asks the
 * SoundManager for the sound.
 */
#include "services/ButtonSound.h"

#include "core/Log.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "services/SoundManager.h"

namespace services {

using namespace core;

void ButtonSound::Awake()
{
    engine::Button* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        Log::Warning("[ButtonSound] The object \"{0}\" has no button; its sound never plays", Owner().Name());
        return;
    }
    // The listener may outlive this component, so it holds a Ref and checks it at each click.
    engine::Ref<ButtonSound> self = this;
    button->AddListener([self] {
        ButtonSound* sound = self.Get();
        if (sound != nullptr && SoundManager::Exists()) {
            SoundManager::Instance()->Play(sound->soundId);
        }
    });
}

}  // namespace services
