#pragma once

#include "platform/engine/scene/Colour.h"

namespace tt::platform {

// Anything drawn with a tint: sprites, UI images and texts implement it so that the colour
// and fade tweens can drive them without knowing how they are drawn.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Colour colour() const = 0;
    virtual void setColour(const Colour& colour) = 0;
};

// Anything with an alpha of its own rather than a tint (UI groups): the fade tween drives it.
class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace tt::platform
