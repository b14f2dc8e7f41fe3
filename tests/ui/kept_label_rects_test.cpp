#include "engine/render/camera.h"
#include "engine/scene/per_run.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw/frame.h"
#include "support/game_test.h"
#include "ui/labels/canvas_labels.h"
#include "ui/labels/canvas_rects.h"
#include "ui/labels/hud_clearance.h"
#include "ui/labels/hud_rects.h"

namespace {

std::string Show(const std::optional<engine::widgets::PixelRect>& rect) {
    return rect ? fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", rect->min.x, rect->min.y, rect->max.x, rect->max.y)
                : "none";
}

/// Keeps the rectangles of the HUD and of the world's canvases, and which canvases are labels, as the clearance does,
/// beside it, and after each frame notes where what it kept differs from what it finds afresh.
class KeptAgainstFresh : public engine::Component {
public:
    static void Describe(engine::Type<KeptAgainstFresh>&) {}

    static inline engine::PerRun<int> frames;
    static inline engine::PerRun<std::vector<std::string>> faults;

private:
    void OnLateFrame() override {
        ++*frames;
        const std::vector<engine::Canvas*> screens = engine::widgets::CanvasesIn(engine::Canvas::Space::Screen);
        const HudRects::Parts parts = Object().GetComponent<HudClearance>()->Parts();
        const HudRects::Rects& kept = hud.Update(screens, parts);
        if (const HudRects::Rects fresh = HudRects::Fresh(screens, parts); kept != fresh) {
            faults->push_back(fmt::format("frame {}: the HUD kept {} rectangles, {} firm, where it has {}, {} firm",
                                          *frames, kept.outline.size(), kept.firm.size(), fresh.outline.size(),
                                          fresh.firm.size()));
        }
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        const engine::Mat4 view = camera ? camera->ViewProjection() : engine::Mat4(0);
        for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
            // As the clearance looks at them: through the game's camera.
            if (canvas->GetSpace() == engine::Canvas::Space::Screen || canvas->WorldCamera() != camera) continue;
            const CanvasRects::Rects& was = world.Of(*canvas, view, true);
            if (const CanvasRects::Rects is = CanvasRects::Fresh(*canvas); was != is) {
                faults->push_back(fmt::format("frame {}: {} kept {} showing {}, where it is {} showing {}", *frames,
                                              canvas->Object().Path(), Show(was.own), Show(was.shown), Show(is.own),
                                              Show(is.shown)));
            }
        }
        world.Forget();
        if (const std::vector<CanvasLabels::Seen> is = CanvasLabels::Fresh(); labels.Update() != is) {
            faults->push_back(fmt::format("frame {}: kept {} canvases and their labels, where there are {}", *frames,
                                          labels.Update().size(), is.size()));
        }
    }

    CanvasLabels labels;
    HudRects hud;
    CanvasRects world;
};

/// Each shipped garage, played by the autoplayer and then at random, with restarts and switches to other garages.
class KeptLabelRects : public GameTest, public testing::WithParamInterface<int> {
protected:
    KeptLabelRects() {
        UseShippedGarages();
        settings.prepare = [] { engine::TypeRegistry::Shared().Add<KeptAgainstFresh>(); };
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam()));
        Boot();
    }

    /// A restart may build the HUD again, and the lookout with it.
    void Watch() {
        // A round of random play may end in the middle of loading a garage.
        Game().WaitUntil([] { return static_cast<bool>(engine::FindFirst<HudClearance>()); }, 10);
        const engine::Ref<HudClearance> clearance = engine::FindFirst<HudClearance>();
        ASSERT_TRUE(clearance);
        if (!clearance->Object().GetComponent<KeptAgainstFresh>()) clearance->Object().AddComponent<KeptAgainstFresh>();
    }
};

TEST_P(KeptLabelRects, EqualWhatIsMeasuredAfreshEveryFrame) {
    constexpr int Rounds = 6;
    constexpr double RoundSeconds = 10;
    for (const char* play : {"autoplay", "monkey"}) {
        for (int round = 0; round < Rounds; ++round) {
            Watch();
            Do(fmt::format("{} {}{}", play, RoundSeconds, play == std::string_view("autoplay") ? " on" : ""));
        }
    }
    EXPECT_GT(*KeptAgainstFresh::frames, Rounds * 2 * RoundSeconds * 30);
    constexpr std::size_t Shown = 10;
    for (const std::string& fault :
         std::span(*KeptAgainstFresh::faults).first(std::min(Shown, KeptAgainstFresh::faults->size())))
        ADD_FAILURE() << fault;
    EXPECT_THAT(*KeptAgainstFresh::faults, testing::IsEmpty()) << KeptAgainstFresh::faults->size() << " in all";
}

INSTANTIATE_TEST_SUITE_P(EachGarage, KeptLabelRects, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("Garage{}", info.param + 1);
                         });

}  // namespace
