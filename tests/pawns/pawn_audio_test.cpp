/*
 * Checks which pawn sounds are heard, by counting the audio sources that play in a scene with one
 * player and one worker. The constructor registers the types before it loads the scene that names
 * them, then makes the player the listener and has each PawnAudio get its sounds before a test
 * asks for one.
 */
#include "pawns/pawn_audio.h"

#include "core/sound/audio_source_playback.h"
#include "core/sound/sound_system.h"
#include "core/sound/sound_system_tools.h"
#include "core/types.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace {

class PawnSounds : public EngineTest {
protected:
    PawnSounds() {
        RegisterCoreTypes(Types());
        Types().Add<PawnAudio>();
        LoadScene(R"([{ "name": "SoundSystem", "use": "audio/sound_system" },
                      { "name": "Player", "components": { "PawnAudio": { "type": "Player" } } },
                      { "name": "Worker", "components": { "PawnAudio": {} } }])");
        SoundSystemTools::SetListener(Object("Player"));
        for (const auto& audio : engine::FindAll<PawnAudio>()) audio->GetSounds();
    }

    // Counts over the whole scene, so the expected numbers add up: the worker's spray makes 1, and
    // the player's step on top of it makes 2.
    static auto Sounding() {
        return std::ranges::count_if(engine::FindAll<engine::AudioSource>(), &engine::AudioSource::IsPlaying);
    }
};

TEST_F(PawnSounds, WorkersAreHeardWorkingButNotWalking) {
    Get<PawnAudio>("Worker").FootStepRun();
    Get<PawnAudio>("Worker").ActionSound(PawnAction::Driving, {});
    EXPECT_EQ(Sounding(), 0);
    Get<PawnAudio>("Worker").ActionSound(PawnAction::AimingPaint, {});
    EXPECT_EQ(Sounding(), 1);
    Get<PawnAudio>("Player").FootStepRun();
    EXPECT_EQ(Sounding(), 2);
}

TEST_F(PawnSounds, TheSprayLoopFollowsThePlayerAlone) {
    const auto spray = SoundSystem::Instance()->Playback()->HoldSource();
    Get<PawnAudio>("Player").ActionSound(PawnAction::AimingPaint, {});
    // Another pawn's action must leave the player's loop alone; it is still running 5.5 s later.
    Get<PawnAudio>("Worker").ActionSound(PawnAction::Cleaning, {});
    Wait(5.5);
    EXPECT_GT(spray->TimeSamples(), 0);

    // The same action again restarts the loop from its first sample, while any leftover position
    // would be above 0.
    Get<PawnAudio>("Player").ActionSound(PawnAction::AimingPaint, {});
    EXPECT_EQ(spray->TimeSamples(), 0);
    EXPECT_TRUE(spray->IsPlaying());
    // A different action of the player himself ends the loop.
    Get<PawnAudio>("Player").ActionSound(PawnAction::Carrying, {});
    EXPECT_FALSE(spray->IsPlaying());
}

}  // namespace
