#include "platform/SvgImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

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
    // Cairo draws straight into the picture's own pixels, which are then turned from its
    // premultiplied native-order ARGB into straight RGBA where they lie: one buffer a picture.
    // An ARGB32 row is always four bytes a pixel, so the rows are the picture's.
    out.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(out.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Pictures are stretched to their sprite, never letterboxed.
    double svgW = 0, svgH = 0;
    bool ok = true;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &svgW, &svgH) && svgW > 0 && svgH > 0) {
        cairo_scale(cr, width / svgW, height / svgH);
        viewport = RsvgRectangle{0, 0, svgW, svgH};
    }
    ok = cairo_image_surface_get_stride(surface) == width * 4 && rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    cairo_surface_flush(surface);
    if (ok) {
        out.width = width;
        out.height = height;
        for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
            std::uint32_t p;
            std::memcpy(&p, &out.pixels[i], 4);
            const std::uint8_t a = p >> 24;
            auto unpremultiply = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out.pixels[i + 0] = unpremultiply((p >> 16) & 0xff);
            out.pixels[i + 1] = unpremultiply((p >> 8) & 0xff);
            out.pixels[i + 2] = unpremultiply(p & 0xff);
            out.pixels[i + 3] = a;
        }
    } else if (error) {
        *error = gerr ? gerr->message : "cannot render " + path;
    }
    if (gerr) g_error_free(gerr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!ok) out = RgbaImage{};
    return out;
}

}  // namespace sc
