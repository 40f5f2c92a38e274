#include "platform/foundation/csv/CsvReader.h"

#include <charconv>

#include <csv.h>

#include "platform/foundation/log/Log.h"

namespace tt::platform {
namespace {

struct Collector {
    std::vector<CsvRow> rows;
    CsvRow current;
    std::size_t line = 1;     // line of the text being fed
    std::size_t rowLine = 1;  // line after the last complete row
};

void onCell(void* data, std::size_t length, void* user) {
    auto* collector = static_cast<Collector*>(user);
    std::string cell;
    cell.reserve(length);
    const char* text = static_cast<const char*>(data);
    for (std::size_t i = 0; i < length; ++i) {
        // A line break inside a quoted cell reads the same from Windows and Unix files.
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') continue;
        cell += text[i];
    }
    collector->current.push_back(std::move(cell));
}

void onRowEnd(int, void* user) {
    auto* collector = static_cast<Collector*>(user);
    collector->rows.push_back(std::move(collector->current));
    collector->current.clear();
    collector->rowLine = collector->line + 1;
}

// No space characters: cells keep their spaces exactly as written.
int noSpace(unsigned char) {
    return 0;
}

}  // namespace

CsvTable readCsv(std::string_view text, std::string_view origin) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    CsvTable table;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        table.error = "cannot start the CSV reader";
        log().error("{}: {}", origin, table.error);
        return table;
    }
    csv_set_space_func(&parser, noSpace);
    Collector collector;
    // Fed a line at a time so that an error can name its line.
    bool ok = true;
    for (std::size_t start = 0; ok && start < text.size(); ++collector.line) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        ok = csv_parse(&parser, text.data() + start, end - start, onCell, onRowEnd, &collector) ==
             end - start;
        start = end;
    }
    if (!ok) {
        --collector.line;
        int code = csv_error(&parser);
        table.error =
            "line " + std::to_string(collector.line) + ": " +
            (code == CSV_EPARSE ? std::string("malformed CSV (a quote in the wrong place)")
                                : csv_strerror(code));
    } else if (csv_fini(&parser, onCell, onRowEnd, &collector) != 0 ||
               csv_error(&parser) != CSV_SUCCESS) {
        table.error =
            "line " + std::to_string(collector.rowLine) + ": a quoted cell is never closed";
    }
    if (!table.ok())
        log().error("{}: {}; kept the {} rows before it", origin, table.error,
                    collector.rows.size());
    csv_free(&parser);
    table.rows = std::move(collector.rows);
    return table;
}

std::string_view trimCell(std::string_view cell) {
    constexpr std::string_view kBlank = " \t\r\n";
    std::size_t first = cell.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    std::size_t last = cell.find_last_not_of(kBlank);
    return cell.substr(first, last - first + 1);
}

namespace {

template <class T>
std::optional<T> parseNumber(std::string_view cell) {
    cell = trimCell(cell);
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    if (cell.empty()) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> csvInt(std::string_view cell) {
    return parseNumber<int>(cell);
}
std::optional<float> csvFloat(std::string_view cell) {
    return parseNumber<float>(cell);
}

}  // namespace tt::platform
