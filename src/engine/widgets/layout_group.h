#pragma once
#include "engine/widgets/widget.h"

namespace engine {

/// Lines up its active children that have a `RectTransform`. Across the line a stretching child fills the group.
class LayoutGroup final : public Widget {
public:
    enum class Direction { Row, Column };

    static void Describe(Type<LayoutGroup>& type);

    /// Whether it decides where `child` goes.
    static bool Arranges(const SceneObject& child);

private:
    struct Slot {
        SceneObject* child;
        Vec2 size;
        float flexible;
    };
    using Line = std::vector<Slot>;

    Vec2 Measure(Vec2 proposed) override;
    void OnPlaced() override;

    int Along() const { return direction == Direction::Row ? 0 : 1; }
    int Across() const { return 1 - Along(); }
    std::vector<Line> MeasureLines(Vec2 room) const;
    Vec2 ExtentOf(const Line& line) const;
    Vec2 ExtentOf(const std::vector<Line>& lines) const;
    void ShareSpareRoom(Line& line, float room) const;

    Direction direction = Direction::Row;
    float spacing = 0;
    Vec2 padding;  ///< On each side.
    Anchor align = Anchor::Center;
    int perLine = 0;   ///< When set, it starts a new line after so many: a grid.
    bool hug = false;  ///< Its rectangle is as long as its line, or as deep as its grid.
};

/// A child's wishes toward its `LayoutGroup`.
class LayoutElement final : public Widget {
public:
    static void Describe(Type<LayoutElement>& type);

    float MinWidth() const { return minWidth; }
    void SetMinWidth(float width);
    float Flexible() const { return flexible; }
    bool Ignored() const { return ignored; }

private:
    Vec2 Measure(Vec2 proposed) override { return {std::max(proposed.x, minWidth), proposed.y}; }

    float minWidth = 0;
    float flexible = 0;    ///< Its share of the room that is left in its line.
    bool ignored = false;  ///< It keeps its own anchor.
};

}  // namespace engine
