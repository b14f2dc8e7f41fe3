/*
 * Turns progress into a fill by way of fillCurve and returns the fill read back from the image, so
 * a caller can match other parts to what is shown. Its rect is the body that WorldDisplay scales.
 */
#include "ui/displays/world_fill_display.h"

#include "engine/data/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

void WorldFillDisplay::Describe(engine::Type<WorldFillDisplay>& type) {
    type.Base<WorldDisplay>()
        .Field("rect", &WorldFillDisplay::rect)
        .Field("fillImage", &WorldFillDisplay::fillImage)
        .Field("fillCurve", &WorldFillDisplay::fillCurve);
}

engine::Ref<engine::Component> WorldFillDisplay::Body() const {
    return rect;
}

float WorldFillDisplay::ShowProgress(float amount) {
    fillImage->SetFillAmount(fillCurve.Evaluate(amount));
    return fillImage->FillAmount();
}
