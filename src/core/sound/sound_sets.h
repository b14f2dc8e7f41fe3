#pragma once
#include <vector>

#include "engine/data/asset.h"

namespace engine {
template <class T>
class Type;
}
struct SoundData;

/// The sounds of a family of events. Last-play times are in game time and last as long as the sound system.
struct SoundDataGroup {
    using Sound = engine::Asset<SoundData>;
    using Sounds = std::vector<Sound>;
};

struct InteractionSounds : SoundDataGroup {
    static void Describe(engine::Type<InteractionSounds>& type);

    Sounds resourceSounds;  ///< By `ResourceType`.
    Sounds carJobSounds;    ///< By `CarJobStageSound`.
    Sounds carBehaviours;   ///< By `CarBehaviourSoundType`.
    Sound sprayLoop;
    Sound defaultInteract;
    Sound depositItem;
    Sound placeTire;
    Sound grabItem;
    Sound dumpItems;
    Sound beginInteraction;
    Sound cancelInteraction;

    double lastInteractionTime = 0;  ///< Shared by the car-job sounds and the dump sound.
    double lastResourcePickUpTime = 0;
};

struct ConstructionSounds : SoundDataGroup {
    static void Describe(engine::Type<ConstructionSounds>& type);

    Sounds upgradeSounds;          ///< By `UpgradeSoundType`.
    Sounds upgradeCompleteSounds;  ///< By `UpgradeSoundType`.
    Sound converterStart, converterEnd;
    Sound chargerStart, chargerComplete;
    Sound crafterPart, crafterComplete;
    Sound kioskHotDog;
    Sound constructStart;
};

struct ScreenSounds : SoundDataGroup {
    static void Describe(engine::Type<ScreenSounds>& type);

    /// Positions in `cashCounters`.
    enum class CashCounter { Throw, Land };

    Sound cutscene;
    Sounds buttons;  ///< By `ButtonSoundType`.
    Sounds cashCounters;
    Sounds timeInteractables;  ///< By `InteractableSoundType`.

    double moneyThrow = 0;
    double moneyLand = 0;
};
