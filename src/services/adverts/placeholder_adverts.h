#pragma once
#include <map>
#include <optional>

#include "engine/scene/routine.h"
#include "sdk/native/ad_mediation.h"

namespace services {

struct AdvertStage;

/// What becomes of adverts when no person is watching.
enum class AdvertScript {
    Fill,  ///< They load, play out and are closed.
    None,  ///< None loads, and those already loaded are withdrawn until the script changes.
    Fail,  ///< They load, but fail to display.
    Skip,  ///< The viewer closes them early.
};

/// Ad mediation without a network: every advert is a card, or a banner, that says it is a placeholder.
class PlaceholderAdverts : public QuorlentSpace::AdMediation {
public:
    using AdFormat = QuorlentSpace::AdFormat;
    using AdListener = QuorlentSpace::AdListener;

    /// What the cards and the banner are copied from.
    static constexpr const char* Template = "sdk/placeholder_adverts";

    /// Without a script, every advert loads and a rewarded one waits for its close button.
    void SetScript(std::optional<AdvertScript> newScript) { script = newScript; }
    bool IsCardOpen() const;

    void Initialize(const std::string& sdkKey, engine::Callback<> onInitialized) override;
    bool IsInitialized() const override { return static_cast<bool>(stage); }
    /// Placeholders are the same for everybody, so consent changes nothing.
    void SetHasUserConsent() override {}
    std::vector<QuorlentSpace::MediatedNetwork> Networks() const override;
    void SetListener(AdFormat format, std::weak_ptr<AdListener> listener) override;

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement) override;
    void ShowBanner(const std::string& adUnit, engine::Color background) override;
    void HideBanner(const std::string& adUnit) override;

private:
    engine::Routine FinishLoading(AdFormat format, std::string adUnit);
    engine::Routine Display(AdFormat format, QuorlentSpace::AdInfo advert, bool wasReady);
    bool Fills(const std::string& adUnit) const { return !adUnit.empty() && script != AdvertScript::None; }

    template <class Method, class... Args>
    void Tell(AdFormat format, Method method, const Args&... args);

    engine::Ref<AdvertStage> stage;
    std::optional<AdvertScript> script;
    std::map<AdFormat, std::weak_ptr<AdListener>> listeners;
    std::map<AdFormat, std::string> loadedUnits;
};

}  // namespace services
