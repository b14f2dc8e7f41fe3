#pragma once
#include <algorithm>
#include <concepts>

#include "engine/data/codec.h"

/// A design value between two bounds, which need not be in order. Content writes `[min, max]`, one number for both, or
/// `{"min": …, "max": …}`.
template <class Number>
struct NumberRange {
    Number min = 0;
    Number max = 0;

    Number GetDelta() const { return max - min; }
    Number GetDistance() const { return std::abs(GetDelta()); }
    Number GetMean() const { return (min + max) / 2; }

    /// Both ends are included. Equal ends draw nothing from the shared source.
    Number GetRandom() const {
        if (min == max) return min;
        return engine::Random::Shared().Range(min, std::integral<Number> ? max + 1 : max);
    }

    /// The upper end is excluded.
    bool Contains(Number value) const { return min <= value && value < max; }
    /// With its ends in order.
    NumberRange ValidateNormal() const { return {std::min(min, max), std::max(min, max)}; }

    /// A float range has each end clamped. A whole range is only narrowed, so one that lies wholly outside the bounds
    /// comes back with its ends crossed.
    NumberRange Clamp(Number lowest, Number highest) const {
        if constexpr (std::integral<Number>) {
            return {std::max(min, lowest), std::min(max, highest)};
        } else {
            return {engine::Clamp(min, lowest, highest), engine::Clamp(max, lowest, highest)};
        }
    }

    friend bool operator==(NumberRange, NumberRange) = default;
};

using RangeF = NumberRange<float>;
using RangeI = NumberRange<int>;

template <engine::detail::OneOf<float, int> Number>
struct engine::Codec<NumberRange<Number>> : PlainCopy<NumberRange<Number>> {
    static void Read(const Json& json, NumberRange<Number>& range, Reader& reader);
    static Json Write(const NumberRange<Number>& range);
};
