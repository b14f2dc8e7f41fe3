/*
 * Paints a car part by the bearing at which a pawn stands around it. On activation the circle is
 * cut into equal sectors, each with its own guide line. `InteractStay` uses up the can and claims
 * one painter, and from then on `OnFrame` marks the sector under that painter as done, blends the
 * meshes toward the target colour and turns the spraying on and off. The part completes in the
 * first frame that finds a painter at work and no sector open. `CarPaintingSequence` ends the
 * stage once no part is left incomplete.
 */
#include "cars/jobs/painting.h"

#include <cmath>

#include "cars/pitstop/car_pit_stop.h"
#include "core/helpers/routine_ext.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "pawns/pawn_physics.h"

using engine::Color;
using engine::Vec3;

namespace {

/// The ring is laid out and measured with the same rounded angles, so it has no gap.
constexpr float FullCircle = 6.28f;
constexpr float RightAngle = 1.57f;
/// How far below the part the guide lines lie.
constexpr float RingDrop = 2;
constexpr Color PaintedLineColor{0.35f, 0.88f, 0.3f, 1};
constexpr float LineFadeSeconds = 0.5f;
constexpr float BlendsPerSecond = 4;

// Swaps sine and cosine by way of the right angle, so that bearing 0 gives about (0, 0, 1) and
// 1.57 about (1, 0, 0). This matches the `atan2(x, z)` used for measuring below; change one and
// the lines no longer lie where the paint is counted.
Vec3 DirectionOf(float bearing) {
    return {std::cos(RightAngle - bearing), 0, std::sin(RightAngle - bearing)};
}

}  // namespace

PaintSector::PaintSector(float fromRad, float toRad)
    : sectorPointFromRad(fromRad),
      sectorPointToRad(toRad),
      sectorPointMiddleRad((fromRad + toRad) / 2),
      sectorPointFromVector(DirectionOf(fromRad)),
      sectorPointToVector(DirectionOf(toRad)),
      sectorPointMiddleVector(DirectionOf(sectorPointMiddleRad)) {}

void CarPaintingInteractable::Describe(engine::Type<CarPaintingInteractable>& type) {
    type.Base<CarSequenceInteractable>()
        .Field("sectorAmount", &CarPaintingInteractable::sectorAmount)
        .Field("guideRadius", &CarPaintingInteractable::guideRadius)
        .Field("leadSectors", &CarPaintingInteractable::leadSectors)
        .Field("sprayHoldSeconds", &CarPaintingInteractable::sprayHoldSeconds)
        .Field("onSprayStart", &CarPaintingInteractable::onSprayStart)
        .Field("onSprayStop", &CarPaintingInteractable::onSprayStop)
        .Field("lineRenderer", &CarPaintingInteractable::lineRenderer)
        .Field("meshesToPaint", &CarPaintingInteractable::meshesToPaint)
        .Field("targetColor", &CarPaintingInteractable::targetColor)
        .Field("requiredType", &CarPaintingInteractable::requiredType)
        .State("ResourceTaken", &CarPaintingInteractable::resourceTaken)
        .State("spraying", &CarPaintingInteractable::spraying);
}

const PaintSector* CarPaintingInteractable::GetIncompletedSector() const {
    const auto found = std::ranges::find(sectors, false, &PaintSector::completed);
    return found == sectors.end() ? nullptr : &*found;
}

