/*
 * Sends a bot to a place in one walk, or in two when there is a point to pass, the first walk's
 * callback starting the second.
 */
#include "pawns/bots/worker_point_setter.h"

#include "core/helpers/vector_ext.h"
#include "engine/data/type.h"
#include "engine/math/random.h"
#include "pawns/bots/bot.h"

namespace {

void Walk(Bot& bot, engine::Vec3 target, engine::Callback<> onArrived) {
    bot.SetBehaviour(std::make_unique<BotPointWalk>(bot.Object().Position(), target, std::move(onArrived)));
}

}  // namespace

void WorkerPointSetter::Describe(engine::Type<WorkerPointSetter>& type) {
    type.Field("zone", &WorkerPointSetter::zone)
        .Field("from", &WorkerPointSetter::from)
        .Field("to", &WorkerPointSetter::to)
        .Field("randomPointInCircle", &WorkerPointSetter::randomPointInCircle);
}

void WorkerPointSetter::SetBehaviour(Bot& bot, engine::Callback<> onCompleted) const {
    engine::Vec3 target = to->Position();
    if (randomPointInCircle.Enabled()) {
        // Drawn once, before either walk. A value of 2 puts the target at most 2 units from `to`,
        // on the horizontal plane.
        target += VectorExt::ToVector3_AsXZ(engine::Random::Shared().InsideUnitCircle() * randomPointInCircle.Value());
    }
    if (!from.Enabled()) return Walk(bot, target, std::move(onCompleted));
    // The bot owns this callback, because the first walk has already been replaced by a wait when
    // it runs. The target is copied, as the local is gone by then.
    Walk(bot, from.Value()->Position(), {bot, [&bot, target, onCompleted] { Walk(bot, target, onCompleted); }});
}
