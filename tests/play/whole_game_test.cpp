/*
 * Plays the shipped garages from start to end through text commands and judges their pace, their
 * cost to draw and what survives a restart. The LongPlay tests take the garages in order within
 * one game, because each is entered through the gate of the one before. PlayEachGarage holds one
 * long autoplay per garage against that garage's row in the table, while the quitting test cuts
 * the play into short visits. The last tests hand control to the monkey command and try out
 * further components in a scene of their own.
 */
#include "drive/play/walker.h"
#include "engine/data/type_info.h"
#include "engine/platform/install.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "support/game_test.h"
#include "support/process.h"
#include "world/travel/next_level_interact.h"

namespace {

using engine::Json;

constexpr double Minute = 60;
// In seconds, like Minute. It is the upper bound for the longestWait that an autoplay reports.
constexpr double LongestFairWait = 90;

// What one garage must keep to: the bounds, in seconds, on the time that an autoplay takes to
// finish it, and the component types that must exist by then.
struct Garage {
    double shortest;
    double longest;
    /// Props and chores that only this garage has, all of which a player who has built it all can find.
    std::vector<std::string_view> features;
};
// Indexed by currentLevelIndex, so the rows must stay in the order in which the gates lead from
// garage to garage.
const Garage garages[] = {
    {10 * Minute,
     15 * Minute,
     {"ButtonEventSystem", "ObjectSpawnAnim", "RotateAnimation", "ObjectAudioTrigger", "ActionTrigger", "SparksScript",
      "ScaleAnimation", "RedirectOnCollisionEnter", "RedirectOnCollisionStay", "RedirectOnCollisionExit",
      "RedirectOnTriggerStay"}},
    {15 * Minute,
     25 * Minute,
     {"SplashAnimation", "GenericTimeInteractablePool", "CameraSwitchTrigger", "TimeInteractable",
      "InteractSpawnAnim"}},
    {20 * Minute, 30 * Minute, {"EngineCraftAnim", "EnginePartsAnim", "MoveAnimation"}},
};
/// On the screens of every garage.
constexpr std::string_view Interface[] = {"ButtonShake", "EmptyUIRect"};

/// The shipped garages, from an empty data folder. GARAGE_SEED tries another seed.
class LongPlay : public GameTest {
protected:
    LongPlay() {
        UseShippedGarages();
        // The seed has to be set before Boot. Text that is not a number makes stoull throw, which
        // fails the test.
        if (const char* seed = std::getenv("GARAGE_SEED")) settings.app.seed = std::stoull(seed);
        Boot();
    }

    /// The word that makes a walk or an autoplay aim so, with its blank.
    static std::string Word(Aim aim) { return aim == Aim::Loose ? " loose" : ""; }

    // Leaves the present garage for the next: the walk brings the player to the gate, the tap
    // presses the button beneath it, and the ready command comes last so that the caller can go on
    // in the new garage.
    void TakeTheGate(Aim aim = Aim::Exact) {
        const engine::SceneObject& gate = engine::FindFirst<NextLevelInteract>()->Object();
        Do("walk " + gate.Path() + Word(aim));
        Wait(1);
        Do("tap " + gate.GetComponentInChildren<engine::Button>()->Object().Path());
        Do("ready");
    }

    // Adds up stages and not records, so a second upgrade of the same worker counts as well.
    static int Purchases() {
        int count = 0;
        for (const auto& record : LevelRecord().constructions) count += record.stage;
        for (const auto& record : LevelRecord().workerUpgrades) count += record.stage;
        return count;
    }

