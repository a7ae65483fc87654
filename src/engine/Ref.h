#pragma once

#include <memory>

#include "engine/Object.h"

namespace engine {

// A non-owning reference to a scene object or component that reads as none (nullptr) once
// the engine has destroyed its target. Use it wherever a pointer may outlive the target:
// singleton slots, registries of listeners, anything kept across scenes. Main thread only.
//
//   Ref<SoundManager> slot = manager;   ...   if (SoundManager* m = slot.Get()) m->Play(id);
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target)  // NOLINT: implicit on purpose, a Ref is used like the pointer it holds
        : token(target ? static_cast<const Object*>(target)->LifeToken() : nullptr), pointer(target)
    {
    }

    T* Get() const { return token && *token ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset()
    {
        token.reset();
        pointer = nullptr;
    }
    // Identity of the target, also after it died (for "is this the one I stored").
    bool Refers(const T* target) const { return pointer == target && target != nullptr; }

private:
    std::shared_ptr<const Object*> token;
    T* pointer = nullptr;
};

}  // namespace engine
