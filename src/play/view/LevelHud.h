#pragma once

// What level play shows over the board until the gameplay screen lands: a wooden sign with
// the level's name at the top, the tutorial line under it, and the short "level complete"
// banner of a win. Laid out on a 720 x 1280 canvas that the engine fits to the window.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/scene/Scene.h"

namespace tt::platform {
class RenderTarget;
class Text;
}  // namespace tt::platform

namespace tt::play {

// The text of a key in the language in use, with "{0}" replaced by the argument; the app
// answers from the language tables.
using HudTexts = std::function<std::string(std::string_view key, std::string_view argument)>;

class LevelHud {
public:
    LevelHud(platform::Scene& scene, platform::RenderTarget& target);

    void SetTitle(const std::string& text);
    void SetTutorial(const std::string& text);  // empty hides it
    void ShowBanner(const std::string& text);
    void HideBanner();
    bool bannerShown() const;
    // Off while the gameplay screen shows the level and the tutorial itself.
    void SetVisible(bool on);
    const std::string& title() const;

    // Where the texts come from; until set, a key shows as "_key_".
    void SetTexts(HudTexts source) { texts = std::move(source); }
    std::string TextFor(std::string_view key, std::string_view argument = {}) const;

private:
    platform::Node* root = nullptr;
    platform::Node* banner = nullptr;
    platform::Node* tutorialNode = nullptr;
    platform::Text* titleText = nullptr;
    platform::Text* bannerText = nullptr;
    platform::Text* tutorialText = nullptr;
    HudTexts texts;
};

}  // namespace tt::play
