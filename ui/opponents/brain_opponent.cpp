#include "ui/opponents/brain_opponent.h"

#include <utility>

namespace zeltrin {

namespace {

BrainFailure::StartProblem ProblemOf(platform::StartProblem problem) {
    switch (problem) {
        case platform::StartProblem::kMissing:
            return BrainFailure::StartProblem::kMissing;
        case platform::StartProblem::kFolder:
            return BrainFailure::StartProblem::kFolder;
        case platform::StartProblem::kNotExecutable:
            return BrainFailure::StartProblem::kNotExecutable;
        case platform::StartProblem::kOther:
            break;
    }
    return BrainFailure::StartProblem::kOther;
}

bool SameQuestion(const Position& a, const Position& b) {
    return a.boardSize == b.boardSize && a.moves == b.moves;
}

}  // namespace

BrainOpponent::BrainOpponent(std::filesystem::path program, int turnTimeMs, FailureReport failed,
                             NameReport named)
    : program_(std::move(program)),
      failureReport_(std::move(failed)),
      nameReport_(std::move(named)) {
    info_.turnTimeMs = turnTimeMs;
    replyTimer_.setSingleShot(true);
    // A coarse timer may go off 5 % early, a whole second of a long turn's time.
    replyTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&replyTimer_, &QTimer::timeout, &receiver_, [this] { TimeRanOut(); });
}

BrainOpponent::~BrainOpponent() {
    // Every brain still ending has its grace, then is killed, and is reaped as the reaper goes.
    LetGo();
}

void BrainOpponent::Prepare(int boardSize) {
    if (!failed_ && !process_) {
        Launch(boardSize);
    }
}

void BrainOpponent::NewGame(int boardSize) {
    if (failed_ || !process_) {
        return;  // the first question starts the brain
    }
    if (session_->BoardSize() != boardSize) {
        Launch(boardSize);
        return;
    }
    restartWaiting_ = restartWaiting_ || gameBegun_;
    SendWaiting();
}

void BrainOpponent::SetTurnTime(int turnTimeMs) {
    info_.turnTimeMs = turnTimeMs;
    if (session_) {
        session_->SetMatchInfo(info_);
    }
}

void BrainOpponent::Ask(const Position& position, Answer answer) {
    answer_ = std::move(answer);
    // The move owed may be the answer to this very question, asked again after a stop.
    questionSent_ = questionSent_ && question_ && SameQuestion(*question_, position);
    question_ = position;
    if (failed_) {
        return;  // told already; the window gives the move to another computer
    }
    if (!process_ || session_->BoardSize() != position.boardSize) {
        Launch(position.boardSize);
    }
    SendWaiting();
}

void BrainOpponent::Stop() {
    answer_ = nullptr;
}

QString BrainOpponent::Name() const {
    return QString::fromStdString(BrainDisplayName(identity_, program_.filename().string()));
}

QString BrainOpponent::ShortName() const {
    return QString::fromStdString(BrainShortName(identity_, program_.filename().string()));
}

bool BrainOpponent::Running() const {
    return process_ && process_->Running();
}

void BrainOpponent::Launch(int boardSize) {
    LetGo();
    referee_.NewProcess();
    session_ = std::make_unique<ManagerSession>(info_);
    aboutWaiting_ = true;
    restartWaiting_ = false;
    questionSent_ = false;
    gameBegun_ = false;
    platform::ChildProcess::Handlers handlers;
    handlers.output = [this](std::string_view bytes) { Receive(bytes); };
    handlers.written = [this] { StartClock(); };
    handlers.ended = [this](bool crashed) { ProcessEnded(crashed); };
    handlers.notStarted = [this](platform::StartProblem problem) {
        Fail(referee_.NotStarted(ProblemOf(problem)));
    };
    // Brains look for their files beside themselves.
    process_ = std::make_unique<platform::ChildProcess>(program_, program_.parent_path(),
                                                        std::move(handlers));
    // Written as soon as the process runs.
    Send(session_->Start(boardSize));
}