// Works on the middles of the sectors. With 16 sectors, none painted and `from` at bearing 0.1,
// sector 0 (middle 0.196) is the nearest and lies ahead, so the search steps upward. Sectors 1 and
// 2 are 0.49 and 0.88 away, sector 3 is 1.27 away and beyond the limit of 1.1775, so the answer is
// sector 2.
std::optional<Vec3> CarPaintingInteractable::NextStretch(Vec3 from) const {
    const Vec3 toPlace = from - Object().Position();
    const float bearing = std::atan2(toPlace.x, toPlace.z);
    const auto turnTo = [bearing](const PaintSector& sector) {
        // The signed shortest turn, at most half a circle either way, so sectors on both sides of
        // bearing 0 compare correctly.
        return std::remainder(sector.sectorPointMiddleRad - bearing, FullCircle);
    };
    const auto away = [&](const PaintSector& sector) {
        // An unpainted sector is never more than half a circle away, so a painted one can win only
        // when all are painted.
        return sector.completed ? FullCircle : std::abs(turnTo(sector));
    };
    const auto nearest = std::ranges::min_element(sectors, {}, away);
    // The end check must come first: before the activation there is no sector to look at.
    if (nearest == sectors.end() || nearest->completed) return std::nullopt;

    // On round the ring the way the nearest lies, as far as the stretches there are unpainted, but no further from
    // the painter than `leadSectors`: the way there must run round the car, not across it.
    const auto count = static_cast<std::ptrdiff_t>(sectors.size());
    const std::ptrdiff_t step = turnTo(*nearest) < 0 ? -1 : 1;
    const float farthest = static_cast<float>(leadSectors) * FullCircle / static_cast<float>(count);
    std::ptrdiff_t lead = nearest - sectors.begin();
    for (std::ptrdiff_t ahead = 1; ahead < count; ++ahead) {
        // Adding `count` before the second remainder keeps the index positive: from 0 with step -1
        // it gives 15 of 16, not -1.
        const PaintSector& next = sectors[static_cast<std::size_t>(((lead + step) % count + count) % count)];
        if (next.completed || std::abs(turnTo(next)) > farthest) break;
        lead = &next - sectors.data();
    }
    return Object().Position() - engine::Up * RingDrop +
           sectors[static_cast<std::size_t>(lead)].sectorPointMiddleVector * guideRadius;
}

void CarPaintingInteractable::InteractActivated() {
    // Needs at least one mesh. The colour of the first stands for the whole part as the start of
    // the blend.
    carStartColor = meshesToPaint.at(0)->Paint();

    const float width = FullCircle / static_cast<float>(sectorAmount);
    const Vec3 center = Object().Position() - engine::Up * RingDrop;
    for (int i = 0; i < sectorAmount; ++i) {
        // Each sector starts exactly where the last one ended, so neighbours share a border. With
        // 16 sectors each is 0.3925 wide.
        const float from = sectors.empty() ? 0 : sectors.back().sectorPointToRad;
        PaintSector& sector = sectors.emplace_back(from, from + width);
        sector.lineRenderer = engine::Instantiate(*lineRenderer, {.parent = Object()});
        sector.lineRenderer->SetPoints({center + sector.sectorPointFromVector * RingRadius,
                                        center + sector.sectorPointMiddleVector * RingRadius,
                                        center + sector.sectorPointToVector * RingRadius});
    }
    lineRenderer->Object().SetActive(false);
}

// The first pawn to get past the checks is the painter until it is released; others are ignored
// meanwhile. Once the can is used up, `UseUp` is no longer called, so a later painter can carry on
// without one.
void CarPaintingInteractable::InteractStay(Pawn& pawn) {
    if (pawnInteract) return;
    resourceTaken = resourceTaken || UseUp(pawn, requiredType);
    if (!resourceTaken) return;

    // It sprays once it paints a stretch: at once where it stands, unless that is painted already.
    pawnInteract = pawn;
    pawn.Physics()->LockOnTarget(Object());
    onInteractStay.Raise();
}

void CarPaintingInteractable::InteractExit(Pawn& pawn) {
    if (IsServing(pawn)) ReleasePainter();
    onInteractExit.Raise();
}

void CarPaintingInteractable::InteractCompleted() {
    if (pawnInteract) ReleasePainter();
    for (const PaintSector& sector : sectors) sector.lineRenderer->Object().SetActive(false);
}

// Call only while there is a painter. The spraying must stop first, because `StopSpray` still
// needs `pawnInteract`, which the exchange then empties.
void CarPaintingInteractable::ReleasePainter() {
    if (spraying) StopSpray();
    std::exchange(pawnInteract, {})->Physics()->LockOnTarget({});
}

