#pragma once
#include "engine/scene/component.h"

namespace engine {

/// One sun, and ambient light that goes from `ground` on faces that look down to `sky` on those that look up.
struct Light {
    static void Describe(Type<Light>& type);

    Vec3 ToSun() const { return Euler(sunAngles.x, sunAngles.y, 0) * -Forward; }
    /// What multiplies the colour of a face that nothing shades.
    Vec3 On(Vec3 normal) const;

    Vec2 sunAngles{54, 78};  ///< The pitch and yaw of its rays.
    Color sun{0.40f, 0.35f, 0.22f};
    Color sky{0.69f, 0.72f, 0.83f};
    Color ground{0.56f, 0.51f, 0.58f};
};

/// Sets the light of the world for as long as it is active. The one enabled last holds.
class Lighting : public Component {
public:
    static void Describe(Type<Lighting>& type);

    /// The default `Light` when there is none.
    static Light Current();

private:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    Light light;
};

}  // namespace engine
