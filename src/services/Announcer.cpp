/*
 * Say is static and hands the message to the Accessible component beside the single instance,
 * which Awake provides by adding one with the Status role when the object has none.
 */
#include "services/Announcer.h"

#include "engine/Accessible.h"
#include "engine/SceneObject.h"

namespace services {

void Announcer::Say(std::string message)
{
    if (!Exists()) {
        return;
    }
    auto* region = Instance()->GetComponent<engine::Accessible>();
    if (region != nullptr) {
        region->Say(std::move(message));
    }
}

void Announcer::Awake()
{
    SingletonComponent<Announcer>::Awake();
    if (GetComponent<engine::Accessible>() == nullptr) {
        Owner().AddComponent<engine::Accessible>(engine::AccessibleRole::Status);
    }
}

}  // namespace services
