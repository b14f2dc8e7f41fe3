/*
 * Declares the one function that registers the car types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterCarTypes(engine::TypeRegistry& types);
