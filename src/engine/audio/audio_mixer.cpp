/*
 * Works out how loud and how muffled a group sounds through its chain of parents, and lets the
 * game change those settings by name. Reads and writes by name both go through one lookup, which
 * yields a pointer to the group's own field, so a change shows the next time a level is asked for.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/decibels.h"
#include "engine/data/type.h"
#include "engine/platform/log.h"

namespace engine {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("parent", &AudioMixerGroup::parent)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("volumeParameter", &AudioMixerGroup::volumeParameter)
        .Field("lowPass", &AudioMixerGroup::lowPass)
        .Field("lowPassParameter", &AudioMixerGroup::lowPassParameter);
}

// Multiplying gains adds decibels: -6 inside a parent at -6 gives about 0.25, as -12 would. One
// silent ancestor makes the result 0.
float AudioMixerGroup::Gain() const {
    return DecibelsToGain(volume) * (parent ? parent->Gain() : 1);
}

// The lowest cutoff in the chain wins: 5000 inside 800 gives 800.
float AudioMixerGroup::LowPass() const {
    return parent ? std::min(lowPass, parent->LowPass()) : lowPass;
}

float* AudioMixerGroup::Parameter(std::string_view name) const {
    if (name == volumeParameter) return &volume;
    return name == lowPassParameter ? &lowPass : nullptr;
}

void MasterBus::Describe(Type<MasterBus>& type) {
    type.Field("volume", &MasterBus::volume).Field("ceiling", &MasterBus::ceiling);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups).Field("master", &AudioMixer::master);
}

float AudioMixer::GetFloat(std::string_view name) const {
    const float* parameter = Parameter(name);
    return parameter ? *parameter : 0;
}

void AudioMixer::SetFloat(std::string_view name, float value) const {
    if (float* parameter = Parameter(name)) *parameter = value;
}

// The first listed group that exposes the name wins. Parents are searched only if listed
// themselves.
float* AudioMixer::Parameter(std::string_view name) const {
    for (const Asset<AudioMixerGroup>& group : groups) {
        if (float* parameter = group->Parameter(name)) return parameter;
    }
    Log::Error("The audio mixer has no parameter \"{}\"", name);
    return nullptr;
}

}  // namespace engine
