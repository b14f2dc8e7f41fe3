/*
 * Answers the old service's calls without showing adverts. Show requests raise their events and
 * run a callback inside the call, and the tracking calls at most write a log line.
 * `GetRuntimeData` is the exception: it sends a real request and answers later. The listeners, the
 * logging switches and the cooldown time share one `State` for each run.
 */
#include "sdk/remotes.h"

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "sdk/publisher_service.h"

namespace {

template <class... Args>
void Track(fmt::format_string<Args...> format, Args&&... args) {
    // Both switches must be on. `DEBUG_EVENTS` starts as false, so by default this returns before
    // any text is formatted.
    if (!Remotes::state->SendEvents || !Remotes::state->DEBUG_EVENTS) return;
    engine::Log::Info("[Analytics] {}", fmt::format(format, std::forward<Args>(args)...));
}

// A failed request and a body that cannot be read both give no value, so the caller has a single
// failure case to handle.
std::optional<Remotes::RuntimeData> ReadRuntimeData(const engine::HttpResponse& response) {
    if (!response.Succeeded()) return std::nullopt;
    try {
        Remotes::RuntimeData data;
        engine::FromJson(engine::Json::Parse(response.body), data);
        return data;
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

}  // namespace

void Remotes::RuntimeData::Describe(engine::Type<RuntimeData>& type) {
    type.Field("timestamp", &RuntimeData::timestamp).Field("country", &RuntimeData::country);
}

void Remotes::InitializeEvents() {
    state->OnRewardedCalled.RemoveAll();
    state->OnRewardedClosed.RemoveAll();
    state->OnInterstitialCalled.RemoveAll();
    state->OnInterstitialClosed.RemoveAll();
}

void Remotes::GetRuntimeData(const engine::Callback<const RuntimeData&>& onSuccess,
                             const engine::Callback<>& onFailure) {
    // Captures copies of both callbacks, because the response comes after this method has returned
    // and its reference parameters may be gone. One response runs exactly one of the two.
    const auto onDone = [onSuccess, onFailure](const engine::HttpResponse& response) {
        if (const auto data = ReadRuntimeData(response)) {
            onSuccess(*data);
        } else {
            onFailure();
        }
    };
    engine::Http::Get().Send({.url = QuorlentSpace::PublisherService::Get().Url("/runtime")},
                             {engine::Owner::Run(), onDone});
}

void Remotes::SetInterstitialCooldown(float cooldown) {
    // Stores a moment, not a duration: a cooldown of 30 set at real time 100 gives 130. A later
    // call replaces the value, even with an earlier moment.
    state->InterstitialAvailableTime = engine::Time::RealNow() + cooldown;
}

bool Remotes::ShowInterstitial(const std::string&, const engine::Callback<>& onClose) {
    state->OnInterstitialCalled.Raise();
    onClose();
    return false;
}

// Listeners hear both the call and the close before `onSuccess` runs, so whatever they do on
// closing is done before the reward is given. The failure callback is left unnamed, as this path
// cannot fail.
void Remotes::ShowRewarded(const std::string&, const engine::Callback<>& onSuccess, const engine::Callback<>&) {
    state->OnRewardedCalled.Raise();
    state->OnRewardedClosed.Raise();
    onSuccess();
}

void Remotes::TrackRateUs() {
    Track("Rate Us shown");
}
// With both switches on, level 7 is logged as "[Analytics] Level Started (7)". The calls below
// differ only in their text and values.
void Remotes::TrackLevelStarted(int level) {
    Track("Level Started ({})", level);
}
void Remotes::TrackLevelFailed(int level, int score) {
    Track("Level Failed ({}, {})", level, score);
}
void Remotes::TrackLevelCompleted(int level, int score) {
    Track("Level Completed ({}, {})", level, score);
}
void Remotes::TrackStageStarted(int stage) {
    Track("Stage Started ({})", stage);
}
void Remotes::TrackStageFailed(int stage, int score) {
    Track("Stage Failed ({}, {})", stage, score);
}
void Remotes::TrackStageCompleted(int stage, int score) {
    Track("Stage Completed ({}, {})", stage, score);
}
void Remotes::TrackChunkStarted(const std::string& chunkName, int chunkIndex) {
    Track("Chunk Started ({}, {})", chunkName, chunkIndex);
}
void Remotes::TrackChunkFailed(const std::string& chunkName, int chunkIndex) {
    Track("Chunk Failed ({}, {})", chunkName, chunkIndex);
}
void Remotes::TrackChunkCompleted(const std::string& chunkName, int chunkIndex) {
    Track("Chunk Completed ({}, {})", chunkName, chunkIndex);
}
