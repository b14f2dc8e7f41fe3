/*
 * Turns a logged exception into an analytics event holding both saves. LogCallback filters by
 * level and elapsed time, then ExceptionData serializes the state.
 */
#include "state/boot/exception_catcher.h"

#include "engine/data/type.h"
#include "sdk/quorlent.h"
#include "state/save/game_data_manager.h"

namespace Core::ExceptionCatcher {
namespace {

constexpr double quietTime = 5;  ///< Real seconds.

engine::PerRun<double> lastEventTimestamp;

engine::Json ExceptionData() {
    GameDataManager& saves = *GameDataManager::I();
    return engine::Json::Object{{"levelSave", engine::ToJson(saves.LevelSaveData())},
                                {"saveData", engine::ToJson(saves.SaveData())}};
}

}  // namespace

void LogCallback(const engine::Log::Entry& entry) {
    if (entry.level != engine::Log::Level::Exception) return;
    // The time is stored before sending, so a failed attempt also starts the quiet period.
    if (engine::Time::RealNow() - *lastEventTimestamp <= quietTime) return;
    *lastEventTimestamp = engine::Time::RealNow();
    try {
        Quorlent::SendEvent("exception_data", ExceptionData().Dump());
    } catch (const std::exception& failure) {
        // Logged as Info because an Exception entry would pass the level filter above and could
        // come back here.
        engine::Log::Info("{}", failure.what());
    }
}

}  // namespace Core::ExceptionCatcher
