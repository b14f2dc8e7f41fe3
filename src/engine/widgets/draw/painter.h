#pragma once
#include <array>
#include <initializer_list>
#include <vector>

#include "engine/widgets/draw/atlas.h"
#include "engine/widgets/draw/frame.h"

namespace engine {
class Texture;
}

namespace engine::widgets {

/// Triangles ready for the graphics card, in the order in which they are to be drawn.
struct DrawList {
    struct Vertex {
        Vec4 position;  ///< In clip space.
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< Premultiplied.
    };
    struct Batch {
        const Texture* texture;  ///< Null for the atlas.
        int indexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// A rectangle with round corners.
struct Panel {
    Box box;
    float radius = 0;
    Color color;
    Color gradient;       ///< Multiplies the colour toward the bottom.
    float ring = 0;       ///< When set, only a band this wide inside the edge is drawn.
    float blur = 0;       ///< The edge fades over this distance to either side.
    bool hollow = false;  ///< Leaves out the middle, which something will cover anyway.
};

/// Turns widgets into triangles; needs no GL. Masks and fills cut the triangles themselves, so they break no batch.
class Painter {
public:
    explicit Painter(Atlas& atlas) : atlas(atlas) {}

    /// Starts afresh and draws the canvases of one space.
    const DrawList& Paint(Canvas::Space space);

    // For `Widget::Draw`, in the widget's own space. An `outline` draws the shape, grown by that much, in one colour.

    void DrawPanel(const Panel& panel);
    void DrawLetter(char32_t code, Vec2 pen, float size, Color color, float outline = 0);
    void DrawIcon(const Sprite& sprite, Vec2 center, float size, Color color, float outline = 0);
    void DrawTexture(const Texture& texture, Box box, Color color);
    /// These hold for the rest of the widget, or until the next call.
    void CutAway(std::initializer_list<Cut> extraCuts);
    /// Whether nothing will show through that colour.
    bool IsOpaque(Color color) const { return color.a * frame->tint.a >= 1; }

private:
    struct Corner {
        Vec2 point;
        Vec2 uv;
        Color color;
    };

    void DrawWidget(Widget& widget, const Frame& widgetFrame);
    void DrawStamp(const Stamp& stamp, Vec2 origin, float size, Color color);
    void AddQuad(Box box, Box uv, Color bottom, Color top, const Texture* texture = nullptr);
    void ApplyCut(const Cut& cut);
    void Emit(const Texture* texture);

    Atlas& atlas;
    DrawList list;
    const Frame* frame = nullptr;
    float density = 0;
    std::vector<Cut> cuts;
    std::vector<Corner> polygon;
    std::vector<Corner> scratch;
};

}  // namespace engine::widgets
