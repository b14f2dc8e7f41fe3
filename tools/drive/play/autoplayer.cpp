/*
 * Plays a level by choosing one errand after another, in a fixed order of priority, until
 * everything is bought or the time is up. Each round reads the state of the game afresh and hands
 * the walking to Errands, Fetcher or Mechanic. An errand that fails is not reported back here:
 * Errands remembers the place, and the choosers pass over it for a while. Running out of time
 * arrives as an OutOfTime exception from whatever depth the player has reached.
 */
#include "drive/play/autoplayer.h"

#include "cars/pitstop/end_car_chooser.h"
#include "drive/driver.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/inspection.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "state/save/game_data_manager.h"
#include "world/construction/interactable_marker.h"
#include "world/construction/payment_spot.h"
#include "world/holders/resource_stacker.h"
#include "world/items/resource_pickup.h"
#include "world/timed/time_interactable.h"
#include "world/travel/next_level_interact.h"

using engine::Ref;

namespace {

constexpr double IdleTime = 0.25;
// These three limit the standing on the spot; the walk there has a limit of its own.
constexpr double PayingTime = 12;
constexpr double ChoreTime = 10;
constexpr double CollectingTime = 6;
/// Longer than any cutscene or interstitial.
constexpr double InterruptionTime = 8;
/// A pile with less room than this would lose some of the next payout.
constexpr int SafeSpace = 50;

// A profile may hold no entry for money yet, which counts as 0.
int Wallet() {
    auto& profile = GameDataManager::I()->Profile();
    return profile.ContainsResourceByType(ResourceType::Money)
               ? profile.GetResourceSaveByType(ResourceType::Money).amount
               : 0;
}

// Locked notes are left out of the sum.
std::int64_t MoneyOn(const ResourceStacker& pile) {
    std::int64_t money = 0;
    for (const auto& note : pile.GetResourcesByType(ResourceType::Money))
        money += note->Locked() ? 0 : note->ResourceValue();
    return money;
}

// What is still to be paid, not the full price. A spot that asks for no money gives 0 and so goes
// first in Cheapest.
int PriceOf(const PaymentSpot& spot) {
    const RequiredResource* money = spot.CurrentResources().Find(ResourceType::Money);
    return money ? money->RemainingAmountCurrent() : 0;
}

bool IsBought(const PaymentSpot& spot) {
    return spot.Completed() || !spot.HasStageLeft();
}

// A level without a chooser, or whose next level is already unlocked, has nothing left to open.
// The chooser is found even while inactive; the gate has to be active itself.
bool IsGateOpen() {
    const auto chooser = engine::FindFirst<World::EndCarChooser>(engine::Inactive::Include);
    if (!chooser || GameDataManager::I()->Profile().IsLevelUnlocked(chooser->CheckLevel())) return true;
    const auto gate = engine::FindFirst<NextLevelInteract>();
    return gate && gate->Active();
}

}  // namespace

// The lists are made once and include inactive objects, since spots and piles may appear as the
// level grows. Whoever uses them has to check what is active at that moment.
Autoplayer::Autoplayer(Driver& driver, Aim aim)
    : driver(driver),
      errands(driver, aim),
      fetcher(errands),
      mechanic(errands, fetcher),
      forSale(engine::FindAll<PaymentSpot>(engine::Inactive::Include)),
      piles(engine::FindAll<ResourceStacker>(engine::Inactive::Include)),
      chores(engine::FindAll<TimeInteractable>(engine::Inactive::Include)) {}

Autoplayer::Result Autoplayer::Play(double seconds, bool playOn) {
    const double start = driver.Elapsed();
    double lastPurchase = start;
    int purchases = PurchaseCount();
    Result result;
    const auto notePurchases = [&] {
        // Measured before `lastPurchase` moves, so the stretch that a purchase ends is counted in
        // full: purchases noted at 10 and 45 seconds give 35.
        result.longestWait = std::max(result.longestWait, driver.Elapsed() - lastPurchase);
        if (PurchaseCount() != purchases) lastPurchase = driver.Elapsed();
        purchases = PurchaseCount();
    };
    bool outOfTime = false;
    try {
        // The last frame is kept for lifting the thumb, so that what comes next finds nobody touching the screen.
        const Driver::Deadline deadline(driver, seconds - 1.0 / engine::Screen::TargetFrameRate());
        while (playOn || !IsFinished()) {
            const double before = driver.Elapsed();
            // The order is the priority, and the first errand that acts ends the round. Collect
            // comes twice: before serving only for money that matters now, after it for any that
            // is left.
            const bool ranErrand = RegainControl() || Buy() || mechanic.Repair() || ClearJunk() || Collect(false) ||
                                   mechanic.Serve() || Collect(true);
            // An errand may return true without running a frame. Without this wait the loop could
            // then spin with the clock standing still.
            if (!ranErrand || driver.Elapsed() == before) driver.Wait(IdleTime);
            notePurchases();
        }
    } catch (const OutOfTime&) {
        outOfTime = true;
    }
    // The deadline ended with the try block, so the frame kept for lifting the thumb can run now.
    errands.LetGo();
    // Fills up to the full `seconds`, and runs no frame if nothing is left. A garage finished
    // early is not padded.
    if (outOfTime) driver.Wait(start + seconds - driver.Elapsed());
    notePurchases();
    result.finished = IsFinished();
    result.seconds = driver.Elapsed() - start;
    return result;
}

