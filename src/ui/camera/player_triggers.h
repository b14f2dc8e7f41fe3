#pragma once
#include "core/animation/execute_on_type.h"
#include "core/sound/pawn_action.h"
#include "ui/camera/camera_manager.h"

class Player;

/// A trigger zone that is seen through another camera while the player is in it.
class CameraSwitchTrigger : public engine::Component {
public:
    static void Describe(engine::Type<CameraSwitchTrigger>& type);

private:
    void OnStart() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    CameraType cameraType = CameraType::PlayerOnFoot;
};

/// A trigger zone in which an empty-handed player performs an action.
class ActionTrigger : public engine::Component {
public:
    static void Describe(engine::Type<ActionTrigger>& type);

    /// Switching it off ends the action of a player who is inside.
    void Toggle(bool toggle);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    ExecuteOnType executeOnType = ExecuteOnType::OnCreation;
    PawnAction action{};

    bool active = false;
    engine::Ref<Player> player;
};
