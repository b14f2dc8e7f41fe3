/*
 * Declares the one call that enters the UI's types in a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterUITypes(engine::TypeRegistry& types);
