#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

/// A development aid: writes the level of the master output to a label. Unless `isEnabled` is set it switches its
/// object off.
class AudioRuntimeDebug : public engine::Component {
public:
    static void Describe(engine::Type<AudioRuntimeDebug>& type);

    /// Starts the readout unless it runs.
    void TickedUpdate();
    void Suspend();
    /// The readout ends at its next refresh.
    void Stop() { isEnabled = false; }

    /// Minus infinity for silence.
    static float GetDBFS();
    static std::string ManagedValue(float decibels);

private:
    void OnStart() override;
    void OnFrame() override;
    engine::Routine Refresh();

    engine::Ref<engine::Text> dBFSDisplay;
    float refreshRate = 0.3f;  ///< Seconds of real time.
    bool isEnabled = false;

    engine::RoutineHandle refreshing;
};

/// Marks a source that is only there for trying out clips while authoring. In a running game it switches itself off.
class SoundPreview : public engine::Component {
public:
    static void Describe(engine::Type<SoundPreview>& type);

    void ClearSource();

private:
    void OnCreate() override;
    void Validate();

    engine::Ref<engine::AudioSource> source;
    bool validated = false;
};