void BrainOpponent::SendWaiting() {
    if (!session_ || failed_ || session_->AwaitingReply()) {
        return;
    }
    if (aboutWaiting_) {
        aboutWaiting_ = false;
        Send(session_->AskAbout());
    } else if (restartWaiting_) {
        restartWaiting_ = false;
        gameBegun_ = false;
        Send(session_->Restart());
    } else if (answer_ && !questionSent_ && question_) {
        const std::vector<std::string> lines = session_->AskMove(question_->moves);
        questionSent_ = !lines.empty();
        gameBegun_ = gameBegun_ || questionSent_;
        Send(lines);
    }
}

void BrainOpponent::Send(const std::vector<std::string>& lines) {
    if (process_ && !lines.empty()) {
        process_->Write(WireText(lines));
        // Counted again from the moment the lines are in the pipe; this is for a pipe that
        // never takes them.
        StartClock();
    }
}

void BrainOpponent::Receive(std::string_view bytes) {
    if (session_) {
        session_->Receive(bytes);
        HandleReplies();
    }
}

void BrainOpponent::HandleReplies() {
    // A reply may start a new process (or fail): the session is looked up for every line.
    while (session_ && !failed_) {
        const std::optional<BrainReply> reply = session_->NextReply();
        if (!reply) {
            break;
        }
        Follow(referee_.Judge(*reply, *session_));
    }
    // MESSAGE and DEBUG lines answer nothing: a brain that only talks runs out of time.
    if (!session_ || !session_->AwaitingReply()) {
        replyTimer_.stop();
    }
    SendWaiting();
}

void BrainOpponent::Follow(const BrainVerdict& verdict) {
    if (verdict.named) {
        identity_ = session_->Identity();
        if (nameReport_) {
            nameReport_();
        }
    }
    if (verdict.failure) {
        Fail(*verdict.failure);
        return;
    }
    if (verdict.move && std::exchange(questionSent_, false) && answer_) {
        const Answer answer = std::exchange(answer_, nullptr);
        answer(*verdict.move);
    }
    if (verdict.newProcess) {
        // A brain that knows no RESTART gets a new process for the new game; the question
        // waiting goes to it.
        Launch(session_->BoardSize());
    }
}

void BrainOpponent::ProcessEnded(bool crashed) {
    // What it wrote before it ended has been read; a last line without its line end counts too.
    if (session_ && !failed_) {
        session_->OutputEnded();
        HandleReplies();
    }
    Fail(referee_.ProcessEnded(crashed));
}

void BrainOpponent::TimeRanOut() {
    if (!session_ || !session_->AwaitingReply()) {
        return;
    }
    const bool moveWanted = answer_ != nullptr && questionSent_;
    if (std::optional<BrainFailure> failure = referee_.OutOfTime(*session_, moveWanted)) {
        Fail(std::move(*failure));
        return;
    }
    // Late with a move nobody waits for: rather than wait longer, a new process for whatever
    // comes next.
    const int boardSize = session_->BoardSize();
    Launch(boardSize);
    SendWaiting();
}

void BrainOpponent::StartClock() {
    if (session_ && session_->AwaitingReply()) {
        replyTimer_.start(info_.turnTimeMs + kToleranceMs);
    }
}

void BrainOpponent::Fail(BrainFailure failure) {
    if (failed_) {
        return;
    }
    failed_ = true;
    answer_ = nullptr;
    LetGo();
    // Never from within a call of this class: the window may ask or stop again meanwhile.
    QMetaObject::invokeMethod(
        &receiver_, [this, failure = std::move(failure)] { failureReport_(failure); },
        Qt::QueuedConnection);
}

void BrainOpponent::LetGo() {
    replyTimer_.stop();
    if (process_ && process_->Running() && session_) {
        // A brain that still thinks reads it once it has answered, or is killed after its grace.
        Send(session_->End());
    }
    if (process_) {
        reaper_.Take(std::move(process_));
    }
    session_.reset();
}

}  // namespace zeltrin
