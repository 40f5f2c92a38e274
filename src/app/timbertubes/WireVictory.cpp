// Start-up wiring of the victory flow and its reward screens.
#include "app/timbertubes/GameWiring.h"

namespace tt::app {

void WireVictory(GameWiring&) {}

}  // namespace tt::app
