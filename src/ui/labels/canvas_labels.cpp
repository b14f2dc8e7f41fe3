/*
 * Pairs each listed canvas with its label, looking the labels up again only when the canvas list
 * or the label change count differs from what was kept.
 */
#include "ui/labels/canvas_labels.h"

#include <algorithm>

#include "engine/widgets/canvas.h"
#include "ui/labels/world_label.h"

void CanvasLabels::Look(std::vector<Seen>& seen) {
    seen.clear();
    for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All())
        seen.push_back({.canvas = canvas, .label = canvas->GetComponent<WorldLabel>()});
}

const std::vector<CanvasLabels::Seen>& CanvasLabels::Update() {
    const std::span<const engine::Ref<engine::Canvas>> all = engine::Canvas::All();
    // After `Clear` the count may still match, but the emptied list then differs from `all` unless
    // there are no canvases. Order counts too.
    if (labelChanges != WorldLabel::Changes() || !std::ranges::equal(all, seen, {}, {}, &Seen::canvas)) {
        labelChanges = WorldLabel::Changes();
        Look(seen);
    }
    return seen;
}

std::vector<CanvasLabels::Seen> CanvasLabels::Fresh() {
    std::vector<Seen> seen;
    Look(seen);
    return seen;
}
