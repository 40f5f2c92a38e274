// Start-up wiring of the home screen, the level map, settings and prompts.
#include "app/timbertubes/GameWiring.h"

namespace tt::app {

void WireHome(GameWiring&) {}

}  // namespace tt::app
