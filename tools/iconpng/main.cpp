// Renders the game's SVG icon to a square PNG for the desktop's icon theme, at build time.
//   iconpng ICON.svg SIZE OUT.png
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>

// Returns 2 for bad arguments and 1 when loading, drawing or writing fails, so a build step can
// stop on any nonzero status.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconpng ICON.svg SIZE OUT.png\n");
        return 2;
    }
    // atoi gives 0 for text with no leading number, so the check below turns away words as well as
    // zero and negatives; "64px" still passes as 64.
    const int size = std::atoi(argv[2]);
    if (size <= 0) {
        std::fprintf(stderr, "iconpng: bad size %s\n", argv[2]);
        return 2;
    }
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
    if (!svg) {
        std::fprintf(stderr, "iconpng: %s\n", error ? error->message : argv[1]);
        return 1;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
    cairo_destroy(cr);
    // The && skips the write after a failed draw, so an existing output file is not replaced by a
    // blank or partial icon.
    const bool written = drawn && cairo_surface_write_to_png(surface, argv[3]) == CAIRO_STATUS_SUCCESS;
    if (!drawn) std::fprintf(stderr, "iconpng: %s\n", error ? error->message : "cannot draw the icon");
    else if (!written) std::fprintf(stderr, "iconpng: cannot write %s\n", argv[3]);
    cairo_surface_destroy(surface);
    g_object_unref(svg);
    return written ? 0 : 1;
}
