/*
 * Checks what a pawn looks and sounds like, and how buffs change its figures. Most tests boot an
 * empty level, make a pawn with MakePawn and act on its graphics or buffs directly. Where level
 * data matters, it is provided before Boot.
 */
#include "engine/motion/animator.h"
#include "pawns/buffs/pawn_buffs.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/graphics/pawn_skin_clothes_set.h"
#include "pawns/pawn_audio.h"
#include "pawns/pawn_test.h"

using namespace engine;

namespace {

using Looks = PawnTest;
using Buffs = PawnTest;

// Makes a buff that changes the one figure the member pointer names; `Settings` is deduced from
// that pointer. With `&PawnSpeedBuffSettings::speed`, Multiply and 2 it gives a buff that doubles
// the speed. To apply the same buff twice, keep the returned asset and pass it again.
template <class Settings>
Asset<PawnBuffSettings> Buff(OverrideFloat Settings::* figure, OverrideType type, float value, bool stackable = false) {
    Settings settings;
    settings.*figure = {type, value};
    settings.stackable = stackable;
    return Asset<Settings>::Of(settings);
}

TEST_F(Looks, TheLevelDressesPawnsByKindAndClientsAsWorkersWhenItHasNothingElse) {
    Boot("[]");
    EXPECT_EQ(Hero().SoundType(), PawnSoundType::Player);
    EXPECT_EQ(MakePawn("Client").SoundType(), PawnSoundType::Client);
    EXPECT_EQ(MakePawn("None").SoundType(), PawnSoundType::Worker);

    // This environment has no design and only a default worker skin, so a client has nothing but
    // that skin to fall back on.
    Provide(
        "levels/environment",
        R"({ "$type": "LevelEnvironmentData", "$params": { "design": null }, "defaultWorkerSkin": "@pawns/skins/worker",
                                       "defaultDesign": {} })");
    Boot("[]");
    EXPECT_EQ(MakePawn("Client").SoundType(), PawnSoundType::Worker);
}

TEST_F(Looks, ANewSkinGoesOnWithTheActionAndPassesOnItsClipEvents) {
    Boot("[]");
    Pawn& worker = MakePawn("Worker");
    worker.Actions()->ExecuteAction(PawnAction::RepairingWrench);
    // A Ref turns empty when its object is destroyed, which is how the test sees that the old skin
    // is gone.
    const Ref<PawnSkin> old = worker.Graphics()->CurrentSkin();
    PawnSkin& skin =
        *worker.Graphics()->AssignSkin(*Content::Template("pawns/skins/worker_expert").GetComponent<PawnSkin>());
    Wait(1);
    EXPECT_FALSE(old);
    // The new skin starts with an animator of its own, so the action already under way has to be
    // handed on to it, along with the wrench in its hand.
    EXPECT_EQ(skin.GetComponent<Animator>()->CurrentState(1), "Wrench");
    EXPECT_TRUE(skin.Object().FindDescendant("Wrench")->IsActive());
    EXPECT_NEAR(worker.Object().Position().y, 0, 0.05);

    std::string heard;
    skin.onOpenCarDoor = {worker, [&] { heard += "open "; }};
    skin.onCarGetIn = {worker, [&] { heard += "in "; }};
    skin.onCarGetOut = {worker, [&] { heard += "out "; }};
    skin.onCloseCarDoor = {worker, [&] { heard += "close "; }};
    skin.TriggerCarEnter(false);
    Wait(3);
    skin.TriggerCarExit(false);
    Wait(3);
    // One string collects all four events, which checks their order and that none comes twice. The
    // door opens and closes once for getting in and once for getting out.
    EXPECT_EQ(heard, "open in close open out close ");
}

TEST_F(Looks, AChatBubbleThatIsAskedForEveryFrameStillOpens) {
    Boot("[]");
    Pawn& client = MakePawn("Client");
    const SceneObject& bubble = *client.Object().FindDescendant("Bubble");
    EXPECT_EQ(bubble.LocalScale(), Zero);
    for (const bool shown : {true, false}) {
        for (int frame = 0; frame < 80; ++frame) {
            // Asks again in every frame. If a repeated request restarted the animation, the scale
            // would never reach its end within the 80 frames.
            client.Graphics()->ToggleChatBubble(shown);
            Game().Frame();
        }
        EXPECT_EQ(bubble.LocalScale(), shown ? One : Zero);
    }
}

TEST_F(Looks, RandomClothesAreOneOfEachAndACapHalfTheTime) {
    Boot(
        R"([{ "name": "Dummy", "components": { "PawnSkinClothesSet": { "caps": ["Cap"], "upper": ["Red", "Blue"], "pants": ["Jeans"] } },
               "children": [{ "name": "Cap" }, { "name": "Red" }, { "name": "Blue" }, { "name": "Jeans" }] }])");
    int caps = 0;
    for (int i = 0; i < 200; ++i) {
        Get<PawnSkinClothesSet>("Dummy").GenerateRandomClothes();
        // Exactly one of the two tops is on; both or neither would make the states equal.
        EXPECT_NE(Object("Dummy/Red").IsActive(), Object("Dummy/Blue").IsActive());
        EXPECT_TRUE(Object("Dummy/Jeans").IsActive());
        caps += Object("Dummy/Cap").IsActive();
    }
    // With an even chance, 200 draws give 100 caps with a standard deviation of about 7, so a
    // margin of 25 leaves chance failures very rare.
    EXPECT_NEAR(caps, 100, 25);
}

TEST_F(Buffs, ApplyInOrderAndRepeatOnlyWhenTheyStack) {
    Boot("[]");
    Pawn& worker = MakePawn("Worker");
    const float base = worker.Physics()->Speed();
    const auto plusTwo = Buff(&PawnSpeedBuffSettings::speed, OverrideType::Add, 2);
    const auto doubled = Buff(&PawnSpeedBuffSettings::speed, OverrideType::Multiply, 2, true);
    // The second plusTwo is ignored, the second doubled counts again and the empty buff does
    // nothing: (base + 2) * 2 * 2.
    for (const auto& buff : {plusTwo, doubled, plusTwo, doubled, {}}) worker.Buffs()->CreateNewBuff(buff);
    EXPECT_EQ(worker.Physics()->Speed(), (base + 2) * 4);

    ASSERT_TRUE(worker.Inventory()->AddItem(Item("tire"), true));
    // Comes after the tyre is taken up, so the limit drops below the load: 0.5 - 1 = -0.5. The
    // tyre stays, and the speed is not touched.
    worker.Buffs()->CreateNewBuff(Buff(&PawnInventoryBuffSettings::weight, OverrideType::Override, 0.5f));
    EXPECT_EQ(worker.Inventory()->GetAvailableCarryWeight(), -0.5f);
    EXPECT_EQ(worker.Physics()->Speed(), (base + 2) * 4);
}

}  // namespace
