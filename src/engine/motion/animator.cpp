/*
 * Runs the state machines of all animators in the world and writes the resulting poses to their
 * joints. `UpdateAll` moves each active animator on by the frame's time, in which every layer may
 * take one transition, and then raises the clip events that were passed. `PoseAll` later samples
 * the clips at the times reached and mixes layers and blends into one offset per joint. Both work
 * on the `running` list, which animators join and leave with the world. The state lies in a
 * `Playback`, made when it is first needed.
 */
#include "engine/motion/animator.h"

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/motion/animator_controller.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Animator>>> running;
PerRun<std::vector<Ref<Animator>>> spareBatch;
PerRun<std::vector<const std::string*>> spareEvents;

JointOffset Mix(const JointOffset& from, const JointOffset& to, float t) {
    if (t >= 1) return to;
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

}  // namespace

/// Where one animator stands in its controller.
class Animator::Playback {
public:
    using Controller = AnimatorController;

    // `time` is a double so that a clip which has looped for long still advances by small steps.
    struct Playhead {
        int state = 0;
        double time = 0;    ///< In the clip's seconds; it runs on past the end.
        bool fresh = true;  ///< An event at the very start is still to come.
    };

    // The defaults mean no blend: `blended` is not below `blendLength` when both are 0, so
    // `previous` is ignored.
    struct LayerState {
        Playhead current;
        Playhead previous;
        float blendLength = 0;
        float blended = 0;
        /// No transition could be taken, nor can one until a parameter that the layer reads changes.
        bool settled = false;
    };

    // Without an asset an empty controller stands in: it has no parameters or layers, so setting,
    // playing and advancing find nothing to do.
    explicit Playback(Asset<Controller> asset) : controller(asset ? std::move(asset) : Asset<Controller>::Of({})) {
        Reset();
    }

    // Puts each layer in its first state and each parameter at its initial value. The joints stay
    // bound, because binding again would take an animated pose for the rest pose.
    void Reset() {
        layers.assign(controller->layers.size(), {});
        values.clear();
        for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
    }

    void Set(AnimatorId parameter, float value) {
        const auto index = controller->IndexOf(parameter);
        if (!index) return;
        float& stored = values[*index];
        // Writing the same value again leaves the layers settled, so a game may set its parameters
        // every frame at little cost.
        if (stored != value) Unsettle(*index);
        stored = value;
    }

    // Throws `std::out_of_range` for a layer that does not exist.
    const LayerState& Layer(int layer) const { return layers.at(layer); }
    const Controller::State& StateOf(int layer) const {
        return controller->layers.at(layer).states[Layer(layer).current.state];
    }

    void Play(AnimatorId name) {
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            const auto& states = controller->layers[layer].states;
            const auto state =
                std::ranges::find(states, name, [](const auto& candidate) { return AnimatorId(candidate.name); });
            // Replacing the whole layer state drops any blend, starts the clip from 0 with its
            // first events still to come, and has the transitions tried again. This holds for the
            // state already playing too; a layer without the name plays on.
            if (state != states.end()) layers[layer] = {.current = {static_cast<int>(state - states.begin())}};
        }
    }

    /// Adds the names of the events passed, which live as long as the controller.
    void Advance(float delta, std::vector<const std::string*>& events) {
        // Layers go in order and share the parameters, so a trigger taken by layer 0 is already 0
        // when layer 1 tries its transitions in the same frame.
        for (std::size_t index = 0; index < layers.size(); ++index) {
            const auto& rules = controller->layers[index];
            LayerState& layer = layers[index];
            if (!layer.settled) TakeTransition(rules, layer);
            layer.blended += delta;
            // The state left behind is seen only while it blends out.
            if (layer.blended < layer.blendLength)
                layer.previous.time += delta * SpeedOf(rules.states[layer.previous.state]);

            // Looked up after the transition, so that a state just entered already advances in
            // this frame. Only this state gives events; the one blending out gives none.
            const auto& state = rules.states[layer.current.state];
            const Playhead before = layer.current;
            layer.current = {before.state, before.time + delta * SpeedOf(state), false};
            if (state.clip) CollectEvents(*state.clip, before, layer.current.time, events);
        }
    }

    void Pose(SceneObject& root) {
        // The first pose binds the joints, before any clip has moved them, so that what is read
        // there is the rest pose.
        if (!std::exchange(bound, true)) Bind(root);
        for (const Joint& joint : joints) {
            if (!joint.object) continue;
            JointOffset offset;
            for (std::size_t index = 0; index < layers.size(); ++index) {
                const LayerState& layer = layers[index];
                // `offset` still holds the result of the layers below here, and both samples of a
                // blend must see that same value; it is replaced only once they are mixed.
                const JointOffset current = Sample(joint, index, layer.current, offset);
                // A blend of length 0 ends here, before the division by `blendLength`.
                offset = layer.blended >= layer.blendLength ? current
                                                            : Mix(Sample(joint, index, layer.previous, offset), current,
                                                                  SmoothStep(0, 1, layer.blended / layer.blendLength));
            }
            SceneObject& object = *joint.object;
            // Offsets are relative to the rest pose: positions add, rotations apply in the joint's
            // own frame, and scales multiply. A channel that no clip of the controller has keys
            // for gets its present value back.
            object.SetLocalPose(joint.moves ? joint.rest.position + offset.position : object.LocalPosition(),
                                joint.turns ? joint.rest.rotation * offset.rotation : object.LocalRotation(),
                                joint.scales ? joint.rest.scale * offset.scale : object.LocalScale());
        }
    }

