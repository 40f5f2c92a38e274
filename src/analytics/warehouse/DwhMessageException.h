#pragma once

#include <stdexcept>
#include <string>

namespace tt::analytics {

// Thrown by a record's constructor when an argument breaks one of its rules;
// it never leaves the warehouse code (the client logs it and drops the call).
class DwhMessageException : public std::runtime_error {
public:
    explicit DwhMessageException(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace tt::analytics
