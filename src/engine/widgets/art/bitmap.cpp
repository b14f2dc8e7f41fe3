/*
 * Implements the resampling and outline work behind icons and glyphs, on premultiplied pixels.
 * Resizing runs one row pass twice, and each pass transposes its result. Sampling and rim
 * detection share a lookup that treats everything outside the picture as clear. Each operation
 * returns a new bitmap and leaves its source alone.
 */
#include "engine/widgets/art/bitmap.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine::widgets {

Bitmap::Pixel Bitmap::AtOrClear(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? Pixel(0) : At(x, y);
}

// Pixel centres lie at half coordinates, hence the shift by 0.5. At x = 2.5 the result is column 2
// alone; at x = 3 it is columns 2 and 3 in equal parts.
Bitmap::Pixel Bitmap::Sample(float x, float y) const {
    const float column = std::floor(x - 0.5f), row = std::floor(y - 0.5f);
    const float across = x - 0.5f - column, down = y - 0.5f - row;
    const int left = int(column), top = int(row);
    return glm::mix(glm::mix(AtOrClear(left, top), AtOrClear(left + 1, top), across),
                    glm::mix(AtOrClear(left, top + 1), AtOrClear(left + 1, top + 1), across), down);
}

// Column c of the result's source becomes row c here, so the caller's second pass can treat
// columns as rows. Going from 4 pixels to 2, step and span are 2, and new pixel 0 takes half of
// pixel 0 and half of pixel 1.
Bitmap Bitmap::ResizedRowsTransposed(int newWidth) const {
    Bitmap result(height, newWidth);
    const float step = float(width) / float(newWidth);
    // Enlarging still averages over a whole pixel, which amounts to linear interpolation.
    const float span = std::max(step, 1.f);
    for (int column = 0; column < newWidth; ++column) {
        const float from = (float(column) + 0.5f) * step - span / 2, to = from + span;
        for (int x = std::max(0, int(from)); x < width && float(x) < to; ++x) {
            // The weight is the overlap of this source pixel with the span. Parts of the span
            // beyond the picture add nothing, so enlarged edges fade toward clear.
            const float weight = (std::min(to, float(x + 1)) - std::max(from, float(x))) / span;
            for (int y = 0; y < height; ++y) result.At(y, column) += At(x, y) * weight;
        }
    }
    return result;
}

// The first pass sets the width and transposes; the second sets the height and transposes back.
Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    return ResizedRowsTransposed(newWidth).ResizedRowsTransposed(newHeight);
}

Bitmap Bitmap::Padded(int margin) const {
    Bitmap result(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) result.At(x + margin, y + margin) = At(x, y);
    return result;
}

Bitmap Bitmap::Silhouette(float spread) const {
    constexpr float Faint = 0.1f, Solid = 0.9f;
    // A rim pixel has some coverage and at least one direct neighbour that is not solid. Only
    // these spread outward, which spares the inner pixels the costly loop.
    const auto onRim = [&](int x, int y) {
        return At(x, y).a > Faint && std::min({AtOrClear(x - 1, y).a, AtOrClear(x + 1, y).a, AtOrClear(x, y - 1).a,
                                               AtOrClear(x, y + 1).a}) < Solid;
    };
    const int reach = int(std::ceil(spread));
    Bitmap result(width, height);
    const auto cover = [&](int x, int y, float alpha) {
        // Keeps the strongest coverage, so overlapping reaches do not add up. With spread 2.2, a
        // rim pixel of alpha 0.5 gives a pixel 2 away 0.7, and one 3 away nothing.
        if (alpha > result.At(x, y).a) result.At(x, y) = Pixel(std::min(alpha, 1.f));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float alpha = At(x, y).a;
            cover(x, y, alpha);
            if (!onRim(x, y)) continue;
            // A rim pixel's coverage says how far the true edge reaches into it, which keeps the grown edge smooth.
            for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u)
                    cover(u, v, alpha + spread - std::sqrt(float((u - x) * (u - x) + (v - y) * (v - y))));
        }
    }
    return result;
}

}  // namespace engine::widgets
