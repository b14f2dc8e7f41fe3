/*
 * Turns kinds of feedback, single durations and timing lists into segments, each a duration with
 * an amplitude, and hands them to the platform's `Vibrator`. Multi-pulse feedback passes through
 * parallel lists of timings and amplitudes before it becomes segments. The vibrating calls all end
 * in the local `Play`, which drops the request when no vibrator is plugged in.
 */
#include "core/haptics/vibration_manager.h"

#include <utility>

#include "engine/platform/vibrator.h"

namespace Drimsel::Vibrations {
namespace {

using engine::Vibrator;
using Segment = engine::VibrationPattern::Segment;

constexpr Segment light{VibrationManager::LightDuration, VibrationManager::LightAmplitude};
constexpr Segment medium{VibrationManager::MediumDuration, VibrationManager::MediumAmplitude};
constexpr Segment heavy{VibrationManager::HeavyDuration, VibrationManager::HeavyAmplitude};

void Play(std::vector<Segment> segments, int repeat = VibrationManager::noRepeat) {
    if (!Vibrator::IsPlugged()) return;
    engine::VibrationPattern pattern{.segments = std::move(segments), .repeatFrom = std::nullopt};
    // A negative index such as `noRepeat` leaves `repeatFrom` empty. The test has to come before
    // the cast, which would turn -1 into a huge index.
    if (repeat >= 0) pattern.repeatFrom = static_cast<size_t>(repeat);
    Vibrator::Get().Play(std::move(pattern));
}

bool HasAmplitudeControl() {
    return Vibrator::IsPlugged() && Vibrator::Get().HasAmplitudeControl();
}

/// Plays the pulses with a light pause between each two.
void PlayPulses(std::initializer_list<Segment> pulses) {
    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
    for (const Segment& pulse : pulses) {
        // Each pulse adds an off segment and then an on segment, so pulses land at the odd indices
        // that the timing overload expects. The first pause is 0, which starts the first pulse at
        // once: {light, heavy} gives timings 0, 30, 30, 80 and amplitudes 0, 60, 0, 255.
        timings.insert(timings.end(), {timings.empty() ? 0 : light.milliseconds, pulse.milliseconds});
        amplitudes.insert(amplitudes.end(), {0, pulse.amplitude});
    }
    VibrationManager::AndroidVibrate(timings, amplitudes, VibrationManager::noRepeat);
}

}  // namespace

void VibrationManager::Haptic(HapticTypes type, bool /*fallback*/) {
    switch (type) {
        case HapticTypes::Selection: return AndroidVibrate(LightDuration, LightAmplitude);
        case HapticTypes::Success: return PlayPulses({light, heavy});
        case HapticTypes::Warning: return PlayPulses({heavy, medium});
        case HapticTypes::Failure: return PlayPulses({medium, medium, heavy, light});
        case HapticTypes::LightImpact: return PlayPulses({light});
        case HapticTypes::MediumImpact: return PlayPulses({medium});
        case HapticTypes::HeavyImpact: return PlayPulses({heavy});
        case HapticTypes::None: return;
    }
}

void VibrationManager::Vibrate(std::int64_t milliseconds) {
    AndroidVibrate(milliseconds);
}

void VibrationManager::AndroidVibrate(std::int64_t milliseconds, int amplitude) {
    Play({{milliseconds, HasAmplitudeControl() ? amplitude : HeavyAmplitude}});
}

void VibrationManager::AndroidVibrate(std::span<const std::int64_t> timings, std::span<const int> amplitudes,
                                      int repeat) {
    const bool graded = HasAmplitudeControl();
    std::vector<Segment> segments;
    for (size_t i = 0; i < timings.size(); ++i) {
        // Stands in when the motor has no amplitude control or `amplitudes` is shorter than
        // `timings`. The overload without amplitudes passes an empty span and relies on this for
        // its whole pattern.
        const int onOrOff = i % 2 == 0 ? 0 : HeavyAmplitude;
        segments.push_back({timings[i], graded && i < amplitudes.size() ? amplitudes[i] : onOrOff});
    }
    Play(std::move(segments), repeat);
}

void VibrationManager::AndroidVibrate(std::span<const std::int64_t> timings, int repeat) {
    AndroidVibrate(timings, {}, repeat);
}

void VibrationManager::AndroidCancelVibrations() {
    if (Vibrator::IsPlugged()) Vibrator::Get().Cancel();
}

}  // namespace Drimsel::Vibrations
