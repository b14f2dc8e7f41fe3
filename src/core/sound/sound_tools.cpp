/*
 * Shows the master output's level on a label, and resets a source used for trying out clips. While
 * the readout is enabled, each frame asks for its refresh routine, which starts only if none is
 * running; the routine measures, writes the text and waits. The preview does its work on creation
 * and then switches its object off.
 */
#include "core/sound/sound_tools.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "core/sound/sound_system_tools.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/decibels.h"
#include "engine/data/type.h"
#include "engine/widgets/text.h"

void AudioRuntimeDebug::Describe(engine::Type<AudioRuntimeDebug>& type) {
    type.Field("dBFSDisplay", &AudioRuntimeDebug::dBFSDisplay)
        .Field("refreshRate", &AudioRuntimeDebug::refreshRate)
        .Field("isEnabled", &AudioRuntimeDebug::isEnabled)
        .Action("TickedUpdate", &AudioRuntimeDebug::TickedUpdate)
        .Action("Suspend", &AudioRuntimeDebug::Suspend)
        .Action("Stop", &AudioRuntimeDebug::Stop);
}

void AudioRuntimeDebug::OnStart() {
    if (!isEnabled) Suspend();
}

void AudioRuntimeDebug::OnFrame() {
    if (isEnabled) TickedUpdate();
}

void AudioRuntimeDebug::TickedUpdate() {
    if (!refreshing) refreshing = Start(Refresh());
}

void AudioRuntimeDebug::Suspend() {
    Object().SetActive(false);
}

engine::Routine AudioRuntimeDebug::Refresh() {
    // The flag is read again only after the wait, and the label keeps its last text once the loop
    // has ended.
    while (isEnabled) {
        dBFSDisplay->SetText("Master: " + ManagedValue(GetDBFS()) + " dBFS");
        co_await engine::RealSeconds(refreshRate);
    }
}

float AudioRuntimeDebug::GetDBFS() {
    constexpr int window = 256;  // Samples.
    // Full scale is an amplitude of 1: an rms of 0.5 gives about -6.02, and one of 0 gives minus
    // infinity.
    return 20 * std::log10(SoundSystemTools::RootMeanSquare(engine::Audio::OutputSamples(window)));
}

std::string AudioRuntimeDebug::ManagedValue(float decibels) {
    return decibels > engine::silentDecibels ? fmt::format("{:.2f}", SoundSystemTools::RoundToHundredths(decibels))
                                             : "-∞";
}

void SoundPreview::Describe(engine::Type<SoundPreview>& type) {
    type.Field("source", &SoundPreview::source)
        .Field("validated", &SoundPreview::validated)
        .Action("ClearSource", &SoundPreview::ClearSource);
}

void SoundPreview::OnCreate() {
    // Has to come first, because clearing uses the source that this finds.
    Validate();
    ClearSource();
    Object().SetActive(false);
}

void SoundPreview::Validate() {
    // The flag is itself a content field, so an object loaded with it set keeps its stored source,
    // name and tag.
    if (std::exchange(validated, true)) return;
    source = GetComponent<engine::AudioSource>();
    Object().SetName("SoundPreview [Editor]");
    Object().SetTag("EditorOnly");
}

void SoundPreview::ClearSource() {
    source->SetClip(nullptr);
    source->SetOutput(nullptr);
    source->SetVolume(1);
    source->SetPitch(1);
}
