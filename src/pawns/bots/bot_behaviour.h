#pragma once
#include "engine/scene/component.h"

class Bot;

/// What a bot is busy with. It ends by giving the bot its successor.
///
/// It can own listeners and callbacks, and those die when it is replaced. So what is to happen *after* a successor must
/// name another owner, such as the bot. Routines that it has started are its own to stop, in `OnDestroy`.
class BotBehaviour : public engine::Entity {
public:
    /// An override calls this first. It may already replace the behaviour.
    virtual void Initialize(Bot& runner);
    /// Once a frame, before the bot steers.
    virtual void OnUpdate() {}
    /// When it is replaced, before its successor is initialised.
    virtual void OnDestroy() {}

    /// Whether a bot that runs this is merely passing the time.
    virtual bool IsWaiting() const { return false; }

protected:
    engine::Ref<Bot> bot;

private:
    friend class Bot;
};

/// Does nothing.
class BotBehaviourWait : public BotBehaviour {
public:
    bool IsWaiting() const override { return true; }
};

/// Walks to a point, leaves the bot waiting there, and calls back. A point within arm's reach is arrived at inside
/// `Bot::SetBehaviour`.
class BotPointWalk : public BotBehaviour {
public:
    BotPointWalk(engine::Vec3 start, engine::Vec3 target, engine::Callback<> onCompletedCallback = {})
        : start(start), target(target), onCompletedCallback(std::move(onCompletedCallback)) {}

    void Initialize(Bot& runner) override;
    void OnDestroy() override;

private:
    void OnReachedDestination();

    engine::Vec3 start;
    engine::Vec3 target;
    engine::Callback<> onCompletedCallback;
};

/// Once the time is up it calls back every frame, so the callback should replace it.
class BotWaitForSeconds : public BotBehaviour {
public:
    BotWaitForSeconds(float seconds, engine::Callback<> onComplete)
        : seconds(seconds), onComplete(std::move(onComplete)) {}

    void OnUpdate() override;
    bool IsWaiting() const override { return true; }

private:
    float seconds;
    float elapsed = 0;
    engine::Callback<> onComplete;
};
