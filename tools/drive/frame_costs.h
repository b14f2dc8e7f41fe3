#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/json.h"

/// How long frames took, counted in steps of a microsecond so that hours of play take no more room than a minute.
class FrameCosts {
public:
    void Add(double milliseconds);
    /// The mean, the 99th percentile and the longest, in milliseconds.
    engine::Json Summary() const;

private:
    std::vector<std::uint32_t> counts;
    long frames = 0;
    double total = 0;
    double longest = 0;
};