bool Autoplayer::IsFinished() const {
    return std::ranges::all_of(forSale, [](const auto& spot) { return IsBought(*spot); }) && IsGateOpen();
}

int Autoplayer::PurchaseCount() const {
    int count = 0;
    // Counts stages, so a spot bought in three stages makes three purchases.
    for (const auto& spot : forSale) count += spot->CurrentStage();
    return count;
}

Ref<PaymentSpot> Autoplayer::Cheapest() const {
    Ref<PaymentSpot> cheapest;
    for (const auto& spot : forSale) {
        if (IsBought(*spot) || !spot->Unlocked() || !spot->Interactable()) continue;
        const InteractableMarker& marker = *spot->Interactable();
        if (!marker.Collider()->IsActiveAndEnabled() || !errands.IsWorthTrying(marker.Object())) continue;
        // At equal prices the earlier spot in the list stays.
        if (!cheapest || PriceOf(*spot) < PriceOf(*cheapest)) cheapest = spot;
    }
    return cheapest;
}

bool Autoplayer::RegainControl() {
    if (Walker::HasControl()) return false;
    // Cutscenes end by themselves, so waiting comes first, and only then is a pop-up looked for.
    // True means that the round is used up, even if no button could be pressed; the next round
    // tries again.
    if (driver.WaitUntil(Walker::HasControl, InterruptionTime)) return true;
    for (const auto& button : engine::FindAll<engine::Button>()) {
        if (button->Object().Name() != "Close" || !engine::widgets::ShownCenterOf(button->Object())) continue;
        try {
            driver.Tap(button->Object().Path());
            break;
        } catch (const DriveError&) {
            // Covered by another pop-up: the next one may be that one's.
        }
    }
    return true;
}

bool Autoplayer::Buy() {
    const auto spot = Cheapest();
    if (!spot || PriceOf(*spot) > Wallet()) return false;
    // Noted before the walk, because a stage that has been paid shows only as a change from this
    // number.
    const int stage = spot->CurrentStage();
    errands.StandOn(spot->Interactable()->Object(), PayingTime, [&] {
        // The way there may have led over another marker.
        return spot->CurrentStage() != stage || spot->Completed() || PriceOf(*spot) > Wallet();
    });
    return true;
}

bool Autoplayer::ClearJunk() {
    const auto chore = Errands::Nearest(chores, [this](const TimeInteractable& candidate) {
        return candidate.Unlocked() && !candidate.Completed() && errands.IsWorthTrying(candidate.Object());
    });
    // Emptying the stack takes a round of its own, and the chore follows in a later one. If goods
    // remain that cannot be dropped, false passes the turn on, so that Serve can use them.
    if (!chore) return false;
    // They need free hands. Junk goes in a bin; new goods, which no bin takes, go to the cars that want them first.
    if (fetcher.EmptyStack()) return true;
    if (!Errands::Stack().IsEmpty()) return false;
    // A chore that no longer exists counts as done.
    errands.StandOn(chore->Object(), ChoreTime, [&] { return !chore || chore->Completed(); });
    return true;
}

bool Autoplayer::Collect(bool nothingElseToDo) {
    std::int64_t waiting = 0;
    for (const auto& pile : piles) waiting += pile->Object().IsActive() ? MoneyOn(*pile) : 0;
    const auto goal = Cheapest();
    // With 50 in the wallet, 80 lying about and a price of 120, collecting pays off.
    const bool buysSomething = goal && Wallet() + waiting >= PriceOf(*goal);

    const auto pile = Errands::Nearest(piles, [&](const ResourceStacker& candidate) {
        // Not for small change while the rest lies elsewhere.
        const bool isWorthIt = buysSomething ? MoneyOn(candidate) * std::ssize(piles) >= waiting
                                             : nothingElseToDo || candidate.FreeSpaceLeft() < SafeSpace;
        return isWorthIt && MoneyOn(candidate) > 0 && errands.IsWorthTrying(candidate.Object());
    });
    if (!pile) return false;
    errands.StandOn(pile->Object(), CollectingTime, [&] { return pile->IsEmpty(); });
    // The last notes are still in the air.
    driver.WaitUntil([&] { return !goal || Wallet() >= PriceOf(*goal); }, buysSomething ? 1 : 0);
    return true;
}
