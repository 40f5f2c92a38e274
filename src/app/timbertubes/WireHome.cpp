// Start-up wiring of the home screen, the level map, settings and prompts.
#include "app/timbertubes/GameWiring.h"

namespace tt::app {

void WireHome(GameWiring& wiring) {
    // The home screen's month pictures come from the shipped content.
    wiring.services.resources = &wiring.resources;
}

}  // namespace tt::app
