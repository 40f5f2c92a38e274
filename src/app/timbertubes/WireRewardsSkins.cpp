// Start-up wiring of the reward tables, skins and themes.
#include "app/timbertubes/GameWiring.h"

namespace tt::app {

void WireRewardsSkins(GameWiring&) {}

}  // namespace tt::app
