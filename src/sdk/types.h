/*
 * Declares the call that enters the SDK's classes in a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSdkTypes(engine::TypeRegistry& types);
