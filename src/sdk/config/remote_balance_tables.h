#pragma once
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// What one construction costs. The keys of these tables are single letters to keep the document small.
struct ConstructionRequirementData {
    static void Describe(engine::Type<ConstructionRequirementData>& type);

    int i = 0;                   ///< The construction's `elementIndex`.
    int u = 0;                   ///< The stage it starts at.
    std::vector<std::string> s;  ///< One text for each stage, as in "Money,150;Tire,4".
};

struct LevelConstructionRequirementData {
    static void Describe(engine::Type<LevelConstructionRequirementData>& type);

    std::string k;  ///< The level's `levelName`.
    std::vector<ConstructionRequirementData> d;
};

struct LevelConstructionRemoteData {
    static void Describe(engine::Type<LevelConstructionRemoteData>& type);

    std::vector<LevelConstructionRequirementData> constructionRequirements;
};

/// What one kind of resource pays.
struct ResourceBalanceData {
    static void Describe(engine::Type<ResourceBalanceData>& type);

    std::string r;  ///< The name of a `ResourceType`.
    int m = 0;      ///< The money value of one item.
};

struct LevelResourceBalanceData {
    static void Describe(engine::Type<LevelResourceBalanceData>& type);

    std::string k;  ///< The level's `levelName`.
    std::vector<ResourceBalanceData> d;
};

struct LevelResourceBalanceRemoteData {
    static void Describe(engine::Type<LevelResourceBalanceRemoteData>& type);

    std::vector<LevelResourceBalanceData> levelResourceBalance;
};

/// How fast one storage works.
struct ResourceStorageOverrideData {
    static void Describe(engine::Type<ResourceStorageOverrideData>& type);

    std::string o;  ///< The name of the storage's object.
    float a = 0;    ///< Access cooldown, in seconds.
    float s = 0;    ///< Spawn interval, in seconds.
};

struct LevelResourceStorageOverrideData {
    static void Describe(engine::Type<LevelResourceStorageOverrideData>& type);

    std::string k;  ///< The level's `levelName`.
    std::vector<ResourceStorageOverrideData> d;
};

struct LevelResourceStorageOverrideRemoteData {
    static void Describe(engine::Type<LevelResourceStorageOverrideRemoteData>& type);

    std::vector<LevelResourceStorageOverrideData> resourceStorageOverrides;
};
