/*
 * Turns styled UTF-8 text into white textures and keeps the most recently used ones. A request
 * goes through the texture cache first; on a miss the text is wrapped, drawn with a font or the
 * built-in face, uploaded and stored. Fonts open on first use and stay open until the renderer is
 * destroyed. Wrapping, letter boxes and drawing get their font from the same lookup, so their
 * measurements agree with the picture.
 */
#include "platform/engine/text/TextRenderer.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/text/BuiltinFace.h"
#include "platform/engine/text/LineBreak.h"
#include "platform/foundation/log/Log.h"

namespace tt::platform {

TextRenderer::TextRenderer(SDL_Renderer* renderer) : TextRenderer(renderer, Paths{}) {}

TextRenderer::TextRenderer(SDL_Renderer* renderer, Paths paths)
    : renderer(renderer), paths(std::move(paths)) {
    // TTF_Init counts, so each renderer holds one reference.
    ttfStarted = TTF_Init() == 0;
}

TextRenderer::~TextRenderer() {
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last. A null entry
    // stands for a face none of whose files opened.
    cache.clear();
    for (auto& [key, f] : fonts) {
        if (f != nullptr) {
            TTF_CloseFont(f);
        }
    }
    if (ttfStarted) {
        TTF_Quit();
    }
}

TTF_Font* TextRenderer::font(FontFace face, int pixelSize, bool bold) {
    // The size is in the key because a TTF_Font is opened at one size. A null result is stored
    // too, so a face without files is looked up only once per size and weight.
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto found = fonts.find(key); found != fonts.end()) {
        return found->second;
    }
    TTF_Font* opened = nullptr;
    if (face == FontFace::Latin) {
        // When the bold file does not open, the regular one takes its place under the bold key.
        if (bold) opened = open(paths.latinBold, 0, pixelSize);
        if (opened == nullptr) opened = open(paths.latin, 0, pixelSize);
    } else {
        // Latin is 0 in the enum, so Japanese (1) gives index 0 and TraditionalChinese (4) gives
        // index 3. Reordering FontFace would select the wrong faces.
        const long index = static_cast<long>(face) - 1;  // faces 0..3 of the collection
        if (bold) opened = open(paths.cjkBold, index, pixelSize);
        if (opened == nullptr) opened = open(paths.cjk, index, pixelSize);
        // Latin letters, digits and Cyrillic still read; the rest shows as the font's boxes.
        if (opened == nullptr) opened = open(paths.latin, 0, pixelSize);
    }
    if (opened != nullptr) {
        TTF_SetFontScriptName(opened, scriptTagFor(face));
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    }
    fonts.emplace(key, opened);
    return opened;
}

// The caller owns the result: font() keeps it for the destructor to close, hasFace() closes it at
// once.
TTF_Font* TextRenderer::open(const std::filesystem::path& file, long index, int pixelSize) {
    const std::string name = file.string();
    if (failedFiles.count(name) != 0) return nullptr;
    TTF_Font* opened = TTF_OpenFontIndex(name.c_str(), pixelSize, index);
    if (opened == nullptr) {
        failedFiles.insert(name);
        log().error("font {} cannot be opened ({}); drawing with a fallback face", name,
                    TTF_GetError());
    }
    return opened;
}

bool TextRenderer::hasFace(FontFace face, bool bold) {
    // The face's own file, without the fallbacks font() takes.
    const bool latin = face == FontFace::Latin;
    const auto& file = latin ? (bold ? paths.latinBold : paths.latin)
                             : (bold ? paths.cjkBold : paths.cjk);
    // A failed probe is remembered by open() like any other failure, so font() will skip that file
    // afterwards.
    TTF_Font* probe = open(file, latin ? 0 : static_cast<long>(face) - 1, 16);
    if (probe == nullptr) return false;
    TTF_CloseFont(probe);
    return true;
}

