#include "app/tubes/Commands.h"

namespace tt::tubes {

void addLevelCommands(CLI::App&) {}

} // namespace tt::tubes
