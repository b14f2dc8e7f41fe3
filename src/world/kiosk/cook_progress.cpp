/*
 * Keeps the count of items that a cook has prepared and draws what remains of the shift. The count
 * is loaded from the level's save when the component starts and written back after each increase,
 * under elementIndex. CookUI reads the resulting share in every frame, so it needs no notice of a
 * change.
 */
#include "world/kiosk/cook_progress.h"

#include <algorithm>
#include <span>

#include "engine/data/type.h"
#include "engine/widgets/image.h"
#include "state/save/game_data_manager.h"
#include "state/save/saturating.h"

using Core::Storage::GameDataManager;

namespace {

// The fraction must lie between 0 and 1. With three colours, 0.75 gives place 1.5, which is
// halfway between the second and the third. At 1 the place is the last colour itself, and the min
// keeps its neighbour inside the list.
engine::Color ColorAlong(std::span<const engine::Color> gradient, float fraction) {
    if (gradient.empty()) return engine::White;
    const std::size_t last = gradient.size() - 1;
    const float place = fraction * static_cast<float>(last);
    const auto below = static_cast<std::size_t>(place);
    return engine::Lerp(gradient[below], gradient[std::min(below + 1, last)], place - static_cast<float>(below));
}

}  // namespace

void CookPreparedResourceProgress::Describe(engine::Type<CookPreparedResourceProgress>& type) {
    using Self = CookPreparedResourceProgress;
    type.Field("elementIndex", &Self::elementIndex)
        .Field("numberOfResourcesCookCanPrepare", &Self::numberOfResourcesCookCanPrepare)
        .State("numberOfPreparedResources", &Self::numberOfPreparedResources);
}

float CookPreparedResourceProgress::PreparedResourceProgress() const {
    // Tested first so that a quota of 0 counts as done and is never divided by.
    if (ProgressComplete()) return 1;
    return engine::Clamp01(static_cast<float>(numberOfPreparedResources) /
                           static_cast<float>(numberOfResourcesCookCanPrepare));
}

void CookPreparedResourceProgress::IncreaseNumberOfPreparedResources(int amount) {
    // The sum stops at the limit of int instead of overflowing, which would make a finished shift
    // look unfinished.
    numberOfPreparedResources = AddSaturating(numberOfPreparedResources, amount);
    SaveProgress();
}

void CookPreparedResourceProgress::LoadProgressFromSave() {
    numberOfPreparedResources =
        GameDataManager::I()->LevelSaveData().GetCookSaveData(elementIndex).numberOfPreparedResources;
}

void CookPreparedResourceProgress::SaveProgress() {
    GameDataManager::I()->LevelSaveData().SetCookSaveData(elementIndex, numberOfPreparedResources, true);
}

void CookPreparedResourceProgress::RemoveCookProgressFromSave() {
    GameDataManager::I()->LevelSaveData().RemoveCookSaveData(elementIndex);
}

void CookUI::Describe(engine::Type<CookUI>& type) {
    type.Field("cookPreparedResourceProgress", &CookUI::cookPreparedResourceProgress)
        .Field("progressInfillMaskImage", &CookUI::progressInfillMaskImage)
        .Field("progressInfillImage", &CookUI::progressInfillImage)
        .Field("progressInfillGradient", &CookUI::progressInfillGradient);
}

void CookUI::OnFrame() {
    // After 3 of 10 items the share is 0.3, so the mask is filled to 0.7 and the colour is taken
    // at 0.7.
    const float left = 1 - cookPreparedResourceProgress->PreparedResourceProgress();
    progressInfillMaskImage->SetFillAmount(left);
    progressInfillImage->SetColor(ColorAlong(progressInfillGradient, left));
}
