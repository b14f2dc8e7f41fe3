/*
 * Gives a pawn the buff whose class matches the settings asset, and activates it at once.
 */
#include "pawns/buffs/pawn_buffs.h"

#include <algorithm>

#include "pawns/pawn.h"

void PawnBuffs::CreateNewBuff(const engine::Asset<PawnBuffSettings>& settings, engine::Callback<> onCompletedCallback) {
    const bool hasIt = std::ranges::any_of(activeBuffs, [&](const auto& buff) { return buff->Settings() == settings; });
    if (hasIt && !settings->stackable) return;

    if (settings.As<PawnSpeedBuffSettings>()) {
        activeBuffs.push_back(std::make_unique<PawnSpeedBuff>(*GetPawn(), settings, std::move(onCompletedCallback)));
    } else if (settings.As<PawnInventoryBuffSettings>()) {
        activeBuffs.push_back(
            std::make_unique<PawnInventoryBuff>(*GetPawn(), settings, std::move(onCompletedCallback)));
    } else {
        // Settings of another class add nothing. Leaving here ensures that `back()` below is the
        // buff just made.
        return;
    }
    // Must follow the insertion: activating refreshes the pawn from `GetBuffs`, which would miss a
    // buff not yet in the list.
    activeBuffs.back()->Activate();
}