private:
    /// What no clip touches is left to the game.
    struct Joint {
        Ref<SceneObject> object;
        JointOffset rest;
        std::vector<std::vector<const AnimationClip::Track*>> tracks;  ///< By layer and state.
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    void Unsettle(int parameter) {
        for (const int layer : controller->readers[parameter]) layers[layer].settled = false;
    }

    // Never negative, because `CollectEvents` needs time that does not run backwards. A speed of 2
    // with a parameter at 0.5 gives 1.
    float SpeedOf(const Controller::State& state) const {
        return std::max(0.f, state.speed * (state.speedIndex ? values[*state.speedIndex] : 1));
    }

    // Takes the first transition in the controller's order that is allowed now, at most one per
    // call. One without conditions that does not wait for the end is taken at once.
    void TakeTransition(const Controller::StateLayer& rules, LayerState& layer) {
        const Playhead now = layer.current;
        const auto& leaving = rules.leaving[now.state];
        const auto taken = std::ranges::find_if(leaving, [&](int index) {
            const Controller::Transition& candidate = rules.transitions[index];
            // The playhead is not wrapped in a loop, so from the end of the first round on this
            // stays true.
            return (!candidate.atEnd || now.time >= rules.states[now.state].Length()) &&
                   std::ranges::all_of(candidate.conditions,
                                       [this](const auto& condition) { return condition.Holds(values); });
        });
        if (taken == leaving.end()) {
            // Conditions read only parameters: the answer stands until one that this layer reads changes, unless the
            // end of a clip is awaited.
            layer.settled = !rules.waitsForEnd[now.state];
            return;
        }

        const Controller::Transition& transition = rules.transitions[*taken];
        for (const auto& condition : transition.conditions) {
            // Only a transition that is taken uses up its triggers; one that fails on another
            // condition leaves them set.
            if (!controller->parameters[condition.parameter].isTrigger) continue;
            values[condition.parameter] = 0;
            // Other layers may have settled on the old value, for example with a condition that
            // needs the trigger to be off.
            Unsettle(condition.parameter);
        }
        // The state being left keeps its playhead and plays on as `previous`. If a blend was still
        // under way, its older state is dropped. `blended` and `settled` start afresh, so the new
        // state's own transitions are tried in the next frame.
        layer = {.current = {transition.destination}, .previous = now, .blendLength = transition.blend};
    }

    // Collects the events after `from` up to and including `to`, so that one on the border of two
    // frames is raised once. In a looping clip of 2 seconds, a step from 1.9 to 2.6 covers rounds
    // 0 and 1; an event at 0.5 falls at 0.5 and 2.5, and only the second is passed. A long step
    // may pass the same event several times.
    static void CollectEvents(const AnimationClip& clip, const Playhead& from, double to,
                              std::vector<const std::string*>& events) {
        if (clip.events.empty()) return;
        const int firstRound = clip.loop ? FloorToInt(from.time / clip.length) : 0;
        const int lastRound = clip.loop ? FloorToInt(to / clip.length) : 0;
        for (int round = firstRound; round <= lastRound; ++round) {
            for (const AnimationClip::Cue& cue : clip.events) {
                const double at = static_cast<double>(round) * clip.length + cue.time;
                // An event at 0 is not later than a start at 0, so only `fresh` lets it through.
                if ((from.fresh || at > from.time) && at <= to) events.push_back(&cue.name);
            }
        }
    }

    // Gathers the tracks of all layers and states by joint name, so that posing needs no lookup by
    // name. The track pointers stay valid because this object holds the controller.
    void Bind(SceneObject& root) {
        std::map<std::string, Joint> byName;
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            const auto& states = controller->layers[layer].states;
            for (std::size_t state = 0; state < states.size(); ++state) {
                if (!states[state].clip) continue;
                for (const auto& [name, track] : states[state].clip->tracks) {
                    Joint& joint = byName[name];
                    joint.tracks.resize(layers.size());
                    // Only a layer with a track for this joint gets a list by state; the others
                    // stay empty, which `Sample` checks for.
                    joint.tracks[layer].resize(states.size());
                    joint.tracks[layer][state] = &track;
                    joint.moves |= !track.position.empty();
                    joint.turns |= !track.rotation.empty();
                    joint.scales |= !track.scale.empty();
                }
            }
        }
        for (auto& [name, joint] : byName) {
            // The name "." stands for the animator's own object. Names that are not found are left
            // out.
            joint.object = name == "." ? Ref<SceneObject>(root) : root.FindDescendant(name);
            if (!joint.object) continue;
            joint.rest = {joint.object->LocalPosition(), joint.object->LocalRotation(), joint.object->LocalScale()};
            joints.push_back(std::move(joint));
        }
    }

    /// `below` shows through where the state's clip leaves the joint alone.
    JointOffset Sample(const Joint& joint, std::size_t layer, const Playhead& playhead,
                       const JointOffset& below) const {
        const AnimationClip::Track* track = joint.tracks[layer].empty() ? nullptr : joint.tracks[layer][playhead.state];
        if (!track) return below;
        const AnimationClip& clip = *controller->layers[layer].states[playhead.state].clip;
        // A track replaces the whole offset from below; its channels without keys count as no
        // change from rest. Past its end, a clip that does not loop holds its last keys.
        return track->At(static_cast<float>(clip.loop ? std::fmod(playhead.time, clip.length) : playhead.time),
                         clip.loop);
    }

    Asset<Controller> controller;
    std::vector<float> values;
    std::vector<LayerState> layers;
    std::vector<Joint> joints;
    bool bound = false;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .State("state", [](const Animator& animator) { return animator.controller ? animator.CurrentState() : ""; })
        .Action(
            "Play", +[](Animator& animator, const std::string& state) { animator.Play(state); })
        .Action("SetTrigger", +[](Animator& animator, const std::string& trigger) { animator.SetTrigger(trigger); });
}

