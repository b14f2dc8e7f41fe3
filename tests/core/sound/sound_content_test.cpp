/*
 * Goes through the music and sound folders and checks the samples of each clip found there, so new
 * content is covered without a change here. `FilesIn` supplies the names, the content system loads
 * the clips, and `ExpectClean` judges loudness, peak and the join between end and start. The
 * caller has to say whether a clip loops, because the two cases have different limits.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/sound/sound_system_tools.h"
#include "core/types.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/json.h"
#include "support/engine_test.h"

namespace {

namespace Content = engine::Content;
using engine::audioChannels;

class SoundContent : public EngineTest {
protected:
    SoundContent() { RegisterCoreTypes(Types()); }

    // Gives content names without the file extension. Subfolders are not searched, and the order
    // is whatever the file system gives.
    static std::vector<std::string> FilesIn(const std::string& folder) {
        std::vector<std::string> paths;
        for (const auto& file : std::filesystem::directory_iterator(Content::Folder() / folder)) {
            paths.push_back(folder + "/" + file.path().stem().string());
        }
        return paths;
    }

    /// A click is a jump from the last sample to the first that is larger than any near them. A sound that ends has
    /// silence on both sides, and a loop carries on.
    static void ExpectClean(const engine::AudioClip& clip, bool loops) {
        constexpr size_t window = 200 * audioChannels;
        const std::vector<float> samples = clip.Samples();
        // Stops the checks for this clip only, and guards the reads below: `front` and the loop
        // over the window need at least that many samples.
        ASSERT_GT(samples.size(), window);
        EXPECT_GT(SoundSystemTools::RootMeanSquare(samples), 0.003f);
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9f);

        // Samples are interleaved, so stepping back by `audioChannels` from the end gives the last
        // frame's first channel, the same channel as `front`.
        const float first = samples.front(), last = samples[samples.size() - audioChannels];
        float largestStep = 0;
        for (size_t i = 0; i + audioChannels < window; i += audioChannels) {
            largestStep = std::max(largestStep, std::abs(samples[i + audioChannels] - samples[i]));
        }
        // If the largest step near the start is 0.05, a loop may jump from 0.30 to 0.33 but not to
        // 0.40.
        EXPECT_LE(loops ? std::abs(first - last) : std::max(std::abs(first), std::abs(last)),
                  loops ? largestStep : 0.002f);
    }
};

TEST_F(SoundContent, EveryRecipeIsAudibleAndNeitherClipsNorClicks) {
    for (const std::string& track : FilesIn("audio/music")) {
        SCOPED_TRACE(track);
        ExpectClean(*Content::Load<engine::AudioClip>(track), true);
    }
    for (const std::string& file : FilesIn("audio/sounds")) {
        const auto json = engine::Json::ParseContent(Content::ReadText(file + ".jsonc").value(), file);
        for (const auto& entry : json["$entries"].Members()) {
            SCOPED_TRACE(entry.key);
            const auto sound = Content::Load<SoundData>(file + "#" + entry.key);
            EXPECT_FALSE(sound->clips.empty());
            // Looping is told from names alone: an entry outside the ambience file needs a key
            // that ends in "loop", or it is held to silence at both ends.
            for (const auto& clip : sound->clips)
                ExpectClean(*clip, file.ends_with("ambience") || entry.key.ends_with("loop"));
        }
    }
}

}  // namespace
