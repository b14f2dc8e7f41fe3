#pragma once
#include <string_view>
#include <vector>

#include "engine/math/curve.h"

namespace engine {
template <class T>
class Type;
}

enum class ExposedParamSelect { GameSounds, Music, MusicLowPass, AmbienceMix, GarageReturn, Radio, RoomFilter };

/// The names under which the mixer in content exposes its parameters.
namespace ExposedParamsDatabase {

inline constexpr std::string_view gameSound = "gameSound";
inline constexpr std::string_view music = "music";
inline constexpr std::string_view musicLoPass = "musicFilter";
inline constexpr std::string_view ambienceMix = "amboMix";
inline constexpr std::string_view garageAmbient = "garage";
inline constexpr std::string_view radio = "radio";
inline constexpr std::string_view roomFilter = "roomFilter";

std::string_view ParamName(ExposedParamSelect parameter);

}  // namespace ExposedParamsDatabase

struct MixerDynamicsParameterSet {
    static void Describe(engine::Type<MixerDynamicsParameterSet>& type);

    ExposedParamSelect target = ExposedParamSelect::GameSounds;
    float TargetValue = 0;  ///< Decibels for a volume, hertz for a filter.
};

/// One timed fade of mixer parameters, from wherever they stand.
struct MixerDynamicsData {
    static void Describe(engine::Type<MixerDynamicsData>& type);

    float Duration = 0.3f;  ///< Seconds of real time.
    engine::Curve FadeRamp;
    std::vector<MixerDynamicsParameterSet> targets;
};
