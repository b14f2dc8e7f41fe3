#include "drive/play/route.h"

#include <queue>
#include <unordered_map>

#include "engine/physics/physics.h"

using engine::Vec3;

namespace {

/// A little more than the player's radius, tested at a height that clears kerbs and ramps.
constexpr float Clearance = 1.2f;
constexpr float ProbeHeight = 2;
/// How far from the player a rack or a marker notices it.
constexpr float ReachMargin = 3;
constexpr float DetourWorth = 4;
/// Solid ground can be crossed at a price, so that a player who stands in a tight spot finds a way out.
constexpr float SqueezeCost = 20;
constexpr float SqueezeRadius = 2.5f;
/// A gap that is too narrow for the clearance can still be wide enough for the player, and run on for a while, as
/// between a parked car and a rack. Such a gap is taken only when nothing else leads out. A cell is in one when it
/// keeps this far from anything solid, which any gap that the player fits has in each row of cells.
constexpr float GapClearance = 0.6f;
constexpr int FarthestStandOff = 10;
constexpr std::size_t MostCells = 120'000;

/// Cells are one unit square.
using Cell = glm::ivec2;

/// From better to worse.
enum class Footing { Clear, Busy, Gap, Solid };

bool CanStand(Footing footing) {
    return footing <= Footing::Busy;
}

class Planner {
public:
    Planner(Vec3 from, Vec3 to) : from(from), to(to) {}

    std::vector<Vec3> Plan() {
        const float standOff = StandOff();
        std::vector<Cell> cells = Search(standOff, false);
        if (cells.empty()) {
            for (auto& [key, node] : nodes) node = {.footing = node.footing};
            cells = Search(standOff, true);
        }
        if (cells.empty()) return {};
        std::vector<Vec3> points;
        for (const Cell& cell : cells) points.push_back(PlaceOf(cell));
        if (cells.back() == CellOf(to)) points.back() = {to.x, from.y, to.z};
        return Straighten(points);
    }

private:
    struct Node {
        Footing footing = Footing::Clear;
        float cost = std::numeric_limits<float>::infinity();
        Cell previous;
        bool settled = false;
    };

    static Cell CellOf(Vec3 place) { return {engine::RoundToInt(place.x), engine::RoundToInt(place.z)}; }
    Vec3 PlaceOf(Cell cell) const { return {cell.x, from.y, cell.y}; }
    float ToGo(Cell cell) const { return engine::Distance(engine::Vec2(cell), engine::Vec2(CellOf(to))); }

    Footing Probe(Vec3 place) {
        static const auto solid = engine::LayerMask::Named({"Default", "Obstacle", "Car"});
        static const auto reachable = engine::LayerMask::Named({"Interactable"});
        engine::Physics::OverlapSphere(place + engine::Up * ProbeHeight, Clearance, solid, found);
        const auto isSolid = [](const auto& collider) { return !collider->IsTrigger(); };
        if (std::ranges::any_of(found, isSolid)) {
            engine::Physics::OverlapSphere(place + engine::Up * ProbeHeight, GapClearance, solid, found);
            return std::ranges::any_of(found, isSolid) ? Footing::Solid : Footing::Gap;
        }
        return engine::Physics::CheckSphere(place, ReachMargin, reachable) ? Footing::Busy : Footing::Clear;
    }

    Node& NodeAt(Cell cell) {
        const auto [node, isNew] = nodes.try_emplace(std::int64_t{cell.x} << 32 | static_cast<std::uint32_t>(cell.y));
        if (isNew) node->second.footing = Probe(PlaceOf(cell));
        return node->second;
    }

    /// How near to its goal the player can stand.
    float StandOff() {
        if (CanStand(NodeAt(CellOf(to)).footing)) return 0;
        float nearest = FarthestStandOff;
        for (int x = -FarthestStandOff; x <= FarthestStandOff; ++x) {
            for (int z = -FarthestStandOff; z <= FarthestStandOff; ++z) {
                const Cell cell = CellOf(to) + Cell(x, z);
                if (ToGo(cell) < nearest && CanStand(NodeAt(cell).footing)) nearest = ToGo(cell);
            }
        }
        return nearest + 1;
    }

    std::optional<float> CostOfEntering(Cell cell, bool takesGaps) {
        switch (NodeAt(cell).footing) {
            case Footing::Clear: return 1;
            case Footing::Busy: return DetourWorth;
            case Footing::Gap:
                if (takesGaps) return SqueezeCost;
                break;
            case Footing::Solid: break;
        }
        if (engine::Distance(PlaceOf(cell), from) <= SqueezeRadius) return SqueezeCost;
        return {};
    }

    std::vector<Cell> Search(float standOff, bool takesGaps) {
        using Entry = std::tuple<float, int, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const Cell start = CellOf(from);
        NodeAt(start).cost = 0;
        open.emplace(0, start.x, start.y);

        while (!open.empty() && nodes.size() < MostCells) {
            const Cell cell(std::get<1>(open.top()), std::get<2>(open.top()));
            open.pop();
            Node& node = NodeAt(cell);
            if (std::exchange(node.settled, true)) continue;
            if (ToGo(cell) <= standOff) return Trace(start, cell);

            for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1), Cell(1, 1), Cell(1, -1),
                                     Cell(-1, 1), Cell(-1, -1)}) {
                const auto price = CostOfEntering(cell + step, takesGaps);
                if (!price) continue;
                Node& next = NodeAt(cell + step);
                const float cost = node.cost + *price * engine::Length(engine::Vec2(step));
                if (cost >= next.cost) continue;
                next.cost = cost;
                next.previous = cell;
                open.emplace(cost + ToGo(cell + step), cell.x + step.x, cell.y + step.y);
            }
        }
        return {};
    }

    std::vector<Cell> Trace(Cell start, Cell end) {
        std::vector<Cell> cells{end};
        while (cells.back() != start) cells.push_back(NodeAt(cells.back()).previous);
        std::ranges::reverse(cells);
        return cells;
    }

    /// Whether the straight way is no worse underfoot than its two ends.
    bool IsShortCut(Vec3 start, Vec3 end) {
        const Footing allowed = std::min({NodeAt(CellOf(start)).footing, NodeAt(CellOf(end)).footing, Footing::Busy});
        const int steps = engine::CeilToInt(engine::Distance(start, end) * 2);
        for (int step = 1; step < steps; ++step) {
            if (NodeAt(CellOf(engine::Lerp(start, end, static_cast<float>(step) / static_cast<float>(steps)))).footing >
                allowed)
                return false;
        }
        return true;
    }

    std::vector<Vec3> Straighten(const std::vector<Vec3>& points) {
        std::vector<Vec3> corners;
        Vec3 last = from;
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            if (!IsShortCut(last, points[i + 1])) last = corners.emplace_back(points[i]);
        }
        corners.push_back(points.back());
        return corners;
    }

    Vec3 from;
    Vec3 to;
    std::unordered_map<std::int64_t, Node> nodes;
    engine::ColliderList found;
};

}  // namespace

std::vector<Vec3> PlanRoute(Vec3 from, Vec3 to) {
    return Planner(from, to).Plan();
}
