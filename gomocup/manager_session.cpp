/*
 * Turns the manager's requests into protocol lines and the brain's lines into replies. Each
 * command that wants an answer joins the back of one queue, and an answer is matched only against
 * the front, so order alone ties replies to requests. Commands and replies also share one board,
 * which decides whether the next position can go out as a single move or must be sent whole. A
 * game has to be opened before a move can be asked for, and once the session has ended no more
 * command lines go out.
 */
#include "gomocup/manager_session.h"

#include <algorithm>
#include <utility>

#include "gomocup/command_text.h"
#include "gomocup/wire_format.h"

namespace zeltrin {

namespace {

using Kind = BrainReply::Kind;

bool IsWord(std::string_view word, std::string_view name) {
    return EqualsIgnoreCase(word, name);
}

}  // namespace

ManagerSession::ManagerSession(const MatchInfo& info) {
    SetMatchInfo(info);
}

std::vector<std::string> ManagerSession::Start(int boardSize) {
    if (ended_ || !kBoardSizeRange.Contains(boardSize)) {
        return {};
    }
    GiveUpGame();
    boardSize_ = boardSize;
    // Queued after GiveUpGame(), which would otherwise mark this new request as given up too.
    awaited_.push_back({BrainRequest::kStart});
    return {"START " + std::to_string(boardSize)};
}

std::vector<std::string> ManagerSession::Restart() {
    if (ended_ || boardSize_ == 0) {
        return {};
    }
    GiveUpGame();
    awaited_.push_back({BrainRequest::kRestart});
    return {"RESTART"};
}

std::vector<std::string> ManagerSession::AskMove(std::span<const BoardCell> moves) {
    if (ended_ || !gameOpen_) {
        return {};
    }
    const std::optional<Board> position = Position(moves);
    if (!position) {
        return {};
    }
    // Moves already given up count here as well: the brain will still put them on its own board,
    // so until their answers have left the queue only a BOARD brings it back in step.
    const bool moveAwaited =
        std::any_of(awaited_.begin(), awaited_.end(),
                    [](const Pending& awaited) { return awaited.request == BrainRequest::kMove; });
    // TURN and BEGIN build on the brain's own board, which is board_ only while it has no
    // move left to make and made none wrong.
    const bool inStep = boardKnown_ && !moveAwaited;
    // Fetched only after the checks above, because the call marks the INFO lines as sent;
    // returning empty-handed after it would lose them.
    std::vector<std::string> lines = InfoLines();
    Board afterTurn = board_;
    if (!moves.empty() && OnBoard(moves.back())) {
        afterTurn[Index(moves.back())] = Stone::kOpponent;
    }
    // With the brain's stone on {9,9} and moves {9,9}, {10,10}, the position equals the board plus
    // an opponent's stone on {10,10}, so "TURN 9,9" goes out. The cell must still be empty, or a
    // last stone already on the board would match too and be sent twice.
    if (inStep && moves.empty() && *position == board_) {
        lines.push_back("BEGIN");
    } else if (inStep && !moves.empty() && board_[Index(moves.back())] == Stone::kEmpty &&
               *position == afterTurn) {
        lines.push_back("TURN " + CellOnWire(moves.back()));
    } else {
        // Only moves are given up; an OK or ABOUT answer still owed keeps its meaning. This runs
        // before the new move request is queued, so that one stays valid.
        for (Pending& awaited : awaited_) {
            awaited.givenUp = awaited.givenUp || awaited.request == BrainRequest::kMove;
        }
        lines.push_back("BOARD");
        for (const BoardCell cell : moves) {
            const bool own = (*position)[Index(cell)] == Stone::kBrain;
            lines.push_back(CellOnWire(cell) + "," +
                            std::to_string(own ? kOwnStoneField : kOpponentStoneField));
        }
        lines.push_back("DONE");
    }
    // Updated before the answer comes, so that Move() checks the brain's cell against the
    // opponent's newest stone as well.
    board_ = *position;
    boardKnown_ = true;
    awaited_.push_back({BrainRequest::kMove});
    return lines;
}

std::vector<std::string> ManagerSession::AskAbout() {
    if (ended_) {
        return {};
    }
    awaited_.push_back({BrainRequest::kAbout});
    return {"ABOUT"};
}

std::vector<std::string> ManagerSession::End() {
    if (ended_) {
        return {};
    }
    ended_ = true;
    awaited_.clear();
    return {"END"};
}

// Negative limits go out as 0. Clearing the flag makes the next AskMove() send the whole set of
// INFO lines again, even if only one value changed.
void ManagerSession::SetMatchInfo(const MatchInfo& info) {
    info_ = info;
    info_.turnTimeMs = std::max(info_.turnTimeMs, 0);
    info_.matchTimeMs = std::max(info_.matchTimeMs, 0);
    info_.maxMemoryBytes = std::max<std::int64_t>(info_.maxMemoryBytes, 0);
    infoSent_ = false;
}

void ManagerSession::Receive(std::string_view bytes) {
    reader_.Append(bytes);
}

void ManagerSession::OutputEnded() {
    reader_.EndOfOutput();
}

std::optional<BrainReply> ManagerSession::NextReply() {
    std::optional<BrainLine> line = reader_.Next();
    if (!line) {
        return std::nullopt;
    }
    return Handle(*line);
}

BrainReply ManagerSession::Handle(const BrainLine& line) {
    BrainReply reply;
    // Read before a handler takes the request off the queue, so the reply names the request it
    // answered.
    reply.request = Awaited();
    if (ended_) {
        return reply;
    }
    const std::string_view text = TrimBlanks(line.text);
    const auto [word, rest] = SplitFirstWord(text);
    // Tested before the cut check, so an overlong MESSAGE is still ignored instead of counting as
    // junk.
    if (IsWord(word, "MESSAGE") || IsWord(word, "DEBUG")) {
        reply.text = EchoText(rest);
        return reply;
    }
    reply.text = EchoText(text);
    // Tested before the refusals, so a cut line takes nothing off the queue even when it starts
    // with ERROR.
    if (line.cut) {
        reply.kind = Kind::kJunk;
        return reply;
    }
    if (text.empty()) {
        return reply;
    }
    if (IsWord(word, "ERROR") || IsWord(word, "UNKNOWN")) {
        return Refusal(std::move(reply), rest);
    }
    if (Awaited() == BrainRequest::kAbout) {
        // Whatever line comes is the answer; a brain that says no pairs just has no name.
        return AboutReply(std::move(reply), ParseAboutReply(text).value_or(BrainIdentity{}));
    }
    if (IsWord(word, "OK")) {
        return Ok(std::move(reply));
    }
    if (int xy[2] = {}; ParseNumbers(text, xy)) {
        return Move(std::move(reply), xy[0], xy[1]);
    }
    // No ABOUT is at the front here, so AboutReply() reports these pairs as unexpected rather than
    // as junk, and the stored identity stays.
    if (std::optional<BrainIdentity> identity = ParseAboutReply(text)) {
        return AboutReply(std::move(reply), std::move(*identity));
    }
    reply.kind = Kind::kJunk;
    return reply;
}

BrainRequest ManagerSession::Awaited() const {
    return awaited_.empty() ? BrainRequest::kNone : awaited_.front().request;
}

ManagerSession::Stone ManagerSession::StoneAt(BoardCell cell) const {
    return OnBoard(cell) ? board_[Index(cell)] : Stone::kEmpty;
}

bool ManagerSession::OnBoard(BoardCell cell) const {
    return cell.column >= 1 && cell.column <= boardSize_ && cell.row >= 1 && cell.row <= boardSize_;
}

// The row stride is kMaxBoardSize for every board size, so whole boards can be compared with ==.
// The cell must have passed OnBoard() first: column 0 or row 0 would give a wrong index.
std::size_t ManagerSession::Index(BoardCell cell) {
    return static_cast<std::size_t>((cell.row - 1) * kMaxBoardSize + cell.column - 1);
}

std::optional<ManagerSession::Board> ManagerSession::Position(
    std::span<const BoardCell> moves) const {
    // On a 15 x 15 board 224 moves are accepted and 225 are not.
    if (moves.size() >= static_cast<std::size_t>(boardSize_ * boardSize_)) {
        return std::nullopt;  // no cell left for the brain
    }
    // The brain plays the side to move: the crosses after an even number of moves.
    const std::size_t brainParity = moves.size() % 2;
    Board position{};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!OnBoard(moves[i]) || position[Index(moves[i])] != Stone::kEmpty) {
            return std::nullopt;
        }
        position[Index(moves[i])] = i % 2 == brainParity ? Stone::kBrain : Stone::kOpponent;
    }
    return position;
}

