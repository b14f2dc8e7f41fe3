/*
 * Declares the call that fills a registry with the core types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterCoreTypes(engine::TypeRegistry& types);
