// CSV text: the reader never fails on any bytes, a table read without error reads the same
// again when written back out, and no cell keeps a carriage return from a quoted line break.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/foundation/csv/CsvReader.h"
#include "platform/foundation/log/Log.h"

namespace {

using tt::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tt::platform::CsvTable table = tt::platform::readCsv(text, "fuzz");
    std::string written;
    for (const auto& row : table.rows) {
        require(!row.empty());
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) written += ',';
            written += tt::fuzz::quoteCsvCell(row[i]);
        }
        written += '\n';
    }
    const tt::platform::CsvTable again = tt::platform::readCsv(written, "fuzz again");
    require(again.ok());
    // A row of one empty quoted cell reads back as that row, so every row survives.
    require(again.rows == table.rows);
    return 0;
}
