/*
 * Declares the function that adds the pawn types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterPawnTypes(engine::TypeRegistry& types);
