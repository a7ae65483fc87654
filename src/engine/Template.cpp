/*
 * Runs the builder afresh on each call and passes the tree's ownership to the caller; the builder
 * is checked first because calling an empty std::function throws.
 */
#include "engine/Template.h"

#include "core/Log.h"

using namespace core;

namespace engine {

std::unique_ptr<SceneObject> Template::Build() const
{
    if (!builder) {
        Log::Error("[Template] Build: the template \"{0}\" has no builder", name);
        return nullptr;
    }
    std::unique_ptr<SceneObject> tree = builder();
    if (!tree) {
        Log::Error("[Template] Build: the builder of \"{0}\" made nothing", name);
    }
    return tree;
}

}  // namespace engine
