/*
 * Declares the one call that fills a type registry with the engine's types, needing only a forward
 * declaration of it.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
