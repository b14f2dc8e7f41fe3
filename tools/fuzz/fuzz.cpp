// libFuzzer targets for everything that the game reads from outside. GARAGE_FUZZ chooses one: profile, level, settings,
// remote or text. Run scripts/fuzz, which builds this and seeds it.
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "drive/driver.h"
#include "engine/data/type.h"
#include "engine/platform/install.h"
#include "engine/platform/log.h"
#include "engine/widgets/text/rich_text.h"
#include "engine/widgets/text/text_layout.h"
#include "sdk/config/quorlent_remote_config.h"
#include "state/save/level_save.h"
#include "state/save/save_data.h"
#include "state/save/settings_save_data.h"

namespace {

/// Most inputs stop at the parser. One that gets through is put in a data folder, and the game is started on it.
template <class Record>
void FuzzFile(const std::string& name, std::string_view text) {
    try {
        Record record;
        engine::FromJson(engine::Json::Parse(text), record);
    } catch (const engine::DataError&) {
        return;
    }

    const auto folder = std::filesystem::temp_directory_path() / fmt::format("garage-fuzz-{}", getpid());
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << text;
    {
        Driver driver(
            {.app = {.dataFolder = folder, .contentFolder = engine::DefaultContentFolder()}, .now = 1'800'000'000});
        // Long enough for the level to start. A document may ask for consent, and then it never does.
        driver.Wait(2.5);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

void FuzzText(std::string_view text) {
    const auto characters = engine::widgets::ParseRichText(text, 40);
    for (const bool fits : {false, true})
        engine::widgets::LayOutText(characters, {.size = {300, 100}, .wrap = fits, .shrink = fits});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string target = std::getenv("GARAGE_FUZZ") ? std::getenv("GARAGE_FUZZ") : "text";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log::PrintFrom(engine::Log::Level::Exception);

    if (target == "profile") {
        FuzzFile<Core::Storage::Data::SaveData>("gamedata.json", text);
    } else if (target == "level") {
        FuzzFile<LevelSave>("Levels/Level_0.json", text);
    } else if (target == "settings") {
        FuzzFile<SettingsSaveData>("Settings.json", text);
    } else if (target == "remote") {
        FuzzFile<QuorlentSpace::QuorlentRemoteJSONConfig>(QuorlentSpace::QuorlentRemoteConfig::FileName(), text);
    } else {
        FuzzText(text);
    }
    return 0;
}
