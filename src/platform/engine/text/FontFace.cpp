/*
 * Normalises a language code, picks a face by its prefix, and gives each face its script tag.
 */
#include "platform/engine/text/FontFace.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tt::platform {

FontFace fontFaceForLanguage(std::string_view languageCode) {
    // Lower case with '-' for '_' lets one set of patterns match every spelling: "zh_TW" becomes
    // "zh-tw".
    std::string code(languageCode);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
        return c == '_' ? '-' : static_cast<char>(std::tolower(c));
    });
    auto starts = [&code](std::string_view prefix) { return code.rfind(prefix, 0) == 0; };
    if (starts("ja")) {
        return FontFace::Japanese;
    }
    if (starts("ko")) {
        return FontFace::Korean;
    }
    if (starts("zh")) {
        // Script or region decides: "zh-Hant" and "zh-HK" are Traditional, while a bare "zh" is
        // Simplified.
        const bool traditional =
            code.find("hant") != std::string::npos || code.find("-tw") != std::string::npos ||
            code.find("-hk") != std::string::npos || code.find("-mo") != std::string::npos;
        return traditional ? FontFace::TraditionalChinese : FontFace::SimplifiedChinese;
    }
    return FontFace::Latin;
}

const char* scriptTagFor(FontFace face) {
    switch (face) {
    case FontFace::Japanese:
        return "Jpan";
    case FontFace::Korean:
        return "Kore";
    case FontFace::SimplifiedChinese:
        return "Hans";
    case FontFace::TraditionalChinese:
        return "Hant";
    case FontFace::Latin:
        break;
    }
    // Latin ends up here, as does a value outside the enum, so the result is never null.
    return "Latn";
}

}  // namespace tt::platform
