#include "app/tubes/Commands.h"

namespace tt::tubes {

void addStoreCommands(CLI::App&) {}

} // namespace tt::tubes
