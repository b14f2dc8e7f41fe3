#pragma once
#include <memory>
#include <vector>

#include "pawns/buffs/pawn_buff.h"
#include "pawns/pawn_component.h"

/// The upgrades that a pawn has. They are not saved: a worker's station gives them again to each new worker.
class PawnBuffs : public PawnComponent {
public:
    /// Does nothing when the pawn has this asset already and it does not stack.
    void CreateNewBuff(const engine::Asset<PawnBuffSettings>& settings, engine::Callback<> onCompletedCallback = {});

    /// In the order in which they were given.
    template <class T>
    std::vector<const T*> GetBuffs() const {
        std::vector<const T*> found;
        for (const auto& buff : activeBuffs) {
            if (const auto* match = dynamic_cast<const T*>(buff.get())) found.push_back(match);
        }
        return found;
    }

private:
    std::vector<std::unique_ptr<PawnBuff>> activeBuffs;
};
