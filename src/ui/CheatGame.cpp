/*
 * Builds the test tools' tab, board and on-screen log in code, parses what is typed there and
 * passes each request on to CheatServices. Build looks up the services first, because the builder
 * reads the device id and the listed check while it lays out the nodes. Buttons and fields hold
 * weak references to the CheatGame, so a late event does nothing once it is gone. Results go
 * through say() to the status line, and armedFake, the one state shared by the controls, carries
 * the first tap of the two-tap control. Visibility is settled separately, in the two awake methods
 * that ask the listed check.
 */
#include "ui/CheatGame.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "platform/engine/scene/Node.h"
#include "platform/foundation/log/Log.h"
#include "ui/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UiArt.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {

constexpr Colour kFieldColour = Colour::fromBytes(255, 248, 232);

// One entry of the name table; rgb is packed as 0xRRGGBB and is split into bytes by shifting in
// ParseHtmlColour.
struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;
};
// The names must stay in lower case: the lookup lowers the typed text but not the table. The size
// in the type has to grow with the list, or the new entry does not compile.
constexpr std::array<NamedColour, 23> kNamedColours{{
    {"red", 0xFF0000},      {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},  {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"gray", 0x808080},     {"black", 0x000000},  {"orange", 0xFFA500}, {"brown", 0xA52A2A},
    {"maroon", 0x800000},   {"green", 0x008000},  {"olive", 0x808000},  {"navy", 0x000080},
    {"teal", 0x008080},     {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

// Gives 0 to 15 for a hexadecimal digit in either case and -1 for any other character, which the
// caller must test before it uses the value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Adds a child node holding one text and sets its alignment before its words. The caller keeps the
// returned reference when the text has to change later, as the status line and the log do.
Text& label(const UiKit& kit, Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at,
            float fontSize, Colour colour, std::string text, TextAlign align = TextAlign::Center) {
    Node& n = kit.node(parent, std::move(name), anchor, size, at);
    Text& t = kit.text(n, fontSize, colour);
    t.align = align;
    t.setText(std::move(text));
    return t;
}

// Makes a pill-shaped button placed from its parent's top centre, so a negative y in `at` goes
// down. The picture's key carries the tone and the whole-number size, so pills that look different
// get different keys: tone 1 at 260 by 68 is "cheat-pill-1-260x68".
Button& toolButton(const UiKit& kit, Node& parent, std::string name, std::string caption, Vec2 at,
                   Vec2 size, art::ButtonTone tone, std::function<void()> onClick) {
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    Node& n = kit.node(parent, std::move(name), {0.5f, 1.0f}, size, at);
    kit.picture(n,
                "cheat-pill-" + std::to_string(static_cast<int>(tone)) + "-" + std::to_string(w) +
                    "x" + std::to_string(h),
                art::pill(w, h, tone), w, h, true);
    label(kit, n, "Text", {0.5f, 0.5f}, {size.x - 24.0f, size.y - 12.0f}, {0, 4}, 26.0f,
          colours::kCream, std::move(caption));
    return kit.button(n, std::move(onClick));
}

// A one-line field on a cream strip; its text follows what is typed.
InputField& field(const UiKit& kit, Node& parent, std::string name, Vec2 at, Vec2 size,
                  InputField::ContentType type, int limit) {
    Node& n = kit.node(parent, std::move(name), {0.5f, 1.0f}, size, at);
    kit.flat(n, kFieldColour, true);
    Text& shown = label(kit, n, "Text", {0.5f, 0.5f}, {size.x - 20.0f, size.y}, {0, 0}, 28.0f,
                        colours::kInk, "", TextAlign::Left);
    auto& input = n.addComponent<InputField>();
    input.contentType = type;
    input.characterLimit = limit;
    // The listener outlives this call, so it holds the text weakly instead of capturing a
    // reference to it.
    WeakRef<Text> text(&shown);
    input.onValueChanged.addListener([text](const std::string& value) {
        if (Text* t = text.get()) t->setText(value);
    });
    return input;
}

}  // namespace

// Reads the text strictly: from_chars skips no blanks and takes no plus sign, and the whole text
// must be used up. With maxLevel 50, "12" gives 12 and "007" gives 7, while "12a", " 12", "0" and
// "51" give nullopt. A number too big for long long comes back as an error, and the range check
// runs before the cast to int, so the cast loses nothing.
std::optional<int> ParseCheatLevel(std::string_view text, int maxLevel) {
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    if (value < 1 || value > maxLevel) return std::nullopt;
    return static_cast<int>(value);
}

// Text without a leading # is looked up as a name, in any letter case; with it, the digits are
// read as hexadecimal. An empty text, an unknown name, a bad digit or a digit count other than 3,
// 4, 6 or 8 gives nullopt.
std::optional<Colour> ParseHtmlColour(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (const NamedColour& named : kNamedColours) {
            // Equal lengths are needed before the characters are compared: they keep named.name[i]
            // in range and stop "blue" from matching the start of a longer name.
            if (named.name.size() != text.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < text.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(text[i])) == named.name[i];
            if (same)
                return Colour::fromBytes((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF,
                                         named.rgb & 0xFF);
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    std::array<int, 8> d{};
    // Stops at eight digits so that a longer text cannot write past d; the switch on the length
    // then refuses that text.
    for (std::size_t i = 0; i < digits.size() && i < d.size(); ++i) {
        d[i] = hexDigit(digits[i]);
        if (d[i] < 0) return std::nullopt;
    }
    auto byte = [](int high, int low) { return static_cast<std::uint8_t>(high * 16 + low); };
    switch (digits.size()) {
    case 3:
    case 4: {
        // In the short form each digit is doubled, as in CSS: "#1af" becomes 0x11, 0xAA, 0xFF,
        // that is 17, 170, 255, and a fourth digit 8 gives alpha 0x88, or 136. Without an alpha
        // digit the colour is opaque.
        const std::uint8_t a = digits.size() == 4 ? byte(d[3], d[3]) : 255;
        return Colour::fromBytes(byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]), a);
    }
    case 6:
    case 8: {
        const std::uint8_t a = digits.size() == 8 ? byte(d[6], d[7]) : 255;
        return Colour::fromBytes(byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]), a);
    }
    default:
        return std::nullopt;
    }
}

