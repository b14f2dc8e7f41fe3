#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "support/game_test.h"
#include "ui/labels/world_label.h"

namespace {

using engine::Json;
using engine::Vec2;

/// Fainter than this a label has given way on purpose, and is not there to be read.
constexpr float Visible = 0.3f;
/// What a price, an order or an offer is never drawn below.
constexpr float Readable = 0.6f;
/// Of the screen's area: anything on the screen as large, an advert or a screen's dimming, hides the world whole, and
/// while it shows nothing is to be read under it.
constexpr float Backdrop = 0.5f;
/// Rectangles that only touch, or meet by less than this many pixels, do not hide one another.
constexpr float Slack = 0.5f;

struct Seen {
    std::string path;
    std::string text;
    bool hud = false;
    Vec2 min, max;
    float opacity = 0;
    const engine::Canvas* canvas = nullptr;
    bool mustRead = false;
};

bool Overlap(const Seen& a, const Seen& b) {
    return a.min.x + Slack < b.max.x && b.min.x + Slack < a.max.x && a.min.y + Slack < b.max.y &&
           b.min.y + Slack < a.max.y;
}

std::string Show(const Seen& seen) {
    return fmt::format("{} \"{}\" at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) opacity {:.2f}", seen.path, seen.text,
                       seen.min.x, seen.min.y, seen.max.x, seen.max.y, seen.opacity);
}

struct Case {
    int garage;
    int width, height;
};

/// Each shipped garage, built up by an hour of play, on a phone's screen and on a taller one.
class LongReadableLabels : public GameTest, public testing::WithParamInterface<Case> {
protected:
    /// The last sample in which each must-read label was drawn faint.
    std::map<std::string, int> faint;

    /// Whether the label was drawn faint at the last look too.
    bool FaintAgain(const std::string& path, int sample) {
        const auto [last, first] = faint.try_emplace(path, sample);
        return !first && std::exchange(last->second, sample) == sample - 1;
    }

    LongReadableLabels() {
        UseShippedGarages();
        settings.app.width = GetParam().width;
        settings.app.height = GetParam().height;
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam().garage));
        Boot();
    }

    /// None while something on the screen hides the world whole.
    std::vector<Seen> Labels() {
        std::vector<Seen> labels;
        const Json reply = Do("labels");
        for (const Json& entry : reply["labels"].Items()) {
            const auto& rect = entry["rect"].Items();
            Seen seen{.path = entry["path"].AsString(),
                      .text = entry["text"].AsString(),
                      .hud = entry["kind"].AsString() == "hud",
                      .min = {rect[0].AsNumber(), rect[1].AsNumber()},
                      .opacity = float(entry["opacity"].AsNumber())};
            seen.max = seen.min + Vec2(rect[2].AsNumber(), rect[3].AsNumber());
            const engine::SceneObject& object = Game().Object(seen.path);
            seen.canvas = object.GetComponentInParent<engine::Canvas>().Get();
            // Lettering on a wall or the floor is part of the scenery, which the edge and the HUD cut like the rest.
            if (seen.canvas->GetSpace() == engine::Canvas::Space::Decal) continue;
            // The world shows through the joystick, under the finger that steers.
            if (seen.path.find("/Joystick/") != std::string::npos) continue;
            const Vec2 size = seen.max - seen.min, screen = engine::Screen::Size();
            if (seen.hud && size.x * size.y >= Backdrop * screen.x * screen.y) return {};
            const engine::Ref<WorldLabel> label = object.GetComponentInParent<WorldLabel>();
            seen.mustRead = !seen.hud && label && label->MustBeRead();
            labels.push_back(std::move(seen));
        }
        return labels;
    }

    /// Every fault in what the player sees now, one line each.
    std::vector<std::string> Faults(int sample) {
        const std::vector<Seen> labels = Labels();
        const Vec2 screen = engine::Screen::Size();
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Seen& label = labels[i];
            if (label.hud) continue;
            // A label that fades in or out as the player comes or goes is faint for a moment only: it is faint to the
            // player when it still is at the next look.
            if (label.mustRead && label.opacity < Readable && FaintAgain(label.path, sample))
                faults.push_back("faint: " + Show(label));
            if (label.opacity < Visible) continue;
            if (label.min.x < -Slack || label.min.y < -Slack || label.max.x > screen.x + Slack ||
                label.max.y > screen.y + Slack)
                faults.push_back("cut by the edge: " + Show(label));
            for (std::size_t j = 0; j < labels.size(); ++j) {
                const Seen& other = labels[j];
                if (!Overlap(label, other)) continue;
                if (other.hud && (!other.text.empty() || other.opacity >= Visible)) {
                    faults.push_back("under the HUD: " + Show(label) + " under " + Show(other));
                } else if (!other.hud && j > i && other.canvas != label.canvas && other.opacity >= Visible) {
                    faults.push_back("over another: " + Show(label) + " and " + Show(other));
                }
            }
        }
        return faults;
    }
};

TEST_P(LongReadableLabels, AfterAnHourEveryLabelCanBeRead) {
    constexpr double Hour = 3600, Sample = 0.5;
    constexpr int Samples = 60;
    Do("autoplay " + std::to_string(Hour) + " on");
    std::vector<std::string> faults;
    for (int sample = 0; sample < Samples; ++sample) {
        Do("autoplay " + std::to_string(Sample) + " on");
        for (std::string& fault : Faults(sample))
            faults.push_back(fmt::format("at {:.1f} s: {}", sample * Sample, fault));
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(EachGarage, LongReadableLabels,
                         testing::Values(Case{0, 540, 960}, Case{1, 540, 960}, Case{2, 540, 960}, Case{0, 540, 1260},
                                         Case{1, 540, 1260}, Case{2, 540, 1260}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return fmt::format("Garage{}At{}x{}", info.param.garage + 1, info.param.width,
                                                info.param.height);
                         });

}  // namespace
