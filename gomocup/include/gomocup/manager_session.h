#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_types.h"
#include "gomocup/brain_identity.h"
#include "gomocup/brain_output_reader.h"
#include "gomocup/wire_format.h"

namespace zeltrin {

// The manager's side of the Gomocup brain protocol, for one brain process, in two minutes.
//
// A brain is any program that plays gomoku through its standard input and output (our own
// pbrain-zeltrin is one). The game starts it and becomes its manager: it writes commands, one
// a line, and the brain answers. This class is that conversation without any input, output or
// clock of its own: its commands return the lines to write, and the bytes the brain writes go
// into Receive(), from which NextReply() hands out what each line means. The caller only moves
// the bytes and runs the timers.
//
//   command                        the brain answers
//   START n                        OK, or ERROR when it has no n x n board
//   RESTART                        OK (a new game on the same board; some brains know only
//                                  START and answer UNKNOWN, then START again does it)
//   INFO key value                 nothing: the turn and match time limits, the memory, the
//                                  kind of opponent and the rule, sent before the brain
//                                  first has to move and again whenever they change
//   BEGIN                          its first move on the empty board, "x,y"
//   TURN x,y                       the opponent's move; its own move
//   BOARD / x,y,field ... / DONE   a whole position (after a take back, or a game opened from
//                                  a file): field 1 the brain's stone, 2 the opponent's; its
//                                  move
//   ABOUT                          name="...", version="...", author="...", country="..."
//   END                            nothing: it ends
//
// Cells go on the wire as wire_format.h writes them. AskMove() picks BEGIN, TURN or BOARD
// itself: it keeps the board as sent to and received from the brain, and sends TURN only when
// the position asked about is that board plus the opponent's one new stone.
//
// Besides its answers a brain may write MESSAGE and DEBUG lines at any time; they change
// nothing and are never answered (nothing the brain writes is ever answered). UNKNOWN and
// ERROR refuse the command awaited; one whose text begins with INFO is taken for a complaint
// about an INFO line, which wants no answer, and read over. Keywords count in any case. Any
// other line that comes while ABOUT is awaited is its answer: the brain's name where it holds
// key="value" pairs, and no name otherwise. A line that is none of these is junk; so is
// SUGGEST, which would need an answer. A line longer than
// BrainOutputReader::kMaxLineLength is junk as soon as its next byte comes, and the rest of it
// is skipped unkept, so a brain writing without end costs no memory.
//
// Replies come in the order of the commands, so the session keeps the requests still owed in
// order. A command may go out before the earlier ones are answered: when the position changes
// under a move still being thought about (a take back, a new game), that move request is given
// up, and its answer, when it comes, is dropped unplayed. A reply that matches nothing awaited
// is reported as unexpected and changes nothing; whether that ends the brain is the caller's
// choice.
//
// Timers are the caller's: while AwaitingReply(), the brain owes an answer. A move should come
// within TurnTimeLimitMs() (allow a little for the pipes); START may take longer, as brains
// load what they need then. The caller runs the timer again whenever a reply is handed out
// while AwaitingReply() still holds.
//
// After END nothing is awaited and whatever the brain still writes is ignored.

// What the brain is told before it has to move, in INFO lines.
struct MatchInfo {
    // The game keeps no clock for a whole match. Sending the protocol's 0 for "no limit" would
    // be read as no time at all by brains that share their match time among the moves left,
    // so a limit that no game reaches goes out instead.
    static constexpr int kNoMatchLimitMs = 1'000'000'000;

    int turnTimeMs = 5000;  // the caller's timeout for each move
    int matchTimeMs = kNoMatchLimitMs;
    // A budget brains are commonly built for, and modest on a desktop; 0 would be no limit.
    std::int64_t maxMemoryBytes = 350 * 1024 * 1024;
    FiveRule five = FiveRule::kFiveOrMore;  // INFO rule 0, or 1 for exactly five
    bool opponentIsHuman = true;            // INFO game_type 0, or 1 against another program
};

// A request whose reply is awaited.
enum class BrainRequest : std::uint8_t {
    kNone,
    kStart,    // START: OK
    kRestart,  // RESTART: OK
    kMove,     // BEGIN, TURN or BOARD: a move
    kAbout,    // ABOUT: the pairs
};

// What one line from the brain meant.
struct BrainReply {
    enum class Kind : std::uint8_t {
        kIgnored,        // a MESSAGE or DEBUG line, a complaint about INFO, anything after END
        kDropped,        // the answer to a request given up since; it was not played
        kOk,             // START or RESTART accepted: the brain is ready for a game
        kMove,           // a legal move, `cell`; it now stands on the session's board
        kAbout,          // the ABOUT reply; `text` is the name, if any (Identity() holds the
                         // rest)
        kRefused,        // ERROR or UNKNOWN to `request`; `text` is the line
        kMoveOntoStone,  // a move onto a stone, `cell`
        kMoveOffBoard,   // a move off the board, `cell` (it may lie anywhere)
        kJunk,           // no reply the protocol knows (a cut line too); `text` is its start
        kUnexpected,     // a reply when none or another was awaited; `text` is the line
    };

