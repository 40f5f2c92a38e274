/*
 * Holds the editing state of a text field and the UTF-8 stepping it rests on. A click focuses the
 * field; from then on update() feeds the frame's keys and typed text to the editing methods, which
 * change text_ and caret_ together and report through onValueChanged. Every way of ending the edit
 * goes through unfocus().
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

namespace utf8 {

// The caller must pass an offset inside the string, as the first byte is read unchecked. The
// length is at least 1 even for bad input, so loops that step by it reach the end.
char32_t decode(std::string_view s, std::size_t at, std::size_t* length) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(at);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    if (n == 0 || at + n > s.size()) {
        *length = 1;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte; each following byte adds six. For C3 A9, 0xC3 &
    // 0x1F is 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(at + i) & 0xC0) != 0x80) {
            *length = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(at + i) & 0x3F);
    }
    *length = n;
    return cp;
}

std::size_t next(std::string_view s, std::size_t at) {
    if (at >= s.size()) return s.size();
    std::size_t len = 1;
    decode(s, at, &len);
    return at + len;
}

std::size_t previous(std::string_view s, std::size_t at) {
    if (at == 0) return 0;
    // Steps back over continuation bytes to the lead byte, at most four bytes in all so malformed
    // runs cannot drag it far. In a one-byte letter followed by a three-byte character, offset 4
    // goes back to 1.
    std::size_t i = std::min(at, s.size()) - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80 && at - i < 4) --i;
    return i;
}

std::size_t codePointCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i = next(s, i)) ++n;
    return n;
}

}  // namespace utf8

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

bool InputField::accepts(char32_t c) const {
    // Tested before the control-character check, which would refuse line breaks, and before the
    // content type, so a multi-line number field takes them too.
    if (c == U'\n' || c == U'\r') return multiLine;
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
    switch (contentType) {
    case ContentType::Standard:
        return true;
    case ContentType::IntegerNumber:
        // With "12" and the caret at 2 a minus is refused; after caretHome() it is accepted and
        // gives "-12".
        return isDigit(c) || (c == U'-' && caret_ == 0 && text_.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        return isDigit(c) || (c == U'.' && text_.find('.') == std::string::npos) ||
               (c == U'-' && caret_ == 0 && text_.find('-') == std::string::npos);
    case ContentType::Alphanumeric:
        return isDigit(c) || isAsciiLetter(c);
    }
    return false;
}

void InputField::changed() {
    onValueChanged.invoke(text_);
}

void InputField::setText(std::string_view text, bool notify) {
    std::string cut;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        const std::size_t n = utf8::next(text, i);
        cut.append(text.substr(i, n - i));
        i = n;
    }
    // Setting the same text neither moves the caret nor notifies, which also stops a listener that
    // writes the same value back from looping.
    if (cut == text_) return;
    text_ = std::move(cut);
    caret_ = text_.size();
    if (notify) changed();
}

void InputField::insert(std::string_view typed) {
    bool any = false;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t len = 1;
        const char32_t c = utf8::decode(typed, i, &len);
        // Checked per code point against the text as it grows: with a limit of 3 and "ab" present,
        // typing "cd" gives "abc" and drops the d. Invalid bytes decode to U+FFFD, which accepts()
        // refuses.
        if (accepts(c) && (characterLimit <= 0 || utf8::codePointCount(text_) <
                                                      static_cast<std::size_t>(characterLimit))) {
            text_.insert(caret_, typed.substr(i, len));
            caret_ += len;
            any = true;
        }
        i += len;
    }
    // One notification covers the whole insertion, and none is sent if everything was refused.
    if (any) changed();
}

void InputField::backspace() {
    if (caret_ == 0) return;
    const std::size_t from = utf8::previous(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    changed();
}

void InputField::deleteForward() {
    if (caret_ >= text_.size()) return;
    const std::size_t to = utf8::next(text_, caret_);
    text_.erase(caret_, to - caret_);
    changed();
}

void InputField::moveCaret(int codePoints) {
    // Counts beyond either end are harmless, because next() stops at the size and previous() at 0.
    for (; codePoints > 0; --codePoints) caret_ = utf8::next(text_, caret_);
    for (; codePoints < 0; ++codePoints) caret_ = utf8::previous(text_, caret_);
}

void InputField::focus() {
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    caret_ = text_.size();
}

void InputField::unfocus() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that calls unfocus() or disables the field does
    // not fire onEndEdit twice.
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEvent& e) {
    (void)e;
    focus();
}

void InputField::onDisable() {
    unfocus();
}

void InputField::update() {
    if (!focused_) return;
    const Input& in = input();
    // A touch that begins outside the field ends the edit (the focusing tap itself is inside).
    const auto* rt = node().getComponent<RectTransform>();
    for (const Touch& t : in.touches())
        if (t.phase == TouchPhase::Began && (!rt || !rt->containsScreenPoint(t.position))) {
            // Keys and text from this frame are dropped once the edit has ended.
            unfocus();
            return;
        }
    for (const Input::KeyEvent& k : in.keyEvents()) {
        switch (k.key) {
        case Key::Backspace:
            backspace();
            break;
        case Key::Delete:
            deleteForward();
            break;
        case Key::Left:
            moveCaret(-1);
            break;
        case Key::Right:
            moveCaret(1);
            break;
        case Key::Home:
            caretHome();
            break;
        case Key::End:
            caretEnd();
            break;
        case Key::Return:
            if (multiLine) {
                insert("\n");
            } else {
                // Submit comes before onEndEdit, and the frame's remaining keys and typed text are
                // skipped.
                onSubmit.invoke(text_);
                unfocus();
                return;
            }
            break;
        case Key::Escape:
            unfocus();
            return;
        default:
            break;
        }
    }
    // Typed text goes in after the editing keys, at the caret they left.
    if (!in.textThisFrame().empty()) insert(in.textThisFrame());
}

}  // namespace tt::platform
