#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/render/Drawable.h"

namespace tt::platform {

// Simple particles: bursts or a steady rate from the node's origin, each with a lifetime,
// a speed within a cone, gravity, and size and colour lerped from start to end. Positions are
// in world space once emitted (moving the emitter leaves the sparks behind). Its random
// sequence is seeded, so a scripted run draws the same sparks every time.
class ParticleSystem : public ClonableComponent<ParticleSystem, Drawable> {
public:
    struct Settings {
        float lifetime = 1.0f;
        float speedMin = 1.0f;
        float speedMax = 3.0f;
        float direction = 90.0f;  // degrees, world
        float spread = 360.0f;    // full cone angle
        Vec2 gravity{0.0f, -4.0f};
        float startSize = 0.2f;
        float endSize = 0.0f;
        Colour startColour = Colour::white();
        Colour endColour = Colour::white().withAlpha(0.0f);
        float rate = 0.0f;  // particles per second while playing
        int maxParticles = 256;
        bool useUnscaledTime = false;
    };

    Settings settings;
    TexturePtr texture;  // null draws squares of flat colour

    void setSeed(std::uint32_t seed) { rng = seed != 0 ? seed : 1u; }
    void play() { playing = true; }
    void stop() { playing = false; }
    void clear() { particles.clear(); }
    bool isPlaying() const { return playing; }
    void emit(int count);
    // Advances by dt seconds (done by update with the scene's clock).
    void simulate(float dt);
    std::size_t aliveCount() const { return particles.size(); }

    void draw(DrawContext& context) override;
    void remapReferences(const CloneMap& map) override { remapMask(map); }

protected:
    void update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float rotation = 0.0f;
    };
    float random01();

    std::vector<Particle> particles;
    std::uint32_t rng = 12345u;
    float pending = 0.0f;
    bool playing = false;
};

}  // namespace tt::platform
