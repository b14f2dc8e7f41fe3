#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/widgets/inspection.h"

namespace engine {
class Canvas;
}

/// Where the canvases in the world show on the screen, through the camera that they are seen by.
///
/// It keeps what it measured of a canvas while the canvas's revision, the camera's view and the screen stay the same,
/// and where it is drawn while its revision does, and forgets the canvases not asked about since the last `Forget`.
/// `Fresh` measures again and keeps nothing: `Of` gives what it gives.
class CanvasRects {
public:
    using PixelRect = engine::widgets::PixelRect;

    struct Rects {
        /// Its own rectangle; none when it is far out of view, or has no camera.
        std::optional<PixelRect> own;
        /// Round all that shows of it, measured as if it had not faded. Looked at only when asked for.
        std::optional<PixelRect> shown;

        bool operator==(const Rects&) const = default;
    };

    /// Up to date for this frame, seen through `view`. Without `withShown` its `shown` may be out of date. Good until
    /// another canvas is asked about.
    const Rects& Of(engine::Canvas& canvas, const engine::Mat4& view, bool withShown);
    static Rects Fresh(engine::Canvas& canvas);
    void Forget();
    void Clear();

private:
    struct Kept {
        int instance = 0;  ///< The canvas's.
        std::uint64_t revision = 0;
        engine::Mat4 draw{0};  ///< Its object's draw matrix, at that revision.
        engine::Mat4 view{0};
        engine::Vec2 screen{0};
        Rects rects;
        bool shownKnown = false;
        std::uint64_t round = 0;  ///< Of `Forget`s, when last asked about.
    };

    static std::optional<PixelRect> OwnOf(engine::Canvas& canvas, const engine::Mat4& draw);
    static std::optional<PixelRect> ShownOf(engine::Canvas& canvas);

    /// Where the canvas with that instance is kept.
    std::size_t Find(int instance);

    /// In the order in which they were first asked about in the last round: the same, most often, in this one.
    std::vector<Kept> kept;
    std::unordered_map<int, std::size_t> where;  ///< Into `kept`, by the canvas's instance.
    std::vector<std::size_t> asked;              ///< Into `kept`, in the order first asked in this round.
    std::size_t next = 0;                        ///< Past the one last asked about.
    std::uint64_t round = 1;
};
