#include "app/app.h"

#include "cars/types.h"
#include "core/types.h"
#include "engine/data/content.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "pawns/types.h"
#include "sdk/types.h"
#include "services/types.h"
#include "state/types.h"
#include "ui/types.h"
#include "world/types.h"

void App::RegisterTypes() {
    engine::TypeRegistry& types = engine::TypeRegistry::Shared();
    RegisterCoreTypes(types);
    RegisterSdkTypes(types);
    RegisterServiceTypes(types);
    RegisterStateTypes(types);
    RegisterPawnTypes(types);
    RegisterWorldTypes(types);
    RegisterCarTypes(types);
    RegisterUITypes(types);
}

App::App(const Settings& settings) : runtime(settings.contentFolder) {
    RegisterTypes();
    engine::Screen::Resize(settings.width, settings.height);
    engine::Random::Shared() = engine::Random(settings.seed);
}

void App::Start() {
    engine::Scenes::Load("scenes/boot");
}

void App::SetPaused(bool paused) {
    runtime.SetPaused(paused);
}

void App::Quit() {
    SetPaused(true);
}
