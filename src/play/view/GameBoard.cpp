/*
 * Builds the gameplay scene (camera, background, three rows with shelves, two hands) and lends
 * pooled tube views to the level. A view is taken for a row, then placed by x, and finally
 * returned; the records map holds the views that are out, and shelves, hands and the tube log are
 * worked out from it. Each skin has its own pool template, and the skin in use can change only
 * when no view is out. Camera changes come back through the fitter's callback, which rescales the
 * background. Taps go the other way, from a screen point through the physics world to a tube
 * index.
 */
#include "play/view/GameBoard.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Node.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/resources/Resources.h"
#include "play/view/ColorObject.h"
#include "platform/engine/render/ColourSymbols.h"

namespace tt::play {

using platform::Node;
using platform::Vec2;
using platform::Vec3;

namespace {
// Drawn behind and in front of everything the board sorts by its bases (down to about -35,000
// on a full three-row board, up to +35,000 while a tube pours).
constexpr int kBackgroundOrder = INT_MIN / 2;
// Half of the integer range is far beyond the board's orders and still leaves room to add small
// offsets, as the shelves do to the background order.
constexpr int kHandOrder = INT_MAX / 2;
}  // namespace

GameBoard::GameBoard(platform::Scene& scene, platform::RenderTarget& target,
                     const platform::Resources& resources, GameBoardOptions options)
    : scene(scene),
      target(target),
      resources(resources),
      colourTable(ColorConfig::Load(resources)) {
    // Comes first because the shelves below are placed from tubeSkin. The pool container and unit
    // template do not exist yet: the skin's view factory reads them through this when it runs, so
    // no view may be spawned before the constructor ends.
    useSkin(1);
    Node& cameraNode = scene.createNode("Camera");
    cameraComponent = &cameraNode.addComponent<platform::Camera>();
    cameraComponent->setBackground(platform::Colour::fromBytes(74, 40, 18));
    fitter = &cameraNode.addComponent<CameraAutoScaleComponent>(
        *cameraComponent, scene.screen().width, scene.screen().height, options.coverMode);

    Node& bg = scene.createNode("Background");
    auto& bgSprite = bg.addComponent<platform::Sprite>();
    bgSprite.sortingOrder = kBackgroundOrder;
    bgSprite.setTexture(loadThemePicture(options.themeId));
    bgSprite.setSize({1.0f, 1.0f});
    bgSprite.visible = bgSprite.texture() != nullptr;
    backgroundScale = &bg.addComponent<SpriteAutoScale>(
        *cameraComponent, options.themeId, [this](int theme) { return loadThemePicture(theme); });
    // Set only after backgroundScale exists, since the callback dereferences it.
    fitter->onResized = [this](float) {
        backgroundScale->Scale();
        logTubeCentres();
    };

    boardRoot = &scene.createNode("Board");
    auto shelfFile = resources.picture(platform::ResourcePath("SkinGamePlay/Shelf"));
    // One picture is shared by the three shelves; without a file they get a null texture.
    auto shelfPicture = shelfFile ? target.textures().getSvg(*shelfFile, 800, 48) : nullptr;
    for (int r = 0; r < 3; ++r) {
        rows[r] = &scene.createNode("Row" + std::to_string(r), boardRoot);
        // The row's tubes stand on a plank.
        Node& shelf = scene.createNode("Shelf", rows[r]);
        shelf.setLocalPosition({0.0f, tubeSkin->glass.bottomY - 0.27f, 0.0f});
        shelves[r] = &shelf.addComponent<platform::Sprite>(shelfPicture);
        // Just above the background and below what the board sorts by its bases. A shelf stays
        // invisible until its row has a tube.
        shelves[r]->sortingOrder = kBackgroundOrder + 100;
        shelves[r]->visible = false;
    }
    // White shapes on clear: each unit tints its symbol with the ink of its liquid.
    for (int i = 0; i < platform::kSymbolCount; ++i)
        symbolTextures[static_cast<std::size_t>(i)] = platform::SymbolTexture(target.sdl(), i);
    poolContainer = &scene.createNode("Pool");
    poolContainer->setActive(false);
    unitHome = poolContainer->handle();

    // Each hand is two nodes: the outer one is moved to a tube, while the inner picture can bob by
    // itself. Both motions can then run at once without writing the same position.
    auto handSprite = [&](const char* name) -> Node& {
        Node& hand = scene.createNode(name);
        Node& picture = scene.createNode("Picture", &hand);
        auto file = resources.picture(platform::ResourcePath("SkinGamePlay/Hand"));
        auto& s = picture.addComponent<platform::Sprite>(
            file ? target.textures().getSvg(*file, 120, 160) : nullptr);
        s.setSize({0.9f, 1.2f});
        s.pivot = {0.45f, 0.97f};  // the fingertip
        s.sortingOrder = kHandOrder;
        hand.setActive(false);
        return hand;
    };
    tutorialHandNode = &handSprite("TutorialHand");
    hintHandNode = &handSprite("HintHand");

    unitTemplate = std::make_unique<device::PoolTemplate>(
        "ColorObject", [this]() -> std::unique_ptr<device::Poolable> {
            Node& n = this->scene.createNode("Unit", poolContainer);
            auto& unit = n.addComponent<ColorObject>();
            unit.Build(tubeSkin->liquid, tubeSkin->question, nullptr);
            // Must follow Build, which makes the symbol's parent. The units borrow the addresses
            // of these two board members, so the members have to outlive the units.
            unit.SetSymbols(&symbolTextures, &colourSymbols);
            return std::make_unique<PooledUnit>(n, unit, *poolContainer);
        });
}

// Finds or creates the slot of a skin. A missing skin other than 1 gives the slot of skin 1 and
// stores nothing under its own id, so a later request tries to load it again. The recursion goes
// one level deep, because id 1 takes the other branch.
GameBoard::SkinSlot& GameBoard::slotFor(int skinId) {
    auto it = skinSlots.find(skinId);
    if (it != skinSlots.end()) return it->second;
    auto skin = BeakerSkin::Load(skinId, target, resources);
    if (!skin) {
        // Logged by the loader; the player keeps playing with the glass tubes.
        if (skinId == 1) skin = BeakerSkin::LoadWooden(target, resources);
        else return slotFor(1);
    }
    // The slot is created only once a skin is at hand, so a failed load leaves no empty slot
    // behind.
    SkinSlot& slot = skinSlots[skinId];
    slot.skin = std::move(skin);
    // The factory captures the skin object itself, not tubeSkin, so views of this pool keep their
    // own skin after another is put to use.
    BeakerSkin* own = slot.skin.get();
    slot.beakers = std::make_unique<device::PoolTemplate>(
        "Beaker " + std::to_string(skinId), [this, own]() -> std::unique_ptr<device::Poolable> {
            Node& n = this->scene.createNode("Beaker", poolContainer);
            auto& view = n.addComponent<BeakerController>();
            BeakerServices services;
            services.skin = own;
            services.colours = &colourTable;
            services.pool = &pools;
            services.unitTemplate = unitTemplate.get();
            services.showTops = &showTops;
            services.reduceMotion = &reduceMotion;
            // The member is looked up at the moment of the call, so a handler set after the view
            // was built still works.
            services.vibrate = [this] {
                if (vibrate) vibrate();
            };
            view.Build(services);
            return std::make_unique<PooledBeaker>(view);
        });
    return slot;
}

void GameBoard::useSkin(int skinId) {
    SkinSlot& slot = slotFor(skinId);
    tubeSkin = slot.skin.get();
    beakerTemplate = slot.beakers.get();
}

// A finder, once set, replaces the resource lookup completely. Without one, the gameplay picture
// is preferred to the general theme picture; null means that no file was found.
platform::TexturePtr GameBoard::loadThemePicture(int themeId) const {
    std::optional<std::filesystem::path> file;
    if (themeFinder) {
        file = themeFinder(themeId);  // the finder logs a theme without pictures
    } else {
        file = resources.picture(platform::ResourcePath("ThemeGamePlay/bg") + themeId);
        if (!file) file = resources.picture(platform::ResourcePath("Theme/bg") + themeId);
        if (!file) platform::log().error("Theme {}: no background picture", themeId);
    }
    return file ? target.textures().getSvg(*file, 720, 1280) : nullptr;
}

void GameBoard::SetThemeSource(int themeInUse, ThemePictureFinder finder) {
    // The finder is stored before the change, because the background's loader goes through it. If
    // the theme is the one already shown, ChangeBG returns without loading.
    themeFinder = std::move(finder);
    backgroundScale->ChangeBG(themeInUse);
}

GameBoard::~GameBoard() {
    // Views first: they return their units to the unit pool.
    for (auto& [view, record] : records)
        if (record->isAlive()) record->view().Silence();
    records.clear();
}

// Views read the flag through a pointer; the loop makes those already out apply it at once.
void GameBoard::SetShowTops(bool on) {
    showTops = on;
    for (auto& [view, record] : records)
        if (record->isAlive()) record->view().ApplyShowTops();
}

void GameBoard::ShowBoard(bool shown) {
    boardRoot->setActive(shown);
}

TubeView* GameBoard::TakeView(int row) {
    // The first view of a level: the level wears the skin in use now.
    if (records.empty()) useSkin(skinSource ? skinSource() : 1);
    // The template chosen by useSkin decides which pool the view comes from, so this has to follow
    // the skin choice above.
    auto* record = pools.SpawnAs<PooledBeaker>(*beakerTemplate);
    if (record == nullptr) return nullptr;
    BeakerController& view = record->view();
    // A row outside 0 to 2 goes to the nearest one: 5 becomes 2. The view starts at the row's
    // origin and gets its x from PlaceTube, which sizes the shelf to include it.
    view.node().setParent(rows[std::clamp(row, 0, 2)]);
    refreshShelf(std::clamp(row, 0, 2));
    view.node().setLocalPosition({0.0f, 0.0f, 0.0f});
    view.node().setLocalScale(1.0f);
    records[&view] = record;
    return &view;
}

// Takes the view out of the records first, so that the shelf refresh at the end no longer counts
// it.
void GameBoard::ReturnView(TubeView& view) {
    auto it = records.find(&view);
    if (it == records.end()) {
        platform::log().error("A tube view that is not out of the pool was returned");
        return;
    }
    PooledBeaker* record = it->second;
    records.erase(it);
    if (!record->isAlive()) return;  // the scene was torn down under it
    // Read before the view is handed back, because moving it to the pool container loses the row
    // it stood in.
    Node* row = record->view().node().parent();
    pools.Despawn(*record);
    record->view().node().setParent(poolContainer);
    for (int r = 0; r < 3; ++r)
        if (rows[r] == row) refreshShelf(r);
}

// Null means that the view is not out of the pool, so callers have to test the result.
BeakerController* GameBoard::ViewOf(const TubeView& view) const {
    auto it = records.find(&view);
    return it == records.end() ? nullptr : &it->second->view();
}

void GameBoard::PlaceTube(TubeView& view, float localX) {
    if (BeakerController* v = ViewOf(view)) {
        Vec3 p = v->node().localPosition();
        v->node().setLocalPosition({localX, p.y, p.z});
        for (int r = 0; r < 3; ++r)
            if (rows[r] == v->node().parent()) refreshShelf(r);
    }
}

void GameBoard::PlaceRow(int row, float localY) {
    // Unlike TakeView, which clamps, this ignores a row out of range.
    if (row < 0 || row > 2) return;
    rows[row]->setLocalPosition({0.0f, localY, 0.0f});
}

// Fits the plank to the outermost tubes of the row, with 0.45 to spare beyond the glass on each
// side. Tubes at -1.5, 0 and 1.5 with glass 1.2 wide give 3 + 1.2 + 0.9 = 5.1, centred on 0.
void GameBoard::refreshShelf(int row) {
    float left = 0.0f, right = 0.0f;
    bool any = false;
    for (const auto& [view, record] : records) {
        Node& n = record->view().node();
        if (n.parent() != rows[row]) continue;
        float x = n.localPosition().x;
        // The first tube sets both ends; comparing with the initial 0 would stretch the shelf to
        // the middle even when all tubes stand to one side.
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        any = true;
    }
    shelves[row]->visible = any;
    if (!any) return;
    float width = right - left + tubeSkin->glassSize.x + 0.9f;
    shelves[row]->setSize({width, 0.42f});
    shelves[row]->node().setLocalPosition(
        {(left + right) * 0.5f, tubeSkin->glass.bottomY - 0.27f, 0.0f});
}

// Gives the world point for the hand's fingertip. With bottomY at -1.9 the foot is -2; a `below`
// of 1.5 then puts the tip 2.45 under the view's origin, and 2.5 puts it 3.45 under. An index that
// no view has gives the world origin.
Vec3 GameBoard::handPointFor(int tube, float below) const {
    for (const auto& [view, record] : records) {
        if (record->view().index() != tube) continue;
        Vec3 p = record->view().node().worldPosition();
        // `below` counts from the tube's foot: the view's origin is the middle of the glass.
        float foot = tubeSkin->glass.bottomY - 0.1f;
        return {p.x + 0.1f, p.y + foot - (below - 1.5f) - 0.45f, 0.0f};
    }
    return {};
}

void GameBoard::placeHand(Node& hand, int tube, float below) {
    hand.setWorldPosition(handPointFor(tube, below));
}

void GameBoard::ShowTutorialHand(int tube, float below, float seconds) {
    // Stops an earlier glide first, or two tweens would write the hand's position.
    tutorialMove.kill();
    Node* hand = tutorialHandNode;
    Vec3 to = handPointFor(tube, below);
    // A hidden hand appears directly at its goal; a visible one glides from where it is now, even
    // if that is halfway through an earlier move.
    if (!hand->activeSelf() || seconds <= 0.0f) {
        hand->setWorldPosition(to);
    } else {
        Vec3 from = hand->worldPosition();
        tutorialMove = scene.tweens()
                           .value(from, to, seconds, [hand](Vec3 p) { hand->setWorldPosition(p); })
                           .target(*hand);
    }
    hand->setActive(true);
    // A slow nudge upwards, so the hand reads as "tap here".
    Node* picture = hand->child(0);
    // The nudge loops without end, so the previous one must go before another starts. The glide is
    // not affected, since its target is the outer node.
    scene.tweens().killTweensOf(*picture);
    picture->setLocalPosition({0.0f, 0.0f, 0.0f});
    scene.tweens()
        .value(0.0f, 0.25f, 0.6f,
               [picture](float y) {
                   picture->setLocalPosition({0.0f, y, 0.0f});
               })
        .target(*picture)
        .ease(platform::Ease::InOutSine)
        .loops(-1, platform::LoopType::Yoyo);
}

void GameBoard::HideTutorialHand() {
    // Ends only the glide; the nudge is replaced at the next ShowTutorialHand.
    tutorialMove.kill();
    tutorialHandNode->setActive(false);
}

// Starts at the first tube at once and moves to the second, calling `arrived` on completion. It
// does not change visibility, which is left to ShowHintHand.
void GameBoard::MoveHintHand(int from, int to, float seconds, std::function<void()> arrived) {
    hintMove.kill();
    Node* hand = hintHandNode;
    Vec3 a = handPointFor(from, 1.5f), b = handPointFor(to, 1.5f);
    hand->setWorldPosition(a);
    hintMove = scene.tweens()
                   .value(a, b, seconds, [hand](Vec3 p) { hand->setWorldPosition(p); })
                   .target(*hand)
                   .ease(platform::Ease::InOutSine)
                   .onComplete(std::move(arrived));
}

void GameBoard::ShowHintHand(bool shown) {
    // Hiding also ends the move, so the hand does not travel on unseen.
    if (!shown) hintMove.kill();
    hintHandNode->setActive(shown);
}

bool GameBoard::HintHandShown() const {
    return hintHandNode->activeSelf();
}

void GameBoard::FitCamera(BoardSize size, bool smooth) {
    if (smooth) {
        fitter->FitSmooth(size);
    } else {
        fitter->FitNow(size);
    }
}

// An empty function means removal, so owners need no second call to withdraw.
void GameBoard::SetInsetSource(const void* owner, std::function<ScreenInsets()> source) {
    if (source)
        fitter->SetInsetSource(owner, std::move(source));
    else
        fitter->RemoveInsetSource(owner);
}

// Where each tube's touch area is centred, in screen pixels from the top left, each time the
// camera comes to rest on a new fit (a level's start, a banner or a bar changing the free
// part, an extra tube): where a scripted player taps, and what a bug report can quote.
void GameBoard::logTubeCentres() {
    const CameraAutoScale& fit = fitter->state();
    // During a smooth fit the current size differs from the target, which keeps the steps in
    // between out of the log.
    if (fit.cameraSize() != fit.targetCameraSize() || records.empty()) return;
    std::vector<std::pair<int, Vec2>> centres;
    for (const auto& [view, record] : records) {
        const BeakerController* tube = ViewOf(*view);
        // Unbound views are left out, as in TubeAt, so the log names only tubes that can be
        // tapped.
        if (!tube || !tube->bound()) continue;
        const platform::Vec3 at = tube->node().worldPosition();
        centres.emplace_back(tube->index(), cameraComponent->worldToScreen({at.x, at.y}));
    }
    // The records are keyed by view, so sorting by tube index gives a stable order and lets the
    // finished line be compared with the last one.
    std::sort(centres.begin(), centres.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The camera's y counts from the bottom and the log's from the top: on a screen 1920 high, 700
    // is written as 1220.
    const float height = static_cast<float>(scene.screen().height);
    std::string line;
    for (const auto& [index, p] : centres) {
        if (!line.empty()) line += ' ';
        line += std::to_string(index) + ':' + std::to_string(std::lround(p.x)) + ',' +
                std::to_string(std::lround(height - p.y));
    }
    if (line == loggedCentres) return;
    loggedCentres = line;
    platform::log().info("tubes at {}", line);
}

// Takes the point in the camera's own screen coordinates, not the flipped ones of the log. The
// first collider whose node carries a bound view decides; others at that point are passed over,
// and -1 means no tube.
int GameBoard::TubeAt(Vec2 screenPoint) const {
    Vec2 world = cameraComponent->screenToWorld(screenPoint);
    for (platform::Collider2D* c : scene.physics().overlapPointAll(world)) {
        if (auto* view = c->node().getComponent<BeakerController>(); view && view->bound())
            return view->index();
    }
    return -1;
}

}  // namespace tt::play
