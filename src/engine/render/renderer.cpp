/*
 * Keeps the renderers that show in one unordered list, each storing its index so that leaving
 * needs no search.
 */
#include "engine/render/renderer.h"

namespace engine {
namespace {

PerRun<std::vector<Renderer*>> showing;

}  // namespace

std::span<Renderer* const> Renderer::All() {
    return *showing;
}

void Renderer::OnEnterWorld() {
    place = showing->size();
    showing->push_back(this);
}

void Renderer::OnLeaveWorld() {
    Renderer* last = showing->back();
    (*showing)[place] = last;
    // The last entry has filled the gap, so its index must follow. If it is this one, nothing
    // moves.
    last->place = place;
    showing->pop_back();
}

}  // namespace engine
