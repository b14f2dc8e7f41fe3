/*
 * Runs the real program as a child process against a private Xvfb server and checks what reaches
 * the screen, the log and the save file. A test first prepares the content where it needs any,
 * then calls StartServer, which fills in display, and only then starts Garage with that setting.
 * Input goes in through xdotool, and Shows reads pixels back from the file in which the server
 * keeps its screen. Everything is written below one temporary folder, so the tests leave the
 * user's own data and display alone.
 */
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include "engine/data/codec.h"
#include "engine/platform/install.h"
#include "state/save/save_data.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

/// The real `garage` on an X server of its own, whose screen is a file.
class RealWindow : public testing::Test {
protected:
    /// `settings` are for `env`.
    Process Garage(std::vector<std::string> settings) {
        const auto program = engine::ProgramFolder() / "garage";
        // The -u words remove the display settings inherited from the desktop, so the game sees a
        // display only if the caller's settings name one.
        std::vector<std::string> words{"env",
                                       "-u",
                                       "DISPLAY",
                                       "-u",
                                       "WAYLAND_DISPLAY",
                                       "-u",
                                       "SDL_VIDEODRIVER",
                                       "XDG_RUNTIME_DIR=" + folder.Path().string(),
                                       "ALSOFT_DRIVERS=null"};
        // The settings must stand between env's options and the program: env takes assignments up
        // to the first other word, which it runs as the command, and passes the rest on as
        // arguments.
        words.insert(words.end(), settings.begin(), settings.end());
        words.insert(words.end(),
                     {program, "--data-dir", folder / "data", "--content", folder / "content", "--size", "300x400"});
        return {words, folder / "garage.log"};
    }

    enum class Glx { On, Off };

    void StartServer(Glx glx) {
        // With -displayfd 1 the server picks a free display number and prints it to its output
        // once it is ready. With -fbdir it keeps the screen in a file that Shows can read.
        server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "500x600x24", "-nolisten", "tcp",
                                     "-fbdir", folder.Path(), glx == Glx::On ? "+extension" : "-extension", "GLX"},
            folder / "server.log");
        ASSERT_TRUE(Eventually([&] {
            std::istringstream lines(server->Output());
            // A last line without its newline sets eof and is passed over. Otherwise a number
            // caught half written, such as the 1 of 12, would be taken for the display.
            for (std::string line; std::getline(lines, line) && !lines.eof();) {
                // Other messages may share the log, so only a line made up wholly of digits
                // counts.
                if (!line.empty() && std::ranges::all_of(line, isdigit)) display = "DISPLAY=:" + line;
            }
            return !display.empty();
        })) << server->Output();
    }

    void CopyContent() {
        // The test gets its own copy, so a scene that it overwrites leaves the shipped content as
        // it was.
        const auto shipped = engine::ProgramFolder() / "content";
        std::filesystem::copy(std::filesystem::canonical(shipped), folder / "content",
                              std::filesystem::copy_options::recursive);
    }

    void WriteBootScene(std::string_view text) {
        CopyContent();
        std::ofstream(folder / "content/scenes/boot.jsonc") << text;
    }

    void Xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), {"env", display, "xdotool"});
        Process tool(words, folder / "xdotool.log");
        ASSERT_EQ(tool.Wait(), 0) << tool.Output();
    }

    /// Whether the pixel, counted from the top left of the screen, comes to be 0xRRGGBB.
    bool Shows(int x, int y, std::uint32_t color) {
        // The big-endian words of the dump's header, after which come a colour table and the rows.
        constexpr int HeaderSize = 0, BytesPerRow = 12, ColorCount = 19, BytesPerColor = 12;
        // The dump is read afresh on each try, since the game may not have drawn yet. The pixel
        // lies behind the header and the colour table: with rows of 2000 bytes, (115, 485) is 485
        // * 2000 + 115 * 4 = 970460 bytes into the rows.
        return Eventually([&] {
            const std::string dump = Contents(folder / "Xvfb_screen0");
            const auto wordAt = [&](std::size_t offset) {
                std::uint32_t word = 0;
                std::memcpy(&word, &dump.at(offset), sizeof word);
                return word;
            };
            const auto field = [&](int index) { return ntohl(wordAt(index * 4)); };
            // Header words go through ntohl, but the pixel is compared in the machine's own byte
            // order. The mask drops its top byte, which holds no colour.
            return (wordAt(field(HeaderSize) + field(ColorCount) * BytesPerColor + y * field(BytesPerRow) + x * 4) &
                    0xFFFFFF) == color;
        });
    }

    // Declared before the server so that it is destroyed after it: the server's log and screen
    // file lie in here.
    TempFolder folder;
    std::optional<Process> server;
    // The whole assignment, such as DISPLAY=:7, ready to be passed to env. It is empty until the
    // server has printed its number.
    std::string display;
};

