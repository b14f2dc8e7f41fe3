/*
 * Evaluates the keyframes of a clip at a given time, and checks a clip once it has been read.
 * `Track::At` samples each channel that has keys, either in straight lines or along a curve whose
 * slopes come from the neighbouring keys. The binary search and the division by a segment's span
 * rest on the strict order of time that `Validate` enforces.
 */
#include "engine/motion/animation_clip.h"

#include "engine/data/type.h"

namespace engine {
namespace {

float TimeOf(const Vec4& key) {
    return key[0];
}
Vec3 ValueOf(const Vec4& key) {
    return {key[1], key[2], key[3]};
}

/// Flat where an axis turns round or holds, so that the motion never overshoots its keys.
Vec3 SlopeAt(const std::vector<Vec4>& keys, std::size_t index, bool loops) {
    // There must be at least two keys; `Sample` asks for slopes only when the time lies between
    // two of them.
    const std::size_t last = keys.size() - 1;
    if (!loops && (index == 0 || index == last)) return {};
    const auto slopeAfter = [&keys](std::size_t i) {
        return (ValueOf(keys[i + 1]) - ValueOf(keys[i])) / (TimeOf(keys[i + 1]) - TimeOf(keys[i]));
    };
    // In a loop the first and last keys count as one moment: the first takes its incoming slope
    // from the last segment, the last its outgoing slope from the first.
    const Vec3 in = slopeAfter(index == 0 ? last - 1 : index - 1);
    const Vec3 out = slopeAfter(index == last ? 0 : index);

    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean stays near the gentler slope: 2 and 6 give 2 * 2 * 6 / 8 = 3.
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

Vec3 Sample(const std::vector<Vec4>& keys, float time, bool linear, bool loops) {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, TimeOf) - keys.begin());
    if (next == 0) return ValueOf(keys.front());
    if (next == keys.size()) return ValueOf(keys.back());

    const Vec4 &from = keys[next - 1], &to = keys[next];
    const float span = TimeOf(to) - TimeOf(from);
    const float t = (time - TimeOf(from)) / span;
    if (linear) return Lerp(ValueOf(from), ValueOf(to), t);
    // Slopes are per second, while `t` crosses the segment in one unit, hence the factor `span`.
    return Hermite(ValueOf(from), SlopeAt(keys, next - 1, loops) * span, ValueOf(to), SlopeAt(keys, next, loops) * span,
                   t);
}

}  // namespace

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field("position", &Track::position)
        .Field("rotation", &Track::rotation)
        .Field("scale", &Track::scale)
        .Field("linear", &Track::linear);
}

JointOffset AnimationClip::Track::At(float time, bool loops) const {
    JointOffset offset;
    if (!position.empty()) offset.position = Sample(position, time, linear, loops);
    if (!rotation.empty()) offset.rotation = Euler(Sample(rotation, time, linear, loops));
    if (!scale.empty()) offset.scale = Sample(scale, time, linear, loops);
    return offset;
}

void AnimationClip::Cue::Describe(Type<Cue>& type) {
    type.Field("time", &Cue::time).Field("name", &Cue::name);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events)
        .AfterRead(&AnimationClip::Validate);
}

void AnimationClip::Validate() {
    if (length <= 0) throw DataError("a clip needs a length");
    for (const auto& [joint, track] : tracks) {
        for (const auto* keys : {&track.position, &track.rotation, &track.scale}) {
            // Equal times fail too, since they would make a span of zero.
            if (std::ranges::adjacent_find(*keys, std::greater_equal(), TimeOf) != keys->end()) {
                throw DataError("the keys of " + joint + " are not in order of time");
            }
        }
    }
    // Events at the same time keep their order, and the last element is then the latest, which the
    // next check relies on.
    std::ranges::stable_sort(events, {}, &Cue::time);
    if (!events.empty() && events.back().time > length)
        throw DataError(events.back().name + " comes after the end of its clip");
}

}  // namespace engine
