#pragma once
#include <span>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

struct DrawList;

/// Base of everything in the world that is drawn. It shows while it is active and enabled.
class Renderer : public Component {
public:
    /// Those that show now, in no particular order.
    static std::span<Renderer* const> All();

    /// Copies `values`, so one set can serve many renderers.
    void SetProperties(const PropertySet& values) { properties = values; }
    const PropertySet& Properties() const { return properties; }

    /// For the frame renderer. Must change nothing that the game can see.
    virtual void AddTo(DrawList& list) = 0;

private:
    void OnEnterWorld() final;
    void OnLeaveWorld() final;

    PropertySet properties;
    std::size_t place = 0;  ///< In `All()`.
};

}  // namespace engine
