#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/PointerEvents.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace tt::platform {

// The editing logic of a one-line (or multi-line) text field; the text itself is drawn by a
// Text on the render side from text() and caret(). A click focuses it; while focused it takes
// the frame's typed text and editing keys. A touch that begins elsewhere, Return (one-line)
// or Escape ends the edit. Text is UTF-8 and edited per code point; the character limit
// counts code points; typed text that the content type refuses is dropped.
class InputField : public ClonableComponent<InputField, Selectable>, public PointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    InputField() = default;
    InputField(const InputField& o)
        : ClonableComponent(o),
          PointerClickHandler(),
          contentType(o.contentType),
          characterLimit(o.characterLimit),
          multiLine(o.multiLine),
          text_(o.text_) {}

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 = none
    bool multiLine = false;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit, not filtered), caret at the end.
    void setText(std::string_view text, bool notify = true);
    // Byte offset of the caret in text(), always at a code point boundary.
    std::size_t caret() const { return caret_; }
    bool focused() const { return focused_; }
    void focus();
    void unfocus();

    // Editing operations, as keys and typing drive them (public for tests and the app).
    void insert(std::string_view utf8);
    void backspace();
    void deleteForward();
    void moveCaret(int codePoints);
    void caretHome() { caret_ = 0; }
    void caretEnd() { caret_ = text_.size(); }

    void onPointerClick(PointerEvent& e) override;

protected:
    void update() override;
    void onDisable() override;

private:
    bool accepts(char32_t c) const;
    void changed();

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
};

// UTF-8 helpers used by the field (and handy for text layout).
namespace utf8 {
std::size_t codePointCount(std::string_view s);
// Byte offset of the code point boundary before / after `at`.
std::size_t previous(std::string_view s, std::size_t at);
std::size_t next(std::string_view s, std::size_t at);
// Decodes one code point at `at`; invalid bytes decode as U+FFFD, one byte each.
char32_t decode(std::string_view s, std::size_t at, std::size_t* length);
}  // namespace utf8

}  // namespace tt::platform
