#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// The built-in particle pictures. `Glow` is a disc that fades toward its rim.
enum class ParticleShape { Disc, Glow, Square, Star, Ring };

/// Emits small camera-facing pictures. It is its own renderer, and draws from a random stream that game play never
/// sees. Pairs are ranges to pick from; lengths follow the object's scale.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// These three also reach the systems on this object's descendants.
    /// Starts from the beginning, unless it loops and is playing already. Does nothing on an inactive object.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();

    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// For the particles emitted from now on.
    void SetStartColor(Color color) { colors = {color}; }

    void AddTo(DrawList& list) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin, age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void Emit(int count);

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;     ///< Seconds of emitting, or of one loop.
    int burst = 0;          ///< At the start of each loop.
    float rate = 0;         ///< A second.
    float ratePerUnit = 0;  ///< For each unit that the object moves.

    Vec3 area;          ///< The box in which they appear.
    float spread = 30;  ///< Degrees away from the object's up; 180 is every way.
    Vec2 speed{4, 6};
    Vec2 lifetime{0.6f, 0.9f};  ///< 0 lasts until it is cleared.
    Vec2 size{0.6f, 0.9f};
    Vec2 spin;  ///< Degrees a second. Spinning particles start at any angle.
    float gravity = 0;
    float drag = 0;  ///< The rate, a second, at which speed decays.
    bool followObject = false;

    std::vector<Color> colors{White};  ///< Each particle takes one.
    Curve sizeOverLife;                ///< Over [0, 1]; empty means 1.
    Curve alphaOverLife;
    ParticleShape shape = ParticleShape::Disc;
    Asset<Texture> texture;  ///< In place of `shape`.
    bool flat = false;       ///< Lies level rather than facing the camera.

    bool playing = false;
    float clock = 0;
    float owed = 0;  ///< The fraction of a particle carried to the next frame.
    Vec3 lastPosition;
    std::vector<Particle> particles;
};

}  // namespace engine
