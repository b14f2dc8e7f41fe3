/*
 * Declares the call that enters the service components in a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterServiceTypes(engine::TypeRegistry& types);
