#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

class Camera;

/// The root of a tree of widgets. Disabling it hides them and lets touches through, while they keep running.
class Canvas final : public Widget {
public:
    enum class Space {
        Screen,  ///< Covers the screen. It sets its object's pose so that world positions below it are pixels.
        World,   ///< Stands in the world, seen from its object's back, and is drawn over everything there.
        Decal,   ///< As `World`, but hidden by what is in front of it: for marks on floors and walls.
    };

    static void Describe(Type<Canvas>& type);

    /// The active and enabled ones.
    static std::span<const Ref<Canvas>> All();

    Space GetSpace() const { return space; }
    /// Among the canvases of one space, a higher order is in front.
    int Order() const { return order; }

    /// How much of its alpha everything on it keeps, for a canvas that gives way to something in front. Touches
    /// are not affected. Not counted by `Revision`: it is its frame's tint.
    float Fade() const { return fade; }
    void SetFade(float newFade) { fade = newFade; }

    /// Moves on whenever what stands on it may show elsewhere, otherwise or not at all: its layout, what is active and
    /// enabled on it, a pose or a draw offset (its own or an ancestor's too), an alpha, a group's alpha, a button's
    /// tint, a text. Every such change counts, whatever has been read since the last. Hues and pictures do not count,
    /// and neither do its fade or its camera, which its `widgets::Frame` gives. Never the same for two canvases, so
    /// that whoever keeps what it saw need only compare this.
    std::uint64_t Revision() const { return revision; }
    /// Moves on with `Revision` whenever something may have come onto it or gone, a widget been enabled or disabled,
    /// an object have a new parent, or the layout run again. Short of that the same objects and widgets stand on it
    /// in the same places of the hierarchy, and only poses, alphas and texts can have changed.
    std::uint64_t LayoutRevision() const { return layoutRevision; }
    /// Adds the objects on it whose widgets moved `Revision` on after `since`, some maybe more than once; a change
    /// there may change what stands below them too. False, adding nothing, when the layout has moved on since, which
    /// may have changed anything.
    bool ChangedSince(std::uint64_t since, std::vector<const SceneObject*>& objects) const;
    /// For its widgets, when they change in one of those ways.
    void CountChangeOf(const Widget& widget);

    /// Pixels to a unit of a screen canvas.
    float ScaleFactor() const;

    /// The camera through which a canvas in the world is seen and touched: the main one unless another is set.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera) { worldCamera = camera; }

    void InvalidateLayout() {
        layoutStale = true;
        CountChange();
        layoutRevision = revision;
        noted.clear();
    }
    /// Does nothing when nothing has changed. Drawing, touching and asking for a size all call it.
    void UpdateLayout();

private:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void CountOuterChange() const;
    void CountChange();

    Space space = Space::Screen;
    int order = 0;
    /// A screen canvas scales so that this many units just fit the screen; a taller screen gives it more height.
    Vec2 referenceResolution{1080, 1920};

    Ref<Camera> worldCamera;
    float fade = 1;
    std::uint64_t revision = 0;
    std::uint64_t layoutRevision = 0;
    bool layoutStale = true;
    Vec2 laidOutScreen;
    /// Those whose changes moved the revision on since the layout last did, each once.
    std::vector<Ref<const Widget>> noted;
};

}  // namespace engine
