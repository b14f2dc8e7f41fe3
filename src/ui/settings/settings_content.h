#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

/// The controls of the settings screen. Each change is saved and applied at once.
class SettingsContent : public engine::Component {
public:
    static void Describe(engine::Type<SettingsContent>& type);

    // Muting keeps the saved volume, so that unmuting can go back to it.
    void ToggleMusic();
    void ToggleSound();
    // A volume of 0 mutes. Without `saveVolume` only that is stored.
    void AdjustMusic(float volume, bool saveVolume = true);
    void AdjustSound(float volume, bool saveVolume = true);
    void RefreshMusic();
    void RefreshSound();

    /// To the next quality tier, and from the highest to the lowest.
    void ToggleGraphics();
    void ToggleHaptics();
    void WithdrawConsent();

private:
    void OnEnable() override;

    void RefreshGraphics();
    void RefreshHaptics();

    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Image> musicDisabledIcon;
    engine::Ref<engine::Image> musicEnabledIcon;
    engine::Ref<engine::Image> soundDisabledIcon;
    engine::Ref<engine::Image> soundEnabledIcon;
    engine::Ref<engine::Image> graphicsDisabledIcon;
    engine::Ref<engine::Image> graphicsEnabledIcon;
    engine::Ref<engine::Text> graphicsTierText;  ///< Two icons cannot tell three tiers apart.
    std::vector<std::string> graphicsTierNames;
    engine::Ref<engine::Image> hapticsButton;  ///< Not read.
    engine::Ref<engine::Image> hapticsDisabledIcon;
    engine::Ref<engine::Image> hapticsEnabledIcon;
};
