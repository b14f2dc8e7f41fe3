#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// Turns an animator's progress into callbacks. A clip's event "Name" calls what was added under that name;
/// "Name;1" does so only while layer 1 is not blending.
class AnimatorEventHandler : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorEventHandler>& type);

    /// Calls once, when the clip has played to `normalizedTime` (1 is the end of its first play-through). If the clip
    /// is left earlier, it calls then with `executeOnClipChange`, and otherwise waits for the clip to come back.
    void AddClipEvent(std::string clipName, engine::Callback<> action, float normalizedTime, int layer = 0,
                      bool executeOnClipChange = false);
    /// The same for a state, except that without `executeOnStateChange` it gives up when the state is left.
    void AddStateEvent(std::string stateName, engine::Callback<> action, float normalizedTime, int layer = 0,
                       bool executeOnStateChange = false);

    void AddCustomEvent(const std::string& eventName, engine::Callback<> action);
    void RemoveCustomEvent(const std::string& eventName);
    void CallCustomEvent(const std::string& eventName);
    /// `text` is a name and optionally ";" and a layer.
    void CallCustomEventNoTransition(const std::string& text);

    /// Drops every custom event and every watcher.
    void ResetEvents();

private:
    struct Watcher {
        std::string name;
        engine::Callback<> action;
        float normalizedTime;
        int layer;
        bool executeOnChange;
    };

    void OnCreate() override;
    void OnClipEvent(const std::string& text);

    engine::Routine WatchClip(Watcher watcher);
    engine::Routine WatchState(Watcher watcher);

    engine::Ref<engine::Animator> animator;  ///< The one on the same object unless set.

    std::map<std::string, std::vector<engine::Callback<>>> customEvents;
};
