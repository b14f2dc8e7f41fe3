/*
 * Plays at random, through raw touches and direct calls into the game. Play repeats Act with short
 * waits until its time is up, and Act rolls once to choose what happens. Walking and real play
 * need the player in control, and the same test feeds the watchdog in Play. The choices made here
 * draw on one seeded generator, so adding or reordering draws changes what a seed leads to.
 */
#include "drive/play/monkey.h"

#include "drive/driver.h"
#include "drive/play/autoplayer.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/inspection.h"
#include "state/boot/game_manager.h"
#include "state/boot/scene_controller.h"
#include "state/config/asset_manager.h"
#include "state/config/game_config.h"
#include "state/level/level_data.h"
#include "state/save/game_data_manager.h"

using Core::SceneManagement::SceneController;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr double LongestDeadEnd = 300;
constexpr double PlaySpell = 20;
constexpr double LongestWander = 8;
constexpr float LongestAbsence = 7200;

template <class T>
const T& Pick(engine::Random& random, const std::vector<T>& choices) {
    // The list must not be empty. This relies on Range leaving out its upper bound: three choices
    // give index 0, 1 or 2.
    return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

bool CanPlay() {
    return SceneController::IsPlaying() && Walker::HasControl();
}

}  // namespace

void Monkey::Play(double seconds) {
    const double end = driver.Elapsed() + seconds;
    for (double lastInControl = driver.Elapsed(); driver.Elapsed() < end;) {
        Act();
        driver.Wait(random.Range(0.f, 0.6f));
        // Resetting before the test means that a long act which ends in control is no dead end. If
        // control was last seen at 100, the throw comes at the first check past 400.
        if (CanPlay()) lastInControl = driver.Elapsed();
        if (driver.Elapsed() > lastInControl + LongestDeadEnd)
            throw DriveError("the monkey found no way back to the game");
    }
}

void Monkey::Act() {
    // Of 200 rolls, 50 drag, 100 tap, 6 script adverts, 4 leave, 1 changes level, 24 wander and 15
    // play. Without control, the last two groups do nothing.
    const int roll = random.Range(0, 200);
    if (roll < 50) return Drag();
    if (roll < 150) return TapAButton();
    if (roll < 156) return driver.ScriptAdverts(static_cast<services::AdvertScript>(random.Range(0, 4)));
    if (roll < 160) return LeaveAndReturn();
    if (roll == 160) return ChangeLevel();
    if (!CanPlay()) return;
    if (roll < 185) return WanderToAnInteractable();
    Autoplayer(driver, Aim::Exact).Play(PlaySpell, true);
}

void Monkey::Drag() {
    const auto anywhere = [this] { return Vec2{random.Value(), random.Value()} * engine::Screen::Size(); };
    Vec2 finger = anywhere();
    driver.Touch(TouchPhase::Began, finger);
    for (int moves = random.Range(0, 3); moves > 0; --moves) {
        // The new place is kept in `finger`, so that the touch ends where it last moved. With no
        // moves, the drag is a plain tap.
        driver.Touch(TouchPhase::Moved, finger = anywhere());
        driver.Wait(random.Value());
    }
    driver.Touch(TouchPhase::Ended, finger);
}

void Monkey::TapAButton() {
    std::vector<Vec2> buttons;
    for (const auto& button : engine::FindAll<engine::Button>()) {
        if (const auto center = engine::widgets::ShownCenterOf(button->Object())) buttons.push_back(*center);
    }
    if (buttons.empty()) return;
    const Vec2 spot = Pick(random, buttons);
    // One time in five the tap is doubled, at the same spot whatever the first tap did to the
    // screen.
    for (int taps = random.Range(0, 5) == 0 ? 2 : 1; taps > 0; --taps) {
        driver.Touch(TouchPhase::Began, spot);
        driver.Touch(TouchPhase::Ended, spot);
    }
}

void Monkey::WanderToAnInteractable() {
    auto triggers = engine::FindAll<engine::Collider>();
    std::erase_if(triggers, [](const auto& collider) {
        return collider->Object().GetLayer() != engine::Layer::Named("Interactable");
    });
    if (!triggers.empty())
        Walker(driver).WalkTo(Pick(random, triggers)->Object().Position(), LongestWander, std::not_fn(CanPlay));
}

void Monkey::LeaveAndReturn() {
    driver.Pause();
    driver.Skip(random.Range(0.f, LongestAbsence));
    driver.Resume();
}

/// At any moment, and to any garage: harder on the game than its own buttons are.
void Monkey::ChangeLevel() {
    if (!GameManager::I() || !GameManager::I()->Loaded()) return;
    if (random.Range(0, 2) == 0) return GameManager::I()->RestartScene();
    const int level = Pick(random, Core::AssetManager::I()->Config().progressionData->levelDatas)->levelIndex;
    // Unlocked first, so that the profile never enters a level it has not opened.
    GameDataManager::I()->Profile().UnlockLevel(level);
    GameManager::I()->SwitchLevel(level);
}
