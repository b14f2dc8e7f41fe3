/*
 * Holds the loaded scenes and the persistent one, and loads, unloads and searches them. Load,
 * LoadAdditive and Unload only queue a request; CarryOutRequests runs the queue later, and the
 * SceneOperation handed out shares a flag with its request. Open builds a scene and then admits
 * its roots, while Close destroys the objects before the scene. Searches and comparisons across
 * scenes follow the order of loading, with the persistent scene last.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/data/content.h"
#include "engine/platform/log.h"
#include "engine/scene/lifecycle.h"

namespace engine {

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> snapshot;
    for (const auto& root : roots) snapshot.emplace_back(*root);
    return snapshot;
}

void Scene::Adopt(SceneObject& object) {
    if (!object.IsAlive()) return;
    // Leaving the parent while still in the old scene keeps the world pose. For an object that is
    // already a root this does nothing, and only the move follows.
    object.SetParent({});
    object.MoveTo(*this, nullptr);
}

namespace Scenes {
namespace {

struct Request {
    std::function<void()> carryOut;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

struct Stage {
    std::vector<std::unique_ptr<Scene>> loaded;
    // It is not among the loaded ones, so CloseAll passes it by.
    Scene persistent{"persistent"};
    Ref<Scene> active;
    Ref<Scene> loading;
    std::vector<Request> requests;
};

PerRun<Stage> stage;

SceneOperation Ask(std::function<void()> carryOut) {
    return SceneOperation(stage->requests.emplace_back(std::move(carryOut)).done);
}

// This is checked when the request is made, so that the caller gets the exception. An error while
// the scene is built is only logged by Open.
void RequireFile(const std::string& name) {
    if (!Content::Exists(name)) throw ContentError(fmt::format("there is no scene \"{}\"", name));
}

void Empty(Scene& scene) {
    // A destroy hook may make or detach objects.
    for (auto roots = scene.Roots(); !roots.empty(); roots = scene.Roots()) Lifecycle::DestroyNow(roots);
    // Destroyed objects stay in memory until the end of a frame. Ending it here lets go of them
    // before Close deletes the scene that they point to.
    Lifecycle::EndFrame();
}

void Close(Scene& scene) {
    Empty(scene);
    std::erase_if(stage->loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void CloseAll() {
    while (!stage->loaded.empty()) Close(*stage->loaded.back());
}

void Open(const std::string& name) {
    Scene& scene = *stage->loaded.emplace_back(std::make_unique<Scene>(name));
    try {
        Content::BuildScene(scene);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // A scene that fails halfway is removed with whatever it has so far, before any of it is
        // admitted.
        return Close(scene);
    }
    // Root objects that hooks create during Admit ask Receiving for their scene, and it gives this
    // one as long as loading is set.
    stage->loading = scene;
    Lifecycle::Admit(scene.Roots());
    stage->loading = {};
}

int CountWithDescendants(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountWithDescendants(object.Child(i));
    return count;
}

}  // namespace

SceneOperation Load(std::string name) {
    RequireFile(name);
    return Ask([name = std::move(name)] {
        // The old scenes are gone before the new one is built. If that fails, no scene is left
        // loaded, and Active makes an empty "untitled" one when it is next asked.
        CloseAll();
        Open(name);
    });
}

SceneOperation LoadAdditive(std::string name) {
    RequireFile(name);
    return Ask([name = std::move(name)] { Open(name); });
}

SceneOperation Unload(std::string name) {
    // The name is looked up only when the request is carried out. If no such scene is loaded then,
    // nothing happens and the request still counts as done.
    return Ask([name = std::move(name)] {
        if (const auto scene = Find(name)) Close(*scene);
    });
}

Ref<Scene> Find(std::string_view name) {
    const auto found = std::ranges::find(stage->loaded, name, &Scene::Name);
    return found == stage->loaded.end() ? nullptr : found->get();
}

Scene& Active() {
    if (stage->active) return *stage->active;
    if (stage->loaded.empty()) stage->loaded.push_back(std::make_unique<Scene>("untitled"));
    return *stage->loaded.front();
}

void SetActive(Scene& scene) {
    stage->active = scene;
}
Scene& Receiving() {
    return stage->loading ? *stage->loading : Active();
}
void MakePersistent(SceneObject& object) {
    stage->persistent.Adopt(object);
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& scene : stage->loaded) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    std::ranges::copy(stage->persistent.Roots(), std::back_inserter(roots));
    return roots;
}

Ref<SceneObject> FindObject(std::string_view path) {
    auto candidates = Roots();
    while (true) {
        const auto next = std::ranges::find_if(candidates, [path](const Ref<SceneObject>& candidate) {
            // The added slash keeps a step from matching the mere start of a longer name:
            // "Level/Bay#2/Lift" leads through "Level" and "Level/Bay#2", but not through
            // "Level/Bay".
            const std::string start = candidate->Path();
            return path == start || path.starts_with(start + "/");
        });
        if (next == candidates.end()) return {};
        if ((*next)->Path() == path) return *next;
        candidates = (*next)->Children();
    }
}

int ObjectCount() {
    int count = 0;
    for (const auto& root : Roots()) count += CountWithDescendants(*root);
    return count;
}

void CarryOutRequests() {
    // The queue is emptied first, so what a hook asks for during the loop waits for the next call
    // and does not disturb the loop.
    for (const Request& request : std::exchange(stage->requests, {})) {
        request.carryOut();
        *request.done = true;
    }
}

void UnloadEverything() {
    CloseAll();
    Empty(stage->persistent);
    // Hooks that run while the persistent scene is emptied may create root objects, for which
    // Active makes a new "untitled" scene.
    CloseAll();
}

}  // namespace Scenes

namespace {

/// Where a walk of every scene meets an object: its scene's place among the loaded ones (the persistent one last),
/// then its own place among its siblings at each level from its root down.
std::vector<int> PlaceInWalk(const SceneObject& object) {
    // The second child of the first root in the third loaded scene gives 2, 0, 1. The persistent
    // scene is not found among the loaded ones, so its place is their count, which puts it after
    // them.
    std::vector<int> place;
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) place.push_back(step->SiblingIndex());
    const auto& loaded = Scenes::stage->loaded;
    const auto scene = std::ranges::find(loaded, &object.GetScene(), &std::unique_ptr<Scene>::get);
    place.push_back(static_cast<int>(scene - loaded.begin()));
    std::ranges::reverse(place);
    return place;
}

}  // namespace

bool FoundBefore(const Component& a, const Component& b) {
    if (&a.Object() == &b.Object()) {
        const auto components = a.Object().Components();
        const auto position = [&](const Component& component) {
            return std::ranges::find(components, &component, &std::unique_ptr<Component>::get) - components.begin();
        };
        // A component does not come before itself, so the order is strict, as sorting needs it.
        return position(a) < position(b);
    }
    // An object's own components come before those of its children, as a prefix sorts before what it begins.
    return std::ranges::lexicographical_compare(PlaceInWalk(a.Object()), PlaceInWalk(b.Object()));
}

}  // namespace engine
