#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pawns/bots/bot_behaviour.h"
#include "pawns/pawn.h"

class BotPathfinder;

/// A pawn that the game steers. Its behaviour decides where to go, and the bot follows the path there.
class Bot : public Pawn {
public:
    static void Describe(engine::Type<Bot>& type);

    engine::Ref<BotPathfinder> Pathfinder() const { return pathFinder; }

    engine::Ref<BotBehaviour> CurrentBehaviour() const { return currentBehaviour.get(); }
    /// A behaviour may call this from any of its own operations: its memory stays until it has returned.
    void SetBehaviour(std::unique_ptr<BotBehaviour> behaviour);
    bool IsWaiting() const { return currentBehaviour && currentBehaviour->IsWaiting(); }

    /// A stopped bot only turns toward its look-at point. It stops when it arrives, and goes on with each new path.
    bool IsStopped() const { return isStopped; }
    void StopMovement(bool toggle);

protected:
    /// Overrides of these three call the bot's own.
    void Initialise() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// It has been too slow on its path for `stuckDelay`.
    virtual void OnStuck() {}

private:
    bool DetectStuck();
    void Steer();
    std::string CurrentBehaviourName() const;

    engine::Ref<BotPathfinder> pathFinder;
    float stuckDelay = 10;  ///< Seconds of game time.

    std::unique_ptr<BotBehaviour> currentBehaviour;
    /// Freed at the start of the bot's next frame, when none of them can still be running.
    std::vector<std::unique_ptr<BotBehaviour>> replacedBehaviours;
    bool isStopped = false;
    float stuckTimer = 0;
};
