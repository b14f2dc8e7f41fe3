#pragma once

/// Saves hold the number and remote balance data the name, so add to the end and rename nothing.
enum class ResourceType : int {
    None,
    Oil,
    Tire,
    Money,
    OldTire,
    Tools,
    Blocks,
    Covers,
    Mechanisms,
    Exhaust,
    Engine,
    CarBattery,
    CarBattery_Charged,
    OldEngine,
    PlugBox,
    Gas,
    OldSpoiler,
    TunedSpoiler,
    OldBackBumper,
    TunedBackBumper,
    OldFrontBumper,
    TunedFrontBumper,
    Spray,
    OldBodyKitLeft,
    TunedBodyKitLeft,
    OldBodyKitRight,
    TunedBodyKitRight,
    EngineV6,
    Turbo_Engine,
    TurboBlocks,
    TurboCovers,
    TurboExhaust,
    TurboMechanisms,
    OldTireDisk,
    TireDisk,
    WaterSupply,
    FoodSupply,
    TurretMuzzleBase,
    TurretMuzzle,
    TurretShield,
    Turret,
    Scrap,
    Ammo,
    SnackSupply,
    RewardTicket,
    Hotdog,
    ChocolateBar,
};

/// `None` included: the size of an array that has an entry for each kind.
inline constexpr int ResourceTypeCount = static_cast<int>(ResourceType::ChocolateBar) + 1;

enum class ResourcePickupType : int {
    Stack,       ///< Carried on a pawn's stack.
    Consumable,  ///< Taken only by the player, straight into the wallet.
};
