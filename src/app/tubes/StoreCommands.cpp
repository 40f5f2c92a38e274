// tubes store get|set|list: look into and edit the game's saves.
//   get KEY                  the value as JSON (6, 0.5, "English"); exit 1, stdout empty, when absent
//   set KEY VALUE --type T   T is int, float or text; prints {"key":..,"type":..,"value":..}
//                            once the value is on disk; exit 1 when it could not be written, or
//                            when a running game holds the folder (unless --force)
//   list                     {"KEY":{"type":"int","value":5},...}, keys sorted
//   date KEY [WHEN]          a stored date: {"key":..,"local":"2024-03-05T10:20:00","text":..};
//                            WHEN ("now" or YYYY-MM-DDTHH:MM, local) stores one first; a value
//                            that is not a date prints "local":null; exit 1 when absent
// Each takes --data-dir DIR (else $TIMBERTUBES_DATA_DIR, $XDG_DATA_HOME/timbertubes,
// ~/.local/share/timbertubes).
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/tubes/Commands.h"
#include "platform/foundation/json/Json.h"
#include "platform/foundation/store/DataDir.h"
#include "platform/foundation/store/DataDirLock.h"
#include "platform/foundation/store/SqliteStore.h"
#include "platform/foundation/time/DateText.h"

namespace tt::tubes {
namespace {

// Absent is the answer, not an error; it shares the runtime-failure code for scripts' sake.
constexpr int kExitMissing = kExitFailure;

using platform::SqliteStore;

// One instance serves all four subcommands, so value holds VALUE for set and WHEN for date. It
// stays empty when date gets no WHEN, and runDate takes that as a request to read only.
struct StoreOptions {
    std::optional<std::string> dataDir;
    std::string key;
    std::string value;
    std::string type;
    bool force = false;
};

void addDataDirOption(CLI::App& command, StoreOptions& options) {
    command.add_option("--data-dir", options.dataDir, "Folder of the saves (default: as the game)")
        ->check(app::nonEmptyFolder());
}

const std::optional<std::string>& cliDir(const StoreOptions& options) {
    return options.dataDir;
}

// Builds the path without opening anything. The reading commands test that the file exists before
// they open it, so a lookup in a folder without saves reports an absent key or an empty list.
std::filesystem::path storeFile(const StoreOptions& options) {
    std::optional<std::filesystem::path> dir = platform::dataDirPath(cliDir(options));
    if (!dir) throw Failure{"no save folder: give --data-dir or set TIMBERTUBES_DATA_DIR"};
    return *dir / platform::kStoreFileName;
}

// Turns a null store into a Failure carrying the reason, so callers can use the returned pointer
// without a check.
std::unique_ptr<SqliteStore> openStore(const std::filesystem::path& file) {
    std::string why;
    std::unique_ptr<SqliteStore> store = SqliteStore::open(file, &why);
    if (!store) throw Failure{why};
    return store;
}

// Floats print as their shortest decimal text (0.3, not 0.30000001192092896).
nlohmann::json toJson(const SqliteStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* real = std::get_if<float>(&value)) {
        // JSON has no spelling for infinity or NaN, so such a stored float prints as null.
        if (!std::isfinite(*real)) return nullptr;
        char text[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float. Parsing that text as a double gives the double nearest to 0.3, where a plain
        // widening would carry the float's rounding error into the output. No terminator is
        // written, hence the string built from the range before strtod.
        auto [end, error] = std::to_chars(text, text + sizeof text, *real);
        return std::strtod(std::string(text, end).c_str(), nullptr);
    }
    // Int and float have returned by now, so the variant can only hold text and std::get does not
    // throw.
    return std::get<std::string>(value);
}

const char* typeName(const SqliteStore::Value& value) {
    if (std::holds_alternative<int>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "text";
}

// Accepts the text only when the number takes up all of it: "12x" stops at the x, so end falls
// short of the text's end and the result is empty. Leading spaces and a leading '+' are refused by
// from_chars, and a value outside T's range comes back as an error.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads the typed text as the kind named by --type. With int, "2147483648" is one past the largest
// 32-bit value and is refused; with text, the string is kept exactly as given.
SqliteStore::Value parseValue(const std::string& text, const std::string& type) {
    if (type == "int") {
        if (auto number = parseWhole<int>(text)) return *number;
        throw BadInput{"--type int needs a whole number within 32 bits, got \"" + text + "\""};
    }
    if (type == "float") {
        std::optional<float> real = parseWhole<float>(text);
        // from_chars also reads "inf" and "nan", so a parsed value still has to pass the finite
        // test.
        if (real && std::isfinite(*real)) return *real;
        throw BadInput{"--type float needs a finite decimal number, got \"" + text + "\""};
    }
    return text;
}

void runGet(const StoreOptions& options) {
    std::filesystem::path file = storeFile(options);
    std::optional<SqliteStore::Value> value;
    // With no file the value stays empty and takes the same path as a key that is not there. The
    // store opened here is a temporary that closes at the end of the statement, after the value
    // has been put into the local variable.
    if (std::filesystem::exists(file)) value = openStore(file)->value(options.key);
    if (!value) {
        std::cerr << "tubes: no key \"" << options.key << "\" in " << file.string() << '\n';
        std::cout.flush();
        // Returning from the callback would let main finish with the success code, so the missing
        // key ends the process here.
        std::exit(kExitMissing);
    }
    std::cout << platform::dumpJson(toJson(*value)) << '\n';
}

// Key and value are checked before the folder is resolved, so bad input is reported without the
// store being opened.
void runSet(const StoreOptions& options) {
    if (options.key.empty()) throw BadInput{"the key must not be empty"};
    SqliteStore::Value value = parseValue(options.value, options.type);
    std::optional<std::filesystem::path> dir = platform::resolveDataDir(cliDir(options));
    if (!dir) throw Failure{"cannot use the save folder"};
    // A running game keeps its own copy of some values and writes them back: a change made
    // under it may not last, so it needs the designer's say-so.
    if (std::optional<long> holder = platform::DataDirLock::holder(*dir);
        holder && *holder != 0 && !options.force) {
        // A positive holder is shown as a process number, such as " (process 4711)". A negative
        // one still blocks the write but is reported without a number, while zero counts as not
        // held.
        std::string who = *holder > 0 ? " (process " + std::to_string(*holder) + ")" : "";
        throw Failure{"a running game holds " + dir->string() + who +
                      "; quit it first, or pass --force to write anyway"};
    }
    auto store = openStore(*dir / platform::kStoreFileName);
    bool saved = false;
    // The kind held by the variant picks the setter, so "5" given with --type float is stored
    // through setFloat and not as an int.
    if (const int* number = std::get_if<int>(&value))
        saved = store->setInt(options.key, *number);
    else if (const float* real = std::get_if<float>(&value))
        saved = store->setFloat(options.key, *real);
    else
        saved = store->setText(options.key, std::get<std::string>(value));
    // The JSON below is printed only after the setter has reported success, so scripts can take
    // the output as confirmation.
    if (!saved)
        throw Failure{"\"" + options.key + "\" was not written to " + store->file().string() +
                      " (see the line above)"};
    // Built from the parsed value and not from the typed text, so a float given as "0.50" is
    // echoed as 0.5.
    nlohmann::json written = {
        {"key", options.key}, {"type", typeName(value)}, {"value", toJson(value)}};
    std::cout << platform::dumpJson(written) << '\n';
}

// With WHEN it stores the date first, then both forms share the code below, which reads the key
// back from the store. What gets printed is therefore the stored value and not an echo of the
// argument.
void runDate(const StoreOptions& options) {
    if (options.key.empty()) throw BadInput{"the key must not be empty"};
    std::unique_ptr<SqliteStore> store;
    if (!options.value.empty()) {
        // This reading stands when WHEN is "now"; any other text must parse as a local minute,
        // which then replaces it.
        platform::Instant when = platform::WallClock::Now();
        if (options.value != "now") {
            auto local = platform::ParseLocalMinute(options.value);
            if (!local)
                throw BadInput{"WHEN must be now or YYYY-MM-DDTHH:MM, got \"" + options.value +
                               "\""};
            when = platform::FromLocal(*local);
        }
        std::optional<std::filesystem::path> dir = platform::resolveDataDir(cliDir(options));
        if (!dir) throw BadInput{"cannot use the save folder"};
        store = openStore(*dir / platform::kStoreFileName);
        platform::WriteStoredDate(*store, options.key, when);
    } else {
        std::filesystem::path file = storeFile(options);
        // The pointer stays null when there is no file, and the lookup below turns that into an
        // absent key.
        if (std::filesystem::exists(file)) store = openStore(file);
    }
    const std::optional<SqliteStore::Value> value =
        store ? store->value(options.key) : std::nullopt;
    if (!value) {
        std::cerr << "tubes: no key \"" << options.key << "\"\n";
        std::cout.flush();
        std::exit(kExitMissing);
    }
    // A value was found, so store cannot be null here.
    const platform::StoredDate date = platform::ReadStoredDate(*store, options.key);
    // "text" shows the raw stored value whatever its kind, so an entry that does not read as a
    // date can still be inspected beside "local":null.
    nlohmann::json out = {{"key", options.key}, {"text", toJson(*value)}};
    out["local"] = date.readable()
                       ? nlohmann::json(platform::FormatLocal(platform::ToLocal(date.value)))
                       : nlohmann::json(nullptr);
    std::cout << platform::dumpJson(out) << '\n';
}

void runList(const StoreOptions& options) {
    std::filesystem::path file = storeFile(options);
    // A default json value is null, so starting from an object makes an absent or empty store
    // print {}.
    nlohmann::json all = nlohmann::json::object();
    if (std::filesystem::exists(file)) {
        // The json object orders its keys itself, so the output is sorted whatever order the
        // entries arrive in.
        for (const SqliteStore::Entry& entry : openStore(file)->entries())
            all[entry.key] = {{"type", typeName(entry.value)}, {"value", toJson(entry.value)}};
    }
    std::cout << platform::dumpJson(all, 2) << '\n';
}

}  // namespace

// The parser keeps references to the option fields and fills them after this function has
// returned. Each callback captures the shared pointer, which keeps those fields alive until the
// command runs.
void addStoreCommands(CLI::App& app) {
    auto options = std::make_shared<StoreOptions>();
    CLI::App* store = app.add_subcommand("store", "Read and write the game's saves");
    // Exactly one subcommand may run, so the shared options are never filled by two of them.
    store->require_subcommand(1);

    CLI::App* get =
        store->add_subcommand("get", "Print a key's value as JSON (exit 1 when absent)");
    get->add_option("KEY", options->key, "Key")->required();
    addDataDirOption(*get, *options);
    get->callback([options] { runGet(*options); });

    CLI::App* set = store->add_subcommand("set", "Store a value under a key");
    set->add_option("KEY", options->key, "Key")->required();
    set->add_option("VALUE", options->value, "Value")->required();
    // The membership check lets parseValue treat everything other than int and float as text.
    set->add_option("--type", options->type, "Kind of the value")
        ->required()
        ->check(CLI::IsMember({"int", "float", "text"}));
    addDataDirOption(*set, *options);
    set->add_flag("--force", options->force, "Write even while a running game holds the folder");
    set->callback([options] { runSet(*options); });

    CLI::App* date = store->add_subcommand(
        "date", "Print a stored date in local time; with WHEN (now or YYYY-MM-DDTHH:MM) store it");
    date->add_option("KEY", options->key, "Key")->required();
    // Not marked required: leaving it out selects the read-only form.
    date->add_option("WHEN", options->value, "now or a local YYYY-MM-DDTHH:MM");
    addDataDirOption(*date, *options);
    date->callback([options] { runDate(*options); });

    CLI::App* list =
        store->add_subcommand("list", "Print every key with its type and value as JSON");
    addDataDirOption(*list, *options);
    list->callback([options] { runList(*options); });
}

}  // namespace tt::tubes
