/*
 * Turns a controller, once read, from names and text into indices and comparison functions, so
 * that trying a transition needs no text. `Resolve` must first list the parameters, since the
 * layers look them up, and can work out `readers` only after the conditions have been parsed. A
 * name that cannot be found ends the reading with a `DataError`.
 */
#include "engine/motion/animator_controller.h"

#include <sstream>

#include "engine/data/type.h"

namespace engine {
namespace {

// Gives each comparison a plain function whose address fits `Condition::compare`, which a function
// object of the standard library would not.
template <class Compare>
bool Test(float a, float b) {
    return Compare()(a, b);
}

}  // namespace

void AnimatorController::State::Describe(Type<State>& type) {
    type.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("speedParameter", &State::speedParameter);
}

void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("atEnd", &Transition::atEnd)
        .Field("blend", &Transition::blend);
}

void AnimatorController::StateLayer::Describe(Type<StateLayer>& type) {
    type.Field("states", &StateLayer::states).Field("transitions", &StateLayer::transitions);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    // The values go to `initialValues` first; `Resolve` builds the public `parameters` from them.
    type.Field("parameters", &AnimatorController::initialValues)
        .Field("triggers", &AnimatorController::triggers)
        .Field("layers", &AnimatorController::layers)
        .AfterRead(&AnimatorController::Resolve);
}

std::optional<int> AnimatorController::IndexOf(AnimatorId parameter) const {
    // Compares hashes, not text. Plain parameters come before triggers, so a name in both lists is
    // found as the plain one.
    const auto found = std::ranges::find(parameters, parameter, &Parameter::id);
    if (found == parameters.end()) return {};
    return found - parameters.begin();
}

// For names within the controller's own data, where a missing one is an error; `IndexOf` leaves
// that choice to its caller.
int AnimatorController::RequireParameter(const std::string& name) const {
    const auto index = IndexOf(name);
    if (!index) throw DataError("there is no animator parameter \"" + name + "\"");
    return *index;
}

// Appends to lists that are empty after reading, so it must run only once for each controller.
void AnimatorController::Resolve() {
    for (const auto& [name, value] : initialValues) parameters.push_back({name, value});
    for (const std::string& name : triggers) parameters.push_back({name, 0, true});
    for (StateLayer& layer : layers) ResolveLayer(layer);

    readers.assign(parameters.size(), {});
    for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
        for (const Transition& transition : layers[index].transitions) {
            // A speed parameter does not count as read, since it cannot change whether a condition
            // holds.
            for (const Condition& condition : transition.conditions) {
                std::vector<int>& reading = readers[condition.parameter];
                // A layer is listed once, however many of its conditions read the parameter.
                if (std::ranges::count(reading, index) == 0) reading.push_back(index);
            }
        }
    }
}

void AnimatorController::ResolveLayer(StateLayer& layer) const {
    // Playback starts each layer in state 0, which must therefore exist.
    if (layer.states.empty()) throw DataError("an animator layer needs a state");
    const auto indexOfState = [&layer](const std::string& name) {
        const auto state = std::ranges::find(layer.states, name, &State::name);
        if (state == layer.states.end()) throw DataError("there is no animator state \"" + name + "\"");
        return static_cast<int>(state - layer.states.begin());
    };

    for (State& state : layer.states) {
        // Otherwise `speedIndex` stays empty and the state's own speed is used as it is.
        if (!state.speedParameter.empty()) state.speedIndex = RequireParameter(state.speedParameter);
    }
    for (Transition& transition : layer.transitions) {
        transition.destination = indexOfState(transition.to);
        for (const std::string& name : transition.from) transition.sources.push_back(indexOfState(name));
        for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(text));
    }

    // With states Idle, Walk and Jump, a transition to Jump without sources is listed under Idle
    // and Walk. Each list keeps the order of `transitions`, which decides between several that are
    // possible at once.
    layer.leaving.assign(layer.states.size(), {});
    layer.waitsForEnd.assign(layer.states.size(), false);
    for (int state = 0; state < static_cast<int>(layer.states.size()); ++state) {
        for (int index = 0; index < static_cast<int>(layer.transitions.size()); ++index) {
            const Transition& transition = layer.transitions[index];
            // One without sources leaves every other state; one that names its sources may also come back to one.
            const bool leaves = transition.sources.empty() ? transition.destination != state
                                                           : std::ranges::count(transition.sources, state) != 0;
            if (!leaves) continue;
            layer.leaving[state].push_back(index);
            if (transition.atEnd) layer.waitsForEnd[state] = true;
        }
    }
}

// Reads three forms: "!grounded" holds at 0, "grounded" at anything but 0, and "speed > 0.1"
// compares with a number.
AnimatorController::Condition AnimatorController::ParseCondition(const std::string& text) const {
    static const std::map<std::string, bool (*)(float, float)> comparisons{
        {">", Test<std::greater<>>},     {"<", Test<std::less<>>},      {">=", Test<std::greater_equal<>>},
        {"<=", Test<std::less_equal<>>}, {"==", Test<std::equal_to<>>}, {"!=", Test<std::not_equal_to<>>},
    };
    if (text.starts_with('!')) return {RequireParameter(text.substr(1)), comparisons.at("=="), 0};
    // The spaces matter: "speed>0.1" has none, so all of it is taken for a parameter's name, and
    // the lookup throws.
    if (text.find(' ') == std::string::npos) return {RequireParameter(text), comparisons.at("!="), 0};

    std::istringstream words(text);
    std::string name, comparison;
    float value = 0;
    if (!(words >> name >> comparison >> value) || !comparisons.contains(comparison))
        throw DataError("\"" + text + "\" is not a condition");
    return {RequireParameter(name), comparisons.at(comparison), value};
}

}  // namespace engine