// A friend of CheatGame, so that the layout code can fill its private handles and set armedFake
// without widening the public interface.
struct CheatGameBuilder {
    static void build(UIManager& ui, Node& root, CheatGame& cheat);
};

// The services may be absent, which leaves a null pointer that the later uses check for. They have
// to be set before the builder runs, since it reads them.
CheatGame& CheatGame::Build(UIManager& ui, Node& root) {
    auto& cheat = root.addComponent<CheatGame>();
    cheat.services = ui.services().Find<CheatServices>();
    CheatGameBuilder::build(ui, root, cheat);
    return cheat;
}

// Lays out the tab, then the board, then the log viewer, and stores in `cheat` the handles its
// methods use later. Places on the board are measured from its top centre, with the rows going
// down to y -915.
void CheatGameBuilder::build(UIManager& ui, Node& root, CheatGame& cheat) {
    const UiKit& kit = ui.kit();
    WeakRef<CheatGame> self(&cheat);
    // Turns a CheatGame method into a click handler that first checks the component still exists.
    auto with = [self](void (CheatGame::*action)()) {
        return [self, action] {
            if (CheatGame* c = self.get()) (c->*action)();
        };
    };

    Node& panel = kit.fill(root, "Panel");
    cheat.panel = panel.handle();
    // The tab: under the pause button, clear of the board's first row.
    toolButton(kit, panel, "ButtonCheat", "DEV", {-290, -172}, {104, 60}, art::ButtonTone::Wood,
               with(&CheatGame::OpenTools));

    Node& tools = kit.fill(panel, "Tools");
    cheat.tools = tools.handle();
    auto& popup = tools.addComponent<CheatToolsPopup>();
    PopupFrame frame = buildPopupFrame(kit, tools, popup, {640, 980}, with(&CheatGame::CloseTools));
    frame.title->setText("Test tools");
    Node& board = *frame.content;

    // The label's id is read once, here. Without the service, or with an empty id, the label says
    // "(no id)"; CopyId asks the service again at each press.
    const std::string id = cheat.services && cheat.services->deviceId ? cheat.services->deviceId()
                                                                      : std::string();
    label(kit, board, "TextDeviceId", {0.5f, 1.0f}, {580, 40}, {0, -120}, 22.0f, colours::kInk,
          "Device " + (id.empty() ? std::string("(no id)") : id));
    cheat.copyIdButton = &toolButton(kit, board, "ButtonCopyId", "Copy id", {0, -180}, {260, 68},
                                     art::ButtonTone::Amber, with(&CheatGame::CopyId));

    label(kit, board, "TextLevel", {0.5f, 1.0f}, {150, 64}, {-220, -270}, 28.0f, colours::kInk,
          "Level", TextAlign::Left);
    InputField& level =
        field(kit, board, "LevelInput", {-10, -270}, {250, 64}, InputField::ContentType::IntegerNumber, 9);
    // Submitting the field and pressing Set both end in SubmitLevel, so the checks live in one
    // place. Set reads the field's text at the moment of the tap.
    level.onSubmit.addListener([self](const std::string& text) {
        if (CheatGame* c = self.get()) c->SubmitLevel(text);
    });
    cheat.levelInput = &level;
    toolButton(kit, board, "ButtonSetLevel", "Set", {210, -270}, {120, 64}, art::ButtonTone::Green,
               [self] {
                   if (CheatGame* c = self.get(); c && c->levelInput)
                       c->SubmitLevel(c->levelInput->text());
               });

    label(kit, board, "TextColour", {0.5f, 1.0f}, {150, 64}, {-220, -356}, 28.0f, colours::kInk,
          "Colour", TextAlign::Left);
    InputField& colour =
        field(kit, board, "ColorInput", {-10, -356}, {250, 64}, InputField::ContentType::Standard, 12);
    colour.onSubmit.addListener([self](const std::string& text) {
        if (CheatGame* c = self.get()) c->SubmitColour(text);
    });
    cheat.colorInput = &colour;
    toolButton(kit, board, "ButtonSetColour", "Set", {210, -356}, {120, 64},
               art::ButtonTone::Green, [self] {
                   if (CheatGame* c = self.get(); c && c->colorInput)
                       c->SubmitColour(c->colorInput->text());
               });

    const Vec2 size{270, 72};
    cheat.cheatAllButton = &toolButton(kit, board, "ButtonCheatAll", "Cheat all", {-145, -460},
                                       size, art::ButtonTone::Red, with(&CheatGame::CheatAll));
    // Makes the handler for a plain action out of a pointer to a CheatServices member. The member
    // is looked up at each tap, not now, so a function wired into the same CheatServices after
    // this build still works; a missing one reaches run() as an empty function. Pressing one of
    // these also cancels a pending first tap.
    auto run = [self](std::function<void()> CheatServices::*member, std::string done) {
        return [self, member, done] {
            CheatGame* c = self.get();
            if (!c) return;
            c->armedFake = false;
            c->run(c->services ? c->services->*member : std::function<void()>{}, done);
        };
    };
    toolButton(kit, board, "ButtonPowerUps", "+5 power-ups *", {145, -460}, size,
               art::ButtonTone::Amber, run(&CheatServices::addPowerUps, "+5 of each power-up"));
    toolButton(kit, board, "ButtonFaceChest", "Chest next win", {-145, -552}, size,
               art::ButtonTone::Amber,
               run(&CheatServices::faceChestProgress, "The next counted win opens a chest"));
    toolButton(kit, board, "ButtonFaceCard", "Card next win", {145, -552}, size,
               art::ButtonTone::Amber,
               run(&CheatServices::faceCardProgress, "The next counted win opens a card"));
    toolButton(kit, board, "ButtonResetLevelPlay", "Challenge: forget", {-145, -644}, size,
               art::ButtonTone::Wood,
               run(&CheatServices::resetLevelPlay, "Challenge level played cleared"));
    // Rewrites the saved challenge progress: the first tap only asks.
    toolButton(kit, board, "ButtonFakeLevelPlay", "Challenge: 1-11 won", {145, -644}, size,
               art::ButtonTone::Wood, [self] {
                   CheatGame* c = self.get();
                   if (!c) return;
                   // The first tap sets the flag and returns. The flag is dropped by the other
                   // board actions and by CloseTools, so the second tap counts only if none of
                   // those came between.
                   if (!c->armedFake) {
                       c->armedFake = true;
                       c->say("Tap again to mark normal challenges 1-11 won (replaces them)");
                       return;
                   }
                   // Cleared before the action, so a further tap starts by asking again.
                   c->armedFake = false;
                   c->run(c->services ? c->services->fakeLevelPlay : std::function<void()>{},
                          "Normal challenges 1-11 marked won");
               });
    toolButton(kit, board, "ButtonQuit", "Quit", {0, -736}, {200, 72}, art::ButtonTone::Red,
               run(&CheatServices::quit, "Quitting"));

    Text& status = label(kit, board, "TextStatus", {0.5f, 1.0f}, {580, 80}, {0, -840}, 24.0f,
                         colours::kInk, "");
    status.wrap = true;
    cheat.statusLabel = &status;
    label(kit, board, "TextOwn", {0.5f, 1.0f}, {580, 36}, {0, -915}, 20.0f, colours::kInk,
          "* our own test controls");
    // The board starts closed. Its pop-up opens from onEnable, so OpenTools needs only to make
    // this node active.
    tools.setActive(false);

    // The on-screen log, beside the tab and under the tools; only listed devices get it.
    Node& reporter = kit.fill(root, "Reporter");
    // The reporter is added after the panel, so without this it would be the later sibling and lie
    // over the open board.
    reporter.setAsFirstSibling();
    // The component sits on the reporter and not on the view that LOG hides, so the ring goes on
    // gathering while the view is closed, and opening it shows the lines already logged.
    auto& logView = reporter.addComponent<LogReporter>(14);
    Node& view = kit.node(reporter, "LogView", {0.5f, 1.0f}, {680, 400}, {0, -440});
    kit.picture(view, "cheat-log-680x400", art::shade(680, 400), 680, 400);
    Text& lines = label(kit, view, "TextLog", {0.5f, 0.5f}, {650, 380}, {0, 0}, 17.0f,
                        colours::kCream, "", TextAlign::Left);
    lines.verticalAlign = Text::VerticalAlign::Top;
    lines.bold = false;
    logView.text = &lines;
    view.setActive(false);
    NodeHandle viewHandle = view.handle();
    toolButton(kit, reporter, "ButtonLog", "LOG", {-180, -172}, {104, 60}, art::ButtonTone::Wood,
               [viewHandle] {
                   if (Node* v = viewHandle.get()) v->setActive(!v->activeSelf());
               });
    // This copies the check as it is now, unlike the panel's, which is read through the services
    // pointer in awake. A check wired later would not reach the reporter, which stays hidden when
    // the function is empty.
    std::function<bool()> listed;
    if (cheat.services) listed = cheat.services->listed;
    root.addComponent<CheckActiveReporter>(reporter.handle(), std::move(listed));
}

