#pragma once
#include "engine/scene/component.h"

class Player;

/// Makes a level's player, and is how the rest of the game reaches it. Until there is one, its operations do nothing.
class PlayerManager : public engine::Component {
public:
    static void Describe(engine::Type<PlayerManager>& type);
    static engine::Ref<PlayerManager> I() { return instance; }
    /// The level's player: null before a level has made one, and once it is gone.
    static engine::Ref<Player> Current() { return instance ? instance->playerInstance : nullptr; }

    engine::Ref<Player> PlayerInstance() const { return playerInstance; }
    void CreatePlayer(engine::Vec3 position);
    void SetCameraFocusOnPlayer();

    /// Steers the player, or what it drives, the way that the finger points on the screen. The length of `stick`, up
    /// to 1, is the share of its speed that the player runs at; a vehicle heeds only the direction.
    void TryPlayerJoystickMove(engine::Vec2 stick);
    void PlayerJoystickReleased();
    /// The throttle of the player's car in a race.
    void TryPlayerCarAccelerate();
    void TryPlayerCarStopAccelerate();

private:
    void OnCreate() override;

    static inline engine::Ref<PlayerManager> instance;

    engine::Ref<Player> playerPrefab;

    engine::Ref<Player> playerInstance;
};
