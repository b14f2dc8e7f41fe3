/*
 * Works the settings screen, the debug panel and the error pop-up by taps and keys, and checks the
 * saved settings, the time scale and the wallet behind them. Remote config and settings files are
 * put in place before the boot that reads them. The last test swaps in a disk that refuses to
 * write, to see what a restart then loads.
 */
#include "engine/platform/files.h"
#include "engine/render/quality.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/slider.h"
#include "support/interface_test.h"
#include "ui/debug/debug_panel.h"

namespace {

using SettingsControls = InterfaceTest;

TEST_F(SettingsControls, MutingKeepsTheVolumeAndUnmutingIsNeverSilent) {
    Boot("[]");
    Tap("Gameplay/Menu/Settings");
    Tap("Settings/Card/Body/Music/Slider");
    Tap("Settings/Card/Body/Music/Switch");
    Part("Settings/Card/Body/Sound/Slider").GetComponent<engine::Slider>()->SetValue(0);

    Boot();
    Tap("Gameplay/Menu/Settings");
    const SettingsSaveData& saved = Saves().SettingsData();
    EXPECT_TRUE(saved.musicMuted && saved.soundMuted);
    EXPECT_TRUE(Shown("Settings/Card/Body/Music/Switch/Off"));

    Tap("Settings/Card/Body/Music/Switch");
    Tap("Settings/Card/Body/Sound/Switch");
    EXPECT_FALSE(saved.musicMuted || saved.soundMuted);
    // The tap landed on the slider's middle, so muting has kept about 0.5; the sound had only 0 to
    // go back to and gets 0.2 instead.
    EXPECT_NEAR(saved.musicVolume, 0.5f, 0.02f);
    EXPECT_EQ(saved.soundVolume, 0.2f);
}

TEST_F(SettingsControls, GraphicsGoRoundAndHapticsSwitchOff) {
    WriteFile("Settings.json", R"({"qualityTierIndex":0})");
    Boot("[]");
    Tap("Gameplay/Menu/Settings");
    EXPECT_FALSE(Shown("Settings/WithdrawConsent"));
    EXPECT_FALSE(Shown("Settings#OpenDebug"));
    // Starts from the tier 0 written above: 1, 2, then round to 0, the one tier that shows as off.
    for (const int tier : {1, 2, 0}) {
        Tap("Settings/Card/Body/Graphics/Switch");
        EXPECT_EQ(engine::Quality::Level(), tier);
        EXPECT_EQ(Shown("Settings/Card/Body/Graphics/Switch/Off"), tier == 0);
    }
    Tap("Settings/Card/Body/Haptics/Switch");
    EXPECT_THAT(ReadFile("Settings.json"), testing::HasSubstr(R"("hapticsEnabled":false)"));
    Tap("Settings#Continue");
    EXPECT_TRUE(GameUI::I()->IsCurrent(GameScreenType::Gameplay));
}

class Debugging : public InterfaceTest {
protected:
    void BootWithDebugging() {
        SetRemoteConfig(R"({"game_config": {"debug_enabled": true}})");
        Boot("[]");
    }
};

TEST_F(Debugging, KeysNeitherEraseNorOpenThePanelUnlessItIsEnabled) {
    Boot("[]");
    Profile().AddResource(ResourceType::Money, 70);
    Do("key t");
    EXPECT_FALSE(Shown("Debug/Panel"));
    Do("key shift+r");
    Do("ready");
    EXPECT_EQ(Money(), 70);
    Quit();

    BootWithDebugging();
    EXPECT_EQ(Money(), 70);
    Do("key shift+r");
    Do("ready");
    EXPECT_EQ(Money(), 0);
}

TEST_F(Debugging, ThePanelStopsTimeAndGivesItBack) {
    BootWithDebugging();
    Do("key f");
    Tap("Gameplay/Menu/Settings");
    Tap("Settings#OpenDebug");
    // The panel is already open. If opening it again took the current scale, 0, as the one to give
    // back, closing it would leave the game stopped instead of at 3.
    GameUI::I()->DebugPanel()->OpenPanel();
    EXPECT_EQ(engine::Time::Scale(), 0);
    Tap("Debug#Close");
    EXPECT_EQ(engine::Time::Scale(), 3);

    Do("key t");
    Tap("Debug#FastForward");
    Tap("Debug#Alpha");
    Tap("Debug#Money");
    // Fast forward was switched off while the panel was open, which shows only on closing: the
    // scale goes from 0 to 1, not back to 3.
    EXPECT_EQ(engine::Time::Scale(), 0);
    Do("key t");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(GameUI::I()->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Money(), 5000);
}

// Fails each Write as a full disk would and leaves the rest of Files as it is. The plug puts it to
// use as soon as it is made.
class FullDisk : public engine::Files {
public:
    using Files::Files;

    void Write(const std::filesystem::path& path, std::string_view, engine::WriteOptions) override {
        throw engine::FileError(ENOSPC, std::generic_category(), path.string());
    }

private:
    Plug plug{*this};
};

using ErrorPopUp = InterfaceTest;

TEST_F(ErrorPopUp, AFullDiskIsShownAndRestartLoadsTheEarlierSave) {
    Boot("[]");
    Profile().AddResource(ResourceType::Money, 120);
    // Long enough for the 120 to be saved. The 30 added on the full disk are not, so the restart
    // finds 120, not 150.
    Wait(0.5);

    const FullDisk disk(folder.Path());
    Profile().AddResource(ResourceType::Money, 30);
    Wait(0.5);
    ASSERT_TRUE(Shown("Error"));
    EXPECT_EQ(TextOf("Error#Title"), "Disk full");

    Tap("Error#Restart");
    Do("ready");
    EXPECT_EQ(Money(), 120);
}

}  // namespace
