#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

struct AnimatorController;

/// A parameter or state name, hashed at compile time where it can be.
struct AnimatorId {
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    friend constexpr bool operator==(AnimatorId, AnimatorId) = default;

    std::uint32_t hash = 2166136261u;
};

/// Plays keyframed clips on named descendants, by a state machine (docs/content/animation.md). States and clip events
/// advance every frame, seen or not; the joints are only posed for a frame that is drawn.
/// A parameter that the controller does not have is ignored.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    Animator();
    ~Animator() override;

    void SetFloat(AnimatorId parameter, float value);
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
    /// Stays set until a transition takes it.
    void SetTrigger(AnimatorId parameter) { SetBool(parameter, true); }

    /// Cuts to the start of that state, in whichever layer has it.
    void Play(AnimatorId state);
    std::string CurrentState(int layer = 0) const;
    /// The last part of the clip's path; empty for a state without a clip.
    std::string CurrentClip(int layer = 0) const;
    /// How many times the current state has played through.
    float NormalizedTime(int layer = 0) const;
    /// Whether it still blends from the state before.
    bool IsInTransition(int layer = 0) const;

    /// With the name of each clip event that the playing states pass.
    Event<const std::string&> onEvent;

    /// For the frame loop: advances every animator; and, before drawing, poses their joints.
    static void UpdateAll();
    static void PoseAll();

private:
    class Playback;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    Playback& GetPlayback() const;

    Asset<AnimatorController> controller;
    float speed = 1;

    mutable std::unique_ptr<Playback> playback;
};

}  // namespace engine
