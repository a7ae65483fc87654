#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/SceneObject.h"

namespace engine {

// A template is a builder: a function that makes a fresh, detached object tree (objects,
// components, their wiring). Cloning a template runs the builder again, so clones share
// nothing and every component is set up exactly as the builder writes it.
//
//   Template cell("cell", [] {
//       auto root = SceneObject::Create("cell");
//       root->AddComponent<Image>();
//       return root;
//   });
//   SceneObject* clone = scene.Instantiate(cell, gridContainer);
//
// The builder must not attach its tree to a scene itself; Scene::Instantiate does that
// (and runs Awake). An empty template builds nothing.
class Template {
public:
    using Builder = std::function<std::unique_ptr<SceneObject>()>;

    Template() = default;
    Template(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}

    bool IsSet() const { return static_cast<bool>(builder); }
    const std::string& Name() const { return name; }
    // A new detached tree; nullptr (and an error logged) for an empty template or a
    // builder that returned nothing.
    std::unique_ptr<SceneObject> Build() const;

private:
    std::string name;
    Builder builder;
};

}  // namespace engine
