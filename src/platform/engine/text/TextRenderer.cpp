#include "platform/engine/text/TextRenderer.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/text/LineBreak.h"

namespace tt::platform {

TextRenderer::TextRenderer(SDL_Renderer* renderer) : TextRenderer(renderer, Paths{}) {}

TextRenderer::TextRenderer(SDL_Renderer* renderer, Paths paths)
    : renderer(renderer), paths(std::move(paths)) {
    // TTF_Init counts, so each renderer holds one reference.
    ttfStarted = TTF_Init() == 0;
}

TextRenderer::~TextRenderer() {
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
    const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
    if (auto found = fonts.find(key); found != fonts.end()) {
        return found->second;
    }
    TTF_Font* opened = nullptr;
    if (face == FontFace::Latin) {
        opened = TTF_OpenFont((bold ? paths.latinBold : paths.latin).c_str(), pixelSize);
        if (opened == nullptr && bold) {
            opened = TTF_OpenFont(paths.latin.c_str(), pixelSize);
        }
    } else {
        const long index = static_cast<long>(face) - 1;  // faces 0..3 of the collection
        opened = TTF_OpenFontIndex((bold ? paths.cjkBold : paths.cjk).c_str(), pixelSize, index);
        if (opened == nullptr && bold) {
            opened = TTF_OpenFontIndex(paths.cjk.c_str(), pixelSize, index);
        }
    }
    if (opened != nullptr) {
        TTF_SetFontScriptName(opened, scriptTagFor(face));
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    }
    fonts.emplace(key, opened);
    return opened;
}

bool TextRenderer::hasFace(FontFace face, bool bold) {
    return font(face, 16, bold) != nullptr;
}

std::vector<TextRenderer::LetterBox>
TextRenderer::letterBoxes(std::string_view utf8, const TextStyle& style, int textureWidth) {
    std::vector<LetterBox> boxes;
    TTF_Font* f = style.wrapWidth > 0 ? nullptr : font(style.face, style.pixelSize, style.bold);
    if (f == nullptr || utf8.empty()) {
        return boxes;
    }
    const int lineSkip = TTF_FontLineSkip(f);
    const int height = TTF_FontHeight(f);
    auto width = [f](const std::string& s) {
        int w = 0;
        int h = 0;
        return s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0 ? 0 : w;
    };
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
        if (style.align == TextAlign::Center) {
            shift = (textureWidth - lineWidth) / 2;
        } else if (style.align == TextAlign::Right) {
            shift = textureWidth - lineWidth;
        }
        // Prefix widths keep kerning and shaping between neighbours.
        std::size_t i = 0;
        int before = 0;
        while (i < text.size()) {
            std::size_t next = i + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
                ++next;
            }
            const int after = width(text.substr(0, next));
            const unsigned char c = static_cast<unsigned char>(text[i]);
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

std::vector<std::string> TextRenderer::wrap(std::string_view utf8, const TextStyle& style) {
    TTF_Font* f = font(style.face, style.pixelSize, style.bold);
    if (f == nullptr) return {};
    if (style.wrapWidth <= 0) return {std::string(utf8)};
    return wrapLines(utf8, style.wrapWidth, [f](std::string_view piece) {
        const std::string s(piece);
        int w = 0;
        int h = 0;
        return s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0 ? 0 : w;
    });
}

SDL_Point TextRenderer::measure(std::string_view utf8, const TextStyle& style) {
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
    std::string key = std::to_string(static_cast<int>(style.face)) + "|" +
                      std::to_string(style.pixelSize) + "|" +
                      std::to_string(static_cast<int>(style.align)) + "|" +
                      std::to_string(style.wrapWidth) + "|" + (style.bold ? "b|" : "r|");
    key.append(utf8);
    if (auto found = cache.find(key); found != cache.end()) {
        lru.splice(lru.begin(), lru, found->second.position);
        return found->second.texture;
    }

    TTF_Font* f = font(style.face, style.pixelSize, style.bold);
    if (f == nullptr) {
        return nullptr;
    }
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
    const SDL_Color white{255, 255, 255, 255};
    const int align = style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                      : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT;
    TTF_SetFontWrappedAlign(f, align);
    // Width 0: SDL_ttf breaks at the newlines only (its own measure would break some lines again).
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
    if (surface == nullptr) {
        return nullptr;
    }
    TexturePtr texture = Texture::fromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        return nullptr;
    }
    lru.push_front(key);
    cache.emplace(key, Entry{texture, lru.begin()});
    while (lru.size() > kCacheLimit) {
        cache.erase(lru.back());
        lru.pop_back();
    }
    return texture;
}

}  // namespace tt::platform
