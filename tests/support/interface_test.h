#pragma once
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "ui/screens/game_ui.h"

/// For tests that work the screens by touch. A path starts below `GameUI`, and may end in "#Name" for the first object
/// of that name at any depth.
class InterfaceTest : public GameTest {
protected:
    static engine::SceneObject& Part(std::string_view path) {
        const auto mark = path.find('#');
        engine::SceneObject& start = *GameUI::I()->Object().Find(path.substr(0, mark));
        return mark == std::string_view::npos ? start : *start.FindDescendant(path.substr(mark + 1));
    }
    static bool Shown(std::string_view path) { return Part(path).IsActive(); }
    /// Of the first label on or below it.
    static std::string TextOf(std::string_view path) {
        return Part(path).GetComponentInChildren<engine::Text>()->Content();
    }

    /// Also waits for the screens to finish fading.
    void Tap(std::string_view path) {
        Do("tap " + Part(path).Path());
        Wait(0.3);
    }
};
