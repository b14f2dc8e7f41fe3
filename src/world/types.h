/*
 * Declares the one function that registers the world's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldTypes(engine::TypeRegistry& types);
