#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// How a joint differs from the pose that it was authored in.
struct JointOffset {
    Vec3 position;
    Quat rotation = NoRotation;
    Vec3 scale = One;
};

/// Keyframes for named joints, and the events between them.
struct AnimationClip {
    /// Keys are [seconds, x, y, z], in order of time.
    struct Track {
        static void Describe(Type<Track>& type);

        JointOffset At(float time, bool loops) const;

        std::vector<Vec4> position;
        std::vector<Vec4> rotation;
        std::vector<Vec4> scale;
        bool linear = false;
    };

    struct Cue {
        static void Describe(Type<Cue>& type);

        float time = 0;
        std::string name;
    };

    static void Describe(Type<AnimationClip>& type);

    float length = 1;
    bool loop = false;
    std::map<std::string, Track> tracks;
    std::vector<Cue> events;

private:
    void Validate();
};

}  // namespace engine
