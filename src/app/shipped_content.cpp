#include "app/shipped_content.h"

#include "engine/data/type.h"
#include "sdk/consent/gdpr_popup.h"
#include "services/adverts/placeholder_adverts.h"
#include "state/boot/scene_index.h"

engine::Content::Shipping ShippedContent() {
    engine::Content::Shipping shipping;
    shipping.roots = {QuorlentSpace::GdprPopup::Template, services::PlaceholderAdverts::Template};
    // Every scene that the game can load, whether a level names it or not. Nothing is loaded here: the check must
    // see each template as it is first built.
    for (const std::string& path : Core::SceneManagement::AllScenePaths()) {
        if (engine::Content::Exists(path)) shipping.roots.push_back(path);
    }

    shipping.unmet = {
        {"ResourceStorageOld", "a legacy holder: no pawn, worker or station exchanges items with it"},
        {"ResourceStackerOld", "a legacy holder: no pawn, worker or station exchanges items with it"},
        {"ZoneUpgradeButton", "nothing sets it up: the zone-design screen chooses through its own buttons"},
        {"Fps", "a development aid, for reading the frame rate off the screen"},
        {"AudioRuntimeDebug", "a development aid, for reading the output level off the screen"},
        {"SoundPreview", "a development aid, for trying out clips"},
        {"CarStringControll", "no car of the garages is steered sideways by the finger"},
        {"Pawn", "a base: every character in the garages is one of its kinds"},
        {"GameScreen", "a base: every screen in the garages is one of its kinds"},
    };
    return shipping;
}