void CarPaintingInteractable::StartSpray() {
    spraying = true;
    // With spare cans in its arms it could not take up the spraying pose.
    pawnInteract->Inventory()->ToggleItemVisibility(false);
    pawnInteract->Actions()->ExecuteAction(PawnAction::AimingPaint);
    onSprayStart.Raise();
}

void CarPaintingInteractable::StopSpray() {
    spraying = false;
    pawnInteract->Actions()->FinishCurrentAction();
    pawnInteract->Inventory()->ToggleItemVisibility(true);
    onSprayStop.Raise();
}

void CarPaintingInteractable::OnFrame() {
    if (!IsOpen() || !pawnInteract) return;
    CheckProgress();
    // `CheckProgress` may have completed the part and let go of the painter, so both are tested
    // again here.
    if (spraying && pawnInteract && engine::Time::Now() - lastStroke > sprayHoldSeconds) StopSpray();
}

// The check for completion comes before the painting, so the last stretch is painted in one frame
// and the part completes in a later one.
void CarPaintingInteractable::CheckProgress() {
    if (!GetIncompletedSector()) return Complete();

    const Vec3 toPainter = pawnInteract->Object().Position() - Object().Position();
    float bearing = std::atan2(toPainter.x, toPainter.z);
    // `atan2` gives negative bearings for half of the circle while the sectors run from 0 up: -1
    // becomes 5.28, which falls in sector 13 of 16.
    if (bearing < 0) bearing += FullCircle;
    for (PaintSector& sector : sectors) {
        // Only the bearing counts here, not the distance. Both ends are inclusive, so a painter
        // right on a border paints both neighbours.
        if (!sector.completed && bearing >= sector.sectorPointFromRad && bearing <= sector.sectorPointToRad)
            Paint(sector);
    }
}

void CarPaintingInteractable::Paint(PaintSector& sector) {
    // Marked before the blend is restarted, since `BlendPaint` counts the completed sectors to
    // find its goal.
    sector.completed = true;
    lastStroke = engine::Time::Now();
    if (!spraying) StartSpray();
    // The tween runs on after this call, so its callbacks hold their own reference to the line.
    const engine::Ref<engine::LineRenderer> line = sector.lineRenderer;
    engine::Tweens::To<Color>(
        line, [line] { return line->StartColor(); }, [line](Color color) { line->SetColors(color, color); },
        PaintedLineColor, LineFadeSeconds);
    // A new stroke replaces a blend still under way. Nothing is lost, because the new goal covers
    // all strokes so far.
    RoutineExt::Restart(paintTransition, *this, BlendPaint());
}

// The goal is measured from the colour at activation, so it depends only on the share painted: 4
// sectors of 16 give a quarter of the way to `targetColor`. Each step starts from the mesh's
// present colour, which lets a restarted blend go on without a jump. It takes about a quarter of a
// second.
engine::Routine CarPaintingInteractable::BlendPaint() {
    const auto painted = static_cast<float>(std::ranges::count(sectors, true, &PaintSector::completed));
    const Color goal = engine::Lerp(carStartColor, targetColor, painted / static_cast<float>(sectorAmount));
    for (float t = 0; t < 1;) {
        t += BlendsPerSecond * engine::Time::Delta();
        for (const auto& mesh : meshesToPaint) mesh->SetPaint(engine::Lerp(mesh->Paint(), goal, t));
        co_await engine::NextFrame{};
    }
}

void CarPaintingSequence::Describe(engine::Type<CarPaintingSequence>& type) {
    type.Base<CarPitStopSequence>().Field("interactables", &CarPaintingSequence::interactables);
}

// Leads to one part at a time, in list order, although all of them are open from the start.
std::optional<Vec3> CarPaintingSequence::NextPlace(Vec3 from) const {
    const engine::Ref<CarPaintingInteractable> part = GetIncompleteInteractable();
    return part ? part->NextStretch(from) : std::nullopt;
}

void CarPaintingSequence::OnInteractableComplete(CarSequenceInteractable&) {
    if (!GetIncompleteInteractable()) carPitStop->CompleteCurrentStage();
}
