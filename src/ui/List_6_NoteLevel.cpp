/*
 * Lays six level discs over a dotted path drawn from SVG text. The path comes in three pictures of
 * the row's full size: the winding middle, which stays visible, and two short stubs at the top and
 * bottom edges that SetBG switches. The spots and the polyline points describe the same curve, so
 * moving a disc means changing both.
 */
#include "ui/List_6_NoteLevel.h"

#include <string>

#include "platform/engine/scene/Node.h"
#include "ui/LevelNote.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {

// The six levels, left to right along the path, top to bottom: across, down, and back.
constexpr std::array<Vec2, 6> kSpots{{{-190, 303}, {0, 182}, {190, 61}, {190, -61}, {0, -182},
                                      {-190, -303}}};

// The viewBox puts 0,0 in the middle and has the picture's own size, so one unit is one pixel and
// points match positions measured from the row's centre. Dashes of 2 with round caps on a 22 wide
// stroke come out as dots, 36 apart.
std::string pathPiece(const char* points) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='720' height='728' "
                       "viewBox='-360 -364 720 728'><polyline points='") +
           points +
           "' fill='none' stroke='#f3d49a' stroke-width='22' stroke-linecap='round' "
           "stroke-linejoin='round' stroke-dasharray='2 34' opacity='0.85'/></svg>";
}

}  // namespace

List_6_NoteLevel& List_6_NoteLevel::Build(const UiKit& kit, Node& parent,
                                          std::function<int()> levelUnlock,
                                          std::function<void(int)> pressed) {
    Node& root = kit.node(parent, "Row", {0.5f, 1.0f}, {720, kHeight});
    auto& row = root.addComponent<List_6_NoteLevel>();
    // SVG y runs down: the spots' y flips.
    Node& path = kit.fill(root, "Path");
    kit.picture(path, "ui-map-path",
                pathPiece("-190,-303 0,-182 190,-61 190,61 0,182 -190,303"), 720, 728);
    Node& above = kit.fill(root, "ImageBGLast");
    // The stub runs from the top edge (-364) to the first spot and the lower one from the last
    // spot to the bottom edge (364). Both are at x -190, so rows stacked kHeight apart join in a
    // straight line.
    kit.picture(above, "ui-map-path-above", pathPiece("-190,-364 -190,-303"), 720, 728);
    row.imageBGLast = above.handle();
    Node& below = kit.fill(root, "ImageBGFirst");
    kit.picture(below, "ui-map-path-below", pathPiece("-190,303 -190,364"), 720, 728);
    row.imageBGFirst = below.handle();
    for (std::size_t i = 0; i < kSpots.size(); ++i) {
        // Both callbacks are copied for each disc, not moved, because all six need them.
        row.listNoteLevel[i] = &LevelNote::Build(kit, root, "LevelNote" + std::to_string(i),
                                                 kSpots[i], levelUnlock, pressed);
    }
    return row;
}

// Any value other than -1 and 1 shows both stubs.
void List_6_NoteLevel::SetBG(int first_center_last) {
    if (Node* n = imageBGLast.get()) n->setActive(first_center_last != -1);
    if (Node* n = imageBGFirst.get()) n->setActive(first_center_last != 1);
}

}  // namespace tt::ui
