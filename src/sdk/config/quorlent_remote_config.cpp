/*
 * Keeps the configuration document in force and replaces it as better ones arrive. The routine
 * first applies the cached text, or the shipped one if that fails, then asks the service and
 * applies and caches its reply. Local and downloaded texts alike pass through `Parse` and
 * `PutInForce`, which corrects values, sets up localization and reads the consent flag. All
 * results live in one per-run state, which the accessors at the end read.
 */
#include "sdk/config/quorlent_remote_config.h"

#include <cctype>
#include <list>

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "sdk/config/remote_limits.h"
#include "sdk/localization/quorlent_localization.h"
#include "sdk/publisher_service.h"
#include "sdk/quorlent_config.h"
#include "sdk/quorlent_manager.h"

namespace QuorlentSpace::QuorlentRemoteConfig {
namespace {

constexpr float timeout = 5;
constexpr int firstRequestId = 100'000'000;
constexpr int endOfRequestIds = 900'000'000;

// The documents are in a `std::list` because adding to it leaves references to its elements valid;
// a vector could move them and break those that `Document` has handed out.
struct State {
    /// The last is in force. The others, two at most in a normal run, stay for whoever still reads them.
    std::list<QuorlentRemoteJSONConfig> documents{QuorlentRemoteJSONConfig{}};
    std::string version;
    bool gdpr = false;
    bool initialized = false;
};

engine::PerRun<State> state;

std::filesystem::path CachePath() {
    return engine::Files::Get().DataFolder() / FileName();
}

// Fills a fresh document, so nothing carries over from the one in force.
QuorlentRemoteJSONConfig Parse(std::string_view text) {
    try {
        QuorlentRemoteJSONConfig document;
        engine::FromJson(engine::Json::Parse(text), document);
        return document;
    } catch (const engine::DataError&) {
        // The parser's message quotes the text, which can hold secrets.
        throw engine::DataError("the text is not a configuration document");
    }
}

/// An absent flag is false.
bool ParseFlag(std::string text) {
    constexpr const char* blanks = " \t\r\n";
    if (text.empty()) return false;
    // For text of blanks only, `npos + 1` wraps to 0 and everything is erased. The result then
    // throws below, unlike empty text, which counts as false; " True\n" becomes "true".
    text.erase(text.find_last_not_of(blanks) + 1);
    text.erase(0, text.find_first_not_of(blanks));
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text != "true" && text != "false") throw engine::DataError("gdpr is neither true nor false");
    return text == "true";
}

enum class Origin { Local, Download };

// The flag is parsed last because it can throw. With a `gdpr` of "yes" the document is already in
// force and the earlier flag stays.
void PutInForce(QuorlentRemoteJSONConfig parsed, Origin origin) {
    ReplaceAbsurdValues(parsed.game_config);
    const QuorlentRemoteJSONConfig& document = state->documents.emplace_back(std::move(parsed));
    QuorlentLocalization::Setup(document.localization);
    if (origin == Origin::Download) state->version = document.version;
    state->gdpr = ParseFlag(document.gdpr);
}

// A missing cache and an unreadable one both come back as empty text, which `ApplyLocal` takes as
// nothing to apply.
std::string ReadCache() {
    const engine::Files& files = engine::Files::Get();
    try {
        return files.Exists(CachePath()) ? files.Read(CachePath()) : "";
    } catch (const engine::FileError& error) {
        engine::Log::Warning("LoadLocalGameConfig exception: {}", error.what());
        return "";
    }
}

/// Returns whether the text's sections are now in force.
bool ApplyLocal(const std::string& text) {
    if (text.empty()) return false;
    // Addresses are compared because `Apply` can throw after the document has come into force.
    // Documents are added and not removed, so a new one has a new address.
    const QuorlentRemoteJSONConfig* before = &Document();
    try {
        Apply(text);
    } catch (const engine::DataError& error) {
        engine::Log::Warning("LoadLocalGameConfig Resources exception: {}", error.what());
    }
    return &Document() != before;
}

void LoadLocalGameConfig() {
    if (!ApplyLocal(ReadCache())) ApplyLocal(engine::Content::ReadText("sdk/" + FileName() + ".json").value_or(""));
}

// Stores the text as received, before `ReplaceAbsurdValues`, so the correction runs again on each
// load. A failed write is only logged, and the document stays in force for this run.
void EmbedConfig(std::string_view text) {
    try {
        engine::Files::Get().Write(CachePath(), text, {.ownerOnly = true});
    } catch (const engine::FileError& error) {
        engine::Log::Warning("Save exception: {}", error.what());
    }
}

engine::HttpRequest MakeRequest() {
    using engine::PercentEncode;
    const std::string path =
        fmt::format("{}{}/{}?request_id={}&device_idfa={}&device_id={}", PublisherService::configsPath,
                    PercentEncode(QuorlentConfig::GameId()), PercentEncode(QuorlentConfig::BuildVersion()),
                    engine::Random::Shared().Range(firstRequestId, endOfRequestIds),
                    PercentEncode(QuorlentManager::DeviceIDFA()), PercentEncode(QuorlentManager::Settings().deviceId));
    return PublisherService::Get().AuthorizedRequest(path, timeout);
}

void TakeReply(const engine::HttpResponse& response) {
    if (!response.Succeeded()) engine::Log::Warning("Error: {}", response.Error());
    // Any other status, even a successful one, leaves the local document in force.
    if (response.status != engine::HttpResponse::ok) return;
    try {
        PutInForce(Parse(response.body), Origin::Download);
        // Reached only if the line above did not throw, so a document with an unreadable `gdpr` is
        // used for this run but not cached.
        EmbedConfig(response.body);
    } catch (const engine::DataError& error) {
        engine::Log::Warning("The downloaded configuration cannot be read: {}", error.what());
    }
}

}  // namespace

engine::Routine RemoteConfigRoutine() {
    LoadLocalGameConfig();

    // Shared with the callback, so the slot for the answer exists as long as either side still
    // holds it.
    const auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::Http::Get().Send(MakeRequest(), {engine::Owner::Run(), [reply](const auto& answer) { *reply = answer; }});
    while (!*reply) co_await engine::NextFrame{};

    TakeReply(**reply);
    // Set after a failed request too, since start-up waits for the attempt and not for its
    // success.
    state->initialized = true;
}

bool Initialized() {
    return state->initialized;
}

const QuorlentRemoteJSONConfig& Document() {
    // The list starts with a default document, so there is always a last one.
    return state->documents.back();
}

void Apply(std::string_view text) {
    // `Origin::Local` leaves `Version` unchanged: it tells only what the service sent.
    PutInForce(Parse(text), Origin::Local);
}

const std::string& Version() {
    return state->version;
}

bool IsGdprEnabled() {
    return Document().internals.gdpr_enabled;
}

bool IsGdprForEurope() {
    return state->gdpr;
}

bool IsNotUserConsentSet() {
    return IsGdprEnabled() && IsGdprForEurope();
}

// The build version is part of the name, so a new build does not pick up the cache of the one
// before.
std::string FileName() {
    return fmt::format("GameConfig_{}_{}", QuorlentConfig::GameId(), QuorlentConfig::BuildVersion());
}

}  // namespace QuorlentSpace::QuorlentRemoteConfig
