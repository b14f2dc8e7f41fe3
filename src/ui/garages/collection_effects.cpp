/*
 * Animates money icons on their way to the counter and a button that grows over its neighbour.
 * FlyToCounter chains two tweens, a burst and then a jump, and calls back after the second.
 * WidenOver ties its tween to the layout element, which is how FinishWidening finds it and ends it
 * early.
 */
#include "ui/garages/collection_effects.h"

#include "engine/motion/tween.h"
#include "engine/widgets/layout_group.h"
#include "ui/displays/currency_counter.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

namespace CollectionEffects {
namespace {

constexpr float BurstTime = 0.35f;
constexpr float JumpTime = 1.25f;
constexpr float JumpPower = 0.25f;
constexpr float WideningTime = 0.5f;

void JumpToCounter(engine::SceneObject& icon, const engine::Callback<>& onLanded) {
    engine::SceneObject& counter = GameUI::I()->GameplayScreen()->MoneyCounter()->Object();
    const float halfWidth = counter.GetComponent<engine::Widget>()->Size().x / 2;
    // The icon moves under the counter first, because the jump's target is in the parent's local
    // space. For a counter 200 wide the target is x = -100.
    icon.SetParent(counter);
    engine::Tweens::LocalJump(icon, {-halfWidth, 0, 0}, JumpPower, 1, JumpTime).OnComplete(&icon, onLanded);
}

}  // namespace

engine::Vec3 Scatter(float radius) {
    const engine::Vec2 point = engine::Random::Shared().InsideUnitCircle() * radius;
    // Taking the absolute height folds the lower half up: (3, -4) becomes (3, 4).
    return {point.x, std::abs(point.y), 0};
}

void FlyToCounter(engine::SceneObject& icon, engine::Vec3 burst, engine::Callback<> onLanded) {
    engine::Tweens::LocalMove(icon, burst, BurstTime).OnComplete(&icon, [&icon, onLanded] {
        JumpToCounter(icon, onLanded);
    });
}

void WidenOver(const engine::SceneObject& button, engine::Ref<engine::SceneObject> neighbour, float width) {
    const auto element = button.GetComponent<engine::LayoutElement>();
    if (!element) return;
    const float before = element->MinWidth();
    engine::Tweens::Float(element, before, width, WideningTime, [element](float now) {
        element->SetMinWidth(now);
    }).OnComplete(element, [=] {
        // With the neighbour gone, the button no longer needs the extra minimum width, so the old
        // one returns and a later widening starts from it.
        neighbour->SetActive(false);
        element->SetMinWidth(before);
    });
}

void FinishWidening(const engine::SceneObject& button) {
    if (const auto element = button.GetComponent<engine::LayoutElement>()) engine::Tweens::Kill(element, true);
}

}  // namespace CollectionEffects
