/*
 * Exposes a constant table as a pointer and a count.
 */
#include "platform/engine/text/Greetings.h"

#include <iterator>

namespace tt::platform {
namespace {

constexpr Greeting kGreetings[] = {
    {"en", "Welcome!"},          {"fr", "Bienvenue !"},     {"de", "Willkommen!"},
    {"es", "¡Bienvenido!"},      {"pt", "Bem-vindo!"},      {"it", "Benvenuto!"},
    {"ru", "Добро пожаловать!"}, {"ja", "ようこそ！"},      {"ko", "환영합니다!"},
    {"zh-Hans", "欢迎光临！"},   {"zh-Hant", "歡迎光臨！"},
};

}  // namespace

// Overwrites count without reading it; the table is static, so the pointer stays valid and must
// not be freed.
const Greeting* languageGreetings(std::size_t& count) {
    count = std::size(kGreetings);
    return kGreetings;
}

}  // namespace tt::platform
