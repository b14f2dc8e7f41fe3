/*
 * Runs the sound system in a small scene and judges it by the mixed output, the sources that are
 * playing and the mixer's parameters. The fixture provides one steady tone and boots the scene,
 * then a test starts sounds and reads `Level` or `BusyPoolSources`. Tests that measure one kind of
 * sound first stop or mute the rest, since music and ambience go into the same output. Several
 * tests set the time scale to 0 to tell fades on real time from those on game time.
 */
#include "core/sound/sound_system.h"

#include <cmath>

#include "core/sound/ambience_control.h"
#include "core/sound/audio_source_playback.h"
#include "core/sound/music.h"
#include "core/sound/sound_system_tools.h"
#include "core/sound/sound_tools.h"
#include "core/types.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace {

using engine::AudioSource;
using engine::Vec3;
namespace Content = engine::Content;

constexpr Vec3 here{0, 0, 0};
constexpr auto pauseScreen = static_cast<GameScreenType>(3);

/// The game's own sound system, heard by a player at the origin.
class Sound : public EngineTest {
protected:
    // The types have to be registered before the scene that names them is loaded.
    Sound() {
        RegisterCoreTypes(Types());
        Content::Provide("tone", R"({ "$type": "SoundData", "$use": "audio/sound_kinds#nearby", "clips": [
            { "parts": [{ "instrument": { "oscillators": [{ "sustain": 1 }] }, "notes": ["A4"] }] }] })");
        Boot();
    }

    // `moreObjects` is pasted in after the last object of the list, so it has to begin with a
    // comma.
    void Boot(const std::string& moreObjects = "") {
        LoadScene(R"([{ "name": "SoundSystem", "use": "audio/sound_system" }, { "name": "Listener" })" + moreObjects +
                  "]");
        // Each load makes a new listener object, so it has to be handed over again on every boot.
        SoundSystemTools::SetListener(Object("Listener"));
        Wait(0.2);
    }

    static SoundSystem& System() { return *SoundSystem::Instance(); }
    static const SoundData& Tone() { return *Content::Load<SoundData>("tone"); }
    static float Parameter(std::string_view name) {
        return Content::Load<engine::AudioMixer>("audio/mixer")->GetFloat(name);
    }
    static AudioSource& Source(std::string_view name) {
        return *System().Object().Find(name)->GetComponent<AudioSource>();
    }
    // The root mean square of a short stretch of output. Tests call it straight after starting a
    // sound, with no frame in between.
    static float Level() { return SoundSystemTools::RootMeanSquare(engine::Audio::OutputSamples(8192)); }

    // Counts only sources under the pool, so music, ambience and the fallback source do not
    // disturb the number.
    static auto BusyPoolSources() {
        return std::ranges::count_if(System().Object().Find("Pool")->GetComponentsInChildren<AudioSource>(),
                                     &AudioSource::IsPlaying);
    }
    // Stops music and ambience as well, so that the next level read belongs to the next sound
    // alone.
    static void Hush() {
        for (const auto& source : engine::FindAll<AudioSource>()) source->Stop();
    }
};

TEST_F(Sound, ASoundFadesWithTheListenersDistance) {
    const auto levelAt = [](float distance) {
        Hush();
        Tone().PlayAt({0, 0, distance});
        return Level();
    };
    const float full = levelAt(0);
    EXPECT_GT(full, 0.4f);
    EXPECT_FLOAT_EQ(levelAt(5), full);
    // The sound is full up to 5 and gone at 30. 17.5 is half way between, (17.5 - 5) / (30 - 5) =
    // 0.5, so the roll-off curve is read at 0.5.
    EXPECT_NEAR(levelAt(17.5f), full * Tone().rollOff.Evaluate(0.5f), 0.001f);
    EXPECT_LT(levelAt(28), full / 10);
    EXPECT_EQ(levelAt(30), 0);
    // A sound that is out of range does not take a source from the pool at all, rather than
    // playing at volume zero.
    EXPECT_EQ(BusyPoolSources(), 0);

    engine::DestroyNow(Object("Listener"));
    EXPECT_EQ(levelAt(0), 0);
}

