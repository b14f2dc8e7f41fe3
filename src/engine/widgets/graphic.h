/*
 * Holds the colour, outline and touch setting shared by widgets that show something, and calls
 * `NoteChange` when opacity changes.
 */
#pragma once
#include "engine/widgets/widget.h"

namespace engine {

/// A widget that shows something.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    engine::Color Color() const { return color; }
    void SetColor(engine::Color newColor) {
        // Compares alpha alone: going from red to blue at equal alpha notes no change.
        if (std::exchange(color, newColor).a != newColor.a) NoteChange();
    }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) {
        if (std::exchange(color.a, alpha) != alpha) NoteChange();
    }

    bool CatchesTouches() const override { return blocksTouches; }

protected:
    engine::Color color;
    float outline = 0;  ///< Width of the line round it.
    engine::Color outlineColor{0.17f, 0.15f, 0.29f, 1};

private:
    bool blocksTouches = false;
};

}  // namespace engine
