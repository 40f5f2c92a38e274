#pragma once

// The app's store page, for the rating prompt: the setting "STORE_PAGE_URL" when it holds a
// link, else the store's details page for the package id ("APP_PACKAGE_ID").

#include <string>
#include <string_view>

namespace tt::platform {

class KeyValueStore;

inline constexpr std::string_view kStorePageKey = "STORE_PAGE_URL";
inline constexpr std::string_view kPackageIdKey = "APP_PACKAGE_ID";
inline constexpr std::string_view kDefaultPackageId = "com.timbertubes.game";

std::string StorePageUrl(const KeyValueStore& store);

}  // namespace tt::platform
