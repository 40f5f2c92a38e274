// Start-up wiring of the daily challenge and the lucky spin.
#include "app/timbertubes/GameWiring.h"

namespace tt::app {

void WireDailySpin(GameWiring&) {}

}  // namespace tt::app
