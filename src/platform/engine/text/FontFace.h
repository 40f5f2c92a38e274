#pragma once

#include <string_view>

namespace tt::platform {

// SDL_ttf has no fallback between fonts, so each language draws with one face that covers it.
enum class FontFace {
    Latin,               // NotoSans-Regular: Latin and Cyrillic
    Japanese,            // NotoSansCJK-Regular.ttc face 0
    Korean,              // face 1
    SimplifiedChinese,   // face 2
    TraditionalChinese,  // face 3
};

// Maps a language code ("en", "ru", "ja", "ko", "zh-Hans"/"zh-CN", "zh-Hant"/"zh-TW"...) to its
// face; anything unknown draws with the Latin face.
FontFace fontFaceForLanguage(std::string_view languageCode);

// The HarfBuzz script tag shaping uses for a face ("Latn", "Jpan", "Kore", "Hans", "Hant").
const char* scriptTagFor(FontFace face);

}  // namespace tt::platform
