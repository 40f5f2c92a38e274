#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tt::platform {

// A piece of a resource path written in the code. The check runs when the program is
// compiled, so a literal with "..", "." or a bad character does not build.
// Allowed: letters, digits, ' ', '_', '-', and '/' between names (a trailing '/' is fine).
class FixedName {
public:
    template <std::size_t N>
    consteval FixedName(const char (&literal)[N]) : text(literal, N - 1) {
        if (!valid(text)) throw "resource path pieces are letters, digits, ' ', '_', '-' and '/'";
    }

    std::string_view text;

    static constexpr bool valid(std::string_view piece) {
        if (piece.empty() || piece.front() == '/') return false;
        char previous = 0;
        for (char c : piece) {
            bool name = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-';
            if (!name && c != '/') return false;
            if (c == '/' && previous == '/') return false;
            previous = c;
        }
        return true;
    }
};

// The path of a shipped resource, relative to resources/ and without its extension:
// "Level/12", "CSV/DataSkinTube 1", "Theme/bg1_A". It is built only from fixed pieces,
// integers and checked names, so outside text can never walk out of the resources folder.
//   ResourcePath("Level") / 12               -> "Level/12"
//   ResourcePath("CSV/DataSkinTube") + " " + 1 -> "CSV/DataSkinTube 1"
//   ResourcePath("Localize").child(name)      -> "Localize/Japanese", nullopt for a bad name
class ResourcePath {
public:
    ResourcePath(FixedName prefix) : text(prefix.text) {}

    // A new path component.
    ResourcePath operator/(FixedName name) const { return joined('/', name.text); }
    ResourcePath operator/(int number) const { return joined('/', std::to_string(number)); }
    // Appended to the last component.
    ResourcePath operator+(FixedName piece) const { return joined(0, piece.text); }
    ResourcePath operator+(int number) const { return joined(0, std::to_string(number)); }

    // A component known only at run time (a language or panel name from a table):
    // nullopt unless isValidName(name).
    std::optional<ResourcePath> child(std::string_view name) const;
    // The same, appended to the last component.
    std::optional<ResourcePath> plus(std::string_view piece) const;

    // [A-Za-z0-9 _-]+ without a space at either end.
    static bool isValidName(std::string_view name);
    // Every component non-empty (what a lookup needs; a path ending in '/' is not complete).
    bool complete() const;

    const std::string& str() const { return text; }
    bool operator==(const ResourcePath&) const = default;

private:
    struct Built {};
    ResourcePath(Built, std::string value) : text(std::move(value)) {}
    ResourcePath joined(char separator, std::string_view piece) const;

    std::string text;
};

}  // namespace tt::platform