TEST_F(Sound, MusicAndGameSoundAreMutedApartAndNoFadeUndoesIt) {
    System().Initialize({.musicMuted = true, .soundMuted = true});
    // Each of these calls could set volumes or filters again or start a sound. The exact zero
    // below shows that none of them lifts a mute.
    System().ExecuteFilterFade(pauseScreen);
    Wait(2);
    Tone().Play();
    System().Construct();
    System().SprayPaintLoopToggle(true);
    EXPECT_EQ(Level(), 0);

    // Game sound is still muted here, so the level is that of the music alone.
    System().Settings()->AdjustMusic(1);
    const float music = Level();
    EXPECT_GT(music, 0.005f);
    System().Settings()->AdjustMusic(0.5f);
    // The slider is not a plain factor: half way means -10 dB, about 0.32 of the full level, where
    // halving the samples would give -6 dB.
    EXPECT_NEAR(SoundSystemTools::GetDecibels(Level() / music), -10, 0.1);
    System().Settings()->AdjustMusic(0);
    EXPECT_EQ(Level(), 0);
    System().Settings()->AdjustGameSound(1);
    EXPECT_GT(Level(), 0.4f);
}

TEST_F(Sound, TheFirstMusicChangeCutsAndLaterOnesCrossFadeEvenInAPause) {
    // With game sound muted, `Level` hears nothing but the two music sources.
    System().Initialize({.soundMuted = true});
    System().NextMusic();
    EXPECT_EQ(Source("MusicA").Clip(), System().Music()->CurrentTrack());
    EXPECT_EQ(Source("MusicA").Volume(), 1);
    Wait(2);

    // From here on game time stands still, so the cross-fade can only end if it runs on real time.
    engine::Time::SetScale(0);
    System().NextMusic();
    Wait(0.6);
    // Each side of the fade is heard, at half the level that it has by itself.
    for (const auto& [heard, other] : {std::pair{"MusicA", "MusicB"}, {"MusicB", "MusicA"}}) {
        // The other source is silenced, then this one is measured as it is and again at full
        // volume. Both volumes are put back so that the second pass and the rest of the fade find
        // them as they were.
        const float heardVolume = Source(heard).Volume(), otherVolume = Source(other).Volume();
        Source(other).SetVolume(0);
        const float fading = Level();
        Source(heard).SetVolume(1);
        EXPECT_NEAR(fading / Level(), 0.5f, 0.03f) << heard;
        Source(heard).SetVolume(heardVolume);
        Source(other).SetVolume(otherVolume);
    }
    Wait(0.7);
    EXPECT_FALSE(Source("MusicA").IsPlaying());
    EXPECT_EQ(Source("MusicB").Volume(), 1);

    System().StopMusic();
    EXPECT_EQ(Level(), 0);
    System().RestartMusic();
    EXPECT_GT(Level(), 0.005f);
}

TEST_F(Sound, ASecondBootSceneLeavesOneServiceAndTheMusicPlaysOn) {
    System().Initialize({});
    // Kept to show that the service from the first boot is the one that survives the second load.
    const engine::Ref<SoundSystem> first = System();
    Wait(1);
    Boot();
    System().Initialize({});
    EXPECT_EQ(engine::FindAll<SoundSystem>(), std::vector{first});
    // One second passed before the second boot and 0.2 s during it. Music that had started afresh
    // would not have got past the one-second mark.
    EXPECT_GT(Source("MusicA").TimeSamples(), engine::audioSampleRate);
    Tone().Play();
    EXPECT_EQ(BusyPoolSources(), 1);
}

TEST_F(Sound, DumpsAndCarJobsShareOneRetriggerLimit) {
    System().DumpItems({0, 0, 100});  // Not heard, but it counts.
    // A dump is refused 4 frames after another sound and allowed 7 frames after one. The last
    // refusal comes 8 frames after the first dump but only 4 after the car job, so it is the job
    // that holds it back.
    Frames(4);
    System().DumpItems(here);
    EXPECT_EQ(BusyPoolSources(), 0);
    System().CarJob(CarJobStageSound::JobDone, here);
    System().CarJob(CarJobStageSound::JobDone, here);
    EXPECT_EQ(BusyPoolSources(), 1);
    Frames(4);
    System().DumpItems(here);
    EXPECT_EQ(BusyPoolSources(), 1);
    Frames(3);
    System().DumpItems(here);
    EXPECT_EQ(BusyPoolSources(), 2);
}