    void PlayEachGarage(Aim aim) {
        for (int level = 0; level < std::ssize(garages); ++level) {
            SCOPED_TRACE(fmt::format("garage {}", level + 1));
            if (level > 0) TakeTheGate(aim);
            // Stops here if the gate led elsewhere, since the play would otherwise be measured
            // against the wrong row.
            ASSERT_EQ(Profile().currentLevelIndex, level);

            const Json play = Do("autoplay 3600" + Word(aim));
            fmt::print("garage {}: {}\n", level + 1, play.Dump());
            ASSERT_TRUE(play["finished"].AsBool());
            EXPECT_GE(play["seconds"].AsNumber(), garages[level].shortest);
            EXPECT_LE(play["seconds"].AsNumber(), garages[level].longest);
            EXPECT_LE(play["longestWait"].AsNumber(), LongestFairWait);
            // Drawn only after the autoplay has finished, so the garage is measured with what was
            // built in it.
            ExpectAffordableToDraw();
            for (const std::span<const std::string_view> features :
                 {std::span<const std::string_view>(garages[level].features),
                  std::span<const std::string_view>(Interface)}) {
                for (const std::string_view type : features) EXPECT_TRUE(Meets(type)) << type;
            }
        }
    }

    /// Of exactly that type: a kind of it does not count.
    static bool Meets(std::string_view type) {
        // Inactive objects are searched too, so a feature that is switched off at this moment
        // still counts.
        return std::ranges::any_of(engine::FindAll<engine::Component>(engine::Inactive::Include),
                                   [&](const auto& component) { return component->GetType().Name() == type; });
    }

    void ExpectAffordableToDraw() {
        const Json shot = Do("shot " + (folder / "shot.png").string());
        EXPECT_LE(shot["triangles"].AsInteger(), 40'000);
        EXPECT_LE(shot["drawCalls"].AsInteger(), 150);
    }
};

TEST_F(LongPlay, EachGarageTakesItsTimeAndLeadsToTheNext) {
    PlayEachGarage(Aim::Exact);
}

// A thumb stops short, to one side or past the spot, and comes back: no step may depend on where it lands.
TEST_F(LongPlay, EachGarageTakesItsTimeUnderALooseThumb) {
    PlayEachGarage(Aim::Loose);
}

TEST_F(LongPlay, QuittingEveryThreeMinutesLosesNothing) {
    constexpr int MostVisits = 20;
    for (int level = 0; level < std::ssize(garages); ++level) {
        if (level > 0) TakeTheGate();
        // Each visit lasts 180 s. The twentieth unfinished one fails the assertion below, so a
        // garage gets at most 20 * 180 = 3600 s, the same limit as the single autoplay above.
        for (int visit = 1; !Do("autoplay 180")["finished"].AsBool(); ++visit) {
            ASSERT_LT(visit, MostVisits) << "garage " << level + 1;
            const int bought = Purchases();
            QuitAndBoot();
            // The count is taken just before quitting, so a smaller one after the boot means that
            // a purchase was lost.
            ASSERT_GE(Purchases(), bought);
        }
    }
}

class Mischief : public GameTest {};

TEST_F(Mischief, AMonkeyFindsNoExceptionAndNoDeadEnd) {
    UseShippedGarages();
    Boot();
    Do("monkey 600");
}

using Oddments = GameTest;

TEST_F(Oddments, TheComponentsThatNoGarageUsesWorkToo) {
    // Puts the oddments scene in the place of the first garage. This must come before Boot, which
    // loads it.
    Provide("scenes/garage_1", Contents(engine::DefaultContentFolder() / "scenes/oddments.jsonc"));
    Boot();
    Do("walk " + PathOf("Doormat"));
    Wait(1);
    EXPECT_NEAR(Object("Stand").LocalScale().x, 1, 0.05);
    Do("walk " + PathOf("Drum"));
    Walker walker(Game());
    // The stick is held for 30 frames and then let go, and the cone must be stretched beyond its
    // normal size of 1 after that.
    for (int frame = 0; frame < 30; ++frame) walker.Push(engine::Right);
    walker.LetGo();
    EXPECT_GT(Object("Drum/Cone").LocalScale().x, 1);
    Do("walk " + PathOf("Chore"));
    Wait(3);
    Do("monkey 60");
}

}  // namespace
