#pragma once
#include <vector>

#include "engine/data/asset.h"

class ResourceData;

/// A pawn's stack in figures.
struct InventoryInfo {
    struct Occurrence {
        engine::Asset<ResourceData> kind;
        int count = 0;
    };

    float inventoryWeight = 0;
    float carryWeight = 0;
    std::vector<Occurrence> itemOccurrences;  ///< In the order in which the kinds first appear, from the bottom.
};
