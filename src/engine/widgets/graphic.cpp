/*
 * Pairs names with the four data fields and the one action that Graphic lends to its type
 * description.
 */
#include "engine/widgets/graphic.h"

#include "engine/data/type.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("outline", &Graphic::outline)
        .Field("outlineColor", &Graphic::outlineColor)
        .Field("blocksTouches", &Graphic::blocksTouches)
        .Action("SetColor", &Graphic::SetColor);
}

}  // namespace engine
