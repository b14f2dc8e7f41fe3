/*
 * Gives the rest of the game read-only access to the design assets through one shared instance.
 */
#pragma once
#include "engine/scene/component.h"
#include "state/config/game_config.h"

// Declared only, so a caller that looks inside one of these must include its header.
struct CurveData;
struct InAppPurchasesData;

namespace Core {

/// The way to the design data. It lives in the boot scene.
class AssetManager : public engine::Component {
public:
    static void Describe(engine::Type<AssetManager>& type);
    static engine::Ref<AssetManager> I() { return instance; }

    // The getters dereference without a test, so all three assets must be set.
    const GameConfig& Config() const { return *config; }
    const CurveData& Curves() const { return *curves; }
    const InAppPurchasesData& InAppPurchases() const { return *inAppPurchases; }

private:
    void OnCreate() override;

    static inline engine::Ref<AssetManager> instance;

    engine::Asset<CurveData> curves;
    engine::Asset<GameConfig> config;
    engine::Asset<InAppPurchasesData> inAppPurchases;
};

}  // namespace Core
