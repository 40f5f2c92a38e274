#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/engine/assets/Texture.h"
#include "platform/engine/text/FontFace.h"

namespace tt::platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    FontFace face = FontFace::Latin;
    int pixelSize = 32;
    TextAlign align = TextAlign::Left;
    int wrapWidth = 0;  // pixels; 0 draws one line (newlines still break)
    bool bold = false;
};

// Opens the Noto fonts lazily and keeps the rendered text textures. Glyphs are drawn white
// so that one texture serves every colour (drawables tint it). Owned by the app, next to and
// dying before its renderer.
class TextRenderer {
public:
    struct Paths {
        std::filesystem::path latin = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
        std::filesystem::path latinBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
        std::filesystem::path cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
        std::filesystem::path cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    TextRenderer(SDL_Renderer* renderer, Paths paths);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Null for empty text. A face whose font files do not open draws with the built-in face.
    TexturePtr render(std::string_view utf8, const TextStyle& style);
    // Size of the text in pixels without drawing it; {0, 0} when it cannot be measured.
    SDL_Point measure(std::string_view utf8, const TextStyle& style);
    // Where each letter sits in the texture render() gives for the same text and style, in
    // pixels (x right, y down). One box per code point that is not a space or a line break.
    // Lines break only at '\n' here: wrapped text (wrapWidth > 0) gives no boxes.
    struct LetterBox {
        std::size_t byteOffset = 0;  // start of the code point in the text
        int x0 = 0;
        int x1 = 0;
        int y0 = 0;
        int y1 = 0;
    };
    std::vector<LetterBox> letterBoxes(std::string_view utf8, const TextStyle& style,
                                       int textureWidth);
    // The lines render() draws for wrapped text (wrapWidth > 0), by the rules of LineBreak.h;
    // the text as one line when it is not wrapped.
    std::vector<std::string> wrap(std::string_view utf8, const TextStyle& style);
    // True when a font file of the face opened (false: the built-in face draws it).
    bool hasFace(FontFace face, bool bold = false);

    std::size_t cachedCount() const { return lru.size(); }
    static constexpr std::size_t kCacheLimit = 512;

private:
    // Null when no file of the face opens: the text is then drawn with the built-in face.
    TTF_Font* font(FontFace face, int pixelSize, bool bold);
    // One font file; a file that fails is logged once and not tried again.
    TTF_Font* open(const std::filesystem::path& file, long index, int pixelSize);
    int measureLine(const std::string& line, const TextStyle& style);

    SDL_Renderer* renderer;
    Paths paths;
    bool ttfStarted = false;
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts;
    std::set<std::string> failedFiles;
    std::list<std::string> lru;  // most recent first
    struct Entry {
        TexturePtr texture;
        std::list<std::string>::iterator position;
    };
    std::unordered_map<std::string, Entry> cache;
};

}  // namespace tt::platform
