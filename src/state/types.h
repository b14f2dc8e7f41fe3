/*
 * Declares the registration call with the registry only forward declared, which spares includers
 * its header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterStateTypes(engine::TypeRegistry& types);
