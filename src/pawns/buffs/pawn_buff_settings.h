#pragma once
#include <optional>

#include "core/values/override_float.h"
#include "engine/scene/ref.h"

class PawnSkin;

enum class PawnBuffType { None, Speed, Inventory };

/// One upgrade of a worker. Its class decides what it does.
struct PawnBuffSettings {
    static void Describe(engine::Type<PawnBuffSettings>& type);
    virtual ~PawnBuffSettings() = default;

    PawnBuffType buffType = PawnBuffType::None;  ///< Only a label.
    bool stackable = false;                      ///< Whether a pawn can have this same asset more than once.
    std::optional<float> duration;               ///< Seconds, counted only by `PawnBuff::Update`.
    engine::Ref<PawnSkin> overrideSkin;          ///< What the station dresses the upgraded worker in, if anything.
};

struct PawnSpeedBuffSettings final : PawnBuffSettings {
    static void Describe(engine::Type<PawnSpeedBuffSettings>& type);

    OverrideFloat speed{OverrideType::Add, 0};
    OverrideFloat acceleration{OverrideType::Add, 0};
};

struct PawnInventoryBuffSettings final : PawnBuffSettings {
    static void Describe(engine::Type<PawnInventoryBuffSettings>& type);

    OverrideFloat weight{OverrideType::Add, 0};
};
