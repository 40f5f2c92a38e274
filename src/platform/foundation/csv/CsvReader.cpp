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
        // A line break inside a quoted cell reads as "\n" whatever wrote it: LF, CRLF, a lone
        // CR (old Macs) or CR CR LF (a CRLF file passed once more through a text-mode copy).
        if (text[i] == '\r') {
            if (i + 2 < length && text[i + 1] == '\r' && text[i + 2] == '\n')
                i += 2;
            else if (i + 1 < length && text[i + 1] == '\n')
                i += 1;
            cell += '\n';
            continue;
        }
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
    // Where each line starts: the text is fed a line at a time so that an error can name its
    // line, and reading starts again on the line after a bad row.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        starts.push_back(at);
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    auto lineText = [&](std::size_t line) {  // 1-based
        const std::size_t from = starts[line - 1];
        const std::size_t to = line < starts.size() ? starts[line] : text.size();
        return text.substr(from, to - from);
    };
    auto blank = [](std::string_view line) {
        return line.find_first_not_of("\r\n") == std::string_view::npos;
    };

    CsvTable table;
    Collector collector;
    std::size_t next = 1;  // the line to feed next
    while (true) {
        csv_parser parser;
        if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
            table.error = "cannot start the CSV reader";
            log().error("{}: {}", origin, table.error);
            break;
        }
        csv_set_space_func(&parser, noSpace);
        collector.current.clear();
        collector.line = next;
        collector.rowLine = next;
        bool ok = true;
        for (; ok && collector.line <= starts.size(); ++collector.line) {
            const std::string_view line = lineText(collector.line);
            ok = csv_parse(&parser, line.data(), line.size(), onCell, onRowEnd, &collector) ==
                 line.size();
        }
        std::string why;
        if (!ok) {
            why = csv_error(&parser) == CSV_EPARSE ? "malformed CSV (a quote in the wrong place)"
                                                   : csv_strerror(csv_error(&parser));
        } else if (csv_fini(&parser, onCell, onRowEnd, &collector) != 0 ||
                   csv_error(&parser) != CSV_SUCCESS) {
            why = "a quoted cell is never closed";
        }
        csv_free(&parser);
        if (why.empty()) break;
        // The bad row is the one that began on the first line with text since the last row.
        std::size_t bad = collector.rowLine;
        while (bad < starts.size() && blank(lineText(bad))) ++bad;
        const std::string message = "line " + std::to_string(bad) + ": " + why;
        log().error("{}: {}; that row is skipped, the rest is read", origin, message);
        table.error += (table.error.empty() ? "" : "; ") + message;
        next = bad + 1;
        if (next > starts.size()) break;
    }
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
