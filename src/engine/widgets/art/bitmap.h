#pragma once
#include <vector>

#include <glm/vec4.hpp>

namespace engine::widgets {

/// A picture in main memory: premultiplied RGBA in 0..1, rows from the top.
class Bitmap {
public:
    using Pixel = glm::vec4;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height, Pixel(0)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Interpolates between pixel centres; outside the picture is clear.
    Pixel Sample(float x, float y) const;

    /// Each new pixel is the mean of the area that it covers.
    Bitmap Resized(int newWidth, int newHeight) const;

    /// With `margin` clear pixels added on every side.
    Bitmap Padded(int margin) const;

    /// The picture's shape in white, grown by `spread` pixels. Pad first: the size stays.
    Bitmap Silhouette(float spread) const;

private:
    Pixel AtOrClear(int x, int y) const;
    Bitmap ResizedRowsTransposed(int newWidth) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine::widgets
