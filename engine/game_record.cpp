#include "engine/game_record.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zeltrin {

namespace {

constexpr int kMovesPerLine = 10;

// --- writing ------------------------------------------------------------------------------------

// SGF text values end at ']' and take '\' as the escape; in the first half of a composed value
// (AP's "name:version") ':' separates the halves and must be escaped too.
void AppendEscaped(std::string& out, std::string_view value, bool escapeColon) {
    // The backslash goes in front of the character it protects, so "a]b" becomes "a\]b"; ScanValue
    // drops it again and takes the next character literally.
    for (char c : value) {
        if (c == ']' || c == '\\' || (escapeColon && c == ':')) {
            out += '\\';
        }
        out += c;
    }
}

// Expects 1..26, giving 'a'..'z'; beyond that the result is no letter. AddMove holds the inverse,
// so column 3 is written as 'c' and read back as 3.
char CoordinateLetter(int index) {
    return static_cast<char>('a' + index - 1);
}

void AppendMove(std::string& out, Side side, BoardCell cell) {
    out += side == kCross ? ";B[" : ";W[";
    out += CoordinateLetter(cell.column);
    out += CoordinateLetter(cell.row);
    out += ']';
}

void AppendTextProperty(std::string& out, std::string_view name, std::string_view text) {
    out += name;
    out += '[';
    AppendEscaped(out, text, false);
    out += ']';
}

// SGF's real numbers: digits with a point, never a comma (no locale), two decimals at most.
std::string RealValue(double value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, 2);
    std::string text(digits.data(), written.ptr);
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

void AppendAnnotation(std::string& out, const MoveAnnotation& annotation) {
    switch (annotation.mark) {
        case MoveAnnotation::Mark::kBad:
            out += "BM[1]";
            break;
        case MoveAnnotation::Mark::kVeryBad:
            out += "BM[2]";
            break;
        case MoveAnnotation::Mark::kDoubtful:
            out += "DO[]";
            break;
        case MoveAnnotation::Mark::kGood:
            out += "TE[1]";
            break;
        case MoveAnnotation::Mark::kNone:
            break;
    }
    if (annotation.value) {
        out += "V[" + RealValue(*annotation.value) + "]";
    }
    if (annotation.betterSide != kNoSide) {
        out += annotation.betterSide == kCross ? "GB[" : "GW[";
        out += annotation.clearly ? "2]" : "1]";
    }
    if (!annotation.comment.empty()) {
        AppendTextProperty(out, "C", annotation.comment);
    }
}

std::string_view ResultValue(GameResult result) {
    switch (result) {
        case GameResult::kCrossWon:
            return "B+";
        case GameResult::kCircleWon:
            return "W+";
        case GameResult::kDrawn:
            return "0";  // FF[4] writes a draw as a zero
        case GameResult::kOpen:
            break;
    }
    // An open game gives an empty view, which WriteGameRecord takes as the sign to leave RE out; a
    // record read without RE is open again.
    return {};
}

// --- reading ------------------------------------------------------------------------------------

struct ReadMove {
    Side side;
    // 1..26 each; 0 and 0 for a value that names no cell of a 26 x 26 board, a pass among them.
    int column;
    int row;
    bool pass;  // an empty value (a pass as FF[4] writes it; "tt" is found out with the size)
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character that is not space exists here, so find_last_not_of cannot fail. For " 19 " first
    // is 1 and the last such character is at 2, which gives length 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A decimal number of at most four digits (nothing we read is larger); -1 for anything else.
int SmallNumber(std::string_view text) {
    text = Trimmed(text);
    // The length limit also keeps the sum below from overflowing, as 9999 is the most it can
    // reach. Leading zeros count towards the four digits.
    if (text.empty() || text.size() > 4) {
        return -1;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

[[noreturn]] void Fail(RecordFault fault) {
    throw GameRecordError(std::move(fault));
}

[[noreturn]] void FailNotSgf() {
    Fail({});
}

// On a board of 19 or less SGF may also write a pass as "tt", which is T20 of a larger board.
constexpr BoardCell kPassAsCell{20, 20};
constexpr int kLargestBoardWithPassAsCell = 19;

GameResult ResultOf(std::string_view value) {
    value = Trimmed(value);
    if (value == "0" || value == "Draw" || value == "draw" || value == "DRAW") {
        return GameResult::kDrawn;
    }
    // Only the prefix counts, so a score or reason after it, as in "B+R", is dropped.
    if (value.starts_with("B+")) {
        return GameResult::kCrossWon;
    }
    if (value.starts_with("W+")) {
        return GameResult::kCircleWon;
    }
    return GameResult::kOpen;  // "?", "Void" and the like say nothing we could show
}

// One pass over the text, without recursion: the nesting of variations is only counted, so
// no input can exhaust the stack. The main line is the root's sequence of nodes, then its first
// variation's, and so on; the first ')' met on it ends it, and the rest of the tree is only
// scanned for its end.
class SgfReader {
  public:
    explicit SgfReader(std::string_view text) : text_(text) {}

    GameRecord Read() {
        ScanTree();
        return Validate();
    }

  private:
    void ScanTree() {
        if (text_.starts_with("\xEF\xBB\xBF")) {
            pos_ = 3;  // a UTF-8 byte order mark
        }
        SkipSpace();
        if (!Take('(')) {
            FailNotSgf();
        }
        int depth = 1;
        StartNode();
        // The loop ends with the parenthesis that closes the first tree; whatever follows it in
        // the text is not looked at.
        while (depth > 0) {
            SkipSpace();
            if (pos_ == text_.size()) {
                FailNotSgf();  // the tree never ends: a file cut short
            }
            const char c = text_[pos_];
            if (c == ';') {
                ++pos_;
                ++nodes_;
            } else if (c == '(') {
                ++pos_;
                ++depth;
                StartNode();
            } else if (c == ')') {
                ++pos_;
                --depth;
                // Never set back to true. In "(;B[aa](;W[bb])(;W[cc]))" the first ')' comes after
                // W[bb], so the moves are aa and bb, while W[cc] is scanned but not interpreted.
                onMainLine_ = false;
            } else if (IsLetter(c)) {
                ScanProperty();
            } else {
                FailNotSgf();
            }
        }
    }

    // Every tree and variation begins with a node.
    void StartNode() {
        SkipSpace();
        if (!Take(';')) {
            FailNotSgf();
        }
        ++nodes_;
    }

    void ScanProperty() {
        // FF[4] names properties in capitals; older files may mix in small letters, which do not
        // count ("GaMe" is GM).
        std::string name;
        while (pos_ < text_.size() && IsLetter(text_[pos_])) {
            // Letters past the eighth are skipped, not refused. This cannot turn a long name into
            // a known one, because Interpret knows only names of two letters at most.
            if (text_[pos_] >= 'A' && text_[pos_] <= 'Z' && name.size() < 8) {
                name += text_[pos_];
            }
            ++pos_;
        }
        if (name.empty()) {
            FailNotSgf();
        }
        SkipSpace();
        if (pos_ == text_.size() || text_[pos_] != '[') {
            FailNotSgf();  // a property without a value
        }
        // A property may carry a list of values, and each is interpreted on its own as soon as it
        // is read, because the next ScanValue overwrites value_.
        while (pos_ < text_.size() && text_[pos_] == '[') {
            ScanValue();
            if (onMainLine_) {
                Interpret(name);
            }
            SkipSpace();
        }
    }

    // Reads one "[...]" into value_, resolving escapes.
    void ScanValue() {
        ++pos_;  // '['
        value_.clear();
        while (true) {
            if (pos_ == text_.size()) {
                FailNotSgf();
            }
            char c = text_[pos_++];
            if (c == ']') {
                return;
            }
            // The escaped character is taken here, past the test for ']', so "\]" does not end the
            // value.
            if (c == '\\') {
                if (pos_ == text_.size()) {
                    FailNotSgf();
                }
                c = text_[pos_++];
            }
            // Off the main line the value still has to be scanned to find its end, but nothing is
            // stored.
            if (onMainLine_) {
                value_ += c;
            }
        }
    }

    void Interpret(const std::string& name) {
        // StartNode has counted the root before any property is read, so the count is 1 exactly
        // while the root's own properties are scanned. GM and SZ in later nodes are ignored; a
        // later RE replaces an earlier one.
        const bool inRoot = nodes_ == 1;
        if (name == "B" || name == "W") {
            AddMove(name == "B" ? kCross : kCircle);
        } else if (name == "AB" || name == "AW" || name == "AE") {
            setUpStones_ = true;
        } else if (name == "RE") {
            result_ = ResultOf(value_);
        } else if (inRoot && name == "GM") {
            game_ = value_;
            hasGame_ = true;
        } else if (inRoot && name == "SZ") {
            size_ = value_;
            hasSize_ = true;
        }
    }

    void AddMove(Side side) {
        ReadMove move{side, 0, 0, value_.empty()};
        const auto index = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 1 : 0; };
        if (value_.size() == 2 && index(value_[0]) != 0 && index(value_[1]) != 0) {
            move.column = index(value_[0]);
            move.row = index(value_[1]);
        } else if (!move.pass && firstNoCellIndex_ < 0) {
            // Only the first such value can be the one reported: every move before it is read.
            firstNoCellIndex_ = static_cast<int>(moves_.size());
            firstNoCellValue_ = value_;
        }
        moves_.push_back(move);
    }

    GameRecord Validate() const {
        GameRecord record;
        if (hasGame_ && SmallNumber(game_) != 4) {
            Fail({.problem = RecordProblem::kNotGomoku, .value = game_});
        }
        if (hasSize_) {
            record.boardSize = SquareSize(size_);
            if (!kBoardSizeRange.Contains(record.boardSize)) {
                Fail({.problem = RecordProblem::kBoardSize, .value = size_});
            }
        }
        if (setUpStones_) {
            Fail({.problem = RecordProblem::kSetUpStones});
        }
        const int n = record.boardSize;
        std::array<std::array<bool, kMaxBoardSize + 1>, kMaxBoardSize + 1> taken{};
        Side expected = kCross;
        for (std::size_t i = 0; i < moves_.size(); ++i) {
            const ReadMove& move = moves_[i];
            const BoardCell cell{move.column, move.row};
            RecordFault fault{.moveNumber = static_cast<int>(i) + 1,
                              .side = move.side,
                              .cell = cell,
                              .boardSize = n};
            const auto fail = [&fault](RecordProblem problem) {
                fault.problem = problem;
                Fail(std::move(fault));
            };
            if (move.pass || (n <= kLargestBoardWithPassAsCell && cell == kPassAsCell)) {
                fault.cell = {};
                fail(RecordProblem::kPass);
            }
            if (move.column == 0) {
                fault.value = firstNoCellValue_;
                fail(RecordProblem::kMoveNotACell);
            }
            if (move.column > n || move.row > n) {
                fail(RecordProblem::kMoveOffBoard);
            }
            if (taken[move.column][move.row]) {
                fail(RecordProblem::kMoveOntoStone);
            }
            if (move.side != expected) {
                fail(RecordProblem::kMovesOutOfOrder);
            }
            taken[move.column][move.row] = true;
            record.moves.push_back(cell);
            expected = GameEngine::Protihrac(expected);
        }
        record.result = result_;
        return record;
    }

    // "19" or the rectangular form "19:19"; 0 for anything else.
    static int SquareSize(std::string_view value) {
        const std::size_t colon = value.find(':');
        if (colon == std::string_view::npos) {
            return std::max(SmallNumber(value), 0);
        }
        const int columns = SmallNumber(value.substr(0, colon));
        // Both halves must agree: "19:19" gives 19 and "19:15" gives 0. Two unreadable halves are
        // equal at -1, which max turns into 0, a size the range check refuses.
        return columns == SmallNumber(value.substr(colon + 1)) ? std::max(columns, 0) : 0;
    }

    static bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }

    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Only a view: the text must stay alive until Read returns. pos_ moves forward only, and never
    // past the end.
    std::string_view text_;
    std::size_t pos_ = 0;
    int nodes_ = 0;
    bool onMainLine_ = true;
    std::string value_;

    std::vector<ReadMove> moves_;
    int firstNoCellIndex_ = -1;
    std::string firstNoCellValue_;
    bool setUpStones_ = false;
    bool hasGame_ = false;
    std::string game_;
    bool hasSize_ = false;
    std::string size_;
    GameResult result_ = GameResult::kOpen;
};

}  // namespace

std::string WriteGameRecord(const GameRecord& record, const RecordInfo& info) {
    std::string out = "(;FF[4]GM[4]SZ[" + std::to_string(record.boardSize) + "]CA[UTF-8]AP[";
    AppendEscaped(out, info.application, true);
    if (!info.version.empty()) {
        out += ':';
        AppendEscaped(out, info.version, false);
    }
    out += ']';
    if (!info.date.empty()) {
        out += "DT[";
        AppendEscaped(out, info.date, false);
        out += ']';
    }
    if (const std::string_view result = ResultValue(record.result); !result.empty()) {
        out += "RE[";
        out += result;
        out += ']';
    }
    // A move with a variation opens a branch: the game goes on in its first part, the
    // variation follows once the game has ended, and so the branches close innermost first.
    std::vector<const MoveAnnotation*> annotationOf(record.moves.size() + 1, nullptr);
    for (const MoveAnnotation& annotation : record.annotations) {
        if (annotation.moveNumber >= 1 &&
            annotation.moveNumber <= static_cast<int>(record.moves.size())) {
            annotationOf[static_cast<std::size_t>(annotation.moveNumber)] = &annotation;
        }
    }
    std::vector<const MoveAnnotation*> branches;
    Side side = kCross;
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        const MoveAnnotation* annotation = annotationOf[i + 1];
        if (annotation != nullptr && !annotation->variation.empty()) {
            out += "\n(";
            branches.push_back(annotation);
        } else {
            out += i % kMovesPerLine == 0 ? '\n' : ' ';
        }
        AppendMove(out, side, record.moves[i]);
        if (annotation != nullptr) {
            AppendAnnotation(out, *annotation);
        }
        side = GameEngine::Protihrac(side);
    }
    for (auto branch = branches.rbegin(); branch != branches.rend(); ++branch) {
        const MoveAnnotation& annotation = **branch;
        out += "\n)\n(";
        Side mover = annotation.moveNumber % 2 == 1 ? kCross : kCircle;
        for (std::size_t i = 0; i < annotation.variation.size(); ++i) {
            if (i > 0) {
                out += ' ';
            }
            AppendMove(out, mover, annotation.variation[i]);
            if (i == 0 && !annotation.variationComment.empty()) {
                AppendTextProperty(out, "C", annotation.variationComment);
            }
            mover = GameEngine::Protihrac(mover);
        }
        out += ')';
    }
    out += "\n)\n";
    return out;
}

const char* GameRecordError::what() const noexcept {
    switch (fault_.problem) {
        case RecordProblem::kNotSgf:
            return "not an SGF game record";
        case RecordProblem::kNotGomoku:
            return "an SGF record of another game";
        case RecordProblem::kBoardSize:
            return "a board size the game has no board of";
        case RecordProblem::kSetUpStones:
            return "a game from set-up stones";
        case RecordProblem::kPass:
            return "a pass";
        case RecordProblem::kMoveNotACell:
            return "a move that names no cell";
        case RecordProblem::kMoveOffBoard:
            return "a move off the board";
        case RecordProblem::kMoveOntoStone:
            return "a move onto a stone";
        case RecordProblem::kMovesOutOfOrder:
            return "moves out of turn";
    }
    return "an unreadable game record";
}

GameRecord ReadGameRecord(std::string_view text) {
    return SgfReader(text).Read();
}

}  // namespace zeltrin
