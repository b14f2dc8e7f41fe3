#pragma once
#include <memory>

#include "pawns/bots/bot_behaviour.h"

namespace NavMesh {
class NavPoint;
}
class PawnStackInventory;
class Worker;

/// A behaviour that only workers run. Its listeners go with it when it is replaced.
class WorkerBehaviour : public BotBehaviour {
public:
    void Initialize(Bot& runner) override;

protected:
    PawnStackInventory& Stack() const;
    void WalkTo(engine::Ref<NavMesh::NavPoint> point) const;
    /// Stops where it is, forgets where it was going, and touches nothing more.
    void Halt() const;

    /// Replaces this behaviour, which must then return without doing anything more.
    template <class Next, class... Args>
    void HandTo(Args&&... args) const {
        Replace(std::make_unique<Next>(std::forward<Args>(args)...));
    }
    /// The completion that has the worker's station give it its work behaviour afresh.
    engine::Callback<> BackToStation() const;
    /// Hands the worker to a trash run, and after that back to its station.
    void EmptyStack() const;

    engine::Ref<Worker> worker;

private:
    void Replace(std::unique_ptr<BotBehaviour> next) const;
};
