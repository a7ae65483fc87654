#pragma once

#include "core/Log.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "services/TypeName.h"

namespace services {

// Base of the game's managers: one shared slot per manager type T, filled when the component
// is created (Awake) or, before that, by the first Instance() request, which finds the first
// active T in the current scene. A destroyed component reads as none (the slot is a Ref).
//
//   class SoundManager : public SingletonComponent<SoundManager> { ... };
//   if (SoundManager::Exists()) SoundManager::Instance()->Play("number-placed");
//
// A manager with its own creation-time work overrides Awake and calls
// SingletonComponent<T>::Awake() first, so it holds its slot before it registers elsewhere.
template <typename T>
class SingletonComponent : public engine::Component {
public:
    // The slot; searched in the scene when empty. nullptr, with a warning, when there is none.
    static T* Instance()
    {
        if (!slot) {
            if (engine::Scene* scene = engine::Scene::Current()) {
                slot = scene->template FindFirstActive<T>();
            }
        }
        if (!slot) {
            core::Log::Warning("[SingletonComponent] Returning null instance for component of type {0}.",
                               services::PlainTypeName<T>());
        }
        return slot.Get();
    }

    // Whether the slot holds a live component. Never searches.
    static bool Exists() { return static_cast<bool>(slot); }

    // Claims the slot for this object's T. False, with a warning, when another T holds it;
    // that one keeps the slot and this one goes on working unreachable through Instance().
    bool SetInstance()
    {
        T* self = static_cast<T*>(this);
        if (slot && !slot.Refers(self)) {
            core::Log::Warning("[SingletonComponent] Instance already set for type " + services::PlainTypeName<T>());
            return false;
        }
        slot = self;
        return true;
    }

protected:
    void Awake() override { SetInstance(); }

private:
    inline static engine::Ref<T> slot;
};

}  // namespace services
