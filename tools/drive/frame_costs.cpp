/*
 * Counts frames by duration in a histogram, from which Summary finds the percentile without
 * keeping single frames.
 */
#include "drive/frame_costs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double CountsPerMillisecond = 1000;
constexpr std::size_t LongestCounted = 50'000;

}  // namespace

void FrameCosts::Add(double milliseconds) {
    // Cuts off fractions: 2.5 ms is step 2500. Everything from 50 ms up shares the last counter,
    // so `p99` stops at 50 while the mean and the maximum do not.
    const auto step = std::min(static_cast<std::size_t>(milliseconds * CountsPerMillisecond), LongestCounted);
    if (step >= counts.size()) counts.resize(step + 1);
    ++counts[step];
    ++frames;
    total += milliseconds;
    longest = std::max(longest, milliseconds);
}

engine::Json FrameCosts::Summary() const {
    std::size_t step = 0;
    for (long quicker = 0; step < counts.size(); ++step) {
        quicker += counts[step];
        // Of 200 frames, stops at the step that brings the count to 198.
        if (quicker * 100 >= frames * 99) break;
    }
    const auto rounded = [](double milliseconds) {
        return std::round(milliseconds * CountsPerMillisecond) / CountsPerMillisecond;
    };
    return engine::Json::Object{
        {"mean", rounded(frames == 0 ? 0 : total / static_cast<double>(frames))},
        {"p99", static_cast<double>(step) / CountsPerMillisecond},
        {"max", rounded(longest)},
    };
}
