#pragma once
#include "engine/scene/component.h"

namespace engine {

/// One sun, and ambient light that goes from `ground` on faces that look down to `sky` on those that look up.
/// The ground's is the brighter: it is the sunlit floor's warm bounce, and keeps walls from looking grey.
struct Light {
    static void Describe(Type<Light>& type);

    Vec3 ToSun() const { return Euler(sunAngles.x, sunAngles.y, 0) * -Forward; }
    /// What multiplies the colour of a face that nothing shades.
    Vec3 On(Vec3 normal) const;

    Vec2 sunAngles{54, 70};  ///< The pitch and yaw of its rays.
    Color sun{0.43f, 0.38f, 0.18f};
    Color sky{0.68f, 0.70f, 0.85f};
    Color ground{0.86f, 0.78f, 0.72f};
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
