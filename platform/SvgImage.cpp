#include "platform/SvgImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace sc {

RgbaImage rasteriseSvg(const std::string& path, int width, int height, std::string* error) {
    RgbaImage out;
    if (width <= 0 || height <= 0) return out;
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerr);
    if (!handle) {
        if (error) *error = gerr ? gerr->message : "cannot open " + path;
        if (gerr) g_error_free(gerr);
        return out;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Pictures are stretched to their sprite, never letterboxed.
    double svgW = 0, svgH = 0;
    bool ok = true;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgW, &svgH) && svgW > 0 && svgH > 0) {
        cairo_scale(cr, width / svgW, height / svgH);
        viewport = RsvgRectangle{0, 0, svgW, svgH};
    }
    ok = rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    cairo_surface_flush(surface);
    if (ok) {
        out.width = width;
        out.height = height;
        out.pixels.resize(static_cast<std::size_t>(width) * height * 4);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            std::uint8_t* dst = &out.pixels[static_cast<std::size_t>(y) * width * 4];
            for (int x = 0; x < width; ++x) {
                // Cairo keeps premultiplied ARGB in native order.
                const std::uint32_t p = row[x];
                const std::uint8_t a = p >> 24;
                auto unpremultiply = [a](std::uint32_t c) {
                    return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
                };
                dst[x * 4 + 0] = unpremultiply((p >> 16) & 0xff);
                dst[x * 4 + 1] = unpremultiply((p >> 8) & 0xff);
                dst[x * 4 + 2] = unpremultiply(p & 0xff);
                dst[x * 4 + 3] = a;
            }
        }
    } else if (error) {
        *error = gerr ? gerr->message : "cannot render " + path;
    }
    if (gerr) g_error_free(gerr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return out;
}

}  // namespace sc
