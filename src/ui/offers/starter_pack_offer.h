#pragma once
#include <vector>

#include "ui/offers/in_app_purchases.h"
#include "ui/screens/pop_up_screen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Data {
struct StarterPackData;
}
namespace UI::SelectGarage {
class PreviewObject;
}

/// Offers a level's bundle of money and tickets. The packs go round: the sixth level has the first one's.
/// Open it through `GameplayScreen::OpenStarterPackOffer`, which also chooses the pack.
class StarterPackOfferPopUp final : public UI::FullscreenPopUps::FullscreenPopUp {
public:
    static constexpr int currentLevel = -1;

    static void Describe(engine::Type<StarterPackOfferPopUp>& type);

    using FullscreenPopUp::Setup;
    /// Shows that level's pack. Throws for a pack that holds anything but money and tickets.
    void Setup(int level = currentLevel);

    void Open() override;
    void Close() override;

    void FillPacks();
    /// Empty before the first `Setup`.
    const std::vector<InAppPurchaseResources>& Resources() const { return resources; }

private:
    void ShowModel(int level);
    void ShowAmount(const ResourceAmount& part);

    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> resourcesText;  ///< The tickets.
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> percentsLabel;
    engine::Ref<UI::SelectGarage::PreviewObject> previewObject;  ///< Optional.
    engine::Asset<Data::StarterPackData> starterPackData;

    std::vector<InAppPurchaseResources> resources;
};

namespace UI::Elements {

/// Puts the car of this level's pack on the HUD's button.
class StarterPackButton : public engine::Component {
public:
    static void Describe(engine::Type<StarterPackButton>& type);

private:
    void OnCreate() override;

    engine::Ref<engine::Image> carImage;
    engine::Asset<::Data::StarterPackData> data;
};

}  // namespace UI::Elements
