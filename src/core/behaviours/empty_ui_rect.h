#pragma once
#include "engine/widgets/widget.h"

/// Draws nothing, but catches the touches on its rectangle.
class EmptyUIRect final : public engine::Widget {
public:
    bool CatchesTouches() const override { return true; }
};
