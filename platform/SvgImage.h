#pragma once
// Rasterising our SVG pictures (librsvg + cairo) into straight-alpha RGBA pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PageAllocator.h"

namespace sc {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t, PageAllocator<std::uint8_t>> pixels;  // RGBA, straight alpha, rows top to bottom
    bool empty() const { return width == 0 || height == 0; }
};

// Render the SVG file stretched to width x height pixels; empty on any failure.
RgbaImage rasteriseSvg(const std::string& path, int width, int height, std::string* error = nullptr);

}  // namespace sc
