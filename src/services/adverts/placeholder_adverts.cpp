/*
 * Plays the part of an ad mediation library with one shared card and one banner. Initialize builds
 * the stage, which Load, Show and the banner calls need; Load then records a unit per format, and
 * Show uses it up. Routines on the stage carry the work across frames, and Tell passes the results
 * to each format's listener. The optional script decides whether adverts fill, fail or close by
 * themselves.
 */
#include "services/adverts/placeholder_adverts.h"

#include "engine/data/content.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "services/adverts/advert_card.h"
#include "services/adverts/advert_stage.h"

namespace services {
namespace {

using QuorlentSpace::AdError;
using QuorlentSpace::AdFormat;
using QuorlentSpace::AdInfo;

constexpr const char* networkName = "Placeholder";
/// Real seconds that a scripted viewer who skips adverts puts up with one.
constexpr double patience = 0.5;

AdInfo Placeholder(AdFormat format, const std::string& adUnit, const std::string& placement = "") {
    return {.format = format == AdFormat::Banner     ? "BANNER"
                      : format == AdFormat::Rewarded ? "REWARDED"
                                                     : "INTERSTITIAL",
            .adUnit = adUnit,
            .networkName = networkName,
            .networkPlacement = adUnit,
            .creativeId = "card",
            .placement = placement,
            .revenue = 0,
            .waterfall = {networkName, 0, {{networkName, "Loaded", 0, "", ""}}}};
}

AdError Failure(const std::string& code, const std::string& message) {
    return {message, {networkName, 0, {{networkName, "Failed", 0, code, message}}}};
}

AdError NoFill() {
    return Failure("NoFill", "There is no advert for this unit");
}

// Half a second is shorter than the card's default countdown of 3, so a skipped rewarded advert
// ends without its reward.
engine::Routine CloseEarly(engine::Ref<AdvertCard> card) {
    co_await engine::RealSeconds(patience);
    card->Close();
}

}  // namespace

template <class Method, class... Args>
void PlaceholderAdverts::Tell(AdFormat format, Method method, const Args&... args) {
    // The lock keeps the listener alive during the call. For a format with no listener, or one
    // already destroyed, the pointer is null and the event is dropped.
    if (const auto listener = listeners[format].lock()) ((*listener).*method)(args...);
}

bool PlaceholderAdverts::IsCardOpen() const {
    // Also answers before Initialize, when there is no stage yet.
    return stage && stage->card->IsOpen();
}

void PlaceholderAdverts::Initialize(const std::string&, engine::Callback<> onInitialized) {
    // A repeated call keeps the existing stage and its loaded units, and just calls back again.
    if (!stage) {
        const auto object = engine::Instantiate(engine::Content::Template(Template));
        engine::Scenes::MakePersistent(*object);
        stage = object->GetComponent<AdvertStage>();
        loadedUnits.clear();
    }
    // Runs before Initialize returns, so callers must be ready for it by then.
    onInitialized();
}

std::vector<QuorlentSpace::MediatedNetwork> PlaceholderAdverts::Networks() const {
    return {{networkName, "1.0", "1.0"}};
}

void PlaceholderAdverts::SetListener(AdFormat format, std::weak_ptr<AdListener> listener) {
    listeners[format] = std::move(listener);
}

void PlaceholderAdverts::Load(AdFormat format, const std::string& adUnit) {
    stage->Start(FinishLoading(format, adUnit));
}

// Takes the unit by value: the routine outlives the call to Load, whose argument is a reference.
engine::Routine PlaceholderAdverts::FinishLoading(AdFormat format, std::string adUnit) {
    // Lets Load return before its listener hears the result. The script is read after this wait,
    // so a change made meanwhile counts.
    co_await engine::NextFrame{};
    if (Fills(adUnit)) {
        // There is one slot per format: loading unit B after unit A leaves A no longer ready.
        loadedUnits[format] = adUnit;
        Tell(format, &AdListener::OnLoaded, Placeholder(format, adUnit));
    } else {
        Tell(format, &AdListener::OnLoadFailed, NoFill());
    }
}

bool PlaceholderAdverts::IsReady(AdFormat format, const std::string& adUnit) const {
    const auto loaded = loadedUnits.find(format);
    // Checks the script again, so None hides a loaded unit without erasing it, and another script
    // makes it ready once more.
    return loaded != loadedUnits.end() && loaded->second == adUnit && Fills(adUnit);
}

void PlaceholderAdverts::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    // Must be read before the erase, which would make the answer false. The slot is emptied even
    // when the display then fails, so another Show needs another Load.
    const bool wasReady = IsReady(format, adUnit);
    loadedUnits.erase(format);
    stage->Start(Display(format, Placeholder(format, adUnit, placement), wasReady));
}

engine::Routine PlaceholderAdverts::Display(AdFormat format, AdInfo advert, bool wasReady) {
    // Opening a card that is already open would overwrite its close callback, and the first
    // advert's OnHidden would be lost.
    if (!wasReady || IsCardOpen() || script == AdvertScript::Fail) {
        co_await engine::NextFrame{};
        Tell(format, &AdListener::OnDisplayFailed, Failure("DisplayFailed", "The advert could not be shown"), advert);
        co_return;
    }

    const bool isRewarded = format == AdFormat::Rewarded;
    // Captures copies because this routine finishes while the card is still counting down.
    const auto onPlayedOut = [this, format, advert, isRewarded] {
        if (isRewarded) Tell(format, &AdListener::OnRewardReceived, advert);
        // The reward is told before closing, so it precedes OnHidden. An interstitial closes
        // itself; a rewarded card does so under a script, and otherwise waits for its button.
        if (!isRewarded || script) stage->card->Close();
    };
    const auto onClosed = [this, format, advert] { Tell(format, &AdListener::OnHidden, advert); };
    stage->card->Open(isRewarded, {stage, onPlayedOut}, {stage, onClosed});
    if (script == AdvertScript::Skip) stage->card->Start(CloseEarly(stage->card));

    Tell(format, &AdListener::OnDisplayed, advert);
    Tell(format, &AdListener::OnRevenuePaid, advert);
}

void PlaceholderAdverts::ShowBanner(const std::string& adUnit, engine::Color background) {
    // Banners have no separate load step here, so a missing fill is reported at the moment of
    // showing.
    if (!Fills(adUnit)) return Tell(AdFormat::Banner, &AdListener::OnLoadFailed, NoFill());
    stage->banner->SetColor(background);
    stage->banner->Object().SetActive(true);
    Tell(AdFormat::Banner, &AdListener::OnRevenuePaid, Placeholder(AdFormat::Banner, adUnit, "banner"));
}

void PlaceholderAdverts::HideBanner(const std::string&) {
    stage->banner->Object().SetActive(false);
}

}  // namespace services
