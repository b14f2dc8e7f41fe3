#pragma once
#include "engine/data/codec.h"

/// Seconds to wait, drawn afresh each time: a random blend of two curves, both read at one random time from 0 to 1.
/// Content writes `{"min": …, "max": …}` or one value for both, and a plain number is a flat curve.
struct RandomDelay {
    engine::Curve min;
    engine::Curve max;

    float Draw() const;
};

template <>
struct engine::Codec<RandomDelay> : PlainCopy<RandomDelay> {
    static void Read(const Json& json, RandomDelay& delay, Reader& reader);
    static Json Write(const RandomDelay& delay);
};