std::vector<TextRenderer::LetterBox>
TextRenderer::letterBoxes(std::string_view utf8, const TextStyle& style, int textureWidth) {
    std::vector<LetterBox> boxes;
    if (style.wrapWidth > 0 || utf8.empty()) {
        return boxes;
    }
    TTF_Font* f = font(style.face, style.pixelSize, style.bold);
    // The line skip places the top of each line; the font height gives the boxes their bottom
    // edge.
    const int lineSkip =
        f != nullptr ? TTF_FontLineSkip(f) : builtin_face::lineHeight(style.pixelSize);
    const int height = f != nullptr ? TTF_FontHeight(f) : builtin_face::lineHeight(style.pixelSize);
    auto width = [this, &style](const std::string& s) { return measureLine(s, style); };
    std::size_t lineStart = 0;
    int line = 0;
    while (lineStart <= utf8.size()) {
        std::size_t lineEnd = utf8.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = utf8.size();
        }
        const std::string text(utf8.substr(lineStart, lineEnd - lineStart));
        const int lineWidth = width(text);
        int shift = 0;
        // In a texture 200 wide, a line of 120 starts at 40 when centred and at 80 when
        // right-aligned.
        if (style.align == TextAlign::Center) {
            shift = (textureWidth - lineWidth) / 2;
        } else if (style.align == TextAlign::Right) {
            shift = textureWidth - lineWidth;
        }
        // Prefix widths keep kerning and shaping between neighbours.
        std::size_t i = 0;
        // Each box spans from the width of the text before the letter to the width including it:
        // prefix widths 20 and 36 give boxes 0 to 20 and 20 to 36. This measures once per code
        // point.
        int before = 0;
        while (i < text.size()) {
            std::size_t next = i + 1;
            // Bytes of the form 10xxxxxx continue a code point, so a prefix never ends in the
            // middle of one.
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
                ++next;
            }
            const int after = width(text.substr(0, next));
            const unsigned char c = static_cast<unsigned char>(text[i]);
            // Blanks get no box, but their width still counts towards the letters after them.
            if (c != ' ' && c != '\t' && c != '\r') {
                boxes.push_back({lineStart + i, shift + before, shift + after, line * lineSkip,
                                 line * lineSkip + height});
            }
            before = after;
            i = next;
        }
        if (lineEnd >= utf8.size()) {
            break;
        }
        lineStart = lineEnd + 1;
        ++line;
    }
    return boxes;
}

int TextRenderer::measureLine(const std::string& line, const TextStyle& style) {
    if (line.empty()) return 0;
    TTF_Font* f = font(style.face, style.pixelSize, style.bold);
    if (f == nullptr) return builtin_face::width(line, style.pixelSize);
    int w = 0;
    int h = 0;
    // A line SDL_ttf fails to measure counts as 0 wide.
    return TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0 ? 0 : w;
}

std::vector<std::string> TextRenderer::wrap(std::string_view utf8, const TextStyle& style) {
    if (style.wrapWidth <= 0) return {std::string(utf8)};
    return wrapLines(utf8, style.wrapWidth, [this, &style](std::string_view piece) {
        return measureLine(std::string(piece), style);
    });
}

SDL_Point TextRenderer::measure(std::string_view utf8, const TextStyle& style) {
    // Goes through render(), so the size is that of the real texture, which also enters the cache
    // for a later render() of the same text and style.
    TexturePtr texture = render(utf8, style);
    if (!texture) {
        return {0, 0};
    }
    return {texture->width(), texture->height()};
}

TexturePtr TextRenderer::render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty() || style.pixelSize <= 0 || renderer == nullptr) {
        return nullptr;
    }
    // The text comes last, so a '|' inside it cannot be confused with a separator. Latin, size 32,
    // left, unwrapped, regular "Hi" gives "0|32|0|0|r|Hi". Any new style field that changes the
    // picture must be added here, or two styles would share one texture.
    std::string key = std::to_string(static_cast<int>(style.face)) + "|" +
                      std::to_string(style.pixelSize) + "|" +
                      std::to_string(static_cast<int>(style.align)) + "|" +
                      std::to_string(style.wrapWidth) + "|" + (style.bold ? "b|" : "r|");
    key.append(utf8);
    if (auto found = cache.find(key); found != cache.end()) {
        // splice moves the list node without invalidating iterators, so the stored position stays
        // correct.
        lru.splice(lru.begin(), lru, found->second.position);
        return found->second.texture;
    }

    TTF_Font* f = font(style.face, style.pixelSize, style.bold);
    // SDL_ttf would break CJK between any two characters: the lines are broken here.
    std::string text;
    if (style.wrapWidth > 0) {
        const std::vector<std::string> lines = wrap(utf8, style);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) text += '\n';
            text += lines[i];
        }
    } else {
        text = utf8;
    }
    SDL_Surface* surface = nullptr;
    if (f == nullptr) {
        // The built-in face takes separate lines. The part after the last newline is added after
        // the loop, so text without a newline still gives one line.
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(text.substr(start, end - start));
        lines.push_back(text.substr(start));
        surface = builtin_face::render(lines, style.pixelSize, style.align);
    } else {
        const SDL_Color white{255, 255, 255, 255};
        const int align = style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                          : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT;
        // The alignment is a setting of the shared font, so it has to be set again before each
        // drawing.
        TTF_SetFontWrappedAlign(f, align);
        // Width 0: SDL_ttf breaks at the newlines only (its own measure would break some lines
        // again).
        surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
    }
    if (surface == nullptr) {
        return nullptr;
    }
    TexturePtr texture = Texture::fromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        return nullptr;
    }
    // The key goes into the list first, because the entry stores an iterator to it.
    lru.push_front(key);
    cache.emplace(key, Entry{texture, lru.begin()});
    while (lru.size() > kCacheLimit) {
        // The map entry goes first, since its key is read from the list node that is then removed.
        cache.erase(lru.back());
        lru.pop_back();
    }
    return texture;
}

}  // namespace tt::platform
