#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/FrameLoop.h"
#include "engine/Image.h"
#include "engine/NullBackend.h"
#include "engine/Scene.h"

namespace enginetest {

// A null backend with a scene over it, a 1080×1920 window (canvas scale 1) unless given.
struct World {
    explicit World(engine::Vec2 window = {1080.0f, 1920.0f})
        : backend(window), scene(backend), loop(backend, scene, {.steppedClock = &backend.Clock()})
    {
    }

    // One frame of the game's own loop, `dt` game seconds: the fake clock moves with it.
    void Step(float dt = 1.0f / 60.0f)
    {
        loop.SetFixedStep(dt);
        loop.Step();
    }

    // A top-level canvas filling the reference rect.
    engine::SceneObject* Canvas()
    {
        engine::SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }

    // A child with an image, fixed size at a position relative to the parent's centre.
    static engine::SceneObject* Box(engine::SceneObject* parent, const std::string& name, engine::Vec2 size,
                                    engine::Vec2 position = {})
    {
        engine::SceneObject* box = parent->CreateChild(name);
        box->Transform().SetFixed({0.5f, 0.5f}, size, position);
        box->AddComponent<engine::Image>();
        return box;
    }

    // Press and release at a window pixel, handled in the next frame.
    void TapAt(engine::Vec2 pixel)
    {
        backend.QueueEvent(engine::Event::PointerDown(pixel));
        backend.QueueEvent(engine::Event::PointerUp(pixel));
        Step();
    }
    void Tap(const engine::SceneObject* object) { TapAt(object->Transform().WindowRect().Center()); }

    engine::NullBackend backend;
    engine::Scene scene;
    engine::FrameLoop loop;
};

}  // namespace enginetest
