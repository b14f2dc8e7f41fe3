/*
 * Registers the three design assets and makes the first manager created the shared instance, which
 * later ones leave in place.
 */
#include "state/config/asset_manager.h"

#include "core/helpers/curves.h"
#include "engine/data/type.h"
#include "ui/offers/in_app_purchases.h"

namespace Core {

void AssetManager::Describe(engine::Type<AssetManager>& type) {
    type.Field("curves", &AssetManager::curves)
        .Field("config", &AssetManager::config)
        .Field("inAppPurchases", &AssetManager::inAppPurchases);
}

void AssetManager::OnCreate() {
    if (!instance) instance = this;
}

}  // namespace Core
