/*
 * Declares the single call that adds the widget types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace engine