TEST_F(Sound, SomeSoundsAreOnlyForThePlayer) {
    System().ResourceInteract(PawnSoundType::Worker);
    System().PlaceNewTire(PawnSoundType::Client);
    EXPECT_EQ(BusyPoolSources(), 0);
    System().ResourceInteract(PawnSoundType::Player);
    System().PlaceNewTire(PawnSoundType::Player);
    EXPECT_EQ(BusyPoolSources(), 2);
}

TEST_F(Sound, AFullPoolOverflowsIntoTheFallbackSource) {
    // The count comes from the scene, so the test follows a change in the pool's size. The tones
    // all start in the same frame, so none has ended when the next needs a source.
    for (int i = 0; i < System().Object().Find("Pool")->ChildCount(); ++i) Tone().Play();
    EXPECT_FALSE(Source("Fallback").IsPlaying());
    Tone().Play();
    EXPECT_TRUE(Source("Fallback").IsPlaying());
}

TEST_F(Sound, VariantsNeverRepeat) {
    SoundData sound;
    // The clips stay empty, because only indices are drawn here. `NextClipIndex` steps on before
    // it returns, so the first answer is 1, and it wraps from 2 to 0.
    sound.clips.resize(3);
    for (const int expected : {1, 2, 0, 1}) EXPECT_EQ(sound.NextClipIndex(), expected);

    std::array<int, 3> picks{};
    for (int i = 0; i < 60; ++i) {
        // Read before the draw, so that the new index is compared with the one before it. Sixty
        // draws give each of the three about 20, and more than 10 is enough to pass.
        const int last = sound.LastIndex;
        const int next = sound.RandomClipIndex();
        ASSERT_NE(next, last);
        ++picks.at(static_cast<size_t>(next));
    }
    EXPECT_THAT(picks, testing::Each(testing::Gt(10)));
}

TEST_F(Sound, AScreenFadeRunsInAPauseAndAScreenWithoutOneLeavesItAlone) {
    engine::Time::SetScale(0);
    System().ExecuteFilterFade(pauseScreen);
    Wait(0.1);
    EXPECT_THAT(Parameter("amboMix"), testing::AllOf(testing::Lt(-1), testing::Gt(-11)));
    // This screen has no fade of its own. The one under way must run on to -12 as if nothing had
    // been asked, 0.35 s after it began.
    System().ExecuteFilterFade(static_cast<GameScreenType>(40));
    Wait(0.25);
    EXPECT_FLOAT_EQ(Parameter("amboMix"), -12);

    // The two calls follow each other with no frame in between, and the later one has to win: the
    // parameter ends at 0.
    System().ExecuteCutsceneFade(true);
    System().ExecuteCutsceneFade(false);
    Wait(1);
    EXPECT_NEAR(Parameter("amboMix"), 0, 0.01);
}

TEST_F(Sound, ANewPlaceCrossFadesItsLoopInAndThenSettlesOnGameTime) {
    System().Initialize({});
    Wait(3);
    System().GetComponent<AmbienceControl>()->OnEnter(AmbientState::Office);
    engine::Time::SetScale(0);
    // The cross-fade ends although game time stands still. The new loop then stays at full volume,
    // because the slow settling counts game time and has not moved.
    Wait(20);  // Longer than the loop.
    EXPECT_FALSE(Source("AmbienceA").IsPlaying());
    EXPECT_TRUE(Source("AmbienceB").IsPlaying());
    EXPECT_EQ(Source("AmbienceB").Clip(), Content::Load<SoundData>("audio/sounds/ambience#office")->FirstClip());
    EXPECT_NEAR(Source("AmbienceB").Volume(), 1, 0.001);
    EXPECT_NEAR(Parameter("roomFilter"), 3200, 1);

    engine::Time::SetScale(1);
    // Settling to 0.15 takes about 8 s of game time: it is not quite done after 7 s and is done
    // after 8.1 s.
    Wait(7);
    EXPECT_GT(Source("AmbienceB").Volume(), 0.16f);
    Wait(1.1);
    EXPECT_FLOAT_EQ(Source("AmbienceB").Volume(), 0.15f);
}

