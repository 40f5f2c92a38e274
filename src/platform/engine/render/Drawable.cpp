#include "platform/engine/render/Drawable.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/render/FrameRecord.h"
#include "platform/engine/render/RenderTarget.h"

namespace tt::platform {

namespace {

// The clip polygon as whole pixels when it is an upright rectangle (a scroll view's viewport),
// which the renderer's own clip rectangle can hold.
std::optional<SDL_Rect> uprightRect(std::span<const Vec2> clip) {
    if (clip.size() != 4) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = clip[i], b = clip[(i + 1) % 4];
        if (std::fabs(a.x - b.x) > 1e-3f && std::fabs(a.y - b.y) > 1e-3f) return std::nullopt;
    }
    float x0 = clip[0].x, y0 = clip[0].y, x1 = x0, y1 = y0;
    for (const Vec2& p : clip) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    return SDL_Rect{left, top, static_cast<int>(std::lround(x1)) - left,
                    static_cast<int>(std::lround(y1)) - top};
}

}  // namespace

void DrawContext::submit(const Texture* texture, const TriangleBatch& batch) {
    if (batch.empty()) {
        return;
    }
    if (record_ == nullptr && texture != nullptr && texture->opaque()) {
        SDL_SetTextureBlendMode(texture->sdl(),
                                SDL_BLENDMODE_BLEND);  // edges and tints still blend
    }
    const TriangleBatch* out = &batch;
    if (!clip_.empty()) {
        scratch_.clear();
        clipToConvex(batch, clip_, scratch_);
        if (scratch_.empty()) {
            return;
        }
        out = &scratch_;
    }
    if (record_ != nullptr) {
        record_->triangles(texture, *out);
    } else {
        target_.drawTriangles(texture, *out);
    }
    ++submitted_;
}

void DrawContext::submitQuad(const Texture* texture, const Vec2 c[4], SDL_Color colour, float u0,
                             float v0, float u1, float v1, bool flipX, bool flipY) {
    const Vec2 across = c[1] - c[0];
    const Vec2 down = c[0] - c[3];
    const float w = across.length();
    const float h = down.length();
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    // On screen (y down) the picture's downward axis is its x axis turned a quarter clockwise.
    const Vec2 expectedDown{-across.y, across.x};
    const bool rectangular = std::fabs(Vec2::dot(across, down)) <= 1e-3f * w * h;
    const bool mirrored = Vec2::dot(expectedDown, down) < 0.0f;
    // An upright clip goes to the renderer's clip rectangle, so the picture keeps the exact
    // texel mapping of the plain copy (triangles can drop a column at their shared edge).
    const std::optional<SDL_Rect> clipRect =
        clip_.empty() ? std::nullopt : uprightRect(clip_);
    if (texture == nullptr || (!clip_.empty() && !clipRect) || !rectangular) {
        float a0 = flipX ? u1 : u0;
        float a1 = flipX ? u0 : u1;
        float b0 = flipY ? v0 : v1;  // bottom corners show the bottom of the picture
        float b1 = flipY ? v1 : v0;
        TriangleBatch batch;
        batch.addQuad(c, colour, a0, b0, a1, b1);
        submit(texture, batch);
        return;
    }
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)),
                 static_cast<int>(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) {
        return;
    }
    const Vec2 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const SDL_Rect* clip = nullptr;
    if (clipRect) {
        if (clipRect->w <= 0 || clipRect->h <= 0) return;
        // Wholly outside: nothing to draw; wholly inside: no clip needed.
        const float cx0 = static_cast<float>(clipRect->x), cy0 = static_cast<float>(clipRect->y);
        const float cx1 = cx0 + static_cast<float>(clipRect->w);
        const float cy1 = cy0 + static_cast<float>(clipRect->h);
        const float r = 0.5f * (w + h);  // reaches every corner however the picture is turned
        if (centre.x + r <= cx0 || centre.x - r >= cx1 || centre.y + r <= cy0 ||
            centre.y - r >= cy1)
            return;
        if (!(centre.x - r >= cx0 && centre.x + r <= cx1 && centre.y - r >= cy0 &&
              centre.y + r <= cy1))
            clip = &*clipRect;
    }
    const double angle = std::atan2(static_cast<double>(across.y), static_cast<double>(across.x)) *
                         180.0 / 3.14159265358979323846;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip ^= SDL_FLIP_HORIZONTAL;
    if (flipY != mirrored) flip ^= SDL_FLIP_VERTICAL;
    if (record_ != nullptr) {
        record_->copy(texture, src, dst, angle, static_cast<SDL_RendererFlip>(flip), colour, clip);
        ++submitted_;
        return;
    }
    SDL_Texture* t = texture->sdl();
    SDL_SetTextureColorMod(t, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(t, colour.a);
    SDL_SetTextureBlendMode(t, texture->opaque() && colour.a == 255 ? SDL_BLENDMODE_NONE
                                                                    : SDL_BLENDMODE_BLEND);
    if (clip != nullptr) SDL_RenderSetClipRect(target_.sdl(), clip);
    SDL_RenderCopyExF(target_.sdl(), t, &src, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    if (clip != nullptr) SDL_RenderSetClipRect(target_.sdl(), nullptr);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    ++submitted_;
}

}  // namespace tt::platform
