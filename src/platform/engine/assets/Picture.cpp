/*
 * Decodes image files and SVG documents into ARGB8888 surfaces in memory, and writes surfaces out
 * as PNG. loadPicture picks the decoder by file extension. SVG from a file or from text takes one
 * path: librsvg opens it, rasterise settles the pixel size, draws through Cairo and converts the
 * result to straight alpha. Failures on the way come back as a null SurfacePtr, with the
 * intermediate Cairo, SDL and librsvg objects released before returning.
 */
#include "platform/engine/assets/Picture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

namespace tt::platform {
namespace {

// Takes ownership of loaded. The conversion makes a new surface, so the old one is freed whether
// or not that worked; a failed conversion gives an empty SurfacePtr.
SurfacePtr toArgb(SDL_Surface* loaded) {
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return SurfacePtr(converted);
}

// min(255, round(c * 255 / a)) for every alpha and channel value: a full-screen picture has a
// million pixels, and three divisions each took most of its decoding time.
using UnpremultiplyTable = std::array<std::array<std::uint8_t, 256>, 256>;

const UnpremultiplyTable& unpremultiplyTable() {
    // Built on the first call and kept for the rest of the process; the language makes this
    // initialisation run once even with several threads.
    static const UnpremultiplyTable table = [] {
        UnpremultiplyTable t{};
        // Row 0 stays all zero, since alpha 0 cannot be divided by.
        for (std::uint32_t a = 1; a < 256; ++a) {
            for (std::uint32_t c = 0; c < 256; ++c) {
                // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 =
                // 128. A channel above its alpha would pass 255 (200 at 128 gives 398), so it is
                // capped before the cast to a byte would wrap it.
                t[a][c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            }
        }
        return t;
    }();
    return table;
}

// Cairo gives premultiplied ARGB32 in native byte order, which on little-endian machines
// is the memory layout of SDL's ARGB8888: only the alpha needs undoing.
SurfacePtr rasterise(RsvgHandle* handle, int width, int height) {
    double naturalW = 0.0;
    double naturalH = 0.0;
    // An SVG may state no size that converts to pixels, for example one given in percentages. The
    // extent of its drawn content is then measured instead; the null id asks for the whole
    // document.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &naturalW, &naturalH) ||
        naturalW <= 0.0 || naturalH <= 0.0) {
        RsvgRectangle ink{};
        RsvgRectangle logical{};
        if (!rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
            return nullptr;
        }
        naturalW = logical.width;
        naturalH = logical.height;
    }
    if (naturalW <= 0.0 || naturalH <= 0.0) {
        return nullptr;
    }
    // A missing side follows from the other by the natural aspect: a 200 x 100 picture asked for
    // at height 50 becomes 200 * 50 / 100 = 100 wide.
    if (width <= 0 && height <= 0) {
        width = static_cast<int>(std::lround(naturalW));
        height = static_cast<int>(std::lround(naturalH));
    } else if (width <= 0) {
        width = static_cast<int>(std::lround(naturalW * height / naturalH));
    } else if (height <= 0) {
        height = static_cast<int>(std::lround(naturalH * width / naturalW));
    }
    constexpr int kMaxSide = 8192;
    // Checked after the sizes are worked out, because rounding can bring a side to 0: a 1000 x 1
    // picture at width 100 gets height 0.1, so 0. The upper limit bounds the memory one picture
    // can claim.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }

    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
        // Cairo reports failure through an error surface, not a null pointer, so it is destroyed
        // like any other.
        cairo_surface_destroy(target);
        return nullptr;
    }
    cairo_t* cr = cairo_create(target);
    // librsvg scales the document to fit this viewport and keeps its aspect, so a size of another
    // shape leaves transparent margins.
    RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, nullptr) != 0;
    cairo_destroy(cr);
    // Cairo may still hold pending drawing; the flush has to come before the pixels are read
    // directly below.
    cairo_surface_flush(target);
    if (!drawn) {
        cairo_surface_destroy(target);
        return nullptr;
    }

    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (out) {
        const unsigned char* src = cairo_image_surface_get_data(target);
        const int srcStride = cairo_image_surface_get_stride(target);
        SDL_LockSurface(out.get());
        const UnpremultiplyTable& unpremultiply = unpremultiplyTable();
        for (int y = 0; y < height; ++y) {
            // Both strides are in bytes and may include padding, so each row is found from its own
            // surface's stride, not from the width.
            const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * srcStride);
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out->pixels) +
                                                         y * out->pitch);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = in[x];
                const std::uint32_t a = p >> 24;
                if (a == 255) {
                    row[x] = p;  // opaque: the division gives each channel back unchanged
                    continue;
                }
                if (a == 0) {
                    row[x] = 0;
                    continue;
                }
                const std::uint8_t* un = unpremultiply[a].data();
                // Alpha is kept and each colour channel is looked up in the row for that alpha:
                // 0x80400000 has alpha 128 and red 64, and becomes 0x80800000.
                row[x] = (a << 24) | (std::uint32_t{un[(p >> 16) & 0xff]} << 16) |
                         (std::uint32_t{un[(p >> 8) & 0xff]} << 8) | un[p & 0xff];
            }
        }
        SDL_UnlockSurface(out.get());
    }
    cairo_surface_destroy(target);
    return out;
}

// Takes what opening a document gave: the handle (null when it failed) and its error.
SurfacePtr rasteriseOwned(RsvgHandle* handle, GError* error, int width, int height) {
    if (error != nullptr) {
        g_error_free(error);
    }
    if (handle == nullptr) {
        return nullptr;
    }
    SurfacePtr out = rasterise(handle, width, height);
    // The handle is given up here whether or not drawing worked, so callers must not release it
    // themselves.
    g_object_unref(handle);
    return out;
}

}  // namespace

SurfacePtr loadSvg(const std::filesystem::path& path, int width, int height) {
    GError* error = nullptr;
    return rasteriseOwned(rsvg_handle_new_from_file(path.c_str(), &error), error, width, height);
}

SurfacePtr rasteriseSvg(std::string_view svgText, int width, int height) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()),
                                                   svgText.size(), &error);
    return rasteriseOwned(handle, error, width, height);
}

SurfacePtr loadPicture(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return nullptr;
    }
    std::string ext = path.extension().string();
    for (char& c : ext) {
        // tolower is undefined for negative values, which a plain char can hold in a non-ASCII
        // name, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (ext == ".svg") {
        return loadSvg(path);
    }
    return toArgb(IMG_Load(path.c_str()));
}

SurfacePtr placeholderPicture(int width, int height) {
    // Each side falls back on its own, and negative values do too: 100 x 0 gives 100 x 64.
    width = width > 0 ? width : 64;
    height = height > 0 ? height : 64;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    constexpr int kSquare = 8;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = ((x / kSquare + y / kSquare) % 2 == 0) ? 0xFFE040A0u : 0xFF2A1A10u;
    }
    return out;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& path) {
    if (surface == nullptr) {
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) {
        // The error code is not looked at: if the folder could not be made, writing the PNG fails
        // and gives the false.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    return IMG_SavePNG(surface, path.c_str()) == 0;
}

}  // namespace tt::platform
