/*
 * Keeps the controls of the settings screen in step with the saved settings. Sliders and buttons
 * come in through the actions named in Describe; a changed setting goes into the record held by
 * GameDataManager, is saved, is shown by a Refresh method and is handed to the system it concerns.
 * Music and sound take the same path through Channel, which holds references into that record and
 * no copies. OnEnable runs all four refreshes, so a screen that is switched on again shows the
 * record as it stands.
 */
#include "ui/settings/settings_content.h"

#include "core/haptics/vibration.h"
#include "core/helpers/collection_ext.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/render/quality.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "sdk/remotes.h"
#include "state/boot/game_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/screens/game_ui.h"

namespace {

/// What unmuting gives when the slider had been dragged to 0.
constexpr float FallbackVolume = 0.2f;

SettingsSaveData& Settings() {
    return GameDataManager::I()->SettingsData();
}

/// The music's or the sounds' two entries in the settings record.
struct Channel {
    static Channel Music() { return {Settings().musicVolume, Settings().musicMuted}; }
    static Channel Sound() { return {Settings().soundVolume, Settings().soundMuted}; }

    float Heard() const { return muted ? 0 : volume; }
    /// What is heard after the mute button has been pressed.
    float Toggled() const {
        // Only the flag is asked. At an unmuted 0.7 a press gives 0; the next press, now muted,
        // gives 0.7 again, or 0.2 if the stored volume is 0.
        if (!muted) return 0;
        return volume > 0 ? volume : FallbackVolume;
    }
    void Save(float newVolume, bool saveVolume) const {
        // Muting by button comes with saveVolume false and leaves a stored 0.7 as it is, so that
        // only the flag changes. A slider dragged to 0 stores that 0 as well, which is when
        // FallbackVolume is needed.
        if (saveVolume) volume = engine::Clamp01(newVolume);
        muted = newVolume <= 0;
        GameDataManager::I()->SaveSettings();
    }

    float& volume;
    bool& muted;
};

void ShowOneOf(const engine::Image& enabledIcon, const engine::Image& disabledIcon, bool enabled) {
    enabledIcon.Object().SetActive(enabled);
    disabledIcon.Object().SetActive(!enabled);
}

}  // namespace

void SettingsContent::Describe(engine::Type<SettingsContent>& type) {
    using Self = SettingsContent;
    // The two adjust actions go through lambdas because a pointer to a member function does not
    // carry the default of saveVolume. A volume that comes in this way is therefore stored.
    type.Field("musicSlider", &Self::musicSlider)
        .Field("soundSlider", &Self::soundSlider)
        .Field("musicDisabledIcon", &Self::musicDisabledIcon)
        .Field("musicEnabledIcon", &Self::musicEnabledIcon)
        .Field("soundDisabledIcon", &Self::soundDisabledIcon)
        .Field("soundEnabledIcon", &Self::soundEnabledIcon)
        .Field("graphicsDisabledIcon", &Self::graphicsDisabledIcon)
        .Field("graphicsEnabledIcon", &Self::graphicsEnabledIcon)
        .Field("graphicsTierText", &Self::graphicsTierText)
        .Field("graphicsTierNames", &Self::graphicsTierNames)
        .Field("hapticsButton", &Self::hapticsButton)
        .Field("hapticsDisabledIcon", &Self::hapticsDisabledIcon)
        .Field("hapticsEnabledIcon", &Self::hapticsEnabledIcon)
        .Action(
            "AdjustMusic", +[](Self& content, float volume) { content.AdjustMusic(volume); })
        .Action(
            "AdjustSound", +[](Self& content, float volume) { content.AdjustSound(volume); })
        .Action("ToggleMusic", &Self::ToggleMusic)
        .Action("ToggleSound", &Self::ToggleSound)
        .Action("ToggleGraphics", &Self::ToggleGraphics)
        .Action("ToggleHaptics", &Self::ToggleHaptics)
        .Action("WithdrawConsent", &Self::WithdrawConsent);
}

void SettingsContent::OnEnable() {
    RefreshMusic();
    RefreshSound();
    RefreshGraphics();
    RefreshHaptics();
}

void SettingsContent::ToggleMusic() {
    // The old flag doubles as saveVolume: unmuting stores the volume it returns to, muting leaves
    // the stored one alone. Both arguments are worked out before Save changes the flag.
    AdjustMusic(Channel::Music().Toggled(), Settings().musicMuted);
    GameUI::I()->ClickFeedback(true);
}

void SettingsContent::ToggleSound() {
    AdjustSound(Channel::Sound().Toggled(), Settings().soundMuted);
    GameUI::I()->ClickFeedback(true);
}

void SettingsContent::AdjustMusic(float volume, bool saveVolume) {
    Channel::Music().Save(volume, saveVolume);
    SoundSystem::Instance()->Settings()->AdjustMusic(volume);
    RefreshMusic();
}

void SettingsContent::AdjustSound(float volume, bool saveVolume) {
    Channel::Sound().Save(volume, saveVolume);
    SoundSystem::Instance()->Settings()->AdjustGameSound(volume);
    RefreshSound();
}

void SettingsContent::RefreshMusic() {
    const float volume = Channel::Music().Heard();
    // While muted the slider is set to 0. A notification that came back as AdjustMusic(0) would
    // store that 0 over the volume kept for unmuting.
    musicSlider->SetValueWithoutNotify(volume);
    ShowOneOf(*musicEnabledIcon, *musicDisabledIcon, volume > 0);
}

void SettingsContent::RefreshSound() {
    const float volume = Channel::Sound().Heard();
    soundSlider->SetValueWithoutNotify(volume);
    ShowOneOf(*soundEnabledIcon, *soundDisabledIcon, volume > 0);
}

void SettingsContent::ToggleGraphics() {
    GameUI::I()->ClickFeedback(true);
    int& tier = Settings().qualityTierIndex;
    // With three levels the tiers run 0, 1, 2 and back to 0, and an index beyond the last also
    // returns to 0. As tier is a reference, this writes the record that is saved next.
    tier = tier < engine::Quality::LevelCount - 1 ? tier + 1 : 0;
    GameDataManager::I()->SaveSettings();
    RefreshGraphics();
    GameManager::I()->ApplyQualityTier(tier, false);
}

void SettingsContent::RefreshGraphics() {
    const int tier = Settings().qualityTierIndex;
    // Tier 0 shows as disabled and each higher one as enabled; the text tells the higher ones
    // apart.
    ShowOneOf(*graphicsEnabledIcon, *graphicsDisabledIcon, tier > 0);
    graphicsTierText->SetText(CollectionExt::ElementAtOrDefault(graphicsTierNames, tier));
}

void SettingsContent::ToggleHaptics() {
    Settings().hapticsEnabled = !Settings().hapticsEnabled;
    GameDataManager::I()->SaveSettings();
    RefreshHaptics();
    Drimsel::Vibration::Toggle(Settings().hapticsEnabled);
    // Last, so that the tap is felt only when it has switched haptics on.
    GameUI::I()->ClickFeedback(true);
}

void SettingsContent::RefreshHaptics() {
    ShowOneOf(*hapticsEnabledIcon, *hapticsDisabledIcon, Settings().hapticsEnabled);
}

void SettingsContent::WithdrawConsent() {
    Remotes::WithdrawConsent();
}