// Puts a ring of the newest `lines` messages into the log. The _mt kind locks, so other threads
// may log while update reads. The pattern keeps the level's letter and the message, and leaves out
// the time.
void LogReporter::awake() {
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(lines);
    ring->set_pattern("%L %v");
    addLogSink(ring);
    sink = ring;
}

// Takes the ring out of the log, which would otherwise keep filling it after the viewer is gone.
// If awake never ran, the cast gives null and nothing is removed. The member is a
// shared_ptr<void>, so the cast must name exactly the type made in awake.
void LogReporter::onDestroy() {
    if (auto ring = std::static_pointer_cast<spdlog::sinks::ringbuffer_sink_mt>(sink))
        removeLogSink(ring);
    sink.reset();
}

// Rebuilds the text each frame while the view can be seen, but hands it to the Text only when it
// differs from what was last shown, so a quiet log costs no new layout.
void LogReporter::update() {
    Text* t = text.get();
    auto ring = std::static_pointer_cast<spdlog::sinks::ringbuffer_sink_mt>(sink);
    if (!t || !ring || !t->node().activeInHierarchy()) return;
    std::string joined;
    for (std::string line : ring->last_formatted()) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        // One screen line each: the viewer is for a glance, the file has the rest.
        if (line.size() > 72) {
            // The cut counts bytes, so it steps back over UTF-8 continuation bytes (10xxxxxx) to
            // avoid splitting a character. If a three-byte character fills bytes 70 to 72, cut
            // goes from 71 to 70 and the whole character is dropped before the dots.
            std::size_t cut = 71;
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
            line = line.substr(0, cut) + "...";
        }
        joined += line + "\n";
    }
    if (joined != shown) {
        shown = joined;
        t->setText(shown);
    }
}

