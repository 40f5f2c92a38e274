#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/engine/assets/Texture.h"
#include "platform/engine/render/Geometry.h"

namespace tt::platform {

class RenderTarget;

// Everything one frame hands to SDL, in order, with a hash of it all. The renderer records a
// frame first and replays it onto the target: replaying makes exactly the calls direct drawing
// made, and when the hash equals the last drawn frame's the picture on screen is already right,
// so a window can skip drawing and presenting it.
class FrameRecord {
public:
    void begin(SDL_Color clear, int width, int height);
    void triangles(const Texture* texture, const TriangleBatch& batch);
    // A textured rectangle through SDL_RenderCopyExF with the colour as tint, inside the
    // renderer's clip rectangle when one is given.
    void copy(const Texture* texture, const SDL_Rect& source, const SDL_FRect& destination,
              double angle, SDL_RendererFlip flip, SDL_Color colour,
              const SDL_Rect* clip = nullptr);
    void replay(RenderTarget& target) const;

    std::uint64_t hash() const { return hash_; }
    std::size_t commands() const { return commands_.size(); }

private:
    enum class Kind : std::uint8_t { Triangles, Copy };
    struct Command {
        Kind kind = Kind::Triangles;
        const Texture* texture = nullptr;
        TexturePtr keep;  // the texture stays alive until the replay
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect source{};
        SDL_FRect destination{};
        double angle = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color colour{};
        bool opaqueColours = false;  // triangles: every vertex at full alpha
        bool oneColour = false;      // triangles: every vertex the same colour
        bool clipped = false;
        SDL_Rect clip{};
    };
    void mix(const void* data, std::size_t bytes);
    void mix(std::uint64_t value);
    Command& add(Kind kind, const Texture* texture);

    SDL_Color clear_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    mutable std::vector<SDL_Vertex> untinted_;
    std::uint64_t hash_ = 0;
};

}  // namespace tt::platform
