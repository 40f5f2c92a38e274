#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::platform {

using CsvRow = std::vector<std::string>;

struct CsvTable {
    std::vector<CsvRow> rows;
    std::string error;  // empty when the whole text was read
    bool ok() const { return error.empty(); }
};

// RFC 4180 comma-separated values: a quoted cell may hold commas, line breaks and doubled
// quotes; rows end at LF, CRLF or CR. Spaces are kept as written (no trimming), a line
// break inside a quoted cell reads as "\n" whatever the file used, a leading UTF-8 byte
// order mark is dropped, and blank lines give no row.
// A malformed row (a stray quote, a quoted cell never closed) is skipped: logged with origin
// and the line it began on, and reading goes on with the next line, so one bad row costs that
// row only. error then lists every skipped row ("line 3: ...").
CsvTable readCsv(std::string_view text, std::string_view origin);

// A cell as a number: surrounding spaces ignored, the rest must be the whole number.
std::optional<int> csvInt(std::string_view cell);
std::optional<float> csvFloat(std::string_view cell);
// Spaces, tabs and stray CRs removed from both ends.
std::string_view trimCell(std::string_view cell);

}  // namespace tt::platform
