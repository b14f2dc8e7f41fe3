#pragma once
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/log_watcher.h"

/// A running engine on the game's content, with no game and no window. Register the types that the test's scenes name
/// in the fixture's constructor.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameLength = 1.0 / 60;

    EngineTest();

    static engine::TypeRegistry& Types() { return engine::TypeRegistry::Shared(); }

    /// Loads a scene of these objects (a JSON list). They have been created and enabled, but no frame has run.
    void LoadScene(const std::string& objects);
    /// Throws when there is none.
    engine::SceneObject& Object(std::string_view path) { return *engine::Scenes::FindObject(path); }
    template <class T>
    T& Get(std::string_view path) {
        return *Object(path).GetComponent<T>();
    }

    /// A component on a new object of its own.
    template <class T>
    T& Make(std::string name = "Object") {
        Types().Add<T>();
        return engine::SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    void Frames(int count = 1);
    /// Real time.
    void Wait(double seconds);

    LogWatcher log;
    engine::Engine runtime;
};