TEST_F(RealWindow, AClickReachesTheButtonUnderItAndASignalClosesTheGameCleanly) {
    WriteBootScene(R"({ "objects": [
        { "name": "Camera", "components": { "Camera": { "background": "#0000FF" } } },
        { "name": "Lamp", "active": false, "position": [0, 0, 50], "components": { "MeshRenderer": {
            "model": { "shapes": [{ "box": 20, "glow": true, "color": "#00FF00" }] } } } },
        { "name": "Canvas", "components": { "Canvas": {} }, "children": [
            { "name": "Switch", "components": {
                "RectTransform": { "anchor": "BottomLeft", "size": [400, 400] }, "Image": { "color": "#FF0000" },
                "Button": { "onClick": [{ "target": "/Lamp", "call": "SetActive", "with": true }] } } } ] } ] })");
    ASSERT_NO_FATAL_FAILURE(StartServer(Glx::On));
    Process game = Garage({display});

    // The window is centred: it spans 100 to 400 across and 100 to 500 down.
    ASSERT_TRUE(Shows(115, 485, 0xFF0000)) << game.Output();
    // The middle of the window, where the lamp will appear. Seeing the background first proves
    // that the later green comes from the click.
    ASSERT_TRUE(Shows(250, 300, 0x0000FF));
    // This is 15 pixels in from the left and bottom edges of the window, and so on the switch.
    Xdotool({"mousemove", "115", "485", "click", "1"});
    EXPECT_TRUE(Shows(250, 300, 0x00FF00)) << game.Output();

    Xdotool({"search", "--name", "Garage", "windowsize", "400", "500"});
    // The window used to end at 400 across, so 490 lies in the part that the resize added.
    EXPECT_TRUE(Shows(490, 110, 0x0000FF)) << "the picture fills a resized window";
    EXPECT_EQ(game.Stop(), 0) << game.Output();
}

TEST_F(RealWindow, WithoutADisplayOrGlTheGameSaysSoInOneLine) {
    Process blind = Garage({});
    EXPECT_EQ(blind.Wait(), 1);
    EXPECT_THAT(blind.Output(), testing::MatchesRegex("garage: [^\n]*no display[^\n]*\n"));

    ASSERT_NO_FATAL_FAILURE(StartServer(Glx::Off));
    // The server offers no GLX, and the vendor setting names a file that does not exist, so EGL
    // finds no driver either.
    Process bare = Garage({display, "__EGL_VENDOR_LIBRARY_FILENAMES=/none"});
    EXPECT_EQ(bare.Wait(), 1);
    EXPECT_THAT(bare.Output(), testing::MatchesRegex("garage: [^\n]*OpenGL ES 3[^\n]*\n"));
}

// Sends the signal at moments spread over the start: 1 and 3 s fall in the wait for the
// configuration, 5.5 to 7.5 s in the wait for the time, and 9.5 s in the loading after both.
TEST_F(RealWindow, ASignalEndsTheGameWithinASecondWhileTheServiceSaysNothing) {
    LoopbackServer service;
    service.SetReply({.silent = true});
    CopyContent();
    ASSERT_NO_FATAL_FAILURE(StartServer(Glx::On));
    // A player who has been here before, for whom the boot also asks the service for the time.
    const std::string profile = R"({"player":{"inventoryResources":[{"t":3,"a":120}]}})";

    // The configuration is awaited for some 5 s, then the time for 3 s, and then the garage loads.
    for (const double moment : {1.0, 3.0, 5.5, 6.5, 7.5, 9.5}) {
        SCOPED_TRACE(moment);
        // Each round starts from the same profile, so a save written in one cannot hide a loss in
        // the next.
        std::filesystem::remove_all(folder / "data");
        std::filesystem::create_directories(folder / "data");
        std::ofstream(folder / "data/gamedata.json") << profile;
        Process game = Garage({display, "GARAGE_SERVICE_URL=" + service.Url()});
        std::this_thread::sleep_for(std::chrono::duration<double>(moment));

        const auto signalled = std::chrono::steady_clock::now();
        EXPECT_EQ(game.Stop(), 0) << game.Output();
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, 1s);

        Core::Storage::Data::SaveData saved;
        // A save cut off by the signal would not parse, so this also checks that the file is
        // whole.
        ASSERT_NO_THROW(engine::FromJson(engine::Json::Parse(Contents(folder / "data/gamedata.json")), saved));
        ASSERT_FALSE(saved.player.inventoryResources.empty());
        EXPECT_GE(saved.player.inventoryResources.front().amount, 120);
    }
}

}  // namespace
