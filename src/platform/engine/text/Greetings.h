#pragma once

#include <cstddef>

namespace tt::platform {

// The eleven languages of the game with a greeting each, in its own script: {code, greeting}.
// The demo shows them; the text tests draw them with the face each script needs.
struct Greeting {
    const char* language;
    const char* text;
};
const Greeting* languageGreetings(std::size_t& count);

}  // namespace tt::platform
