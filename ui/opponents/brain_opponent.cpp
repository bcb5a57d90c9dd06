#include "ui/opponents/brain_opponent.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string_view>
#include <utility>

namespace zeltrin {

namespace {

using Kind = BrainReply::Kind;

BrainFailure FailureOf(BrainFailure::Kind kind, std::string said = {}) {
    BrainFailure failure;
    failure.kind = kind;
    failure.said = std::move(said);
    return failure;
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
    LetGo();
    // Every engine still ending has its grace, then is killed, and is reaped before this goes.
    for (const std::unique_ptr<QProcess>& process : ending_) {
        QObject::disconnect(process.get(), nullptr, &receiver_, nullptr);
        if (!process->waitForFinished(kEndGraceMs)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

void BrainOpponent::Prepare(int boardSize) {
    if (!failed_ && !process_) {
        Launch(boardSize);
    }
}

void BrainOpponent::NewGame(int boardSize) {
    if (failed_ || !process_) {
        return;  // the first question starts the engine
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
    return process_ && process_->state() != QProcess::NotRunning;
}

void BrainOpponent::Launch(int boardSize) {
    LetGo();
    refusedStart_.reset();
    session_ = std::make_unique<ManagerSession>(info_);
    process_ = std::make_unique<QProcess>();
    QProcess& process = *process_;
    // The program itself, with no shell and no arguments: nothing in its path is interpreted.
    process.setProgram(QFile::decodeName(program_.c_str()));
    // Engines look for their files beside themselves.
    process.setWorkingDirectory(QFile::decodeName(program_.parent_path().c_str()));
    process.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &receiver_,
                     [this] { ReadOutput(); });
    QObject::connect(
        &process, &QProcess::finished, &receiver_,
        [this](int exitCode, QProcess::ExitStatus status) { ProcessEnded(exitCode, status); });
    QObject::connect(&process, &QProcess::errorOccurred, &receiver_,
                     [this](QProcess::ProcessError error) { StartFailed(error); });
    process.start(QIODevice::ReadWrite);
    // Written as soon as the process runs; the engine answers them in order.
    Send(session_->Start(boardSize));
    Send(session_->AskAbout());
    KeepTime(true);
}

void BrainOpponent::Send(const std::vector<std::string>& lines) {
    if (process_ && !lines.empty()) {
        const std::string text = WireText(lines);
        process_->write(text.data(), static_cast<qint64>(text.size()));
    }
}

void BrainOpponent::ReadOutput() {
    if (!process_ || !session_) {
        return;
    }
    const QByteArray bytes = process_->readAllStandardOutput();
    session_->Receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    HandleReplies();
}

void BrainOpponent::HandleReplies() {
    bool answered = false;
    // A reply may start a new process (or fail): the session is looked up for every line.
    while (session_ && !failed_) {
        const std::optional<BrainReply> reply = session_->NextReply();
        if (!reply) {
            break;
        }
        // MESSAGE and DEBUG lines answer nothing: an engine that only talks runs out of time.
        answered = answered || reply->kind != Kind::kIgnored;
        Handle(*reply);
    }
    KeepTime(answered);
}

void BrainOpponent::Handle(const BrainReply& reply) {
    switch (reply.kind) {
        case Kind::kIgnored:
        case Kind::kDropped:
        case Kind::kOk:
            return;
        case Kind::kAbout:
            identity_ = session_->Identity();
            if (nameReport_) {
                nameReport_();
            }
            if (refusedStart_) {
                Fail(*refusedStart_);
            }
            return;
        case Kind::kMove:
            if (answer_) {
                const Answer answer = std::exchange(answer_, nullptr);
                answer(reply.cell);
            }
            return;
        case Kind::kRefused:
            if (reply.request == BrainRequest::kRestart) {
                // An engine that knows no RESTART gets a new process for the new game.
                Launch(session_->BoardSize());
                if (answer_ && question_) {
                    Send(session_->AskMove(question_->moves));
                }
            } else if (reply.request == BrainRequest::kStart) {
                BrainFailure failure = FailureOf(BrainFailure::Kind::kBoardRefused, reply.text);
                failure.boardSize = session_->BoardSize();
                // Told once the ABOUT sent with START has been answered, so that the player
                // reads the engine's own name.
                refusedStart_ = std::move(failure);
                if (session_->Awaited() != BrainRequest::kAbout) {
                    Fail(*refusedStart_);
                }
            } else if (reply.request == BrainRequest::kMove) {
                Fail(FailureOf(BrainFailure::Kind::kMoveRefused, reply.text));
            } else if (refusedStart_) {
                Fail(*refusedStart_);  // an ABOUT refused leaves the engine its file's name
            }
            return;
        case Kind::kMoveOntoStone: {
            BrainFailure failure = FailureOf(BrainFailure::Kind::kMoveOntoStone);
            failure.cell = reply.cell;
            Fail(std::move(failure));
            return;
        }
        case Kind::kMoveOffBoard:
            Fail(FailureOf(BrainFailure::Kind::kMoveOffBoard, reply.text));
            return;
        case Kind::kJunk:
        case Kind::kUnexpected:
            Fail(FailureOf(BrainFailure::Kind::kJunk, reply.text));
            return;
    }
}

void BrainOpponent::ProcessEnded(int /*exitCode*/, QProcess::ExitStatus status) {
    // What it wrote before it ended counts, a last line without its line end too.
    ReadOutput();
    if (session_ && !failed_) {
        session_->OutputEnded();
        HandleReplies();
    }
    BrainFailure failure = FailureOf(BrainFailure::Kind::kEnded);
    failure.crashed = status == QProcess::CrashExit;
    Fail(std::move(failure));
}

void BrainOpponent::StartFailed(QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) {
        BrainFailure failure = FailureOf(BrainFailure::Kind::kNotStarted);
        failure.startProblem = WhyNotStarted();
        Fail(std::move(failure));
    }
    // A crash comes as the end of the process as well; a failed write is followed by the end.
}

void BrainOpponent::TimeRanOut() {
    if (!session_) {
        return;
    }
    const BrainRequest awaited = session_->Awaited();
    // Late with a move nobody waits for any more costs nothing until it is asked again.
    if (answer_ || refusedStart_ || awaited == BrainRequest::kStart ||
        awaited == BrainRequest::kRestart) {
        BrainFailure failure = FailureOf(BrainFailure::Kind::kTooSlow);
        failure.timeLimitMs = info_.turnTimeMs;
        Fail(std::move(failure));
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
    // Whatever else goes wrong while a refused START waits for the engine's name, the refusal is
    // what the player needs to hear.
    if (refusedStart_) {
        failure = *refusedStart_;
    }
    LetGo();
    // Never from within a call of this class: the window may ask or stop again meanwhile.
    QMetaObject::invokeMethod(
        &receiver_, [this, failure = std::move(failure)] { failureReport_(failure); },
        Qt::QueuedConnection);
}

void BrainOpponent::LetGo() {
    replyTimer_.stop();
    if (!process_) {
        session_.reset();
        return;
    }
    QProcess* const process = process_.get();
    QObject::disconnect(process, nullptr, &receiver_, nullptr);
    if (process->state() == QProcess::NotRunning) {
        // Perhaps within one of its own signals: deleted once that is over.
        process_.release()->deleteLater();
        session_.reset();
        return;
    }
    if (session_) {
        Send(session_->End());
    }
    process->closeWriteChannel();
    QObject::connect(process, &QProcess::finished, &receiver_, [this, process] {
        const auto ended = std::find_if(
            ending_.begin(), ending_.end(),
            [process](const std::unique_ptr<QProcess>& owned) { return owned.get() == process; });
        if (ended != ending_.end()) {
            ended->release()->deleteLater();
            ending_.erase(ended);
        }
    });
    QTimer::singleShot(kEndGraceMs, process, [process] { process->kill(); });
    ending_.push_back(std::move(process_));
    session_.reset();
}

BrainFailure::StartProblem BrainOpponent::WhyNotStarted() const {
    const QFileInfo file(QFile::decodeName(program_.c_str()));
    if (!file.exists()) {
        return BrainFailure::StartProblem::kMissing;
    }
    if (file.isDir()) {
        return BrainFailure::StartProblem::kFolder;
    }
    if (!file.isExecutable()) {
        return BrainFailure::StartProblem::kNotExecutable;
    }
    return BrainFailure::StartProblem::kOther;
}

}  // namespace zeltrin
