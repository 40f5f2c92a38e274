// Start-up wiring of the challenge modes.
#include "app/timbertubes/GameWiring.h"

namespace tt::app {

void WireChallenges(GameWiring&) {}

}  // namespace tt::app
