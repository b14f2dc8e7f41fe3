/*
 * Runs one path search at a time on another thread and delivers the result from `OnFrame`. A
 * request starts at once if no search is running; otherwise it waits in a queue that the
 * `ServeQueue` routine empties, looking once a frame. `search` is set from `BeginSearch` to
 * `EndSearch`, and for that whole span the grid puts off its bakes.
 */
#include "pawns/navigation/pathfinder.h"

#include <chrono>

#include "engine/data/type.h"
#include "engine/scene/guard.h"
#include "pawns/navigation/pathfind_grid.h"

namespace {

engine::PerRun<std::vector<engine::Ref<Pathfinder>>> busyPathfinders;

}  // namespace

void Pathfinder::Describe(engine::Type<Pathfinder>& type) {
    type.Field("grid", &Pathfinder::grid).State("searching", [](const Pathfinder& pathfinder) {
        return pathfinder.search.has_value();
    });
}

void Pathfinder::GetPathAsync(engine::Vec3 startPosition, engine::Vec3 endPosition, PathCallback pathCallback) {
    Request request{startPosition, endPosition, std::move(pathCallback)};
    if (!search) return BeginSearch(std::move(request));

    pathSearchQueue.push(std::move(request));
    if (!scheduler) scheduler = Start(ServeQueue());
}

void Pathfinder::WaitForSearches() {
    for (const auto& pathfinder : *busyPathfinders) {
        // After `get()` the future is no longer valid though the pathfinder stays listed until its
        // callback is done, and waiting on it then would be undefined.
        if (pathfinder && pathfinder->search->result.valid()) pathfinder->search->result.wait();
    }
}

void Pathfinder::OnFrame() {
    if (!HasResult()) return;

    WayPoints path;
    engine::Guard("path search", this, [&] { path = search->result.get(); });
    if (path.empty()) path = {search->request.start};
    // `search` is still set during the callback, so a path requested from within it joins the
    // queue instead of replacing the request whose callback is running.
    engine::Guard("path callback", this, [&] { search->request.callback(path); });
    EndSearch();
}

void Pathfinder::BeginSearch(Request request) {
    // Without a grid the search gets one with no nodes and finds no route, so the caller still
    // receives its start point.
    const auto nodes = grid ? grid->BeginSearch() : std::make_shared<NodeGrid>();
    // Should no thread be had, the search runs on this one when its result is asked for.
    auto result = std::async(std::launch::async | std::launch::deferred,
                             [nodes, start = request.start, end = request.end] { return GetPath(*nodes, start, end); });
    search = RunningSearch{std::move(request), engine::Time::FrameCount(), std::move(result)};
    busyPathfinders->push_back(this);
}

// A deferred search reports `deferred` and never `ready`, so testing for `ready` would leave it
// waiting forever.
bool Pathfinder::HasResult() const {
    // Never in the frame of the request, where it would depend on which thread was quicker.
    return search && search->startFrame < engine::Time::FrameCount() &&
           search->result.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

void Pathfinder::EndSearch() {
    if (!search) return;
    // Dropping the future blocks until the search thread has finished. Only then may the grid be
    // released, because its `EndSearch` bakes the queued areas into the nodes that the thread was
    // reading.
    search.reset();
    std::erase(*busyPathfinders, engine::Ref<Pathfinder>(this));
    if (grid) grid->EndSearch();
}

engine::Routine Pathfinder::ServeQueue() {
    while (!pathSearchQueue.empty()) {
        if (!search) {
            BeginSearch(std::move(pathSearchQueue.front()));
            pathSearchQueue.pop();
        }
        // Also reached right after a search was begun, so the next request is looked at in a later
        // frame.
        co_await engine::NextFrame{};
    }
}