Animator::Playback& Animator::GetPlayback() const {
    // Made on first use, so parameters can be set before the animator enters the world. It keeps
    // the controller that is assigned at that moment.
    if (!playback) playback = std::make_unique<Playback>(controller);
    return *playback;
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    GetPlayback().Set(parameter, value);
}

void Animator::Play(AnimatorId state) {
    GetPlayback().Play(state);
}
std::string Animator::CurrentState(int layer) const {
    return GetPlayback().StateOf(layer).name;
}

std::string Animator::CurrentClip(int layer) const {
    const std::string path = Content::PathOf(GetPlayback().StateOf(layer).clip.Get());
    // Without a separator `find_last_of` gives `npos`, and adding 1 wraps to 0, which keeps the
    // whole path.
    return path.substr(path.find_last_of("/#") + 1);
}

float Animator::NormalizedTime(int layer) const {
    // 1.5 means halfway through the second round. A state without a clip counts as one second
    // long.
    return static_cast<float>(GetPlayback().Layer(layer).current.time / GetPlayback().StateOf(layer).Length());
}

bool Animator::IsInTransition(int layer) const {
    return GetPlayback().Layer(layer).blended < GetPlayback().Layer(layer).blendLength;
}

void Animator::OnEnterWorld() {
    running->emplace_back(this);
}

void Animator::OnLeaveWorld() {
    std::erase(*running, Ref<Animator>(this));
    // An animator that enters the world again starts from its first states and initial parameters.
    if (playback) playback->Reset();
}

void Animator::UpdateAll() {
    // Over a copy, since a clip event may start or end animators. The copy's memory, and that of the events, is kept
    // for the next frame, and a nested call, which finds none kept, makes its own.
    std::vector<Ref<Animator>> batch = std::move(*spareBatch);
    std::vector<const std::string*> events = std::move(*spareEvents);
    batch.assign(running->begin(), running->end());
    for (const Ref<Animator>& animator : batch) {
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const float delta = Time::Delta() * std::max(0.f, animator->speed);
        // The names stay while a listener runs: the animator holds its controller until the end of the frame at least.
        events.clear();
        // Collects all events before raising one, so a listener may call `Play` or set parameters
        // without disturbing the walk over the layers.
        animator->GetPlayback().Advance(delta, events);
        for (const std::string* event : events) {
            // Checked for each event, since the listener before may have destroyed the animator.
            if (animator) Guard("a clip event", animator, [&] { animator->onEvent.Raise(*event); });
        }
    }
    // Clearing drops the references and the name pointers but keeps the memory for reuse.
    batch.clear();
    events.clear();
    *spareBatch = std::move(batch);
    *spareEvents = std::move(events);
}

void Animator::PoseAll() {
    // Includes animators that `UpdateAll` skips as inactive; they are posed at the time they had
    // reached.
    for (const Ref<Animator>& animator : *running) animator->GetPlayback().Pose(animator->Object());
}

}  // namespace engine
