/*
 * Gives the settings their default folders and declares the command-line options that may replace
 * them. The defaults are set before parsing, so they stand wherever an option is left out.
 */
#include "app/options.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "build_settings.h"
#include "engine/platform/install.h"

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

std::filesystem::path DefaultDataFolder() {
    // An empty variable counts as unset, or the folder would become a relative "garage".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "garage";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/garage";
}

void ReadSize(const std::string& text, App::Settings& settings) {
    std::istringstream words(text);
    char times = 0;
    words >> settings.width >> times >> settings.height;
    const auto fits = [](int side) { return side >= SmallestSide && side <= LargestSide; };
    // Reaching the end of the text rules out a tail: "540x960" passes, while "540x960px" stops at
    // the p and is refused. Both limits are allowed sizes.
    if (!words || !words.eof() || times != 'x' || !fits(settings.width) || !fits(settings.height)) {
        throw CLI::ValidationError("--size", "give it as WIDTHxHEIGHT, such as 540x960");
    }
}

}  // namespace

void AddCommonOptions(CLI::App& parser, App::Settings& settings) {
    settings.dataFolder = DefaultDataFolder();
    settings.contentFolder = engine::DefaultContentFolder();

    parser.set_version_flag("--version", BuildSettings::Version);
    parser.add_option("--data-dir", settings.dataFolder, "Where saves are kept")->type_name("DIR");
    parser.add_option("--content", settings.contentFolder, "Where scenes, models and sounds are read from")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&settings](const std::string& text) { ReadSize(text, settings); }, "The screen, in pixels")
        ->type_name("WxH");
}
