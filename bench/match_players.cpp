#include "match_players.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "gomocup/manager_session.h"
#include "gomocup/wire_format.h"
#include "platform/child_process.h"
#include "settings/settings.h"

namespace zeltrin::match {

namespace {

// The designed computer as a new player meets it.
constexpr int kDesignedAggressiveness = Settings{}.Aggressiveness;

// How long an untimed brain may think about one move, START included, before it has failed: far
// beyond what any of our levels takes.
constexpr int kUntimedWaitMs = 60'000;
// A timed brain's margin over its time, as a tournament manager allows.
constexpr int kToleranceMs = 3'000;
// A brain has this long to end after END before it is killed.
constexpr int kEndWaitMs = 1'000;

class ComputerPlayer final : public MatchPlayer {
  public:
    explicit ComputerPlayer(int level) : level_(level) {}

    void NewGame(int, const GameRules&) override {}

    PlayerAnswer Answer(GameEngine& referee) override {
        PlayerAnswer answer;
        answer.cell = computer_.Answer(referee, level_, kDesignedAggressiveness);
        answer.stats = computer_.LastStats();
        return answer;
    }

  private:
    int level_;
    Computer computer_;
};

// Another program over pipes, with the match as its manager: START for the first game, RESTART
// for each next one, INFO level before anything else, then a move request for each position
// (TURN where the brain knows the board, BOARD otherwise), each answer awaited in a local event
// loop.
class BrainPlayer final : public MatchPlayer {
  public:
    explicit BrainPlayer(const MatchEntrant& entrant) : entrant_(entrant) {}

    ~BrainPlayer() override {
        if (process_ && session_ && process_->Running()) {
            process_->Write(WireText(session_->End()));
            process_->CloseInput();
            if (!process_->WaitForEnd(kEndWaitMs)) {
                process_->Kill();
            }
        }
    }

    void NewGame(int boardSize, const GameRules& rules) override {
        gameWanted_ = {boardSize, rules};
    }

    PlayerAnswer Answer(GameEngine& referee) override {
        PlayerAnswer answer;
        if (gameWanted_ && !StartGame()) {
            answer.failure = LetGo();
            return answer;
        }
        if (!session_) {
            answer.failure = "failed earlier in the game";
            return answer;
        }
        std::vector<std::string> lines = session_->AskMove(referee.Moves());
        if (!entrant_.brainTimeMs) {
            // Untimed: no time for a move, so the brain searches by its node budget alone.
            std::erase_if(lines, [](const std::string& line) {
                return line.starts_with("INFO timeout_turn");
            });
        }
        const std::optional<BrainReply> reply = Exchange(lines);
        if (reply && reply->kind == BrainReply::Kind::kMove) {
            answer.cell = reply->cell;
        } else {
            if (reply) {
                failure_ = "answered \"" + reply->text + "\"";
            }
            answer.failure = LetGo();
        }
        return answer;
    }

  private:
    struct Game {
        int boardSize;
        GameRules rules;
    };

    bool StartGame() {
        const Game game = *std::exchange(gameWanted_, std::nullopt);
        MatchInfo info;
        info.turnTimeMs = entrant_.brainTimeMs.value_or(MatchInfo{}.turnTimeMs);
        info.five = game.rules.five;
        info.opponentIsHuman = false;
        std::vector<std::string> lines;
        if (!session_ || session_->BoardSize() != game.boardSize) {
            Launch(info);
            lines = session_->Start(game.boardSize);
            lines.insert(lines.begin(), "INFO level " + std::to_string(entrant_.level));
        } else {
            session_->SetMatchInfo(info);
            lines = session_->Restart();
        }
        const std::optional<BrainReply> reply = Exchange(lines);
        if (reply && reply->kind != BrainReply::Kind::kOk) {
            failure_ = "refused the game: \"" + reply->text + "\"";
        }
        return reply && reply->kind == BrainReply::Kind::kOk;
    }

    // After a failure: the process goes (killed and reaped), and the next game gets a new one.
    // Returns what went wrong.
    std::string LetGo() {
        process_.reset();
        session_.reset();
        replies_.clear();
        return std::exchange(failure_, {});
    }

    void Launch(const MatchInfo& info) {
        process_.reset();
        session_ = std::make_unique<ManagerSession>(info);
        replies_.clear();
        ended_.clear();
        platform::ChildProcess::Handlers handlers;
        handlers.output = [this](std::string_view bytes) {
            session_->Receive(bytes);
            TakeReplies();
        };
        handlers.ended = [this](bool crashed) {
            session_->OutputEnded();
            TakeReplies();
            ended_ = crashed ? "crashed" : "ended";
            Wake();
        };
        handlers.notStarted = [this](platform::StartProblem) {
            ended_ = "could not be started";
            Wake();
        };
        process_ = std::make_unique<platform::ChildProcess>(
            entrant_.brain, entrant_.brain.parent_path(), std::move(handlers));
    }

    void TakeReplies() {
        while (std::optional<BrainReply> reply = session_->NextReply()) {
            if (reply->kind != BrainReply::Kind::kIgnored) {
                replies_.push_back(std::move(*reply));
            }
        }
        if (!replies_.empty()) {
            Wake();
        }
    }

    void Wake() {
        if (loop_ != nullptr) {
            loop_->quit();
        }
    }

    // Writes the lines and waits for the reply they ask for; nothing when the brain ended or ran
    // out of time first (failure_ says which).
    std::optional<BrainReply> Exchange(const std::vector<std::string>& lines) {
        if (lines.empty()) {
            failure_ = "the protocol allows no such request now";
            return std::nullopt;
        }
        process_->Write(WireText(lines));
        const int waitMs =
            entrant_.brainTimeMs ? *entrant_.brainTimeMs + kToleranceMs : kUntimedWaitMs;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        bool late = false;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            late = true;
            loop.quit();
        });
        timer.start(waitMs);
        loop_ = &loop;
        while (replies_.empty() && ended_.empty() && !late) {
            loop.exec();
        }
        loop_ = nullptr;
        if (replies_.empty()) {
            failure_ =
                !ended_.empty() ? ended_ : "no answer within " + std::to_string(waitMs) + " ms";
            return std::nullopt;
        }
        BrainReply reply = std::move(replies_.front());
        replies_.pop_front();
        return reply;
    }

    MatchEntrant entrant_;
    std::unique_ptr<ManagerSession> session_;
    std::unique_ptr<platform::ChildProcess> process_;
    std::deque<BrainReply> replies_;
    std::optional<Game> gameWanted_;
    QEventLoop* loop_ = nullptr;
    std::string ended_;    // how the process ended, if it has
    std::string failure_;  // what went wrong with the request last awaited
};

}  // namespace

std::string MatchEntrant::Name() const {
    if (!IsBrain()) {
        return "level " + std::to_string(level);
    }
    std::string name = brain.string() + " level " + std::to_string(level);
    if (brainTimeMs) {
        name += " (" + std::to_string(*brainTimeMs) + " ms a move)";
    }
    return name;
}

std::unique_ptr<MatchPlayer> MakePlayer(const MatchEntrant& entrant) {
    if (entrant.IsBrain()) {
        return std::make_unique<BrainPlayer>(entrant);
    }
    return std::make_unique<ComputerPlayer>(entrant.level);
}

}  // namespace zeltrin::match
