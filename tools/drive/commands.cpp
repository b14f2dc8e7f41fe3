/*
 * Turns a line of text into a call on the driver, and the outcome into a JSON reply.
 * `Driver::Execute` hands the line to `Run`, which splits it into words, looks the first one up in
 * a table and checks the number of the others before calling the command. Helpers report bad input
 * by throwing, and `Execute` alone turns that into a reply. The usage text of a command is more
 * than help: its name and the number of words it takes are read from it.
 */
#include <charconv>
#include <set>
#include <sstream>

#include "drive/driver.h"
#include "drive/play/autoplayer.h"
#include "drive/play/monkey.h"
#include "drive/play/walker.h"
#include "engine/audio/audio.h"
#include "engine/audio/loudness.h"
#include "engine/audio/wave_file.h"
#include "engine/data/codec.h"
#include "engine/widgets/inspection.h"

using engine::Json;

namespace {

using Arguments = std::span<const std::string>;

double Number(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    // The whole word has to be used up: "12s" stops at the "s" and is refused. The parser accepts
    // "inf" and "nan", so these need the second test.
    if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number))
        throw DriveError(word + " is not a number");
    return number;
}

double Duration(const std::string& word) {
    constexpr double Longest = 1e10;
    const double seconds = Number(word);
    // Zero and the longest duration are both accepted.
    if (seconds < 0 || seconds > Longest) throw DriveError(word + " is not a duration");
    return seconds;
}

engine::TouchPhase Phase(const std::string& word) {
    if (word == "down") return engine::TouchPhase::Began;
    if (word == "move") return engine::TouchPhase::Moved;
    if (word == "up") return engine::TouchPhase::Ended;
    throw DriveError("a touch goes down, move or up");
}

services::AdvertScript Script(const std::string& word) {
    if (word == "fill") return services::AdvertScript::Fill;
    if (word == "none") return services::AdvertScript::None;
    if (word == "fail") return services::AdvertScript::Fail;
    if (word == "skip") return services::AdvertScript::Skip;
    throw DriveError("adverts are fill, none, fail or skip");
}

Json Find(const std::string& type) {
    // Tells a misspelt type from one that has no objects at the moment, for which the reply is an
    // empty list.
    if (std::ranges::none_of(engine::TypeRegistry::Shared().All(),
                             [&](const auto* known) { return known->IsA(type); })) {
        throw DriveError("there is no type " + type);
    }
    Json::Array objects;
    // Inactive objects are listed too, which is why each entry says whether it is active. An
    // object with two matching components appears twice.
    for (const auto& component : engine::FindAll<engine::Component>(engine::Inactive::Include)) {
        if (!component->GetType().IsA(type)) continue;
        const engine::SceneObject& object = component->Object();
        objects.emplace_back(Json::Object{
            {"path", object.Path()}, {"active", object.IsActive()}, {"position", engine::ToJson(object.Position())}});
    }
    return Json::Object{{"objects", std::move(objects)}};
}

// A base type's name matches as well, and the first matching component wins.
Json Get(const engine::SceneObject& object, const std::string& type) {
    for (const auto& component : object.Components()) {
        // The cast to void gives the address of the complete object, which can differ from that of
        // its `Component` part.
        if (component->GetType().IsA(type))
            return Json::Object{{"fields", component->GetType().Show(dynamic_cast<const void*>(component.get()))}};
    }
    throw DriveError(object.Path() + " has no " + type);
}

Json Texts() {
    Json::Array texts;
    for (const auto& text : engine::widgets::ShownTexts())
        texts.emplace_back(Json::Object{{"path", text->Object().Path()}, {"text", text->Content()}});
    return Json::Object{{"texts", std::move(texts)}};
}

/// A figure the way a reply gives it: to the hundredth of a pixel, or the thousandth of opacity.
double Rounded(double value, double step) {
    // With a step of 0.01, 12.3456 becomes 1234.56 steps, then 1235, and so 12.35.
    return std::round(value / step) * step;
}

