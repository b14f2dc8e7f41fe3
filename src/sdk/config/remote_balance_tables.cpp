/*
 * Gives the JSON keys of three balance tables that share one shape: an outer object with a single
 * named list, whose entries pair a level's key `k` with its rows `d`. The types sit outside the
 * SDK's namespace. Since the keys equal the short member names, renaming a member tempts one to
 * change its string too, which would cut it off from existing documents.
 */
#include "sdk/config/remote_balance_tables.h"

#include "engine/data/type.h"

// A row reads as {"i":2,"u":1,"s":["Money,150"]}, where `s` is a list of texts.
void ConstructionRequirementData::Describe(engine::Type<ConstructionRequirementData>& type) {
    type.Field("i", &ConstructionRequirementData::i)
        .Field("u", &ConstructionRequirementData::u)
        .Field("s", &ConstructionRequirementData::s);
}

void LevelConstructionRequirementData::Describe(engine::Type<LevelConstructionRequirementData>& type) {
    type.Field("k", &LevelConstructionRequirementData::k).Field("d", &LevelConstructionRequirementData::d);
}

// The outermost object, as in {"constructionRequirements":[{"k":"...","d":[...]}]}.
void LevelConstructionRemoteData::Describe(engine::Type<LevelConstructionRemoteData>& type) {
    type.Field("constructionRequirements", &LevelConstructionRemoteData::constructionRequirements);
}

void ResourceBalanceData::Describe(engine::Type<ResourceBalanceData>& type) {
    type.Field("r", &ResourceBalanceData::r).Field("m", &ResourceBalanceData::m);
}

void LevelResourceBalanceData::Describe(engine::Type<LevelResourceBalanceData>& type) {
    type.Field("k", &LevelResourceBalanceData::k).Field("d", &LevelResourceBalanceData::d);
}

void LevelResourceBalanceRemoteData::Describe(engine::Type<LevelResourceBalanceRemoteData>& type) {
    type.Field("levelResourceBalance", &LevelResourceBalanceRemoteData::levelResourceBalance);
}

// Here `s` is a single number, unlike the `s` of a construction row.
void ResourceStorageOverrideData::Describe(engine::Type<ResourceStorageOverrideData>& type) {
    type.Field("o", &ResourceStorageOverrideData::o)
        .Field("a", &ResourceStorageOverrideData::a)
        .Field("s", &ResourceStorageOverrideData::s);
}

void LevelResourceStorageOverrideData::Describe(engine::Type<LevelResourceStorageOverrideData>& type) {
    type.Field("k", &LevelResourceStorageOverrideData::k).Field("d", &LevelResourceStorageOverrideData::d);
}

// Its list is named without the "level" that begins the key of the resource balance table.
void LevelResourceStorageOverrideRemoteData::Describe(engine::Type<LevelResourceStorageOverrideRemoteData>& type) {
    type.Field("resourceStorageOverrides", &LevelResourceStorageOverrideRemoteData::resourceStorageOverrides);
}
