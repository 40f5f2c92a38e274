/*
 * Forwards lookups to the LocalizeManager instance and fills the placeholder afterwards, so a
 * missing key also passes through formatText and comes back between underscores.
 */
#include "localisation/LocalizeKey.h"

#include "localisation/LocalizeManager.h"

namespace tt::localisation {

std::string LocalizeKey(std::string_view key) {
    if (LocalizeManager* manager = LocalizeManager::Instance()) return manager->LocalizeByKey(key);
    return missingKeyText(key);
}

std::string LocalizeFormat(std::string_view key, std::string_view argument) {
    return formatText(LocalizeKey(key), argument);
}

std::string LocalizeFormat(std::string_view key, long long argument) {
    return LocalizeFormat(key, std::to_string(argument));
}

}  // namespace tt::localisation
