#pragma once
#include "core/values/optional.h"
#include "engine/scene/component.h"
#include "state/level/zone_type.h"

class Bot;

/// A place that bots are sent to: a worker's post, an idle spot, or where clients wait.
class WorkerPointSetter : public engine::Component {
public:
    static void Describe(engine::Type<WorkerPointSetter>& type);

    ZoneType Zone() const { return zone; }

    /// Walks the bot there and leaves it waiting. `onCompleted` must not belong to the behaviour that this replaces.
    void SetBehaviour(Bot& bot, engine::Callback<> onCompleted = {}) const;

private:
    ZoneType zone = ZoneType::None;
    Optional<engine::Ref<engine::SceneObject>> from;  ///< Passed on the way.
    engine::Ref<engine::SceneObject> to;
    Optional<float> randomPointInCircle;  ///< How far from `to` a bot may end up, so that several don't stand as one.
};
