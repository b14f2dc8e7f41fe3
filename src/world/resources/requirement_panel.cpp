/*
 * Turns a set of requirement counters into the text, height and fill of a world tag. `WriteRows`
 * asks `RowOf` for one line per counter, then sizes the panel to the number of lines. `countsPaid`
 * chooses between promised and arrived amounts for the rows and the fill alike, so the two agree.
 */
#include "world/resources/requirement_panel.h"

#include <fmt/core.h>

#include "core/helpers/math_ext.h"
#include "core/sound/sound_system.h"
#include "core/transitions/widget_transitions.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "world/resources/required_resource.h"
#include "world/resources/resource_data.h"

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void RequirementPanel::Describe(engine::Type<RequirementPanel>& type) {
    type.Base<WorldDisplay>()
        .Field("canvasGroup", &RequirementPanel::canvasGroup)
        .Field("requirementsRect", &RequirementPanel::requirementsRect)
        .Field("requirementsText", &RequirementPanel::requirementsText)
        .Field("progressFill", &RequirementPanel::progressFill)
        .Field("requirementsRowSize", &RequirementPanel::requirementsRowSize)
        .Field("requirementsPadding", &RequirementPanel::requirementsPadding)
        .Field("countsPaid", &RequirementPanel::countsPaid)
        .Action("ToggleAlpha", &RequirementPanel::ToggleAlpha);
}

// An alpha that already equals the target ends the call, so asking again after a finished fade
// does not replay it. Otherwise the fade runs from the opposite end, `1 - target`, to the target.
void RequirementPanel::ToggleAlpha(bool enable) {
    const float target = enable ? 1 : 0;
    if (canvasGroup->Alpha() == target) return;
    CustomAnimator::Play(*this, TransitionCanvasGroupAlpha(canvasGroup, FadeSeconds, 1 - target, target, showCurve));
}

engine::Ref<engine::Component> RequirementPanel::Body() const {
    return requirementsRect;
}

engine::Ref<engine::Component> RequirementPanel::PoppingPart() const {
    return requirementsText;
}

/// Rounded apart, so that "1.5K/1.5K" never shows while something is missing.
std::string RequirementPanel::RowOf(const RequiredResource& counter) const {
    // With 300 sent, 200 landed and 500 asked for, a price tag shows 300 of 500 and any other tag
    // 200 of 500.
    const int shown = countsPaid ? counter.CurrentAmount() : counter.ConfirmedAmount();
    return fmt::format("{}<size=50%>/{}</size>{}", MathExt::FormatNumber(shown, RoundingType::Down),
                       MathExt::FormatNumber(counter.TotalAmount(), RoundingType::Up), counter.Data()->SpriteTag());
}

void RequirementPanel::WriteRows(const RequiredResources& requirements, bool sound) {
    std::string rows;
    for (const RequiredResource& counter : requirements) {
        if (sound) SoundSystem::Instance()->UpdateRequirements();
        if (!rows.empty()) rows += "<br>";
        rows += RowOf(counter);
    }
    requirementsText->SetText(rows);

    // With the default sizes, three rows give 100 + 200 * 3 = 700, and an empty list leaves the
    // padding alone. The width is read back and kept.
    const float height = requirementsPadding + requirementsRowSize * static_cast<float>(requirements.size());
    requirementsRect->SetSizeDelta({requirementsRect->SizeDelta().x, height});
    if (progressFill)
        progressFill->SetFillAmount(countsPaid ? requirements.CurrentFraction() : requirements.ConfirmedFraction());
}

// Replaces the text alone: height and fill stay as `WriteRows` left them, and the next `WriteRows`
// overwrites the mark.
void RequirementPanel::WriteCheckmark() {
    requirementsText->SetText(R"(<sprite="Elements/Checkmark" index=0>)");
}
