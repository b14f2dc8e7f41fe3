/*
 * Picks random indexes into `objects` and switches the matching objects on. The creation and start
 * callbacks both ask for a draw, and only the one that matches `randomizationType` gets it. The
 * last choice is kept in `previousIndexes`, so that a later draw can avoid it.
 */
#include "core/behaviours/object_randomizer.h"

#include <numeric>

#include "core/helpers/collection_ext.h"
#include "core/helpers/random_ext.h"
#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"

namespace {

constexpr double SeedsPerSecond = 10;

}  // namespace

void ObjectRandomizer::Describe(engine::Type<ObjectRandomizer>& type) {
    type.Field("useSystemRandom", &ObjectRandomizer::useSystemRandom)
        .Field("activeObjectCount", &ObjectRandomizer::activeObjectCount)
        .Field("randomizationType", &ObjectRandomizer::randomizationType)
        .Field("objects", &ObjectRandomizer::objects)
        .Action(
            "Randomize", +[](ObjectRandomizer& randomizer, bool forced) { randomizer.Randomize(forced, false); })
        .Action("EnableObjectByIndex", &ObjectRandomizer::EnableObjectByIndex);
}

void ObjectRandomizer::Randomize(RandomizeOn moment) {
    if (moment == randomizationType) Randomize(false, false);
}

void ObjectRandomizer::Randomize(bool forced, bool dontRepeat) {
    if (randomized && !forced) return;
    randomized = true;

    // Declared outside the condition so that the seed stays in place for the draw below.
    std::optional<RandomExt::ScopedSeed> seed;
    // A draw at 12.34 seconds gets the seed 123.
    if (useSystemRandom) seed.emplace(engine::RoundToInt(engine::Time::Now() * SeedsPerSecond));
    previousIndexes = GetRandomIndexes(dontRepeat);
    // Passes a copy, so the loop does not depend on `previousIndexes`, which another call to
    // `Randomize` would replace.
    EnableObjectsByIndexes(std::vector(previousIndexes));
}

std::vector<int> ObjectRandomizer::GetRandomIndexes(bool dontRepeat) const {
    if (activeObjectCount <= 0) return {};

    std::vector<int> candidates(objects.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    // With five objects, a last choice of 1 and 3 leaves 0, 2 and 4 to draw from. If the last
    // choice was everything, leaving it out would leave nothing.
    if (dontRepeat && previousIndexes.size() < candidates.size()) {
        for (const int index : previousIndexes) std::erase(candidates, index);
    }
    while (std::ssize(candidates) > activeObjectCount) CollectionExt::PopRandom(candidates);
    return candidates;
}

// Switches everything off before switching the chosen ones on, so an object chosen again goes off
// and on. An empty list leaves all of them off.
void ObjectRandomizer::EnableObjectsByIndexes(const std::vector<int>& indexes) {
    for (const auto& object : std::views::reverse(objects)) SceneObjectExt::TrySetActive(object, false);
    for (const int index : std::views::reverse(indexes)) {
        SceneObjectExt::TrySetActive(CollectionExt::ElementAtOrDefault(objects, index), true);
    }
}