// An ABOUT stays valid because its answer does not depend on the game. The game counts as open at
// once, so AskMove() may follow without waiting for the OK.
void ManagerSession::GiveUpGame() {
    for (Pending& awaited : awaited_) {
        awaited.givenUp = awaited.givenUp || awaited.request != BrainRequest::kAbout;
    }
    board_ = {};
    boardKnown_ = true;
    gameOpen_ = true;
}

std::vector<std::string> ManagerSession::InfoLines() {
    if (infoSent_) {
        return {};
    }
    infoSent_ = true;
    return {
        "INFO timeout_turn " + std::to_string(info_.turnTimeMs),
        "INFO timeout_match " + std::to_string(info_.matchTimeMs),
        "INFO max_memory " + std::to_string(info_.maxMemoryBytes),
        std::string("INFO game_type ") + (info_.opponentIsHuman ? "0" : "1"),
        "INFO rule " + std::to_string(info_.five == FiveRule::kExactlyFive ? kExactFiveRuleBit : 0),
    };
}

// Looks only at the front of the queue. An OK that comes while a move is at the front takes
// nothing, and the move stays owed.
std::optional<ManagerSession::Pending> ManagerSession::TakeAwaited(
    std::initializer_list<BrainRequest> answered) {
    if (awaited_.empty() ||
        std::find(answered.begin(), answered.end(), awaited_.front().request) == answered.end()) {
        return std::nullopt;
    }
    const Pending awaited = awaited_.front();
    awaited_.pop_front();
    return awaited;
}

