#pragma once
#include <vector>

#include "state/level/level_element.h"

namespace engine {
class Image;
}

/// Counts the items of a cook's shift in the level's save, so that a shift that was cut short is taken up again.
class CookPreparedResourceProgress : public engine::Component, public ISavableElement {
public:
    static void Describe(engine::Type<CookPreparedResourceProgress>& type);

    SaveList SavedIn() const override { return SaveList::Cooks; }

    /// The share of the shift that is done.
    float PreparedResourceProgress() const;
    bool ProgressComplete() const { return numberOfPreparedResources >= numberOfResourcesCookCanPrepare; }
    void IncreaseNumberOfPreparedResources(int amount);

    void LoadProgressFromSave();
    void SaveProgress();
    void RemoveCookProgressFromSave();

private:
    void OnStart() override { LoadProgressFromSave(); }

    int numberOfResourcesCookCanPrepare = 10;

    int numberOfPreparedResources = 0;
};

/// Shows how much of a cook's shift is left.
class CookUI : public engine::Component {
public:
    static void Describe(engine::Type<CookUI>& type);

private:
    void OnFrame() override;

    engine::Ref<CookPreparedResourceProgress> cookPreparedResourceProgress;
    engine::Ref<engine::Image> progressInfillMaskImage;
    engine::Ref<engine::Image> progressInfillImage;
    std::vector<engine::Color> progressInfillGradient;  ///< Evenly spaced, from nothing left to all of it.
};