TEST_F(Sound, TriggersAnswerOnlyThePlayer) {
    // Both pawns stand far from the triggers, so only the calls made by hand below count as
    // touches.
    Boot(R"(, { "name": "Door", "use": "audio/ambience_zone", "with": { "state": "Office" } },
        { "name": "Bell", "components": { "AudioTrigger": { "triggerType": "Sound", "sound": "tone" } } },
        { "name": "Cone", "use": "audio/touch_sound" },
        { "name": "Worker", "position": [50, 0, 0], "components": { "BoxCollider": {} } },
        { "name": "Player", "position": [60, 0, 0], "tag": "Player", "components": { "BoxCollider": {} } })");
    const auto touchAll = [&](std::string_view pawn) {
        for (const char* trigger : {"Door", "Bell", "Cone"}) {
            // `back` picks the component that was added last, so the one that answers the touch
            // has to stay last on each of these objects.
            Object(trigger).Components().back()->OnTriggerEnter(Get<engine::Collider>(pawn));
        }
        return System().GetComponent<AmbienceControl>()->CurrentAmbience();
    };
    EXPECT_EQ(touchAll("Worker"), AmbientState::Garage);
    EXPECT_EQ(BusyPoolSources(), 0);
    EXPECT_EQ(touchAll("Player"), AmbientState::Office);
    // The bell and the cone each take a pool source, while the door only changes the ambience.
    EXPECT_EQ(BusyPoolSources(), 2);
    touchAll("Player");
    EXPECT_EQ(BusyPoolSources(), 3) << "the bell has a retrigger limit, and the cone has none";
}

TEST_F(Sound, TheMeterReadsTheMasterLevel) {
    EXPECT_EQ(AudioRuntimeDebug::ManagedValue(AudioRuntimeDebug::GetDBFS()), "-∞");
    EXPECT_EQ(AudioRuntimeDebug::ManagedValue(-79.996f), "-80.00");
    Tone().Play();
    Wait(0.3);
    // An RMS level of 0.5 is about -6 dB. The clip's own reading below is 20 dB higher for the
    // same tone, so the two scales cannot be compared directly.
    EXPECT_NEAR(AudioRuntimeDebug::GetDBFS(), -6, 0.3);
    EXPECT_NEAR(SoundSystemTools::GetDecibelsFullScale(*Tone().FirstClip()), 14, 0.1);
}

TEST_F(Sound, GapsInTheContentAreSilence) {
    // The service outlives a scene load and a second one gives way to it, so the old one has to go
    // before the bare one can take its place.
    engine::DestroyNow(System().Object());
    LoadScene(R"([{ "name": "Bare", "use": "audio/sound_system", "components": {
        "SoundSystem": { "screens": { "buttons": [], "cashCounters": [], "cutscene": {} },
                         "interactions": { "resourceSounds": ["tone"], "sprayLoop": {} } },
        "SoundSystemSettings": { "cutsceneData": [] }, "Music": { "tracks": [] } } }])");
    Wait(0.1);
    System().RestartMusic();
    System().NextMusic();
    System().ButtonDown(ButtonSoundType::Back);
    System().UpdateRequirements();
    System().Cutscene();
    System().SprayPaintLoopToggle(true);
    System().ExecuteCutsceneFade(false);
    // The tone has a single clip, so index 1 is past the end, and that has to be silent rather
    // than an error.
    Tone().Play(1);
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(System().Playback()->MusicPlaying());

    System().ResourcePickup(static_cast<ResourceType>(44));
    EXPECT_GT(Level(), 0.4f) << "a kind past the end of the list takes the first entry";
}

}  // namespace
