#pragma once
#include <future>
#include <optional>
#include <queue>

#include "engine/scene/component.h"
#include "pawns/navigation/path_search.h"

class PathfindGrid;

/// Finds paths over the level's grid on a background thread, one at a time.
class Pathfinder : public engine::Component {
public:
    using PathCallback = engine::Callback<const WayPoints&>;

    static void Describe(engine::Type<Pathfinder>& type);

    /// Calls back on the main thread, in a later frame. Where there is no route, or hardly any way to go, the path is
    /// the single point `startPosition`.
    void GetPathAsync(engine::Vec3 startPosition, engine::Vec3 endPosition, PathCallback pathCallback);

    /// Blocks until every running search has its result. Said between frames, it makes each path arrive exactly one
    /// frame after its search began, however fast the machine is.
    static void WaitForSearches();

private:
    struct Request {
        engine::Vec3 start;
        engine::Vec3 end;
        PathCallback callback;
    };

    struct RunningSearch {
        Request request;
        long startFrame;
        std::future<WayPoints> result;  ///< Joins the thread when it is dropped.
    };

    void OnFrame() override;
    void OnDestroy() override { EndSearch(); }

    void BeginSearch(Request request);
    bool HasResult() const;
    void EndSearch();
    engine::Routine ServeQueue();

    engine::Ref<PathfindGrid> grid;

    std::optional<RunningSearch> search;
    std::queue<Request> pathSearchQueue;
    engine::RoutineHandle scheduler;
};
