/*
 * Runs the garage carousel: live miniatures, idle money on the cards, and collecting that money.
 * Enabling calls Refresh, which fills the preview, spawns the money and activates the current
 * garage; after that, each centred panel goes through Activate. Collecting moves the total into
 * moneyInFlight, animates the icons and ends in PayOut, which adds it to the profile. The
 * collected flag blocks a second collection until the next Refresh. Levels, cards, content
 * children and preview objects are matched by index, so their orders must agree.
 */
#include "ui/garages/garage_select_texture_renderer.h"

#include <algorithm>
#include <limits>

#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/watch_ad_button.h"
#include "ui/garages/collection_effects.h"
#include "ui/garages/garage_card.h"
#include "ui/garages/level_select_button.h"
#include "ui/garages/level_select_panel.h"
#include "ui/garages/tiny_level.h"
#include "ui/previews/preview.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"
#include "world/resources/idle_money_spawner.h"

namespace UI::SelectGarage {
namespace {

constexpr const char* Placement = "CollectAllIdle";
constexpr const char* MoneyTag = "<size=90><sprite=\"LevelResources/Money\" index=0></size> ";
constexpr int PictureSize = 800;

constexpr int MoneyPerIcon = 25;
constexpr int MostIcons = 200;  ///< On one card.
constexpr engine::Vec3 ColumnStep{35, -15, 0};
constexpr engine::Vec3 RowStep{0, 30, 0};
constexpr float BurstRadius = 150;
constexpr float IconInterval = 0.01f;

constexpr float LabelFadeTime = 0.15f;
constexpr float RowWidth = 718;

Core::Storage::Data::Player& Profile() {
    return GameDataManager::I()->Profile();
}

auto LabelsOf(const engine::Component& button) {
    // Inactive ones count too, because the labels have to be restored while the button itself may
    // be switched off.
    return button.Object().GetComponentsInChildren<engine::Text>(engine::Inactive::Include);
}

}  // namespace

void LevelBlock::Describe(engine::Type<LevelBlock>& type) {
    type.Field("name", &LevelBlock::name)
        .Field("miniature", &LevelBlock::miniature)
        .Field("icon", &LevelBlock::icon)
        .Field("featureIcons", &LevelBlock::featureIcons);
}

void GarageSelectTextureRenderer::Describe(engine::Type<GarageSelectTextureRenderer>& type) {
    using Self = GarageSelectTextureRenderer;
    type.Field("scroll", &Self::scroll)
        .Field("content", &Self::content)
        .Field("levels", &Self::levels)
        .Field("tinyLevelMenuItems", &Self::tinyLevelMenuItems)
        .Field("moneyIconTemplate", &Self::moneyIconTemplate)
        .Field("featureIconTemplate", &Self::featureIconTemplate)
        .Field("iconHolder", &Self::iconHolder)
        .Field("title", &Self::title)
        .Field("goToGarage", &Self::goToGarage)
        .Field("collectIdleButton", &Self::collectIdleButton)
        .Field("collectIdleButtonAmount", &Self::collectIdleButtonAmount)
        .Field("previousButton", &Self::previousButton)
        .Field("nextButton", &Self::nextButton)
        .Field("lockedNote", &Self::lockedNote)
        .Field("rotation", &Self::rotation)
        .Field("localPosition", &Self::localPosition)
        .State("levelIndex", &Self::levelIndex)
        .State("idleMoney", &Self::idleMoney);
}

void GarageSelectTextureRenderer::OnCreate() {
    // CollectIdle resets the timestamps before the money is paid, so a save in between must also
    // settle what is in flight, or that money would be recorded nowhere.
    GameDataManager::I()->OnSaveMoment.Add(this, &GarageSelectTextureRenderer::PayOut);
    goToGarage->onClick.Add(this, &GarageSelectTextureRenderer::GoToGarage);
    scroll->onPanelCentered.Add(this, &GarageSelectTextureRenderer::Activate);
}

void GarageSelectTextureRenderer::OnEnable() {
    Refresh();
    // Until the server answers, the earnings are those of the time that it told last.
    QuorlentSpace::Quorlent::GetServerTime({this, &GarageSelectTextureRenderer::OnServerTime});
}

void GarageSelectTextureRenderer::OnServerTime(int serverTime) {
    const bool changed = serverTime != GameDataManager::ServerTime();
    GameDataManager::SetServerTime(serverTime);
    // The time is kept in any case, but the cards are redrawn only if it changed and the screen is
    // still open. After a collection a redraw would bring back icons and undo the shrinking
    // button.
    if (!changed || collected || !Object().IsActive()) return;
    ShowIdleMoney();
    if (Profile().IsLevelUnlocked(levelIndex)) IdleButtonAvailability();
}

void GarageSelectTextureRenderer::OnDisable() {
    // Closing the screen can cut the flight short, so the rest is paid here. If it has been paid
    // already, this adds nothing.
    PayOut();
    CleanMoneyPictures();
    if (collectIdleButton) collectIdleButton->Clean();
    if (rig.preview) rig.preview->Object().SetActive(false);
}

void GarageSelectTextureRenderer::Refresh() {
    collected = false;
    // A saved index outside the list is pulled in: with 5 garages, 7 becomes 4. There must be at
    // least one garage, as clamp needs an upper bound not below the lower.
    levelIndex = std::clamp(Profile().currentLevelIndex, 0, static_cast<int>(levels.size()) - 1);
    // The rig is requested once and kept; later refreshes only empty it and switch it on again.
    if (!rig.preview) rig = TextureRenderer::I()->GetPreviewTexture(PictureSize, PictureSize);
    rig.preview->ClearPreviewObjects();
    rig.preview->Object().SetActive(true);
    // The miniatures must be in the preview before ShowIdleMoney and Activate, which both walk
    // through its objects.
    for (int index = 0; index < std::ssize(levels); ++index) AddGarage(index);
    ShowIdleMoney();
    scroll->StartAt(levelIndex);
    iconHolder->Object().SetActive(true);
    // Called directly, so that title, pictures and buttons are right without waiting for the list
    // to report a centred panel.
    Activate(levelIndex, levelIndex);
}

void GarageSelectTextureRenderer::AddGarage(int index) {
    engine::SceneObject& miniature = *engine::Instantiate(*levels[index].miniature);
    rig.preview->AddPreviewObject(miniature);
    miniature.SetLocalPosition(localPosition);
    miniature.SetLocalEulerAngles(rotation);
    tinyLevelMenuItems.at(index)->Roof()->Object().SetActive(!Profile().IsLevelUnlocked(index));
}

// Can run again on an open screen when the server time arrives, so each card is emptied before it
// is filled. Money appears only on unlocked garages whose miniature has a TinyLevel.
void GarageSelectTextureRenderer::ShowIdleMoney() {
    const auto& miniatures = rig.preview->PreviewObjects();
    for (int index = 0; index < std::ssize(miniatures); ++index) {
        const TinyLevelMenuItem& item = *tinyLevelMenuItems.at(index);
        item.ClearMoney();
        if (Profile().IsLevelUnlocked(index) && miniatures[index]->GetComponent<TinyLevel>())
            SpawnMoney(CalculateIdleMoney(index), item);
    }
    RestoreCollectButton();
    // The button is set up only when there is something to collect; CollectIdle is what it calls
    // back.
    if (TotalIdleMoney() > 0) collectIdleButton->Setup(Placement, {this, &GarageSelectTextureRenderer::CollectIdle});
}

int GarageSelectTextureRenderer::CalculateIdleMoney(int index) {
    return IdleMoneySpawner::IdleMoney(index);
}

int GarageSelectTextureRenderer::TotalIdleMoney() const {
    // Summed in 64 bits and then capped: two garages with 2,000,000,000 each would overflow an
    // int, and give 2,147,483,647 instead.
    std::int64_t total = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        if (Profile().IsLevelUnlocked(index)) total += CalculateIdleMoney(index);
    }
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void GarageSelectTextureRenderer::SpawnMoney(int amount, const TinyLevelMenuItem& menuItem) const {
    if (amount < 1) return;
    // Rounds up, so 25 gives one icon and 26 gives two. From 4,976 on, the count stays at 200,
    // while the text still shows the full amount.
    const int count = std::min((amount - 1) / MoneyPerIcon + 1, MostIcons);
    for (int index = 0; index < count; ++index) {
        const GridPlace place(index, menuItem.Cols());
        engine::SceneObject& icon = *engine::Instantiate(*moneyIconTemplate, {.parent = menuItem.MoneyContainer()});
        // Columns also step down a little, which makes the rows slant: column 1 in row 2 lands at
        // (35, -15) + (0, 60) = (35, 45).
        icon.SetLocalPose(ColumnStep * place.column + RowStep * place.row, engine::NoRotation, engine::One);
        icon.SetActive(true);
    }
    menuItem.IdleMoneyAmount()->SetText(std::to_string(amount));
}

void GarageSelectTextureRenderer::CleanMoneyPictures() const {
    for (const auto& item : tinyLevelMenuItems) {
        if (item) item->ClearMoney();
    }
}

void GarageSelectTextureRenderer::Activate(int centeredPanel, int /*selectedPanel*/) {
    // Stored first, because the calls below take the garage from levelIndex and not from a
    // parameter.
    levelIndex = centeredPanel;
    title->SetText(fmt::format("{}. {}", levelIndex + 1, levels.at(levelIndex).name));
    ShowPictures();
    ShowFeatures();
    ShowWayAround();

    const bool unlocked = Profile().IsLevelUnlocked(levelIndex);
    goToGarage->Object().SetActive(unlocked);
    if (unlocked) {
        // The collect button shows the total of all unlocked garages, but appears only while an
        // unlocked one is centred.
        IdleButtonAvailability();
    } else {
        collectIdleButton->Object().SetActive(false);
    }
}

void GarageSelectTextureRenderer::ShowPictures() const {
    const auto& miniatures = rig.preview->PreviewObjects();
    for (int index = 0; index < std::ssize(miniatures); ++index) {
        // The rig has a single texture, so only the centred garage is rendered live. The other
        // panels show their still icon and their miniatures are switched off, which keeps them out
        // of that picture.
        const bool live = index == levelIndex;
        const engine::Asset<engine::Texture> picture = rig.texture;
        content->Child(index).GetComponent<engine::Image>()->SetTexture(live ? picture : levels[index].icon);
        miniatures[index]->SetActive(live);
    }
}

void GarageSelectTextureRenderer::ShowFeatures() const {
    TransformExt::DestroyChildren(iconHolder->Object(), true);
    for (const engine::Sprite& feature : levels[levelIndex].featureIcons) {
        const auto icon = engine::Instantiate(*featureIconTemplate, {.parent = iconHolder->Object()});
        icon->GetComponent<engine::Image>()->SetSprite(feature);
    }
}

void GarageSelectTextureRenderer::ShowWayAround() const {
    // The arrows are optional and disappear at the ends: with 5 garages, index 0 has no previous
    // and index 4 no next.
    if (previousButton) previousButton->SetActive(levelIndex > 0);
    if (nextButton) nextButton->SetActive(levelIndex < std::ssize(levels) - 1);
    if (!lockedNote) return;
    // A garage opens through the gate at the end of the one before it.
    const bool shut = !Profile().IsLevelUnlocked(levelIndex) && levelIndex > 0;
    lockedNote->Object().SetActive(shut);
    if (shut) lockedNote->SetText(fmt::format("Finish {} to open it", levels[levelIndex - 1].name));
}

void GarageSelectTextureRenderer::IdleButtonAvailability() {
    // Once collected, the amount counts as 0 until the next Refresh, so scrolling to another
    // garage does not bring the button back.
    idleMoney = collected ? 0 : TotalIdleMoney();
    collectIdleButton->SetEnabled(idleMoney > 0);
    collectIdleButton->Object().SetActive(idleMoney > 0);
    if (idleMoney <= 0) return;
    collectIdleButtonAmount->SetText(MoneyTag + std::to_string(idleMoney));
    // It may have been hidden while it was waiting for an advert.
    collectIdleButton->Recheck(WatchAdButton::defaultWaitTime);
}

void GarageSelectTextureRenderer::CollectIdle() {
    // Sets the flag and reads its old value in one step, so a repeated callback cannot collect
    // twice.
    if (std::exchange(collected, true)) return;
    // The total is fixed before the timestamps move on and the spawners take back their money.
    moneyInFlight = TotalIdleMoney();
    GameDataManager::GetServerTimeAsync();
    for (int index = 0; index < std::ssize(levels); ++index)
        Profile().popupIdleMoneyTakeTimestamps[index] = engine::WallClock::Get().UnixSeconds();
    const GameplayScreen& hud = *GameUI::I()->GameplayScreen();
    hud.LevelSelectPanel()->ToggleButton(hud.CanShowLevelButton());
    for (const auto& spawner : engine::FindAll<IdleMoneySpawner>()) spawner->TakeBack();

    ShrinkCollectButton();
    // The screen may have been closed during the advert.
    if (!Start(FlyMoney())) PayOut();
}

void GarageSelectTextureRenderer::ShrinkCollectButton() const {
    collectIdleButton->SetInteractable(false, true);
    collectIdleButton->SetEnabled(false);
    // Each tween belongs to its label, which lets RestoreCollectButton stop it by that label.
    for (const auto& label : LabelsOf(*collectIdleButton))
        engine::Tweens::Float(label, 1, 0, LabelFadeTime, [label](float alpha) { label->SetAlpha(alpha); });
    CollectionEffects::WidenOver(goToGarage->Object(), collectIdleButton->Object(), RowWidth);
}

void GarageSelectTextureRenderer::RestoreCollectButton() const {
    // This comes before the button is shown again, because ending the widening switches the
    // collect button off. Callers therefore decide on its visibility only afterwards, through
    // IdleButtonAvailability.
    CollectionEffects::FinishWidening(goToGarage->Object());
    for (const auto& label : LabelsOf(*collectIdleButton)) {
        // Stopping a fade leaves the label half transparent, so the alpha is set back by hand,
        // after the stop.
        engine::Tweens::Kill(label);
        label->SetAlpha(1);
    }
}

engine::Routine GarageSelectTextureRenderer::FlyMoney() {
    // The card is remembered at the start, so scrolling during the flight does not change where
    // the icons come from.
    const engine::Ref<TinyLevelMenuItem> source = tinyLevelMenuItems.at(levelIndex);
    source->IdleMoneyAmount()->SetText("");
    // Works on a list of the icons from the last one back, with a pause after each launch: 200
    // icons take at least 2 seconds. Each one destroys itself on landing.
    for (auto icons = source->MoneyContainer()->Children(); !icons.empty(); icons.pop_back()) {
        const engine::Ref<engine::SceneObject> icon = icons.back();
        CollectionEffects::FlyToCounter(*icon, CollectionEffects::Scatter(BurstRadius),
                                        {icon, [icon] { engine::Destroy(*icon); }});
        co_await engine::Seconds{IconInterval};
    }
    for (const auto& item : tinyLevelMenuItems) {
        // The source card is left out because its last icons may still be in their burst and hang
        // under its container, where clearing would destroy them.
        if (item != source) item->ClearMoney();
    }
    // Pays once the last icon has been launched, without waiting for it to land.
    PayOut();
}

void GarageSelectTextureRenderer::PayOut() {
    // Zeroing the amount as it is read lets several paths call this, namely a save, closing the
    // screen and the end of the flight, while the money is added once.
    if (moneyInFlight > 0) Profile().AddResource(ResourceType::Money, std::exchange(moneyInFlight, 0));
}

void GarageSelectTextureRenderer::GoToGarage() const {
    engine::Log::Info("GoToGarage");
    TravelToGarage(levelIndex);
}

}  // namespace UI::SelectGarage
