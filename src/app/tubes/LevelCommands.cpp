/*
 * Registers parse, solve, apply, check and generate and holds the code that runs them. The first
 * four get their levels from readLevels, by argument or stdin, and print one line of JSON per
 * level. Parse, solve and apply build the board through parseWithinLimits, while check leaves the
 * verdict to core::LoadLevel and reports a refusal as data. Generate writes level files and
 * par.csv; its challenge form first needs the par.csv of a campaign folder. Unusable input is
 * thrown as BadInput and failed output as Failure.
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/tubes/Commands.h"
#include "core/Board.h"
#include "core/DebugLog.h"
#include "core/HintSolver.h"
#include "core/LevelLoader.h"
#include "core/LevelNumber.h"
#include "tools/level/ChallengeLevels.h"
#include "tools/level/LevelGenerator.h"

namespace tt::tubes {

namespace {

using Json = nlohmann::ordered_json;

void print(const Json& object) {
    // Unit codes are bytes of the level text; a stray non-UTF-8 byte must not abort the output.
    std::cout << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// One level with the name errors use for it.
struct LevelInput {
    std::string name;
    std::string text;
};

// The level from the argument, or one level per non-blank line of stdin.
std::vector<LevelInput> readLevels(bool fromStdin, const std::vector<std::string>& positionals,
                                   std::size_t& used, bool movesFollow = false) {
    std::vector<LevelInput> levels;
    // Tells the caller how many positionals the level took: 1 when it came as an argument, 0 with
    // --stdin. Apply uses it to find where its moves begin.
    used = 0;
    // Also the index of the first surplus argument, which the error names. Apply sets movesFollow
    // to skip this test, because its further positionals are moves.
    const std::size_t allowed = fromStdin ? 0 : 1;
    if (!movesFollow && positionals.size() > allowed) {
        throw BadInput{"unexpected argument '" + positionals[allowed] + "'"};
    }
    if (!fromStdin) {
        if (positionals.empty()) {
            throw BadInput{"no level given (pass the level text, or --stdin)"};
        }
        // The text names itself, shortened and on one line so that an error stays one line.
        std::string name;
        // Takes at most 40 bytes and writes a line break as a visible \n or \r. A 45-byte text is
        // thus named by its first 40 bytes and "...".
        for (char c : positionals.front().substr(0, 40))
            name += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
        if (positionals.front().size() > 40) name += "...";
        levels.push_back({name, positionals.front()});
        used = 1;
        return levels;
    }
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        // getline removes only the \n, so input with CRLF endings keeps a \r. It has to go before
        // the blank test, or an empty CRLF line would pass as a level.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        levels.push_back({"line " + std::to_string(number), line});
    }
    return levels;
}

// The limits every level reader holds to: beyond them a text is bad input, not a level.
core::Board parseWithinLimits(const LevelInput& level) {
    // An empty reason means the text is within the limits. The test comes before ParseLevel so
    // that an oversized text is refused before a board is built from it.
    if (std::string reason = core::LevelTextLimits(level.text); !reason.empty()) {
        throw BadInput{"level \"" + level.name + "\": " + reason};
    }
    return core::ParseLevel(level.text);
}

Json tubeCodes(const core::Board& board) {
    Json tubes = Json::array();
    for (const auto& tube : board.tubes) {
        tubes.push_back(tube.code());
    }
    return tubes;
}

// The solver's path has the last move first, so it is walked backwards: a path holding C, B, A is
// printed as A, B, C. Each move becomes [from, to, count].
Json movesInPlayOrder(const std::vector<core::PourMove>& path) {
    Json moves = Json::array();
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        moves.push_back(Json::array({it->from, it->to, it->count}));
    }
    return moves;
}

// Accepts a whole non-negative decimal number and nothing else. "12x" fails because parsing stops
// before the end, "-1" because from_chars accepts the minus sign and the value is below 0, and a
// number too large for int through the error code. The upper bound is left to applyMoves, which
// knows the board.
int parseIndex(std::string_view text, const std::string& move) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() || value < 0) {
        throw BadInput{"bad tube index '" + std::string(text) + "' in move '" + move + "'"};
    }
    return value;
}

// The default value is an undo, which is what parseMove returns for "u"; its tube numbers are then
// unused.
struct Move {
    char kind = 'u';  // 'p' pour, 'd' drain, 'u' undo
    int from = 0;
    int to = 0;
};

Move parseMove(const std::string& text) {
    if (text == "u") {
        return {};
    }
    // Five characters is the shortest pour or drain, as in "p:0:1". This test also makes the fixed
    // positions 0 and 1 valid to read.
    if (text.size() < 5 || (text[0] != 'p' && text[0] != 'd') || text[1] != ':') {
        throw BadInput{"bad move '" + text + "' (expected p:FROM:TO, d:FROM:TO or u)"};
    }
    // The search starts after the first colon. In "p:3:10" it finds index 3, so FROM is the one
    // character at index 2 and TO is "10". A third colon ends up in TO and is refused by
    // parseIndex.
    const auto colon = text.find(':', 2);
    if (colon == std::string::npos) {
        throw BadInput{"bad move '" + text + "' (expected p:FROM:TO, d:FROM:TO or u)"};
    }
    Move move;
    move.kind = text[0];
    move.from = parseIndex(std::string_view(text).substr(2, colon - 2), text);
    move.to = parseIndex(std::string_view(text).substr(colon + 1), text);
    return move;
}

// Plays the moves in order on a new board and records one count per move: the units poured, a
// negative number for a drain, 0 when nothing moved, and for an undo the count of the move it took
// back. The texts run parallel to the moves and serve only to quote a move in an error.
Json applyMoves(const LevelInput& level, const std::vector<Move>& moves,
                const std::vector<std::string>& texts) {
    core::Board board = parseWithinLimits(level);
    struct Done {
        int from;
        int to;
        int count;  // negative for a drain, as the level history keeps it
    };
    std::vector<Done> history;
    Json counts = Json::array();
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const Move& move = moves[k];
        if (move.kind == 'u') {
            // An undo with nothing left to take back is no error; it reports 0 and leaves the
            // board alone.
            if (history.empty()) {
                counts.push_back(0);
                continue;
            }
            // A copy, because pop_back destroys the element that back() refers to.
            const Done last = history.back();
            history.pop_back();
            // The roles are swapped: the tube that received the units gives them back to the one
            // they came from. The sign of the count carries over whether the move was a pour or a
            // drain.
            board[last.to].TakeBack(board[last.from], last.count);
            counts.push_back(last.count);
            continue;
        }
        // Tested before the board is indexed. Only the upper bound is needed since parseIndex has
        // refused negative numbers, and undo skips this because its tubes were tested when the
        // move was played.
        for (int index : {move.from, move.to}) {
            if (index >= board.size()) {
                throw BadInput{"move '" + texts[k] + "' on " + level.name + ": tube " +
                               std::to_string(index) + " does not exist (the level has " +
                               std::to_string(board.size()) + " tubes)"};
            }
        }
        int count = 0;
        // A move from a tube to itself counts as 0 and never reaches Pour or Drain, which would
        // otherwise get one tube as both source and target.
        if (move.from != move.to) {
            count = move.kind == 'p' ? board[move.from].Pour(board[move.to])
                                     : -board[move.from].Drain(board[move.to]);
        }
        // Moves that changed nothing stay out of the history, so an undo goes back to the last one
        // that did. If p:0:1 moves 2 units, a second p:0:1 moves none and u follows, the counts
        // are 2, 0, 2.
        if (count != 0) {
            history.push_back({move.from, move.to, count});
        }
        counts.push_back(count);
    }
    Json out;
    out["capacity"] = board.capacity;
    out["tubes"] = tubeCodes(board);
    out["counts"] = counts;
    out["solved"] = core::AllDone(board);
    out["stuck"] = core::IsStuck(board);
    out["legalMoves"] = core::CountLegalMoves(board);
    return out;
}

Json checkLevel(const LevelInput& level, int budget) {
    Json out;
    out["level"] = level.name;
    const core::LevelLoadResult loaded = core::LoadLevel(level.name, level.text);
    out["ok"] = static_cast<bool>(loaded);
    // A refused level is a result and not an exception, so with --stdin the levels after it are
    // still checked.
    if (!loaded) {
        out["error"] = loaded.error;
        return out;
    }
    const core::Board& board = loaded.level->board;
    out["capacity"] = board.capacity;
    out["rows"] = loaded.level->rows;
    out["tubes"] = board.size();
    // The map sorts by code, which gives the colour counts a stable order in the report.
    std::map<char, int> colours;
    for (const auto& tube : board.tubes) {
        for (char unit : tube.units()) {
            ++colours[unit];
        }
    }
    Json colourCounts = Json::object();
    // Stays true only while each count equals the capacity. With capacity 4, counts of 4 and 4 are
    // balanced, but 8 units of one colour are not, though they would fill two tubes. A board
    // without units also reports true.
    bool balanced = true;
    for (const auto& [code, count] : colours) {
        colourCounts[std::string(1, code)] = count;
        balanced = balanced && count == board.capacity;
    }
    out["colours"] = colourCounts;
    out["balanced"] = balanced;  // every colour exactly fills one tube
    const core::SolveResult result = core::HintSolver::Search(board, budget);
    Json solver;
    // "solved": a path to a won board; "unsettled": the budget ran out first; "unsolvable": no path.
    solver["verdict"] = !result.success ? "unsolvable" : (result.solved ? "solved" : "unsettled");
    // For "unsettled" this is the length of the solver's best-effort path, not of a full solution.
    solver["moves"] = result.path.size();
    solver["closed"] = result.closed;
    out["solver"] = solver;
    return out;
}

// Solve and check call this before reading levels, so a bad budget ends the command without
// output. Zero is accepted.
void checkBudget(int budget) {
    if (budget < 0) {
        throw BadInput{"--budget must be 0 or more, not " + std::to_string(budget)};
    }
}

// Options shared by the level subcommands.
struct LevelArgs {
    bool fromStdin = false;
    // Holds the level text and, for apply, the moves after it; readLevels sorts out which is
    // which.
    std::vector<std::string> positionals;
    // Only solve and check offer --budget.
    int budget = core::HintSolver::kDefaultBudget;
};

// CLI11 keeps references to the fields of args and fills them later, during parsing, so args must
// outlive this call; the callers pass static objects. The command is returned so that the caller
// can add its own options and callback.
CLI::App* levelCommand(CLI::App& app, const std::string& name, const std::string& help,
                       LevelArgs& args, const std::string& positionalHelp) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_flag("--stdin", args.fromStdin, "read one level per line from stdin");
    command->add_option("level", args.positionals, positionalHelp);
    return command;
}

// The out default suits the campaign; the generate callback replaces it for --challenge when --out
// was not given.
struct GenerateArgs {
    std::string out = "resources/Level";
    int first = 1;
    int last = 499;
    bool challenge = false;
    std::string campaign = "resources/Level";
};

// OUT/par.csv, opened with its header.
std::ofstream openParFile(const std::string& out) {
    std::error_code error;
    // An existing folder is not an error, so generating again into the same one works.
    std::filesystem::create_directories(out, error);
    if (error) {
        throw Failure{"cannot create " + out + ": " + error.message()};
    }
    const std::filesystem::path file = std::filesystem::path(out) / "par.csv";
    // Opening truncates an existing par.csv, so the file describes this run alone. Binary mode
    // keeps the line ends as \n on any platform.
    std::ofstream par(file, std::ios::binary);
    if (!par) {
        throw Failure{"cannot write " + file.string()};
    }
    par << "level,par,colours,capacity,empties,rows,solution\n";
    return par;
}

// Writes one level in three places: its text file, its row in par.csv and its JSON line on stdout.
// The par is the length of the solution in both reports, so a 12-move solution for level 7 starts
// its row with "7,12,".
void writeGenerated(const std::string& out, std::ofstream& par, const tools::GeneratedLevel& level) {
    const int number = level.number;
    std::ofstream file(std::filesystem::path(out) / (std::to_string(number) + ".txt"),
                       std::ios::binary);
    file << level.text << '\n';
    if (!file) {
        throw Failure{"cannot write level " + std::to_string(number) + " in " + out};
    }
    par << number << ',' << level.solution.size() << ',' << level.shape.colours << ','
        << level.shape.capacity << ',' << level.shape.empties << ',' << level.shape.rows << ','
        << tools::formatSolution(level.solution) << '\n';
    Json line;
    line["level"] = number;
    line["text"] = level.text;
    line["par"] = level.solution.size();
    print(line);
}

// Writes OUT/N.txt for every level of the range and OUT/par.csv with each level's shortest
// solution (its length is the par), one JSON line per level on stdout.
void generateLevels(const GenerateArgs& args) {
    // Each bound is checked on its own by the options, but their order can only be tested here.
    // Equal bounds generate a single level.
    if (args.first < 1 || args.last < args.first) {
        throw BadInput{"bad level range " + std::to_string(args.first) + ".." +
                       std::to_string(args.last)};
    }
    std::ofstream par = openParFile(args.out);
    for (int number = args.first; number <= args.last; ++number) {
        const auto level = tools::generateCampaignLevel(number);
        // Levels written before this one stay on disk when the run ends here.
        if (!level) {
            throw Failure{"level " + std::to_string(number) + ": no solvable draw found"};
        }
        writeGenerated(args.out, par, *level);
    }
}

// The par column of a par.csv, by level number.
std::map<int, int> readPars(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw BadInput{"cannot read " + file.string()};
    }
    std::map<int, int> pars;
    std::string line;
    // Drops the header row, whose column names would not parse as numbers.
    std::getline(in, line);
    while (std::getline(in, line)) {
        // For "7,12,5,4" the commas are at 1 and 4, so level 7 gets the value 12; later columns
        // are ignored. The npos tests run before from_chars, so a line with fewer than two commas
        // is refused without using a wrong offset. That includes an empty line.
        const auto comma = line.find(',');
        const auto next = line.find(',', comma + 1);
        int level = 0, value = 0;
        const char* begin = line.data();
        if (comma == std::string::npos || next == std::string::npos ||
            std::from_chars(begin, begin + comma, level).ec != std::errc() ||
            std::from_chars(begin + comma + 1, begin + next, value).ec != std::errc()) {
            throw BadInput{"bad line in " + file.string() + ": " + line};
        }
        // If a level number occurs twice, the later row wins.
        pars[level] = value;
    }
    return pars;
}

// Writes the challenge texts 100..400 into OUT, each at least as long to solve as the campaign
// level (from CAMPAIGN/par.csv) that makes it buyable.
void generateChallengeLevels(const GenerateArgs& args) {
    // Read in full before openParFile runs, because that truncates OUT/par.csv; in the other
    // order, using one folder for both would destroy the pars before they were read.
    const std::map<int, int> campaign =
        readPars(std::filesystem::path(args.campaign) / "par.csv");
    // Handed to the target functions as their source of pars. A level the campaign file lacks ends
    // the run as bad input, so no target rests on a missing value.
    const auto campaignPar = [&](int file) {
        const auto found = campaign.find(file);
        if (found == campaign.end()) {
            throw BadInput{"no par for campaign level " + std::to_string(file) + " in " +
                           args.campaign};
        }
        return found->second;
    };
    std::ofstream par = openParFile(args.out);
    // The par reached by each text so far, filled by generate and read back when the hard targets
    // are set.
    std::map<int, int> made;
    const auto generate = [&](const std::map<int, tools::ChallengeTarget>& targets) {
        for (const auto& [text, target] : targets) {
            const auto level = tools::generateChallengeLevel(text, target);
            if (!level) {
                throw Failure{"challenge text " + std::to_string(text) + ": no draw reaches par " +
                              std::to_string(target.minPar)};
            }
            writeGenerated(args.out, par, *level);
            made[text] = static_cast<int>(level->solution.size());
        }
    };
    // Must come before the hard texts: their targets look up pars in made, and made.at throws for
    // a text that has not been generated yet.
    generate(tools::normalChallengeTargets(campaignPar));
    generate(tools::hardChallengeTargets(campaignPar, [&](int text) { return made.at(text); }));
}

}  // namespace

void addLevelCommands(CLI::App& app) {
    // The parsed options live as long as the app: CLI11 runs the callbacks inside parse().
    static LevelArgs parseArgsValue;
    static LevelArgs solveArgsValue;
    static LevelArgs applyArgsValue;
    static LevelArgs checkArgsValue;
    // The [=] lambdas below copy these pointers and so read the structs as parsing left them;
    // copies of the structs would still hold the defaults.
    LevelArgs* parseArgs = &parseArgsValue;
    LevelArgs* solveArgs = &solveArgsValue;
    LevelArgs* applyArgs = &applyArgsValue;
    LevelArgs* checkArgs = &checkArgsValue;

    levelCommand(app, "parse", "show a level string as the game reads it", *parseArgs,
                 "level text (use -- before a text that starts with '-')")
        ->callback([=] {
            std::size_t used = 0;
            // Stdin is read to its end first, then each level is printed as it is handled. If the
            // third of five levels is beyond the limits, two lines have been printed when the
            // error ends the run.
            for (const auto& level :
                 readLevels(parseArgs->fromStdin, parseArgs->positionals, used)) {
                const core::Board board = parseWithinLimits(level);
                Json out;
                out["capacity"] = board.capacity;
                out["rows"] = core::RowSizes(level.text);
                out["tubes"] = tubeCodes(board);
                print(out);
            }
        });

    auto* solve =
        levelCommand(app, "solve", "run the hint solver; moves in the order a player makes them",
                     *solveArgs, "level text (use -- before a text that starts with '-')");
    solve->add_option("--budget", solveArgs->budget,
                      "expanded states before the best-effort answer (default 10000)");
    solve->callback([=] {
        checkBudget(solveArgs->budget);
        std::size_t used = 0;
        for (const auto& level : readLevels(solveArgs->fromStdin, solveArgs->positionals, used)) {
            const core::SolveResult result =
                core::HintSolver::Search(parseWithinLimits(level), solveArgs->budget);
            Json out;
            // "success" also covers a best-effort answer after the budget ran out; check is the
            // command that tells "solved" from "unsettled".
            out["result"] = result.success ? "success" : "failure";
            out["moves"] = movesInPlayOrder(result.path);
            out["closed"] = result.closed;
            print(out);
        }
    });

    levelCommand(
        app, "apply",
        "play moves on a level: p:FROM:TO pours, d:FROM:TO drains, u takes the last move back "
        "(its count is reported, 0 when there is none)",
        *applyArgs, "level text, then the moves (with --stdin: only the moves)")
        ->callback([=] {
            std::size_t used = 0;
            const auto levels =
                readLevels(applyArgs->fromStdin, applyArgs->positionals, used, true);
            // With the arguments LEVEL, p:0:1 and u, used is 1 and the moves are p:0:1 and u. With
            // --stdin used is 0 and all positionals are moves.
            const std::vector<std::string> texts(applyArgs->positionals.begin() +
                                                     static_cast<std::ptrdiff_t>(used),
                                                 applyArgs->positionals.end());
            // The moves are parsed once, before any level is played, so a malformed one ends the
            // command without output. A tube number too high for a level shows up only when that
            // level is reached.
            std::vector<Move> moves;
            for (const auto& text : texts) {
                moves.push_back(parseMove(text));
            }
            for (const auto& level : levels) {
                print(applyMoves(level, moves, texts));
            }
        });

    auto* check = levelCommand(
        app, "check", "the game loader's verdict, colour counts and the solver's verdict",
        *checkArgs, "level text (use -- before a text that starts with '-')");
    check->add_option("--budget", checkArgs->budget,
                      "expanded states before the solver gives a best-effort answer");
    static GenerateArgs generateArgsValue;
    GenerateArgs* generateArgs = &generateArgsValue;
    auto* generate = app.add_subcommand(
        "generate",
        "write the campaign levels (or with --challenge the challenge texts 100..400) and their "
        "par file (deterministic)");
    auto* out = generate->add_option(
        "--out", generateArgs->out,
        "folder for N.txt and par.csv (default resources/Level, with --challenge "
        "resources/Challenge)");
    auto* first = generate->add_option("--first", generateArgs->first, "first level (default 1)")
                      ->check(app::wholeNumberIn(1, core::kMaxLevelNumber));
    auto* last = generate->add_option("--last", generateArgs->last, "last level (default 499)")
                     ->check(app::wholeNumberIn(1, core::kMaxLevelNumber));
    auto* challenge = generate->add_flag(
        "--challenge", generateArgs->challenge,
        "the challenge texts, each at least as long to solve as the campaign level that opens it");
    // The challenge texts take their numbers from the target maps, so a level range has no meaning
    // with them and CLI11 refuses the combination.
    challenge->excludes(first)->excludes(last);
    generate->add_option("--campaign", generateArgs->campaign,
                         "with --challenge: the campaign folder whose par.csv sets the targets "
                         "(default resources/Level)")
        ->needs(challenge);
    generate->callback([=] {
        if (generateArgs->challenge) {
            // Asks whether --out was given instead of comparing its value, so an explicit --out
            // resources/Level is respected with --challenge too.
            if (out->count() == 0) generateArgs->out = "resources/Challenge";
            generateChallengeLevels(*generateArgs);
        } else {
            generateLevels(*generateArgs);
        }
    });

    check->callback([=] {
        checkBudget(checkArgs->budget);
        std::size_t used = 0;
        for (const auto& level : readLevels(checkArgs->fromStdin, checkArgs->positionals, used)) {
            print(checkLevel(level, checkArgs->budget));
        }
    });
}

}  // namespace tt::tubes
