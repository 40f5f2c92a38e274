#pragma once

// Every setting the remote configuration may write, in the order it is applied.

#include <string_view>
#include <vector>

namespace tt::analytics {

struct RemoteConfigKey {
    enum class Kind { Int, Text };
    std::string_view name;
    Kind kind;
};

const std::vector<RemoteConfigKey>& RemoteConfigKeys();

}  // namespace tt::analytics
