#include "engine/scene/component.h"

#include <algorithm>
#include <bit>
#include <typeindex>
#include <unordered_map>

#include "engine/data/type.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"

namespace engine {

namespace {

/// A table then doubles, so that it grows only a few times in a run.
constexpr std::uint32_t FirstTableSize = 64;

}  // namespace

void detail::CastTable::Note(std::uint32_t kind, std::int32_t offset) {
    if (kind == 0) return;
    if (kind >= count) {
        const std::uint32_t grown = std::max(FirstTableSize, std::bit_ceil(kind + 1));
        auto* larger = new std::int32_t[grown];
        std::fill(std::copy_n(offsets, count, larger), larger + grown, Unasked);
        delete[] std::exchange(offsets, larger);
        count = grown;
    }
    offsets[kind] = offset;
}

std::uint32_t Component::KindOf(const std::type_info& type) {
    // Keyed by the class itself rather than by the address of a `type_info`, of which a class may have more than one.
    // Never destroyed, like the tables.
    static auto* kinds = new std::unordered_map<std::type_index, std::uint32_t>;
    // In front, by address, as a `type_info` lives as long as the program: asking by the class hashes its name.
    static auto* byAddress = new std::unordered_map<const std::type_info*, std::uint32_t>;
    if (const auto known = byAddress->find(&type); known != byAddress->end()) return known->second;
    const std::uint32_t kind = kinds->try_emplace(type, static_cast<std::uint32_t>(kinds->size() + 1)).first->second;
    byAddress->emplace(&type, kind);
    return kind;
}

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) != on && IsAlive()) Lifecycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
    return Routines::Start(*this, std::move(routine));
}
void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}
void Component::Invoke(float seconds, std::function<void()> call) {
    Routines::Invoke(*this, seconds, std::move(call));
}
void Component::CancelInvokes() {
    Routines::CancelInvokes(*this);
}

void Component::RestLateFrame() {
    if (awake && hooks.lateFrame) lateResting = true;
}
void Component::WakeLateFrame() {
    Lifecycle::WakeLateFrame(*this);
}

}  // namespace engine