Json Labels() {
    constexpr double Pixel = 0.01, Opacity = 0.001;
    Json::Array labels;
    for (const engine::widgets::Drawn& drawn : engine::widgets::DrawnThisFrame()) {
        // The reply gives a corner and a size, not two corners: (10, 20) to (110, 50) becomes [10,
        // 20, 100, 30].
        const engine::Vec2 size = drawn.rect.max - drawn.rect.min;
        labels.emplace_back(
            Json::Object{{"path", drawn.widget->Object().Path()},
                         {"text", drawn.text},
                         {"kind", drawn.hud ? "hud" : "world"},
                         {"rect", Json::Array{Rounded(drawn.rect.min.x, Pixel), Rounded(drawn.rect.min.y, Pixel),
                                              Rounded(size.x, Pixel), Rounded(size.y, Pixel)}},
                         {"opacity", Rounded(drawn.opacity, Opacity)}});
    }
    return Json::Object{{"labels", std::move(labels)}};
}

Json Shot(Driver& driver, const std::string& file) {
    const auto [drawCalls, triangles] = driver.Shot(file);
    return Json::Object{{"drawCalls", drawCalls}, {"triangles", triangles}};
}

/// The words after a command's arguments, each of which may come once, in any order.
struct Options {
    Options(Arguments words, std::initializer_list<std::string_view> known) {
        for (const std::string& word : words) {
            if (std::ranges::find(known, word) == known.end()) throw DriveError("there is no option " + word);
            // Inserting fails when the word is already in the set, which is how a repeat shows.
            if (!given.insert(word).second) throw DriveError(word + " is given twice");
        }
    }

    bool Has(std::string_view word) const { return given.contains(word); }
    Aim GetAim() const { return Has("loose") ? Aim::Loose : Aim::Exact; }

    // The transparent comparison lets `Has` look up a view without building a string.
    std::set<std::string, std::less<>> given;
};

Json Walk(Driver& driver, Arguments words) {
    constexpr double Patience = 60;
    // `Run` has checked the count by now, so the first word exists. Unknown options are refused
    // before the player takes a step.
    const Options options(words.subspan(1), {"loose"});
    const double start = driver.Elapsed();
    if (!Walker(driver, options.GetAim()).WalkTo(driver.Object(words[0]).Position(), Patience))
        throw DriveError("the player did not reach " + words[0]);
    return Json::Object{{"seconds", driver.Elapsed() - start}};
}

Json Autoplay(Driver& driver, Arguments words) {
    const Options options(words.subspan(1), {"on", "loose"});
    const double seconds = Duration(words[0]);
    // Time is taken before `Ready`, so that the wait can be subtracted: if 600 seconds are asked
    // for and opening takes 20, 580 are left to play. A wait longer than the request leaves 0, not
    // a negative time.
    const double start = driver.Elapsed();
    driver.Ready();
    // A garage still opening takes from the time asked for.
    const double left = std::max(0.0, seconds - (driver.Elapsed() - start));
    const auto [finished, played, longestWait] = Autoplayer(driver, options.GetAim()).Play(left, options.Has("on"));
    return Json::Object{{"finished", finished}, {"seconds", played}, {"longestWait", longestWait}};
}

/// To a hundredth; null for a figure that silence does not have.
Json Figure(std::optional<double> value) {
    return value ? Json(std::round(*value * 100) / 100) : Json(nullptr);
}

Json Record(Driver& driver, Arguments words) {
    const double seconds = Duration(words[0]);
    // The usage admits at most three words, so a third can only be the optional one.
    const bool playing = words.size() > 2;
    if (playing && words[2] != "play") throw DriveError("the third word can only be \"play\"");
    // Done before recording starts, so that the opening of the garage is not in the file.
    if (playing) driver.Ready();

    engine::Audio::StartRecording();
    try {
        if (playing) {
            // The `true` is the argument that `autoplay` sets for its option "on".
            Autoplayer(driver, Aim::Exact).Play(seconds, true);
        } else {
            driver.Wait(seconds);
        }
    } catch (...) {
        // Without this, a failure while playing or waiting would leave the recording running into
        // later commands. The error itself still goes on to `Execute`.
        engine::Audio::StopRecording();
        throw;
    }
    const std::vector<float> samples = engine::Audio::StopRecording();
    engine::WriteWave(samples, words[1]);
    return Json::Object{{"lufs", Figure(engine::IntegratedLoudness(samples))},
                        {"truePeak", Figure(engine::TruePeak(samples))}};
}

