/*
 * Lays a smooth curve through control points and places objects along it by fraction of its
 * length. `Samples` turns the points into a list of world positions with the distance travelled so
 * far, and keeps it until a point is set or the object moves. `Length`, `At` and `Nearest` all
 * read that list, which is never empty. `SplinePositioner` puts its object on the curve and raises
 * the triggers that a forward move passes.
 */
#include "engine/motion/spline.h"

#include "engine/data/type.h"

namespace engine {
namespace {

// An open spline of three points has two segments and so 2 * 24 + 1 = 49 samples.
constexpr int SamplesPerSegment = 24;

}  // namespace

void Spline::Trigger::Describe(Type<Trigger>& type) {
    type.Field("name", &Trigger::name).Field("fraction", &Trigger::fraction).Field("onCross", &Trigger::onCross);
}

void Spline::Describe(Type<Spline>& type) {
    type.Field("points", &Spline::points)
        .Field("closed", &Spline::closed)
        .Field("triggers", &Spline::triggers)
        .State("length", &Spline::Length);
}

// Points are stored in the object's local space and handed out in world space; an index out of
// range throws.
Vec3 Spline::Point(int index) const {
    return Object().TransformPoint(points.at(index));
}

void Spline::SetPoint(int index, Vec3 position) {
    points.at(index) = Object().InverseTransformPoint(position);
    // `Samples` notices a changed matrix by itself, but not a changed point.
    samples.clear();
}

const std::vector<Spline::Sample>& Spline::Samples() const {
    if (!samples.empty() && sampledAt == Object().WorldMatrix()) return samples;
    sampledAt = Object().WorldMatrix();
    const int count = PointCount();
    // Without a segment there is a single sample at distance 0, so callers may use `front` and
    // `back` unchecked.
    if (count < 2) return samples = {{count == 0 ? Object().Position() : Point(0), Object().Forward()}};

    const auto point = [&](int index) {
        // A closed spline of 4 points turns index -1 into 3. An open one repeats its end point, so
        // the heading there follows the first or last leg.
        return Point(closed ? (index + count) % count : std::clamp(index, 0, count - 1));
    };
    // The longer leg has more say in the heading at a corner, so a long straight stays straight up to its bend.
    const auto heading = [&](int index) { return Normalized(point(index + 1) - point(index - 1)); };

    samples = {{point(0), heading(0)}};
    for (int segment = 0; segment < (closed ? count : count - 1); ++segment) {
        const Vec3 from = point(segment), to = point(segment + 1);
        // Scaling the headings by the length of the leg gives short and long segments the same
        // roundness.
        const Vec3 leaving = heading(segment) * Distance(from, to),
                   arriving = heading(segment + 1) * Distance(from, to);
        // Starts at 1, since the sample at 0 is the end of the segment before.
        for (int step = 1; step <= SamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSegment, rest = 1 - t;
            const Vec3 position = Hermite(from, leaving, to, arriving, t);
            const Vec3 tangent =
                Normalized(6 * t * rest * (to - from) + rest * (1 - 3 * t) * leaving + t * (3 * t - 2) * arriving);
            const Sample last = samples.back();
            // Where points coincide the curve has no direction, and the last one is kept.
            samples.push_back({position, tangent == Zero ? last.tangent : tangent,
                               last.distance + Distance(last.position, position)});
        }
    }
    return samples;
}

float Spline::Length() const {
    return Samples().back().distance;
}

SplineSample Spline::At(float fraction) const {
    const std::vector<Sample>& path = Samples();
    fraction = Clamp01(fraction);
    const float distance = fraction * path.back().distance;
    // The first sample is at distance 0, so `next` always has one before it, and that one is
    // strictly nearer the start. With samples at 0, 2 and 5, a fraction of 0.7 means 3.5, halfway
    // between the last two. The full length finds no later sample and takes the end.
    const auto next = std::ranges::upper_bound(path, distance, {}, &Sample::distance);
    if (next == path.end()) return {path.back().position, path.back().tangent, fraction};

    const Sample& before = *std::prev(next);
    const float t = InverseLerp(before.distance, next->distance, distance);
    return {Lerp(before.position, next->position, t), Normalized(Lerp(before.tangent, next->tangent, t)), fraction};
}

SplineSample Spline::Nearest(Vec3 point) const {
    const std::vector<Sample>& path = Samples();
    float nearest = LengthSquared(path.front().position - point);
    float distanceAlong = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Sample &from = path[i - 1], &to = path[i];
        const Vec3 leg = to.position - from.position;
        // Projects the point on the leg: for a leg of length 4 and a point 1 along it, 4 / 16 =
        // 0.25.
        const float t = InverseLerp(0, LengthSquared(leg), Dot(point - from.position, leg));
        // On a tie the place nearer the start wins.
        if (const float gap = LengthSquared(from.position + leg * t - point); gap < nearest) {
            nearest = gap;
            distanceAlong = Lerp(from.distance, to.distance, t);
        }
    }
    return At(InverseLerp(0, path.back().distance, distanceAlong));
}

Spline::Trigger* Spline::FindTrigger(std::string_view name) {
    const auto trigger = std::ranges::find(triggers, name, &Trigger::name);
    return trigger == triggers.end() ? nullptr : &*trigger;
}

Spline::Trigger& Spline::AddTrigger(std::string name, float fraction) {
    return triggers.emplace_back(std::move(name), fraction);
}

void SplinePositioner::Describe(Type<SplinePositioner>& type) {
    type.Field("spline", &SplinePositioner::spline).Field("fraction", &SplinePositioner::fraction);
}

// Moves the object to the present fraction of the new spline without raising triggers.
void SplinePositioner::SetSpline(Ref<Spline> newSpline) {
    spline = newSpline;
    Place();
}

void SplinePositioner::SetFraction(float newFraction) {
    // The fraction is stored even without a spline, and applies once one is set.
    const float from = std::exchange(fraction, Clamp01(newFraction));
    Place();
    if (!spline) return;

    std::vector<Spline::Trigger*> passed;
    for (Spline::Trigger& trigger : spline->Triggers()) {
        // From 0.2 to 0.5 this passes a trigger at 0.5 but not one at 0.2, so successive moves
        // raise each once. A move backwards passes none.
        if (trigger.fraction > from && trigger.fraction <= fraction) passed.push_back(&trigger);
    }
    // Listeners hear the triggers in the order of travel, whatever their order in the list, and
    // after the object has been placed.
    std::ranges::stable_sort(passed, {}, &Spline::Trigger::fraction);
    for (const Spline::Trigger* trigger : passed) {
        trigger->onCross.Raise(*this);
        onTrigger.Raise(trigger->name);
    }
}

float SplinePositioner::Distance() const {
    return spline ? fraction * spline->Length() : 0;
}

void SplinePositioner::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    Place();
}

void SplinePositioner::Place() {
    if (!spline) return;
    const SplineSample sample = Sample();
    const Quat rotation = sample.Rotation();
    // The offset turns with the curve: its x goes sideways and its y upwards as seen along the
    // path.
    Object().SetPose(sample.position + rotation * Vec3(offset, 0), rotation);
}

}  // namespace engine
