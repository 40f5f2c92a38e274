/*
 * Picks the address of the store page, preferring a stored link that passes the opener's check
 * over one built from the package id.
 */
#include "platform/foundation/links/StorePage.h"

#include "platform/foundation/links/LinkOpener.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

std::string StorePageUrl(const KeyValueStore& store) {
    std::string page = store.getText(kStorePageKey);
    if (isOpenableLink(page)) return page;
    std::string id = store.getText(kPackageIdKey, kDefaultPackageId);
    // Keeps the address from ending in a bare "id=".
    if (id.empty()) id = std::string(kDefaultPackageId);
    return "https://play.google.com/store/apps/details?id=" + id;
}

}  // namespace tt::platform
