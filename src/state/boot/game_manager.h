#pragma once
#include "engine/scene/component.h"

/// Starts the level as soon as it is created, so it comes last in its scene, and owns the two ways out.
class GameManager : public engine::Component {
public:
    static void Describe(engine::Type<GameManager>& type);
    static engine::Ref<GameManager> I() { return instance; }

    /// Whether the level start has run to its end.
    bool Loaded() const { return loaded; }
    /// The game time at which it did.
    double LevelStartedTime() const { return levelStartedTime; }

    /// Applies the settings record to sound, haptics and graphics.
    void ApplySettings();
    /// Sets the quality level, render scale, frame rate and physics step. A negative tier lets the device choose, and
    /// saves the choice. Unless forced, it does nothing when the tier is the current quality level.
    void ApplyQualityTier(int qualityTierIndex, bool force);
    /// Draws the world at this fraction of the window's size.
    void ChangeResolution(float multiplier);

    // Both save everything and boot again. Once one has been called, further calls do nothing.
    void SwitchLevel(int levelId);
    void RestartScene();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void TransferMoneyToInventory();

    static inline engine::Ref<GameManager> instance;

    bool loaded = false;
    double levelStartedTime = 0;
};
