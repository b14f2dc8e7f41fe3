#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

class BuffAdButton;

namespace Core::Storage {

/// Offers one of the boosts every minute or two. A running boost is not saved: it ends with the level.
class BuffManager : public engine::Component {
public:
    static void Describe(engine::Type<BuffManager>& type);

private:
    void OnStart() override;

    void ResumeSavedBuffs() const;
    void ScheduleOffer();
    void ShowRandom();
    int RandomInterval() const;
    void CheckButtons(std::vector<std::string>& problems) const;

    std::vector<engine::Ref<BuffAdButton>> adButtons;
    int min = 60;   ///< Seconds of game time between offers, and that each stands.
    int max = 120;  ///< Exclusive.
};

}  // namespace Core::Storage
