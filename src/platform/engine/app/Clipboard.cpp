/*
 * Hands text to and from SDL's clipboard, turning its C strings and error codes into std::string,
 * optional and bool.
 */
#include "platform/engine/app/Clipboard.h"

#include <SDL.h>

#include "platform/foundation/log/Log.h"

namespace tt::platform {

bool SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        log().warn("Nothing copied: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::string> SdlClipboard::GetText() const {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return std::nullopt;
    // SDL allocated this string, so it is copied first and then released with SDL_free, not delete
    // or free.
    std::string out(text);
    SDL_free(text);
    return out;
}

bool RecordingClipboard::SetText(std::string_view text) {
    copied = std::string(text);
    log().info("Copied to the clipboard: {}", text);
    return true;
}

}  // namespace tt::platform
