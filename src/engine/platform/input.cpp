/*
 * Gathers touch and key reports as they come and turns them into a picture that stays the same for
 * a whole frame. The report functions only queue or note changes, and BeginFrame moves them into
 * the lists that the queries read. All of it sits in one State per run.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/per_run.h"

namespace engine::Input {
namespace {

using Keys = std::set<std::string, std::less<>>;

struct State {
    std::vector<Touch> touches;
    std::vector<Touch> reports;
    Keys down;       ///< As reported.
    Keys goingDown;  ///< Reported since the frame began.
    Keys held;
    Keys pressed;
};

PerRun<State> state;

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// False when the report must wait, because the finger has already begun or ended in this frame.
bool Apply(const Touch& report, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Reports for a finger that never began are used up without effect.
        if (report.phase == TouchPhase::Began) touches.push_back(report);
        return true;
    }
    // A tap that begins and ends between two frames shows as Began in one frame and Ended in the
    // next.
    if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;

    // Several moves in one frame add up: from 0 to 3 and then to 5 gives a delta of 5.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (IsOver(report.phase)) {
        touch->phase = report.phase;
    } else if (touch->delta != Vec2{}) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace

std::span<const Touch> Touches() {
    return state->touches;
}
bool IsKeyHeld(std::string_view key) {
    return state->held.contains(key);
}
bool WasKeyPressed(std::string_view key) {
    return state->pressed.contains(key);
}

void ReportTouch(int fingerId, TouchPhase phase, Vec2 position) {
    state->reports.push_back({fingerId, phase, position, {}});
}

void ReportKey(std::string_view key, bool down) {
    if (!down) {
        // The key stays in goingDown, so a tap shorter than a frame still counts as pressed and
        // held once.
        state->down.erase(std::string(key));
    } else if (state->down.emplace(key).second) {
        // Reached only when the key was up, so repeated reports of a held key are no new press.
        state->goingDown.emplace(key);
    }
}

void BeginFrame() {
    auto& [touches, reports, down, goingDown, held, pressed] = *state;

    // Ended touches have been visible for one frame by now.
    std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Stops at the first report that must wait, even if later ones concern other fingers, so that
    // reports keep their order.
    auto waiting = reports.begin();
    while (waiting != reports.end() && Apply(*waiting, touches)) ++waiting;
    reports.erase(reports.begin(), waiting);

    pressed = std::exchange(goingDown, {});
    held = down;
    held.insert(pressed.begin(), pressed.end());
}

}  // namespace engine::Input
