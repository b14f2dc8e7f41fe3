/*
 * Ties a walk to the arrival event of the bot's pathfinder, and lets a timed wait count itself
 * down.
 */
#include "pawns/bots/bot_behaviour.h"

#include "pawns/bots/bot.h"
#include "pawns/bots/bot_pathfinder.h"

void BotBehaviour::Initialize(Bot& runner) {
    bot = runner;
}

void BotPointWalk::Initialize(Bot& runner) {
    BotBehaviour::Initialize(runner);
    bot->Pathfinder()->onReachedTargetPoint.Add(this, &BotPointWalk::OnReachedDestination);
    bot->Pathfinder()->SetPoint(start, target);
}

void BotPointWalk::OnDestroy() {
    bot->Pathfinder()->onReachedTargetPoint.Remove(this);
}

void BotPointWalk::OnReachedDestination() {
    // The wait is set before the callback runs, so that a behaviour set by the callback stays. It
    // also removes this listener, which keeps the arrival event, raised every frame, from calling
    // back twice.
    bot->SetBehaviour(std::make_unique<BotBehaviourWait>());
    onCompletedCallback();
}

void BotWaitForSeconds::OnUpdate() {
    elapsed += engine::Time::Delta();
    if (elapsed >= seconds) onComplete();
}