    Kind kind = Kind::kIgnored;
    // The request awaited when the line came, kNone if none. kDropped, kOk, kMove, kAbout,
    // kRefused and the two illegal moves answer it; the other kinds leave it awaited.
    BrainRequest request = BrainRequest::kNone;
    BoardCell cell{};
    // A printable excerpt of what the brain wrote (see EchoText), or the brain's name.
    std::string text;
};

class ManagerSession {
  public:
    // Whose stone stands on a cell of the session's board.
    enum class Stone : std::uint8_t { kEmpty, kBrain, kOpponent };

    explicit ManagerSession(const MatchInfo& info = {});

    // The commands. Each returns the lines to write, in order, without line ends (WireText
    // adds them); nothing if the command cannot be sent now, and then nothing changes.

    // A new game on a boardSize x boardSize board (in kBoardSizeRange). Any move or OK still
    // awaited is given up.
    std::vector<std::string> Start(int boardSize);
    // A new game on the same board, once a START has been sent; gives up as Start does.
    std::vector<std::string> Restart();
    // The brain's move in the position these moves give, in the order played, crosses first:
    // the brain plays the side to move. The moves must lie on the board, on distinct cells,
    // leaving one free, and the game must be started (a START or RESTART sent and not
    // refused). Any move still awaited is given up. INFO lines the brain has not had yet go
    // first.
    std::vector<std::string> AskMove(std::span<const BoardCell> moves);
    std::vector<std::string> AskAbout();
    std::vector<std::string> End();

    // New limits or rule, for the brain's next move.
    void SetMatchInfo(const MatchInfo& info);

    // What the brain writes: raw bytes as they come, in any pieces.
    void Receive(std::string_view bytes);
    // The brain's output closed: a last line without its line end counts too.
    void OutputEnded();
    // What the next line received means, or nothing until more bytes come.
    std::optional<BrainReply> NextReply();

    // One line, as NextReply() would take it from the reader.
    BrainReply Handle(const BrainLine& line);

    // The brain owes an answer (perhaps to a request given up).
    bool AwaitingReply() const { return !awaited_.empty(); }
    // The request whose answer comes next, kNone if none.
    BrainRequest Awaited() const;
    int TurnTimeLimitMs() const { return info_.turnTimeMs; }
    const MatchInfo& Info() const { return info_; }
    // Empty fields until the brain has answered ABOUT.
    const BrainIdentity& Identity() const { return identity_; }
    bool Ended() const { return ended_; }

    // 0 before the first START.
    int BoardSize() const { return boardSize_; }
    // kEmpty off the board too.
    Stone StoneAt(BoardCell cell) const;
    // Bytes received and not yet handed out as lines.
    std::size_t HeldBytes() const { return reader_.HeldBytes(); }

  private:
    struct Pending {
        BrainRequest request;
        bool givenUp = false;  // the position changed since: the answer is dropped
    };
    using Board = std::array<Stone, kMaxBoardSize * kMaxBoardSize>;

    bool OnBoard(BoardCell cell) const;
    static std::size_t Index(BoardCell cell);
    // The board `moves` give with the brain to move, or nothing if they are no position.
    std::optional<Board> Position(std::span<const BoardCell> moves) const;
    // A new game: every move and OK still awaited is given up, the board is empty.
    void GiveUpGame();
    std::vector<std::string> InfoLines();
    // Takes the request awaited next off if it is one of `answered`.
    std::optional<Pending> TakeAwaited(std::initializer_list<BrainRequest> answered);

    BrainReply Refusal(BrainReply reply, std::string_view message);
    BrainReply Ok(BrainReply reply);
    BrainReply Move(BrainReply reply, int x, int y);
    BrainReply AboutReply(BrainReply reply, BrainIdentity identity);

    MatchInfo info_;
    bool infoSent_ = false;
    BrainOutputReader reader_;
    std::deque<Pending> awaited_;
    BrainIdentity identity_;
    int boardSize_ = 0;
    Board board_{};          // as sent to and received from the brain
    bool gameOpen_ = false;  // a START or RESTART has gone out and has not been refused
    // The brain's own board is board_ (once it has made the moves awaited): false after a move
    // it refused or got wrong.
    bool boardKnown_ = true;
    bool ended_ = false;
};

}  // namespace zeltrin
