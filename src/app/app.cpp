/*
 * Starts one run of the game and hands it its frames. The constructor sets up the services and the
 * engine before it registers the content types, sizes the screen and seeds the shared random
 * generator. Start comes after that, since the boot scene is asked for only once its types are
 * known.
 */
#include "app/app.h"

#include "cars/types.h"
#include "core/types.h"
#include "engine/data/content.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "pawns/types.h"
#include "sdk/quorlent_config.h"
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

App::App(const Settings& settings, const std::optional<services::Simulation>& simulation)
    : outside({settings.dataFolder, services::ServiceSettings::FromEnvironment(), simulation}),
      runtime(settings.contentFolder) {
    RegisterTypes();
    engine::Screen::Resize(settings.width, settings.height);
    // Replaces the shared generator whole, so an equal seed starts the same sequence of numbers.
    engine::Random::Shared() = engine::Random(settings.seed);
}

void App::Start() {
    QuorlentConfig::Init();
    engine::Scenes::Load("scenes/boot");
}

void App::Frame(double realSeconds, const std::function<void()>& draw) {
    // The outside world takes the same time step as the engine, and takes it first.
    outside.BeginFrame(realSeconds);
    runtime.Frame(realSeconds, draw);
}

void App::SetPaused(bool paused) {
    runtime.SetPaused(paused);
}

void App::Quit() {
    SetPaused(true);
}
