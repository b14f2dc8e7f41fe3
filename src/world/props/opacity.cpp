/*
 * Keeps one ask per component and fades the meshes to the lowest alpha among them. Request and
 * Release edit the list, then Settle compares the new target with fadingTo and starts a fade if
 * they differ. Disabling drops every ask and restores full alpha at once.
 */
#include "world/props/opacity.h"

#include <algorithm>

#include "core/helpers/curves.h"
#include "core/transitions/material_transitions.h"
#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"

void Opacity::Describe(engine::Type<Opacity>& type) {
    type.Field("meshes", &Opacity::meshes).State("Target", &Opacity::fadingTo);
}

void Opacity::Request(const engine::Component& asker, float alpha, float seconds) {
    const auto ask = std::ranges::find(asks, engine::Ref<const engine::Component>(&asker), &Ask::asker);
    if (ask == asks.end()) {
        asks.push_back({&asker, alpha});
    } else {
        ask->alpha = alpha;
    }
    // If the lowest alpha stays the same, `seconds` goes unused and a running fade keeps its own
    // pace.
    Settle(seconds);
}

void Opacity::Release(const engine::Component& asker, float seconds) {
    std::erase_if(asks, [&](const Ask& ask) { return ask.asker.Get() == &asker; });
    Settle(seconds);
}

float Opacity::Target() const {
    float lowest = 1;
    // An asker that is gone asks for nothing.
    for (const Ask& ask : asks) lowest = ask.asker ? std::min(lowest, ask.alpha) : lowest;
    // Asks of 0.4 and 0.1 give 0.1; once the second is released, 0.4; with none left, 1.
    return lowest;
}

void Opacity::Settle(float seconds) {
    // Gone askers are dropped here, not when they vanish, so their fade holds until the next
    // Request or Release.
    std::erase_if(asks, [](const Ask& ask) { return !ask.asker; });
    const float target = Target();
    if (target == fadingTo) return;
    fadingTo = target;
    std::vector<CustomAnimator::AnyTransition> fades;
    for (const engine::Ref<engine::MeshRenderer>& mesh : meshes) {
        const engine::Color from = mesh->GetColor();
        engine::Color to = from;
        to.a = target;
        fades.emplace_back(TransitionMaterialColor(mesh->OwnMaterial(), seconds, from, to, Curves::Linear()));
    }
    CustomAnimator::Play(*this, fading, {}, false, fades);
}

void Opacity::OnDisable() {
    // Its fades die with the object, and whatever shows it next finds it whole.
    CustomAnimator::Stop(fading);
    // Whoever still wants it clear has to ask again. A late Release finds nothing to erase and
    // starts no fade.
    asks.clear();
    fadingTo = 1;
    for (const engine::Ref<engine::MeshRenderer>& mesh : meshes) {
        engine::Color solid = mesh->GetColor();
        solid.a = 1;
        mesh->OwnMaterial()->color = solid;
    }
}