struct Command {
    /// `run` gives the members that the reply adds, if it adds any.
    template <class Run>
    Command(std::string_view usage, Run run)
        : usage(usage), run([run](Driver& driver, Arguments words) -> Json {
              // A function that returns nothing gets an empty reply, so the table can hold plain
              // driver calls beside functions that build their own.
              if constexpr (std::is_void_v<decltype(run(driver, words))>) {
                  run(driver, words);
                  return Json::Object{};
              } else {
                  return run(driver, words);
              }
          }) {}

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    // Counts spaces and brackets in the usage: "autoplay S [on] [loose]" has three spaces and two
    // brackets, so it takes one to three words. A usage must therefore have one space before each
    // argument and none inside it.
    bool Takes(std::ptrdiff_t count) const {
        const auto most = std::ranges::count(usage, ' ');
        return count <= most && count >= most - std::ranges::count(usage, '[');
    }

    // Only a view, so the text must outlive the command, as the literals in the table do.
    std::string_view usage;  ///< The name and a word for each argument, the optional ones in brackets.
    std::function<Json(Driver&, Arguments)> run;
};

const std::vector<Command>& Commands() {
    // Built on the first call and shared from then on.
    static const std::vector<Command> commands{
        {"ready", [](Driver& driver, Arguments) { return Json::Object{{"seconds", driver.Ready()}}; }},
        {"wait S", [](Driver& driver, Arguments words) { driver.Wait(Duration(words[0])); }},
        {"touch down|move|up X Y",
         [](Driver& driver, Arguments words) { driver.Touch(Phase(words[0]), {Number(words[1]), Number(words[2])}); }},
        {"tap PATH", [](Driver& driver, Arguments words) { driver.Tap(words[0]); }},
        {"texts", [](Driver&, Arguments) { return Texts(); }},
        {"labels", [](Driver&, Arguments) { return Labels(); }},
        {"walk PATH [loose]", Walk},
        {"key NAME", [](Driver& driver, Arguments words) { driver.Key(words[0]); }},
        {"pause", [](Driver& driver, Arguments) { driver.Pause(); }},
        {"resume", [](Driver& driver, Arguments) { driver.Resume(); }},
        {"skip S", [](Driver& driver, Arguments words) { driver.Skip(Duration(words[0])); }},
        {"adverts fill|none|fail|skip",
         [](Driver& driver, Arguments words) { driver.ScriptAdverts(Script(words[0])); }},
        {"find TYPE", [](Driver&, Arguments words) { return Find(words[0]); }},
        {"get PATH TYPE", [](Driver& driver, Arguments words) { return Get(driver.Object(words[0]), words[1]); }},
        {"shot FILE", [](Driver& driver, Arguments words) { return Shot(driver, words[0]); }},
        {"autoplay S [on] [loose]", Autoplay},
        {"record S FILE [play]", Record},
        {"monkey S",
         [](Driver& driver, Arguments words) { Monkey(driver, engine::Random::Shared()()).Play(Duration(words[0])); }},
        {"stats", [](Driver& driver, Arguments) { return driver.Stats(); }},
        {"quit", [](Driver& driver, Arguments) { driver.Quit(); }},
    };
    return commands;
}

Json Run(Driver& driver, std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::string name;
    stream >> name;
    // Splitting at white space without any quoting means that no path or file name in a command
    // can contain a space.
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});

    const auto command = std::ranges::find(Commands(), name, &Command::Name);
    if (command == Commands().end()) throw DriveError("there is no command " + name);
    // The commands index their words without looking at the count, and rely on this check to do
    // so.
    if (!command->Takes(std::ssize(words))) throw DriveError("usage: " + std::string(command->usage));
    return command->run(driver, words);
}

}  // namespace

Json Driver::Execute(std::string_view line) {
    try {
        Json reply = Run(*this, line);
        // Puts "ok" ahead of the command's own members, which requires every command to reply with
        // an object.
        reply.Members().insert(reply.Members().begin(), {"ok", true});
        return reply;
    } catch (const std::exception& error) {
        // A failed command costs only its own reply; the caller gets the message and can send the
        // next line.
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}
