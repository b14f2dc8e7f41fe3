#pragma once
#include "core/types.h"
#include "support/engine_test.h"

/// A running engine whose scenes can name the core components.
class CoreTest : public EngineTest {
protected:
    CoreTest() { RegisterCoreTypes(Types()); }

    /// A callback that counts its calls.
    engine::Callback<> Counting(int& calls) {
        return {log, [&calls] { ++calls; }};
    }
};

MATCHER_P(IsAbout, expected, "") {
    return engine::Distance(arg, expected) < 1e-3f;
}
