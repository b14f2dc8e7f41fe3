/*
 * Reads commands from standard input and answers each with a line of JSON, or only checks the
 * content files when asked to. The exit code tells whether everything went well, and errors that
 * end the program go to standard error, apart from the replies.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/shipped_content.h"
#include "drive/driver.h"
#include "engine/data/codec.h"
#include "engine/data/content.h"

namespace {

void Reply(const engine::Json& reply) {
    // Flushed each time, so that a program on the other end of a pipe gets its answer before it
    // sends more.
    std::cout << reply.Dump() << '\n' << std::flush;
}

bool CheckContent(const std::filesystem::path& folder) {
    const engine::Engine runtime(folder);
    App::RegisterTypes();
    const auto [errors, unplaced] = engine::Content::Check(ShippedContent());
    for (const std::string& error : errors) std::cerr << error << '\n';
    Reply(engine::Json::Object{
        {"ok", errors.empty()}, {"errors", engine::ToJson(errors)}, {"unplaced", engine::ToJson(unplaced)}});
    // Unplaced content is reported but does not fail the check.
    return errors.empty();
}

bool Play(const Driver::Settings& settings) {
    Driver driver(settings);
    bool allOk = true;
    // HasQuit comes first, so no further line is read after a command has quit the game.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const engine::Json reply = driver.Execute(line);
        // One failed command spoils the exit code, but the lines after it still run.
        allOk &= reply["ok"].AsBool();
        Reply(reply);
    }
    driver.Quit();
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays the game without a window: one command a line in, one line of JSON out.", "garage-drive");
    Driver::Settings settings;
    AddCommonOptions(parser, settings.app);
    parser.add_option("--seed", settings.app.seed, "Of the random source");
    parser.add_option("--now", settings.now, "The wall clock at the start, in Unix seconds");
    parser.add_flag("--offline", settings.offline, "Report no network, and fail every request");
    bool checkContent = false;
    parser.add_flag("--check-content", checkContent, "Load every content file, and report what is wrong");
    CLI11_PARSE(parser, argc, argv);

    try {
        // Comes before the demand for a data folder, which a content check can do without.
        if (checkContent) return CheckContent(settings.app.contentFolder) ? EXIT_SUCCESS : EXIT_FAILURE;
        // A script must never play on someone's real saves by accident.
        if (parser.count("--data-dir") == 0) throw DriveError("--data-dir is required");
        return Play(settings) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "garage-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
