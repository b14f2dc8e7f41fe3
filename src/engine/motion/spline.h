#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class SplinePositioner;

struct SplineSample {
    Vec3 position;
    Vec3 forward = Forward;  ///< The unit tangent.
    float fraction = 0;      ///< Of the spline's length.

    Quat Rotation() const { return LookRotation(forward); }
};

/// A smooth path through control points. They are authored relative to the object; everything here is in world space.
class Spline : public Component {
public:
    /// A named place that a `SplinePositioner` reports when it passes going forward.
    struct Trigger {
        static void Describe(Type<Trigger>& type);

        std::string name;
        float fraction = 0;
        Event<SplinePositioner&> onCross;
    };

    static void Describe(Type<Spline>& type);

    float Length() const;
    /// `fraction` is clamped to [0, 1].
    SplineSample At(float fraction) const;
    SplineSample Nearest(Vec3 point) const;

    int PointCount() const { return static_cast<int>(points.size()); }
    /// These throw on an index outside the list.
    Vec3 Point(int index) const;
    void SetPoint(int index, Vec3 position);

    std::span<Trigger> Triggers() { return triggers; }
    /// Null when it has none of that name.
    Trigger* FindTrigger(std::string_view name);
    /// Not from inside one of its triggers.
    Trigger& AddTrigger(std::string name, float fraction);

private:
    struct Sample {
        Vec3 position;
        Vec3 tangent;
        float distance = 0;
    };

    const std::vector<Sample>& Samples() const;

    std::vector<Vec3> points;
    bool closed = false;
    std::vector<Trigger> triggers;

    mutable std::vector<Sample> samples;
    mutable Mat4 sampledAt{1};
};

/// Holds its object at a place on a spline, facing along it.
class SplinePositioner : public Component {
public:
    static void Describe(Type<SplinePositioner>& type);

    Ref<Spline> GetSpline() const { return spline; }
    /// Keeps the fraction, and crosses no trigger.
    void SetSpline(Ref<Spline> newSpline);

    float Fraction() const { return fraction; }
    /// Clamps to [0, 1]. Going forward fires the triggers passed, in order; a jump back is silent.
    void SetFraction(float newFraction);
    float Distance() const;
    /// To the right of the spline, and above it.
    void SetOffset(Vec2 newOffset);
    SplineSample Sample() const { return spline->At(fraction); }

    /// With the trigger's name, after the trigger's own event.
    Event<const std::string&> onTrigger;

private:
    void Place();

    Ref<Spline> spline;
    float fraction = 0;
    Vec2 offset;
};

}  // namespace engine
