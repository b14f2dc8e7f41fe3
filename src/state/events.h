#pragma once
#include <map>

#include "engine/scene/event.h"
#include "state/level/zone_type.h"

class Pawn;
class Player;
enum class ResourceType : int;

/// The bus on which parts of the game that do not know each other exchange news.
class Events {
public:
    struct GameEvents {
        /// By kind: the wallet's amount of it has changed.
        std::map<ResourceType, engine::Event<>> OnRefreshResources;
        engine::Event<> OnNoAdsBought;
        engine::Event<> OnRewardTicketsUpdated;

        /// Zone, upgrade level, design variant, and whether to keep the design (true) or only preview it.
        engine::Event<ZoneType, int, int, bool> OnZoneUpdate;
        /// Zone and upgrade level.
        engine::Event<ZoneType, int> OnOpenZoneUpgradeUI;

        engine::Event<> OnCutsceneStart;
        engine::Event<> OnCutsceneEnd;

        engine::Event<ZoneType, Pawn&> OnPawnEnterZone;
        engine::Event<ZoneType, Pawn&> OnPawnStayZone;
        engine::Event<ZoneType, Pawn&> OnPawnExitZone;
        /// Each follows the pawn event of the same kind.
        engine::Event<ZoneType, Player&> OnPlayerEnterZone;
        engine::Event<ZoneType, Player&> OnPlayerStayZone;
        engine::Event<ZoneType, Player&> OnPlayerExitZone;

        engine::Event<> OnStartTutorialCompleted;
    };

    /// Ask at the moment of use: each boot starts a new bus.
    static GameEvents& Game();

    /// Drops every listener.
    static void Initialize();
};
