/*
 * Runs the game again and again on one data folder, and keeps in the fixture what must outlast a
 * run: content overrides, remote configuration and settings. Launch ends the run before it, then
 * starts a Driver whose prepare hook hands all of this over. Kill carries the clock across.
 * Reading or writing a data file first waits for the game's pending saves.
 */
#include "support/game_test.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/data/content.h"
#include "engine/platform/install.h"
#include "engine/platform/log.h"
#include "sdk/config/quorlent_remote_config.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "state/save/save_file.h"

using engine::Json;

namespace {

constexpr int garageCount = 3;

// Levels count from 0 but scenes from 1, so level 0 is "scenes/garage_1".
std::string SceneOf(int levelIndex) {
    return fmt::format("scenes/garage_{}", levelIndex + 1);
}

}  // namespace

GameTest::GameTest() {
    settings.app.dataFolder = folder.Path();
    settings.app.contentFolder = engine::DefaultContentFolder();
    settings.now = firstLaunchTime;
    for (int levelIndex = 0; levelIndex < garageCount; ++levelIndex) SetLevel("[]", levelIndex);
}

void GameTest::SetLevel(const std::string& objects, int levelIndex) {
    // Doubled braces come out of fmt as single ones; the two {} take the garage's number and the
    // level's children.
    constexpr std::string_view scene = R"({{ "objects": [{{ "name": "Garage", "use": "levels/skeleton",
        "with": {{ "data": "levels/garages#garage_{}" }}, "children": [{{ "name": "Level", "children": {} }}] }}] }})";
    Provide(SceneOf(levelIndex), fmt::format(scene, levelIndex + 1, objects));
}

float GameTest::LargestScaleOver(const engine::SceneObject& object, double seconds) {
    float largest = object.LocalScale().x;
    // The condition never holds: it only samples the scale while the wait runs its full time.
    Game().WaitUntil(
        [&] {
            largest = std::max(largest, object.LocalScale().x);
            return false;
        },
        seconds);
    return largest;
}

void GameTest::UseShippedGarages() {
    // Prepare is what hands overrides to the content, so this counts from the next launch.
    for (int levelIndex = 0; levelIndex < garageCount; ++levelIndex) provided.erase(SceneOf(levelIndex));
}

void GameTest::Boot() {
    Launch();
    Game().Ready();
}

void GameTest::Boot(const std::string& objects) {
    SetLevel(objects);
    Boot();
}

void GameTest::Launch() {
    // Must come before the settings are copied, as it stores the clock in them.
    Kill();
    Driver::Settings launch = settings;
    // Only the copy's hook is replaced. The test's own stays in `settings`, where Prepare calls it
    // last.
    launch.prepare = [this] { Prepare(); };
    driver = std::make_unique<Driver>(launch);
}

void GameTest::Prepare() {
    log.Watch();
    for (const auto& [path, text] : provided) engine::Content::Provide(path, text);
    if (!remoteConfig.IsNull()) CacheRemoteConfig();
    if (settings.prepare) settings.prepare();
}

void GameTest::CacheRemoteConfig() const {
    const std::string name = QuorlentSpace::QuorlentRemoteConfig::FileName();
    // The cached file is the whole shipped document with changes laid over it, so keys that a test
    // does not name keep their shipped values.
    Json document = Json::Parse(engine::Content::ReadText("sdk/" + name + ".json").value());
    for (const auto& [sectionName, section] : remoteConfig.Members()) {
        Json* shipped = document.Find(sectionName);
        // A section that is not shipped, or whose new value is no object, is set whole. Otherwise
        // only its named keys change: {"game_config": {"debug_enabled": true}} leaves the rest of
        // "game_config" alone.
        if (!shipped || !section.IsObject()) {
            document.Set(sectionName, section);
            continue;
        }
        for (const auto& [key, value] : section.Members()) shipped->Set(key, value);
    }
    WriteFile(name, document.Dump());
}

void GameTest::Quit() {
    Game().Quit();
    Kill();
}

void GameTest::Kill() {
    // Has to be read while the driver still exists. With no run yet, the start time stays as it
    // was set.
    if (driver) settings.now = driver->Now();
    driver.reset();
}

void GameTest::QuitAndBoot() {
    Quit();
    Boot();
}

Json GameTest::Do(const std::string& command) {
    Json reply = Game().Execute(command);
    EXPECT_TRUE(reply["ok"].AsBool()) << command << ": " << reply.Dump();
    return reply;
}

engine::SceneObject& GameTest::Object(std::string_view path) {
    const auto levels = Levels::LevelManager::I();
    // The level is searched first, so a path found there hides the same path from the scenes'
    // roots.
    const auto inLevel = levels ? levels->CurrentLevel()->Object().Find(path) : nullptr;
    return inLevel ? *inLevel : Game().Object(path);
}

int GameTest::Wallet(ResourceType type) {
    return Profile().ContainsResourceByType(type) ? Profile().GetResourceSaveByType(type).amount : 0;
}

std::string GameTest::ReadFile(const std::string& name) const {
    Core::Storage::SaveFile::WaitForWrites();
    std::ostringstream text;
    text << std::ifstream(folder / name).rdbuf();
    return text.str();
}

void GameTest::WriteFile(const std::string& name, std::string_view text) const {
    Core::Storage::SaveFile::WaitForWrites();
    // `name` may lead into a subfolder, which an output stream would not create.
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << text;
}

std::vector<Json> GameTest::AnalyticsEvents(std::string_view name) const {
    std::vector<Json> payloads;
    std::istringstream lines(ReadFile("events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        // The file holds one JSON document per line.
        const Json event = Json::Parse(line);
        if (event["name"].AsString() == name) payloads.push_back(event["payload"]);
    }
    return payloads;
}
