#pragma once

#include <memory>

#include "engine/Object.h"

namespace services {

// A non-owning reference to something known by an interface (ISaveable, IThemeBehaviour)
// that reads as none once the engine has destroyed it, when it is an engine object (a
// component). Anything else must outlive the holder; that is the caller's promise.
template <typename I>
class InterfaceRef {
public:
    explicit InterfaceRef(I& target) : pointer(&target)
    {
        if (const auto* object = dynamic_cast<const engine::Object*>(&target)) {
            life = object->LifeToken();
        }
    }

    I* Get() const { return !life || *life != nullptr ? pointer : nullptr; }
    bool Alive() const { return Get() != nullptr; }

private:
    I* pointer;
    std::shared_ptr<const engine::Object*> life;
};

}  // namespace services
