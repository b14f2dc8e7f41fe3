#pragma once
#include <vector>

#include "engine/scene/component.h"

enum class RandomizeOn { Manually, AtCreation, BeforeFirstFrame };

/// Switches on a random few of a list of objects, and the others off.
class ObjectRandomizer : public engine::Component {
public:
    static void Describe(engine::Type<ObjectRandomizer>& type);

    /// Only the first call does anything, unless it is `forced`.
    void Randomize(bool forced, bool dontRepeat);
    /// In ascending order. `dontRepeat` leaves out the last choice, unless that was everything, even if too few remain.
    std::vector<int> GetRandomIndexes(bool dontRepeat) const;

    /// These two switch the others off, and pass over an index outside the list.
    void EnableObjectsByIndexes(const std::vector<int>& indexes);
    void EnableObjectByIndex(int index) { EnableObjectsByIndexes({index}); }

    const std::vector<engine::Ref<engine::SceneObject>>& Objects() const { return objects; }

private:
    void OnCreate() override { Randomize(RandomizeOn::AtCreation); }
    void OnStart() override { Randomize(RandomizeOn::BeforeFirstFrame); }

    void Randomize(RandomizeOn moment);

    /// Draws by the clock and not from the shared source, so that those randomised in one tenth of a second agree.
    bool useSystemRandom = false;
    int activeObjectCount = 1;
    RandomizeOn randomizationType = RandomizeOn::Manually;
    std::vector<engine::Ref<engine::SceneObject>> objects;

    bool randomized = false;
    std::vector<int> previousIndexes;
};
