#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon that thins and fades behind a moving object. Switch it with `SetEnabled`, which also clears it.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Clear() { marks.clear(); }

    void AddTo(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

    float time = 0.2f;  ///< Seconds of game time that a point of it lasts.
    float width = 0.8f;
    Color color = White.WithAlpha(0.6f);

    std::vector<Mark> marks;  ///< Oldest first.
};

}  // namespace engine
