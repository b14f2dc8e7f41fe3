/*
 * Runs callbacks either when a clip or state reaches a given time or when a named event arrives.
 * Each timed request becomes a routine that polls the animator once a frame and makes at most one
 * call, while named actions sit in customEvents until removed. Events from the animator enter
 * through OnClipEvent, which sends text with a separator through the transition check and other
 * text straight to CallCustomEvent.
 */
#include "core/animation/animator_event_handler.h"

#include <charconv>

#include "engine/data/type.h"
#include "engine/motion/animator.h"

namespace {

constexpr char LayerSeparator = ';';

/// 0 when it is missing or is not a number.
int ParseLayer(std::string_view text) {
    // Only the part up to the next separator counts, and it must be a number throughout: "1;x"
    // gives 1, "1a" gives 0. Empty or overflowing text leaves layer at 0.
    text = text.substr(0, text.find(LayerSeparator));
    int layer = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, layer).ptr == end ? layer : 0;
}

}  // namespace

void AnimatorEventHandler::Describe(engine::Type<AnimatorEventHandler>& type) {
    type.Field("animator", &AnimatorEventHandler::animator)
        .Action("CallCustomEvent", &AnimatorEventHandler::CallCustomEvent)
        .Action("CallCustomEventNoTransition", &AnimatorEventHandler::CallCustomEventNoTransition);
}

void AnimatorEventHandler::OnCreate() {
    if (!animator) animator = GetComponent<engine::Animator>();
    animator->onEvent.Add(this, &AnimatorEventHandler::OnClipEvent);
}

void AnimatorEventHandler::OnClipEvent(const std::string& text) {
    if (text.find(LayerSeparator) == std::string::npos) {
        CallCustomEvent(text);
    } else {
        CallCustomEventNoTransition(text);
    }
}

void AnimatorEventHandler::AddClipEvent(std::string clipName, engine::Callback<> action, float normalizedTime,
                                        int layer, bool executeOnClipChange) {
    if (action) Start(WatchClip({std::move(clipName), std::move(action), normalizedTime, layer, executeOnClipChange}));
}

void AnimatorEventHandler::AddStateEvent(std::string stateName, engine::Callback<> action, float normalizedTime,
                                         int layer, bool executeOnStateChange) {
    if (action)
        Start(WatchState({std::move(stateName), std::move(action), normalizedTime, layer, executeOnStateChange}));
}

// The watcher is taken by value because the routine outlives the call that starts it.
engine::Routine AnimatorEventHandler::WatchClip(Watcher watcher) {
    while (animator && animator->CurrentClip(watcher.layer) != watcher.name) co_await engine::NextFrame{};
    while (animator) {
        const std::string clip{animator->CurrentClip(watcher.layer)};
        // An empty clip name does not count as a change, so the wait goes on until another clip is
        // named.
        const bool isDue = clip == watcher.name ? animator->NormalizedTime(watcher.layer) >= watcher.normalizedTime
                                                : watcher.executeOnChange && !clip.empty();
        if (isDue) co_return watcher.action();
        co_await engine::NextFrame{};
    }
}

engine::Routine AnimatorEventHandler::WatchState(Watcher watcher) {
    // This reads through animator, so each use tests animator first, in case it goes away between
    // frames.
    const auto isCurrent = [&] { return animator->CurrentState(watcher.layer) == watcher.name; };
    while (animator && !isCurrent()) co_await engine::NextFrame{};
    while (animator && isCurrent() && animator->NormalizedTime(watcher.layer) < watcher.normalizedTime) {
        co_await engine::NextFrame{};
    }
    // The loop above ends when the time is reached, the state is left or animator is gone, so the
    // cases are told apart here.
    if (animator && (isCurrent() || watcher.executeOnChange)) watcher.action();
}

void AnimatorEventHandler::AddCustomEvent(const std::string& eventName, engine::Callback<> action) {
    customEvents[eventName].push_back(std::move(action));
}

void AnimatorEventHandler::RemoveCustomEvent(const std::string& eventName) {
    customEvents.erase(eventName);
}

void AnimatorEventHandler::CallCustomEvent(const std::string& eventName) {
    const auto found = customEvents.find(eventName);
    if (found == customEvents.end()) return;
    // A copy, since an action may add or remove events.
    for (const engine::Callback<>& action : std::vector(found->second)) action();
}

void AnimatorEventHandler::CallCustomEventNoTransition(const std::string& text) {
    const std::size_t separator = text.find(LayerSeparator);
    // For "Open;1" the layer is 1 and the name passed on is "Open". Without a separator the layer
    // is 0 and substr keeps the whole text.
    const int layer = separator == std::string::npos ? 0 : ParseLayer(std::string_view(text).substr(separator + 1));
    if (!animator->IsInTransition(layer)) CallCustomEvent(text.substr(0, separator));
}

void AnimatorEventHandler::ResetEvents() {
    StopAllRoutines();
    customEvents.clear();
}