// Reads the services and the panel handle that Build fills in after adding the component, so Build
// has to be finished by the time this runs. Without services or a listed check the panel is
// hidden.
void CheatGame::awake() {
    const bool shown = services && services->listed && services->listed();
    if (Node* p = panel.get()) p->setActive(shown);
}

void CheatGame::OpenTools() {
    if (Node* t = tools.get()) t->setActive(true);
}

// Forgets a pending first tap even when the board is already closed. The closing itself is left to
// the pop-up, and only when the board is open.
void CheatGame::CloseTools() {
    armedFake = false;
    if (Node* t = tools.get(); t && t->activeSelf()) {
        if (auto* popup = t->getComponent<CheatToolsPopup>()) popup->ClosePopup();
    }
}

void CheatGame::say(std::string text) {
    statusText = std::move(text);
    if (Text* t = statusLabel.get()) t->setText(statusText);
}

// An empty action is reported instead of called, since calling an empty std::function throws.
// Actions return nothing, so `done` is shown whenever the call returns.
void CheatGame::run(const std::function<void()>& action, std::string done) {
    if (!action) {
        say("Not available in this build");
        return;
    }
    action();
    say(std::move(done));
}

void CheatGame::SubmitLevel(const std::string& text) {
    armedFake = false;
    if (!services || !services->setLevelUnlock) {
        say("Not available in this build");
        return;
    }
    // The service's promise of a level from 1 to maxLevel is kept here: refused text is logged and
    // shown, and the service is not called.
    const std::optional<int> level = ParseCheatLevel(text, services->maxLevel);
    if (!level) {
        log().warn("Cheat level refused: \"{}\" is not a level from 1 to {}", text,
                   services->maxLevel);
        say("Not a level from 1 to " + std::to_string(services->maxLevel) + ": \"" + text + "\"");
        return;
    }
    services->setLevelUnlock(*level);
    log().info("Cheat LEVEL_UNLOCK {}", *level);
    say("LEVEL_UNLOCK " + std::to_string(*level));
}

void CheatGame::SubmitColour(const std::string& text) {
    armedFake = false;
    if (!services || !services->boardColour) {
        say("Not available in this build");
        return;
    }
    // The picture is put back first, then a valid colour replaces it. Text that is no colour, an
    // empty field included, therefore serves as the way back to the picture.
    services->boardColour(std::nullopt);
    if (auto colour = ParseHtmlColour(text)) {
        services->boardColour(colour);
        say("Board colour " + text);
    } else {
        say("Board picture shown");
    }
}

void CheatGame::CheatAll() {
    armedFake = false;
    log().info("CheatAll");
    run(services ? services->cheatAll : std::function<void()>{},
        "100000 coins, every skin and theme");
}

void CheatGame::CopyId() {
    armedFake = false;
    if (!services || !services->copyText || !services->deviceId) {
        say("Not available in this build");
        return;
    }
    const std::string id = services->deviceId();
    // The copy can fail, so the message follows the service's answer.
    say(services->copyText(id) ? "Device id copied" : "The id could not be copied");
}

void CheckActiveReporter::awake() {
    // An empty check counts as not listed. The component sits on the root, outside the node it
    // switches off.
    if (Node* r = reporter.get()) r->setActive(listed && listed());
}

}  // namespace tt::ui
