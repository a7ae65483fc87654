#pragma once

#include <memory>

namespace engine {

// Base of scene objects and components: carries the life token that Ref<T> watches, so a
// reference held anywhere (a singleton slot, a registry, a callback) reads as none once the
// engine has destroyed the thing. Not copyable, not movable: the engine hands out addresses.
class Object {
public:
    Object() : life(std::make_shared<const Object*>(this)) {}
    virtual ~Object() { *life = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The token shared with every Ref to this object; holds nullptr after destruction.
    const std::shared_ptr<const Object*>& LifeToken() const { return life; }

private:
    std::shared_ptr<const Object*> life;
};

}  // namespace engine
