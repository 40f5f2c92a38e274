/*
 * Spawns, moves and draws short-lived squares. Each update picks a clock and calls simulate, which
 * moves the living particles, removes the expired ones and then emits new ones. Drawing derives
 * size and colour from age alone, so a change to the settings also affects particles already in
 * flight.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/Node.h"
#include "platform/engine/time/Time.h"

namespace tt::platform {

// The state must not be zero, since xorshift would then return zero forever; setSeed replaces a
// zero seed with 1.
float ParticleSystem::random01() {
    // xorshift32: small, fast and the same on every machine.
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(int count) {
    const Vec2 origin = node().worldPosition().xy();
    // Particles beyond maxParticles are dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        // Centred on the direction: 90 with a spread of 60 gives angles from 60 to 120 degrees.
        const float angle =
            (settings.direction + (random01() - 0.5f) * settings.spread) * kDegToRad;
        const float speed =
            settings.speedMin + (settings.speedMax - settings.speedMin) * random01();
        particles.push_back(
            {origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0.0f, random01() * 90.0f});
    }
}

void ParticleSystem::simulate(float dt) {
    // Written this way round so that NaN is refused as well.
    if (!(dt > 0.0f)) {
        return;
    }
    for (Particle& p : particles) {
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    // The lower bound also keeps the division by life in draw away from zero.
    const float life = std::max(1e-3f, settings.lifetime);
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [life](const Particle& p) { return p.age >= life; }),
                    particles.end());
    if (playing && settings.rate > 0.0f) {
        // Carries the fraction between frames: a rate of 30 with dt = 0.05 adds 1.5, so one
        // particle is emitted and 0.5 waits.
        pending += settings.rate * dt;
        const int whole = static_cast<int>(pending);
        pending -= static_cast<float>(whole);
        emit(whole);
    }
}

void ParticleSystem::update() {
    simulate(settings.useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void ParticleSystem::draw(DrawContext& context) {
    if (particles.empty()) {
        return;
    }
    const float life = std::max(1e-3f, settings.lifetime);
    TriangleBatch batch;
    batch.vertices.reserve(particles.size() * 4);
    batch.indices.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        const float t = std::clamp(p.age / life, 0.0f, 1.0f);
        const float half =
            0.5f * (settings.startSize + (settings.endSize - settings.startSize) * t);
        if (half <= 0.0f) {
            continue;
        }
        const Colour c = Colour::lerp(settings.startColour, settings.endColour, t);
        // Positions are already in world space, so the node's matrix is left out. The corners lie
        // at -1 and 1, hence a scale of half the size.
        const Affine2 m = context.toScreen() * Affine2::trs(p.position, p.rotation, {half, half});
        const Vec2 corners[4] = {m.apply({-1, -1}), m.apply({1, -1}), m.apply({1, 1}),
                                 m.apply({-1, 1})};
        // The first corner is the lower left in world space, so v starts at 1, the bottom of the
        // texture.
        batch.addQuad(corners, toSdl(c), 0.0f, 1.0f, 1.0f, 0.0f);
    }
    context.submit(texture.get(), batch);
}

}  // namespace tt::platform
