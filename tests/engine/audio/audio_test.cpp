/*
 * Plays two synthesised tones through a source and a chain of two mixer groups, and measures level
 * and pitch in the samples that come out. Mixer parameters are set on the master group while the
 * source feeds its child, so each such test also covers the way up the chain. The first test
 * stands apart and checks only the note parser. `Level` and `Hertz` ask for output directly, so no
 * frame has to pass before them.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <numeric>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(NoteLists, ReadChordsHoldsRestsAndAccents) {
    // Bars take no step, which leaves 4 + 3 = 7. C4 is held over steps 0 and 1, and the dash after
    // the rest has nothing to hold, so it adds no note. Both notes of the chord share its start,
    // length and softer accent, and `x` stands for pitch 69.
    const NoteList list = ParseNotes(std::vector<std::string>{"C4 - | . -", "Eb4+F#4? - x!"});
    EXPECT_EQ(list.steps, 7);
    EXPECT_THAT(list.notes, ElementsAre(FieldsAre(0, 2, 60, 1), FieldsAre(4, 2, 63, testing::Lt(1)),
                                        FieldsAre(4, 2, 66, testing::Lt(1)), FieldsAre(6, 1, 69, testing::Gt(1))));
    for (const std::string word : {"H4", "C", "C44", "C4+", "!", "c4"}) {
        EXPECT_THROW(ParseNotes({&word, 1}), std::invalid_argument) << word;
    }
}

class AudioOutput : public EngineTest {
protected:
    AudioOutput() {
        // A3 is 220 Hz and A8 is 7040 Hz, so a filter at 2000 Hz falls between them. The high tone
        // is panned fully left, which leaves the right channel free to show leakage.
        Content::Provide("tones", R"({ "$type": "AudioClip", "$entries": {
            "low": { "parts": [{ "instrument": { "oscillators": [{ "sustain": 1 }] }, "notes": ["A3"] }] },
            "high": { "parts": [{ "instrument": { "oscillators": [{ "sustain": 1 }] }, "notes": ["A8"], "pan": -1 }] }
        } })");
        Content::Provide("groups", R"({ "$type": "AudioMixerGroup", "$entries": {
            "master": { "volumeParameter": "master", "lowPassParameter": "filter" },
            "child": { "parent": "groups#master" }
        } })");
        Content::Provide("mixer", R"({ "$type": "AudioMixer", "groups": ["groups#master", "groups#child"] })");
        LoadScene(R"([{ "name": "Source", "components": { "AudioSource": { "output": "groups#child" } } }])");
    }

    AudioSource& Source() { return Get<AudioSource>("Source"); }
    static Asset<AudioClip> Tone(const std::string& name) { return Content::Load<AudioClip>("tones#" + name); }
    static const AudioMixer& Mixer() { return *Content::Load<AudioMixer>("mixer"); }

    // The root mean square over a tenth of a second, which holds 22 whole waves of the low tone.
    static double Level(int channel = 0) {
        const auto samples = Audio::OutputSamples(audioSampleRate / 10, channel);
        return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                         std::ssize(samples));
    }

    // Counts the upward zero crossings in a quarter of a second and multiplies by 4. The answer
    // moves in steps of 4 Hz, which is why the tests allow 5.
    static int Hertz() {
        const auto samples = Audio::OutputSamples(audioSampleRate / 4);
        int rises = 0;
        for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises * 4;
    }
};

TEST_F(AudioOutput, FadersWorkInDecibelsAndTheBottomIsSilence) {
    Source().PlayOneShot(*Tone("low"));
    Wait(0.1);
    const double full = Level();
    EXPECT_NEAR(full, 0.5, 0.01);
    // -20 dB is a tenth of the level. By the same rule -80 dB would leave a ten-thousandth, but
    // the bottom of the fader has to give exactly zero.
    Mixer().SetFloat("master", -20);
    EXPECT_NEAR(Level(), full / 10, 0.001);
    Mixer().SetFloat("master", -80);
    EXPECT_EQ(Level(), 0);

    // A name that no group uses is logged and changes nothing else.
    Mixer().SetFloat("mister", 0);
    EXPECT_EQ(log.Take("mister"), 1);
}

TEST_F(AudioOutput, TheLowPassTakesTheTrebleAndLeavesTheBass) {
    Source().PlayOneShot(*Tone("high"));
    EXPECT_GT(Level(0), 0.4);
    EXPECT_LT(Level(1), 0.001) << "it is panned left";
    Mixer().SetFloat("filter", 2000);
    EXPECT_LT(Level(), 0.1);

    Source().Stop();
    Source().PlayOneShot(*Tone("low"));
    EXPECT_GT(Level(), 0.45);
}

TEST_F(AudioOutput, PitchRaisesAndShortensASoundEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    Source().PlayOneShot(*Tone("low"));
    EXPECT_NEAR(Hertz(), 220, 5);
    Source().SetPitch(2);
    EXPECT_NEAR(Hertz(), 440, 5);
    // At pitch 2 the tone takes half its usual time, so it is still playing after 0.45 s and over
    // after 0.6 s. Game time stands still throughout, so sources must follow real time.
    Wait(0.45);
    EXPECT_TRUE(Source().IsPlaying());
    Wait(0.15);
    EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(AudioOutput, OneShotsOverlapTheClipAndAllEndWithTheirObject) {
    // The low volume leaves room for two tones added together. Both start at the same moment and
    // are in phase, so the level doubles exactly.
    Source().SetVolume(0.25f);
    Source().SetClip(Tone("low"));
    Source().Play();
    const double alone = Level();
    Source().PlayOneShot(*Tone("low"));
    EXPECT_NEAR(Level(), 2 * alone, 0.001);

    Object("Source").SetActive(false);
    // Playing on an inactive object does nothing, and switching the object on again brings back
    // neither the clip nor the one-shot.
    Source().Play();
    Object("Source").SetActive(true);
    EXPECT_EQ(Level(), 0);
}

TEST_F(AudioOutput, NothingIsRenderedWhileNobodyListens) {
    Source().SetClip(Tone("low"));
    Source().SetTimeSamples(1000);
    Source().Play();
    Frames(31);
    // The position moves on by half a second although no samples are asked for. The recording
    // stays unrendered, so a source that nobody hears costs no synthesis.
    EXPECT_NEAR(Source().TimeSamples(), 1000 + audioSampleRate / 2, 2);
    EXPECT_FALSE(Tone("low")->GetRecording()->IsRendered());
}

TEST_F(AudioOutput, ABadNoteIsAContentError) {
    // The first note is valid, so the error has to name the word that is wrong. The parser's own
    // exception must reach the caller as a `ContentError`.
    Content::Provide("bad", R"({ "$type": "AudioClip", "parts": [{ "instrument": {}, "notes": ["C4 H4"] }] })");
    EXPECT_THAT([] { Content::Load<AudioClip>("bad"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("H4")));
}

}  // namespace
}  // namespace engine
