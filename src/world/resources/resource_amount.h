/*
 * Bundles a resource kind and a count with optional looks, readable through getters and without
 * setters. The constructor fills just the kind and the count; the looks keep their defaults unless
 * they are filled through the fields bound in `Describe`.
 */
#pragma once
#include <optional>
#include <utility>

#include "world/resources/resource_data.h"

/// An amount of one kind, with how a pop-up should dress it.
class ResourceAmount {
public:
    static void Describe(engine::Type<ResourceAmount>& type);

    ResourceAmount() = default;
    ResourceAmount(engine::Asset<ResourceData> data, int amount) : data(std::move(data)), amount(amount) {}

    const engine::Asset<ResourceData>& Data() const { return data; }
    int Amount() const { return amount; }
    const std::optional<engine::Sprite>& CustomIcon() const { return customIcon; }
    const std::optional<engine::Sprite>& CustomBackground() const { return customBackground; }
    engine::Color IconBackgroundColor() const { return iconBackgroundColor; }
    engine::Color IconGlowColor() const { return iconGlowColor; }

private:
    engine::Asset<ResourceData> data;
    int amount = 0;
    // Empty when no icon was given, so a reader has to check before using it.
    std::optional<engine::Sprite> customIcon;
    std::optional<engine::Sprite> customBackground;
    engine::Color iconBackgroundColor = engine::White;
    engine::Color iconGlowColor = engine::White;
};
