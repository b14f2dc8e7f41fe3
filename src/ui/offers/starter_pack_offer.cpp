/*
 * Shows the starter pack that belongs to a level, and puts a matching car on the HUD's button.
 * Setup picks title, model and pack by the same level, each from its own list, and connects the
 * buy button to that pack's ID. Open and Close handle the preview and its texture, and Close also
 * disconnects the button, so a reopened pop-up needs Setup again before it can buy.
 */
#include "ui/offers/starter_pack_offer.h"

#include <array>

#include <fmt/format.h>

#include "engine/data/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "sdk/quorlent.h"
#include "state/config/asset_manager.h"
#include "state/config/feature_data.h"
#include "state/level/level_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/offers/game_purchaser.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/texture_renderer.h"

namespace {

constexpr std::array Titles{"Starter Pack", "Support Pack", "Advanced Pack", "Survival Pack", "Retro Pack"};

/// The list must not be empty.
const auto& EntryForLevel(const auto& list, int level) {
    // Wraps round by the list's own length: with five entries, level 7 gives index 2 and level 5
    // gives index 0. The level must not be negative, as the cast would turn it into a huge number.
    return list[static_cast<std::size_t>(level) % list.size()];
}

}  // namespace

void StarterPackOfferPopUp::Describe(engine::Type<StarterPackOfferPopUp>& type) {
    using Self = StarterPackOfferPopUp;
    type.Base<FullscreenPopUp>()
        .Field("priceText", &Self::priceText)
        .Field("moneyText", &Self::moneyText)
        .Field("resourcesText", &Self::resourcesText)
        .Field("buyButton", &Self::buyButton)
        .Field("titleLabel", &Self::titleLabel)
        .Field("percentsLabel", &Self::percentsLabel)
        .Field("previewObject", &Self::previewObject)
        .Field("starterPackData", &Self::starterPackData);
}

void StarterPackOfferPopUp::FillPacks() {
    // Fetched once and kept, so later calls leave the list alone.
    if (resources.empty()) resources = Core::AssetManager::I()->InAppPurchases().StarterPacks();
}

void StarterPackOfferPopUp::Setup(int level) {
    // The marker is -1 and has to be replaced before any list is indexed with it.
    if (level == currentLevel) level = Levels::LevelManager::I()->LevelIndex();
    FillPacks();
    percentsLabel->SetText(fmt::format("+{}%", Quorlent::RemoteConfig().starter_pack_percents));
    titleLabel->SetText(EntryForLevel(Titles, level));
    ShowModel(level);

    const InAppPurchaseResources& pack = EntryForLevel(resources, level);
    priceText->SetText(pack.PriceLabel());
    buyButton->onClick.RemoveAll();
    // The ID is copied into the action, which therefore does not depend on the pack list.
    buyButton->onClick.Add(this, [id = pack.ID()] { GamePurchaser::PurchasedStarterPack(id); });
    for (const ResourceAmount& part : pack.Resources()) ShowAmount(part);
}

void StarterPackOfferPopUp::ShowModel(int level) {
    if (!previewObject || starterPackData->previewObjects.empty()) return;
    previewObject->SetModelTemplate(EntryForLevel(starterPackData->previewObjects, level));
    // The template is set in either case, but the object is built here only if a preview already
    // exists.
    if (previewObject->GetPreview()) previewObject->CreatePreviewObject();
}

void StarterPackOfferPopUp::ShowAmount(const ResourceAmount& part) {
    const ResourceType kind = part.Data()->Type();
    // There are labels for these two kinds only. Each part overwrites its label, so amounts of one
    // kind are not added up.
    if (kind != ResourceType::Money && kind != ResourceType::RewardTicket)
        throw std::out_of_range(fmt::format("A starter pack cannot hold {}", engine::NameOf(kind)));
    (kind == ResourceType::Money ? moneyText : resourcesText)->SetText(std::to_string(part.Amount()));
}

void StarterPackOfferPopUp::Open() {
    FullscreenPopUp::Open();
    if (previewObject) previewObject->Setup();
}

void StarterPackOfferPopUp::Close() {
    buyButton->onClick.RemoveAll();
    if (previewObject) UI::SelectGarage::TextureRenderer::I()->ReleasePreviewTexture(previewObject->GetPreview());
    FullscreenPopUp::Close();
}

namespace UI::Elements {

void StarterPackButton::Describe(engine::Type<StarterPackButton>& type) {
    type.Field("carImage", &StarterPackButton::carImage).Field("data", &StarterPackButton::data);
}

void StarterPackButton::OnCreate() {
    if (data->carIcons.empty()) return;
    // Chosen once, on creation; a later change of level does not reach an existing button.
    carImage->SetSprite(EntryForLevel(data->carIcons, GameDataManager::I()->Profile().currentLevelIndex));
}

}  // namespace UI::Elements
