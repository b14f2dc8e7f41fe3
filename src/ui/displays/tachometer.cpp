/*
 * Moves an image's fill towards targetFill by a step scaled with frame time, so at a speed of 1
 * going from 0.2 to 0.7 takes half a second.
 */
#include "ui/displays/tachometer.h"

#include "engine/data/type.h"
#include "engine/widgets/image.h"

void Tachometer::Describe(engine::Type<Tachometer>& type) {
    type.Field("fill", &Tachometer::fill)
        .Field("fillSpeed", &Tachometer::fillSpeed)
        .Field("targetFill", &Tachometer::targetFill);
}

void Tachometer::OnFrame() {
    fill->SetFillAmount(engine::MoveTowards(fill->FillAmount(), targetFill, fillSpeed * engine::Time::Delta()));
}
