#include "gomocup/brain_session.h"

#include <algorithm>
#include <utility>

#include "gomocup/command_text.h"
#include "gomocup/wire_format.h"

namespace zeltrin {

namespace {

constexpr std::string_view kNoGame = "no game started; send START first";

std::string Error(std::string_view reason) {
    return "ERROR " + std::string(reason);
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The parts of a manager's rule value that the brain does not play, in words; empty if none.
std::string UnplayedRules(int rule) {
    std::string names;
    const auto name = [&names](bool asked, std::string_view text) {
        if (asked) {
            names += (names.empty() ? "" : ", ") + std::string(text);
        }
    };
    name((rule & 2) != 0, "continuous game");
    name((rule & 4) != 0, "renju");
    name((rule & 8) != 0, "caro");
    name((rule & ~15) != 0, "unknown rule bits");
    return names;
}

}  // namespace

BrainSession::BrainSession(int level)
    : engine_(listener_), level_(kComputerLevelRange.Clamp(level)) {}

BrainSession::~BrainSession() = default;

std::vector<std::string> BrainSession::Handle(std::string_view line) {
    if (finished_) {
        return {};
    }
    if (line.size() > kMaxLineLength) {
        constexpr std::string_view kTooLong = "line longer than 1024 bytes";
        if (setup_) {
            if (setup_->error.empty()) {
                setup_->error = kTooLong;
            }
            return {};
        }
        return {Error(kTooLong)};
    }
    const std::string_view text = TrimBlanks(line);
    if (text.empty()) {
        return {};
    }
    if (setup_) {
        std::vector<std::string> replies;
        HandleSetupLine(text, replies);
        return replies;
    }
    return HandleCommand(text);
}

std::vector<std::string> BrainSession::HandleCommand(std::string_view line) {
    const auto split = SplitFirstWord(line);
    const std::string_view command = split.word;
    const std::string_view args = split.rest;
    const auto is = [command](std::string_view name) { return EqualsIgnoreCase(command, name); };

    if (is("END")) {
        finished_ = true;
        return {};
    }
    if (is("ABOUT")) {
        return {"name=\"Zeltrin\", version=\"" ZELTRIN_VERSION
                "\", author=\"Zeltrin developers\", country=\"CZ\""};
    }
    if (is("INFO")) {
        return Info(args);
    }
    if (is("START")) {
        return {Start(args)};
    }
    if (is("RECTSTART")) {
        return {RectStart(args)};
    }
    if (is("BOARD")) {
        setup_ = BoardSetup{};
        if (!started_) {
            setup_->error = kNoGame;
        }
        return {};  // the reply comes after DONE
    }
    if (is("DONE")) {
        return {Error("DONE without BOARD")};
    }
    const bool needsGame = is("BEGIN") || is("TURN") || is("RESTART") || is("TAKEBACK");
    if (needsGame && !started_) {
        return {Error(kNoGame)};
    }
    if (is("BEGIN")) {
        return {Begin()};
    }
    if (is("TURN")) {
        return {Turn(args)};
    }
    if (is("RESTART")) {
        return {Restart()};
    }
    if (is("TAKEBACK")) {
        return {Takeback(args)};
    }
    return {"UNKNOWN " + EchoText(line)};
}

void BrainSession::HandleSetupLine(std::string_view line, std::vector<std::string>& replies) {
    if (EqualsIgnoreCase(line, "DONE")) {
        replies.push_back(HandleSetupDone());
        setup_.reset();
        return;
    }
    if (IsLetter(line.front())) {
        // A command inside the set-up: the set-up is given up and answered, then the command
        // is handled as usual, so the manager gets an answer for each.
        setup_.reset();
        std::vector<std::string> commandReplies = HandleCommand(line);
        if (finished_) {
            return;  // END prints nothing
        }
        replies.push_back(Error("BOARD set-up broken off before DONE"));
        replies.insert(replies.end(), commandReplies.begin(), commandReplies.end());
        return;
    }

    BoardSetup& setup = *setup_;
    if (!setup.error.empty()) {
        return;  // the first problem is the one reported
    }
    int values[3] = {};
    if (!ParseNumbers(line, values)) {
        setup.error = "expected X,Y,field in the BOARD set-up, got " + EchoText(line);
        return;
    }
    const int n = engine_.BoardSize();
    const int x = values[0];
    const int y = values[1];
    const int field = values[2];
    if (x < 0 || x >= n || y < 0 || y >= n) {
        setup.error = std::to_string(x) + "," + std::to_string(y) + " is off the board";
        return;
    }
    if (field == kContinuousStoneField) {
        setup.error = "field 3 is a continuous game's stone, whose owner cannot be known";
        return;
    }
    if (field != kOwnStoneField && field != kOpponentStoneField) {
        setup.error = "field must be 1 (own stone) or 2 (opponent's stone)";
        return;
    }
    const BoardCell cell = CellFromWire(x, y);
    bool& taken =
        setup.taken[static_cast<std::size_t>(cell.column)][static_cast<std::size_t>(cell.row)];
    if (taken) {
        setup.error = "two stones on " + CellOnWire(cell);
        return;
    }
    taken = true;
    (field == kOwnStoneField ? setup.own : setup.opponent).push_back(cell);
}

std::string BrainSession::HandleSetupDone() {
    const BoardSetup& setup = *setup_;
    if (!setup.error.empty()) {
        return Error(setup.error);
    }
    // The brain moves next, so it has the crosses when both sides have as many stones and the
    // circles when the opponent (then the crosses) is one stone ahead.
    const bool brainIsCross = setup.own.size() == setup.opponent.size();
    if (!brainIsCross && setup.opponent.size() != setup.own.size() + 1) {
        return Error("the brain must have as many stones as the opponent or one fewer");
    }
    const std::vector<BoardCell>& crosses = brainIsCross ? setup.own : setup.opponent;
    const std::vector<BoardCell>& circles = brainIsCross ? setup.opponent : setup.own;
    std::vector<BoardCell> moves;
    moves.reserve(crosses.size() + circles.size());
    for (std::size_t i = 0; i < crosses.size(); ++i) {
        moves.push_back(crosses[i]);
        if (i < circles.size()) {
            moves.push_back(circles[i]);
        }
    }
    // The position is judged only once every stone stands, so the order of the stones cannot
    // matter. A refused set-up gives the game before it back, as it stood.
    const std::vector<BoardCell> game(engine_.Moves().begin(), engine_.Moves().end());
    if (!SetUpGame(moves) || engine_.GameOver()) {
        SetUpGame(game);
        return Error("the position already holds a five or fills the board");
    }
    return PlayBrainMove();
}

std::string BrainSession::Start(std::string_view args) {
    int size = 0;
    if (!ParseNumbers(args, std::span(&size, 1))) {
        return Error("START needs the board size, a whole number");
    }
    return StartOnBoard(size);
}

std::string BrainSession::RectStart(std::string_view args) {
    int size[2] = {};
    if (!ParseNumbers(args, size)) {
        return Error("RECTSTART needs width,height");
    }
    if (size[0] != size[1]) {
        return Error("only square boards are supported");
    }
    return StartOnBoard(size[0]);
}

std::string BrainSession::StartOnBoard(int boardSize) {
    if (!kBoardSizeRange.Contains(boardSize)) {
        return Error("the board size must be " + std::to_string(kBoardSizeRange.min) + " to " +
                     std::to_string(kBoardSizeRange.max));
    }
    NewGame(boardSize);
    return "OK";
}

std::string BrainSession::Begin() {
    if (!engine_.Moves().empty()) {
        return Error("BEGIN needs an empty board");
    }
    return PlayBrainMove();
}

std::string BrainSession::Turn(std::string_view args) {
    BoardCell cell;
    if (std::string error = ReadCell(args, cell); !error.empty()) {
        return error;
    }
    if (engine_.GameOver()) {
        return Error("the game is over");
    }
    if (!engine_.CanPlay(cell.column, cell.row)) {
        return Error(CellOnWire(cell) + " is taken");
    }
    // A move that makes a five or fills the board is refused, since the brain would have
    // nothing to answer with: it is played, and taken back again.
    engine_.Tahni(cell.column, cell.row);
    if (engine_.GameOver()) {
        const bool full = engine_.BoardFull();
        engine_.TakeBack();
        return Error(CellOnWire(cell) + (full ? " fills the board" : " makes a five") +
                     "; the brain would have nothing to answer");
    }
    return PlayBrainMove();
}

std::string BrainSession::Restart() {
    NewGame(engine_.BoardSize());
    return "OK";
}

std::string BrainSession::Takeback(std::string_view args) {
    BoardCell cell;
    if (std::string error = ReadCell(args, cell); !error.empty()) {
        return error;
    }
    const std::span<const BoardCell> moves = engine_.Moves();
    if (moves.empty()) {
        return Error("no stone to take back");
    }
    if (cell != moves.back()) {
        return Error("only the last stone, " + CellOnWire(moves.back()) + ", can be taken back");
    }
    engine_.TakeBack();
    return "OK";
}

std::vector<std::string> BrainSession::Info(std::string_view args) {
    // Never an answer: a manager that sends INFO right before START would take it for START's.
    // Only whole numbers are used; anything else (a folder, evaluate's cell) is ignored.
    const auto [key, value] = SplitFirstWord(args);
    int number = 0;
    if (!ParseNumbers(value, std::span(&number, 1))) {
        return {};
    }
    if (EqualsIgnoreCase(key, "aggressiveness")) {
        aggressiveness_ = kAggressivenessRange.Clamp(number);
    } else if (EqualsIgnoreCase(key, "level")) {
        level_ = kComputerLevelRange.Clamp(number);
    } else if (EqualsIgnoreCase(key, "timeout_turn") && number >= 0) {
        turnTime_ = std::chrono::milliseconds(number);
    } else if (EqualsIgnoreCase(key, "rule") && number >= 0) {
        return SetRule(number);
    }
    // The match's time, memory and the rest: the searching levels need little of either.
    return {};
}

std::vector<std::string> BrainSession::SetRule(int rule) {
    const FiveRule five =
        (rule & kExactFiveRuleBit) != 0 ? FiveRule::kExactlyFive : FiveRule::kFiveOrMore;
    std::vector<std::string> replies;
    // Managers repeat INFO rule before every game; the notice is worth reading once.
    if (const std::string unplayed = UnplayedRules(rule);
        !unplayed.empty() && reportedRule_ != rule) {
        reportedRule_ = rule;
        replies.push_back("MESSAGE rule " + std::to_string(rule) + " (" + unplayed +
                          ") is played as " +
                          (five == FiveRule::kExactlyFive ? "exact five: only exactly five win"
                                                          : "free style: five or more win"));
    }
    if (five != rules_.five) {
        rules_.five = five;
        // The tables do not depend on the rule, but whether the position is decided does: the
        // game is set up again under the new rule.
        if (started_) {
            const std::vector<BoardCell> game(engine_.Moves().begin(), engine_.Moves().end());
            SetUpGame(game);
        }
    }
    return replies;
}

void BrainSession::NewGame(int boardSize) {
    engine_.ResetTables(boardSize, rules_);
    started_ = true;
}

std::string BrainSession::ReadCell(std::string_view args, BoardCell& cell) const {
    int xy[2] = {};
    if (!ParseNumbers(args, xy)) {
        return Error("expected X,Y, got \"" + EchoText(args) + "\"");
    }
    const int n = engine_.BoardSize();
    if (xy[0] < 0 || xy[0] >= n || xy[1] < 0 || xy[1] >= n) {
        return Error(std::to_string(xy[0]) + "," + std::to_string(xy[1]) + " is off the " +
                     std::to_string(n) + "x" + std::to_string(n) + " board");
    }
    cell = CellFromWire(xy[0], xy[1]);
    return {};
}

bool BrainSession::SetUpGame(std::span<const BoardCell> stones) {
    engine_.ResetTables(engine_.BoardSize(), rules_);
    return engine_.SetUp(stones);
}

std::string BrainSession::PlayBrainMove() {
    const std::optional<std::chrono::milliseconds> time = SearchTime();
    // "As fast as possible" gets the designed computer's move at once; out of time, a search
    // answers with the best move it has found so far.
    const int level = time && time->count() == 0 ? kDesignedLevel : level_;
    // The time sets the search's node budget, and caps it as well on a machine too slow for
    // that budget; without a time the level's own budget decides alone.
    const BoardCell cell = computer_.Answer(
        engine_, level, aggressiveness_,
        {.stop = nullptr, .timeCap = time.value_or(Searcher::kSafetyTimeCap), .moveTime = time});
    engine_.Tahni(cell.column, cell.row);
    return CellOnWire(cell);
}

std::optional<std::chrono::milliseconds> BrainSession::SearchTime() const {
    if (!turnTime_) {
        return std::nullopt;
    }
    // The reply still has to cross the pipes and the manager's own bookkeeping.
    constexpr std::chrono::milliseconds kLeastMargin{30};
    return std::max(*turnTime_ - std::max(*turnTime_ / 10, kLeastMargin),
                    std::chrono::milliseconds(0));
}

}  // namespace zeltrin
