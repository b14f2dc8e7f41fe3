#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/motion/animation_clip.h"
#include "engine/motion/animator.h"

namespace engine {

/// The state machine that an `Animator` runs. Names are resolved to indices once it has been read.
struct AnimatorController {
    struct Parameter {
        AnimatorId id;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        bool Holds(std::span<const float> values) const { return compare(values[parameter], value); }

        int parameter = 0;
        bool (*compare)(float, float) = nullptr;
        float value = 0;
    };

    struct State {
        static void Describe(Type<State>& type);

        float Length() const { return clip ? clip->length : 1; }

        std::string name;
        Asset<AnimationClip> clip;
        float speed = 1;
        std::string speedParameter;

        std::optional<int> speedIndex;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::vector<std::string> from;
        std::string to;
        std::vector<std::string> when;
        bool atEnd = false;
        float blend = 0.12f;  ///< Seconds.

        std::vector<int> sources;
        int destination = 0;
        std::vector<Condition> conditions;
    };

    struct StateLayer {
        static void Describe(Type<StateLayer>& type);

        std::vector<State> states;
        std::vector<Transition> transitions;

        /// By state: the transitions that can take it away, in the order in which they are tried.
        std::vector<std::vector<int>> leaving;
        /// By state: whether one of those waits for the end of its clip, so that time alone can take it away.
        std::vector<bool> waitsForEnd;
    };

    static void Describe(Type<AnimatorController>& type);

    std::optional<int> IndexOf(AnimatorId parameter) const;

    std::vector<Parameter> parameters;
    std::vector<StateLayer> layers;
    /// By parameter: the layers whose transitions read it.
    std::vector<std::vector<int>> readers;

private:
    void Resolve();
    void ResolveLayer(StateLayer& layer) const;
    Condition ParseCondition(const std::string& text) const;
    int RequireParameter(const std::string& name) const;

    std::map<std::string, float> initialValues;
    std::vector<std::string> triggers;
};

}  // namespace engine
