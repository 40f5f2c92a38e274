/*
 * Draws short texts through a canvas and inspects the quads the text component makes for its
 * letters. A modifier callback receives those quads while the text is drawn and may move their
 * corners, so it has to be set before draw and the letters read after it. The effect on screen is
 * measured by counting bright pixels in a range of columns.
 */
#include <gtest/gtest.h>

#include "platform/engine/render/RenderTestScene.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {
namespace {

using test::pixelAt;
using test::RenderTestScene;

// Ink (bright pixels) in columns [x0, x1) of a frame.
long inkIn(SDL_Surface* s, int x0, int x1) {
    // Fixture draws white text, so the red channel alone is enough; soft edges at 128 or below do
    // not count.
    long ink = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = x0; x < x1; ++x) ink += pixelAt(s, x, y).r > 128 ? 1 : 0;
    return ink;
}

// Holds the scene together with a pointer to the text inside it, so the pointer is valid only as
// long as the fixture lives.
struct Fixture {
    RenderTestScene t{200, 60, 5.0f};
    Text* text = nullptr;
    Fixture(const std::string& value, std::string_view language = "en") {
        Node& ui = t.scene.createNode("UI");
        ui.addComponent<Canvas>().setReferenceResolution({200, 60});
        Node& n = t.scene.createNode("Text", &ui);
        n.addComponent<RectTransform>().place({0.5f, 0.5f}, {200, 60});
        text = &n.addComponent<Text>(value);
        text->fontSize = 32;
        text->setLanguage(language);
        text->setColour(Colour::white());
    }
};

TEST(TextLetters, OneQuadPerVisibleLetterInReadingOrder) {
    Fixture f("Hi yo");
    // Leaves the quads as they are, so the checks below see the plain layout.
    f.text->letterModifier = [](std::vector<TextLetter>&) {};
    f.t.draw();
    const auto& letters = f.text->letters();
    ASSERT_EQ(4u, letters.size()) << "the space has no letter";
    EXPECT_EQ(0u, letters[0].byteOffset);
    // Offsets count bytes of the whole string, spaces included: "y" is the third letter but stands
    // at byte 3.
    EXPECT_EQ(3u, letters[2].byteOffset);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        // Corner 0 is on the left edge and corner 1 on the right. Half a pixel of overlap between
        // neighbours is allowed.
        EXPECT_GE(letters[i].corners[0].x, letters[i - 1].corners[1].x - 0.5f);
        EXPECT_GT(letters[i].u0, letters[i - 1].u0);
    }
    EXPECT_LT(letters[1].corners[1].x, letters[2].corners[0].x) << "a gap where the space is";
}

TEST(TextLetters, CjkTextHasALetterPerCharacter) {
    Fixture f("ようこそ", "ja");
    f.text->letterModifier = [](std::vector<TextLetter>&) {};
    f.t.draw();
    ASSERT_EQ(4u, f.text->letters().size());
    EXPECT_EQ(3u, f.text->letters()[1].byteOffset) << "three bytes per kana";
}

TEST(TextLetters, TheModifierReshapesWhatIsDrawn) {
    Fixture plain("MMMM");
    SurfacePtr whole = plain.t.draw();
    const long leftHalf = inkIn(whole.get(), 0, 100);
    // Makes sure there is real ink to lose, or the comparison with a tenth of it would say little.
    ASSERT_GT(leftHalf, 50);

    Fixture shrunk("MMMM");
    // Letters grow in from the left: here only the last two are shown, the first two shrink to nothing.
    shrunk.text->letterModifier = [](std::vector<TextLetter>& letters) {
        for (std::size_t i = 0; i < 2 && i < letters.size(); ++i) {
            // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. Moving all
            // four corners there leaves a quad without area.
            const Vec2 centre = (letters[i].corners[0] + letters[i].corners[2]) * 0.5f;
            for (Vec2& c : letters[i].corners) c = centre;
        }
    };
    SurfacePtr part = shrunk.t.draw();
    EXPECT_LT(inkIn(part.get(), 0, 100), leftHalf / 10);
    // The untouched letters must stay where they were, within a tenth of their ink.
    EXPECT_NEAR(static_cast<double>(inkIn(part.get(), 100, 200)),
                static_cast<double>(inkIn(whole.get(), 100, 200)),
                static_cast<double>(inkIn(whole.get(), 100, 200)) * 0.1);
}

TEST(TextLetters, WrappedTextHasNoLetters) {
    Fixture f("a long line that wraps");
    f.text->wrap = true;
    bool called = false;
    // Even with a modifier set, wrapped text must neither call it nor offer any letters.
    f.text->letterModifier = [&](std::vector<TextLetter>&) { called = true; };
    f.t.draw();
    EXPECT_FALSE(called);
    EXPECT_TRUE(f.text->letters().empty());
}

}  // namespace
}  // namespace tt::platform
