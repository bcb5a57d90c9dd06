#include "ui/opponents/brain_opponent.h"

#include <utility>

namespace zeltrin {

namespace {

using Kind = BrainReply::Kind;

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

}  // namespace

BrainOpponent::BrainOpponent(std::filesystem::path program, int turnTimeMs, FailureReport failed,
                             NameReport named)
    : program_(std::move(program)),
      failureReport_(std::move(failed)),
      nameReport_(std::move(named)) {
    info_.turnTimeMs = turnTimeMs;
    replyTimer_.setSingleShot(true);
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
    Send(session_->Restart());
    KeepTime(true);
}

void BrainOpponent::Ask(const Position& position, Answer answer) {
    answer_ = std::move(answer);
    question_ = position;
    if (failed_) {
        return;  // told already; the window gives the move to another computer
    }
    if (!process_ || session_->BoardSize() != position.boardSize) {
        Launch(position.boardSize);
    }
    Send(session_->AskMove(position.moves));
    KeepTime(true);
}

void BrainOpponent::Stop() {
    answer_ = nullptr;
}

QString BrainOpponent::Name() const {
    const std::string fileName = program_.filename().string();
    return QString::fromStdString(BrainDisplayName(identity_, fileName));
}

bool BrainOpponent::Running() const {
    return process_ && process_->Running();
}

void BrainOpponent::Launch(int boardSize) {
    LetGo();
    referee_.NewProcess();
    session_ = std::make_unique<ManagerSession>(info_);
    // Brains look for their files beside themselves.
    process_ = std::make_unique<platform::ChildProcess>(
        program_, program_.parent_path(),
        platform::ChildProcess::Handlers{
            .output = [this](std::string_view bytes) { Receive(bytes); },
            .written = {},
            .ended = [this](bool crashed) { ProcessEnded(crashed); },
            .notStarted =
                [this](platform::StartProblem problem) {
                    Fail(referee_.NotStarted(ProblemOf(problem)));
                },
        });
    // Written as soon as the process runs; the brain answers them in order.
    Send(session_->Start(boardSize));
    Send(session_->AskAbout());
    KeepTime(true);
}

void BrainOpponent::Send(const std::vector<std::string>& lines) {
    if (process_ && !lines.empty()) {
        process_->Write(WireText(lines));
    }
}

void BrainOpponent::Receive(std::string_view bytes) {
    if (session_) {
        session_->Receive(bytes);
        HandleReplies();
    }
}

void BrainOpponent::HandleReplies() {
    bool answered = false;
    // A reply may start a new process (or fail): the session is looked up for every line.
    while (session_ && !failed_) {
        const std::optional<BrainReply> reply = session_->NextReply();
        if (!reply) {
            break;
        }
        // MESSAGE and DEBUG lines answer nothing: a brain that only talks runs out of time.
        answered = answered || reply->kind != Kind::kIgnored;
        Follow(referee_.Judge(*reply, *session_));
    }
    KeepTime(answered);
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
    if (verdict.move && answer_) {
        const Answer answer = std::exchange(answer_, nullptr);
        answer(*verdict.move);
    }
    if (verdict.newProcess) {
        // A brain that knows no RESTART gets a new process for the new game.
        Launch(session_->BoardSize());
        if (answer_ && question_) {
            Send(session_->AskMove(question_->moves));
        }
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
    if (session_) {
        if (std::optional<BrainFailure> failure =
                referee_.OutOfTime(*session_, answer_ != nullptr)) {
            Fail(std::move(*failure));
        }
    }
}

void BrainOpponent::KeepTime(bool fresh) {
    if (!session_ || !session_->AwaitingReply()) {
        replyTimer_.stop();
    } else if (fresh || !replyTimer_.isActive()) {
        replyTimer_.start(info_.turnTimeMs + kPipeAllowanceMs);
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
        Send(session_->End());
    }
    if (process_) {
        reaper_.Take(std::move(process_));
    }
    session_.reset();
}

}  // namespace zeltrin
