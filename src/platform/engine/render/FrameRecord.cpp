#include "platform/engine/render/FrameRecord.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/render/RenderTarget.h"

namespace tt::platform {

void FrameRecord::begin(SDL_Color clear, int width, int height) {
    clear_ = clear;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    hash_ = 0x243F6A8885A308D3ull;
    mix(&clear, sizeof clear);
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32) |
        static_cast<std::uint32_t>(height));
}

// Eight bytes at a time, each folded in with a multiply; the tail is zero-padded.
void FrameRecord::mix(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; bytes -= 8, p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, 8);
        mix(word);
    }
    if (bytes > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, bytes);
        mix(word ^ (static_cast<std::uint64_t>(bytes) << 56));
    }
}

void FrameRecord::mix(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 29;
}

FrameRecord::Command& FrameRecord::add(Kind kind, const Texture* texture) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    c.texture = texture;
    if (texture != nullptr) {
        c.keep = const_cast<Texture*>(texture)->weak_from_this().lock();
    }
    // A texture's serial, not its address: a freed texture's address can come back with
    // other pixels.
    mix((static_cast<std::uint64_t>(kind) << 56) ^ (texture != nullptr ? texture->serial() : 0));
    return c;
}

void FrameRecord::triangles(const Texture* texture, const TriangleBatch& batch) {
    if (batch.empty()) {
        return;
    }
    Command& c = add(Kind::Triangles, texture);
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(batch.vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(batch.indices.size());
    vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
    indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    c.opaqueColours = std::all_of(batch.vertices.begin(), batch.vertices.end(),
                                  [](const SDL_Vertex& v) { return v.color.a == 255; });
    const SDL_Color first = batch.vertices.front().color;
    c.oneColour = std::all_of(batch.vertices.begin(), batch.vertices.end(), [&](const SDL_Vertex& v) {
        return v.color.r == first.r && v.color.g == first.g && v.color.b == first.b &&
               v.color.a == first.a;
    });
    mix(batch.vertices.data(), batch.vertices.size() * sizeof(SDL_Vertex));
    mix(batch.indices.data(), batch.indices.size() * sizeof(int));
}

void FrameRecord::copy(const Texture* texture, const SDL_Rect& source, const SDL_FRect& destination,
                       double angle, SDL_RendererFlip flip, SDL_Color colour,
                       const SDL_Rect* clip) {
    Command& c = add(Kind::Copy, texture);
    if (clip != nullptr) {
        c.clipped = true;
        c.clip = *clip;
        mix(clip, sizeof *clip);
    }
    c.source = source;
    c.destination = destination;
    c.angle = angle;
    c.flip = flip;
    c.colour = colour;
    mix(&source, sizeof source);
    mix(&destination, sizeof destination);
    mix(&angle, sizeof angle);
    mix((static_cast<std::uint64_t>(flip) << 32) | (static_cast<std::uint64_t>(colour.r) << 24) |
        (static_cast<std::uint64_t>(colour.g) << 16) | (static_cast<std::uint64_t>(colour.b) << 8) |
        colour.a);
}

void FrameRecord::replay(RenderTarget& target) const {
    SDL_Renderer* renderer = target.sdl();
    const bool software = target.software();
    target.beginArea(clear_);
    for (const Command& c : commands_) {
        SDL_Texture* t = c.texture != nullptr ? c.texture->sdl() : nullptr;
        if (c.texture != nullptr && t == nullptr) {
            continue;  // a picture that could not be drawn shows nothing
        }
        if (c.kind == Kind::Triangles) {
            // An opaque picture under opaque vertex colours blends to itself: write it, which
            // the software renderer does texel by texel instead of through its generic blender.
            if (c.texture != nullptr && c.texture->opaque()) {
                SDL_SetTextureBlendMode(t, c.opaqueColours ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND);
            }
            // Flat opaque colour over an opaque frame likewise; blending a flat triangle costs a
            // scratch surface of its bounding box, filled and then blitted.
            const bool write = c.texture == nullptr && clear_.a == 255 && c.opaqueColours;
            if (write) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            }
            const SDL_Vertex* vertices = vertices_.data() + c.firstVertex;
            if (software && c.texture != nullptr && c.oneColour && c.opaqueColours) {
                // The software renderer tints texel by texel through its generic blender; a
                // small opaque picture tinted once per colour and drawn plain is the same.
                const SDL_Color colour = vertices->color;
                SDL_Texture* tinted = colour.r == 255 && colour.g == 255 && colour.b == 255
                                          ? nullptr
                                          : c.texture->tinted(colour);
                if (tinted != nullptr) {
                    untinted_.assign(vertices, vertices + c.vertexCount);
                    for (SDL_Vertex& v : untinted_) v.color = {255, 255, 255, 255};
                    t = tinted;
                    vertices = untinted_.data();
                }
            }
            SDL_RenderGeometry(renderer, t, vertices, static_cast<int>(c.vertexCount),
                               indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
            if (write) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            }
            continue;
        }
        SDL_SetTextureColorMod(t, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(t, c.colour.a);
        SDL_SetTextureBlendMode(t, c.texture->opaque() && c.colour.a == 255 ? SDL_BLENDMODE_NONE
                                                                            : SDL_BLENDMODE_BLEND);
        // Unturned and unflipped, the plain copy draws the same texels; the software renderer's
        // turning path first copies the picture into a scratch surface.
        if (c.clipped) SDL_RenderSetClipRect(renderer, &c.clip);
        if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer, t, &c.source, &c.destination);
        } else {
            SDL_RenderCopyExF(renderer, t, &c.source, &c.destination, c.angle, nullptr, c.flip);
        }
        if (c.clipped) SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
}

}  // namespace tt::platform