BrainReply ManagerSession::Refusal(BrainReply reply, std::string_view message) {
    if (IsWord(SplitFirstWord(message).word, "INFO")) {
        return reply;  // about an INFO line, which is never answered: nothing was refused
    }
    const std::optional<Pending> awaited = TakeAwaited(
        {BrainRequest::kStart, BrainRequest::kRestart, BrainRequest::kMove, BrainRequest::kAbout});
    if (!awaited) {
        reply.kind = Kind::kUnexpected;
    } else if (awaited->givenUp) {
        reply.kind = Kind::kDropped;
    } else {
        // Only a refusal of a request still valid changes the state: a late ERROR to a given-up
        // START must not close the game opened since. A refused move leaves the brain's board in
        // doubt, so the next AskMove() sends a BOARD.
        reply.kind = Kind::kRefused;
        if (awaited->request == BrainRequest::kStart ||
            awaited->request == BrainRequest::kRestart) {
            gameOpen_ = false;
        } else if (awaited->request == BrainRequest::kMove) {
            boardKnown_ = false;
        }
    }
    return reply;
}

BrainReply ManagerSession::Ok(BrainReply reply) {
    const std::optional<Pending> awaited =
        TakeAwaited({BrainRequest::kStart, BrainRequest::kRestart});
    reply.kind = !awaited ? Kind::kUnexpected : awaited->givenUp ? Kind::kDropped : Kind::kOk;
    return reply;
}

BrainReply ManagerSession::Move(BrainReply reply, int x, int y) {
    reply.cell = CellFromWire(x, y);
    const std::optional<Pending> awaited = TakeAwaited({BrainRequest::kMove});
    if (!awaited) {
        reply.kind = Kind::kUnexpected;
    } else if (awaited->givenUp) {
        // The board already shows a newer position, so the late stone is not placed on it.
        reply.kind = Kind::kDropped;
    } else if (!OnBoard(reply.cell)) {
        // Checked before the board is read, since Index() holds only for cells on the board.
        reply.kind = Kind::kMoveOffBoard;
        boardKnown_ = false;
    } else if (board_[Index(reply.cell)] != Stone::kEmpty) {
        reply.kind = Kind::kMoveOntoStone;
        boardKnown_ = false;
    } else {
        reply.kind = Kind::kMove;
        board_[Index(reply.cell)] = Stone::kBrain;
    }
    return reply;
}

BrainReply ManagerSession::AboutReply(BrainReply reply, BrainIdentity identity) {
    if (!TakeAwaited({BrainRequest::kAbout})) {
        reply.kind = Kind::kUnexpected;
        return reply;
    }
    reply.kind = Kind::kAbout;
    // The name is copied before the identity is moved from.
    reply.text = identity.name;
    identity_ = std::move(identity);
    return reply;
}

}  // namespace zeltrin
