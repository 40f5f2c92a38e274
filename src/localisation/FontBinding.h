#pragma once

// Which font group and material a text element was last given, kept on the text's node
// (the engine's Text holds a face, not the asset names the font switch compares).

#include <string>

#include "platform/engine/scene/Component.h"

namespace tt::localisation {

class FontBinding : public platform::ClonableComponent<FontBinding> {
public:
    FontBinding() = default;
    FontBinding(std::string font, std::string material)
        : fontName(std::move(font)), materialName(std::move(material)) {}

    std::string fontName;      // "Latin", "Japan"...
    std::string materialName;  // "Latin", "Latin_Bold"...
};

}  // namespace tt::localisation
