#include "gomocup/brain_referee.h"

#include <utility>

namespace zeltrin {

namespace {

using Kind = BrainReply::Kind;
using Failure = BrainFailure::Kind;

BrainFailure FailureOf(Failure kind, std::string said = {}) {
    BrainFailure failure;
    failure.kind = kind;
    failure.said = std::move(said);
    return failure;
}

}  // namespace

BrainVerdict BrainReferee::Judge(const BrainReply& reply, const ManagerSession& session) {
    BrainVerdict verdict;
    const auto fail = [&](BrainFailure failure) { verdict.failure = Told(std::move(failure)); };
    switch (reply.kind) {
        case Kind::kIgnored:
        case Kind::kDropped:
        case Kind::kOk:
            break;
        case Kind::kAbout:
            verdict.named = true;
            verdict.failure = refusedStart_;
            break;
        case Kind::kMove:
            verdict.move = reply.cell;
            ++movesPlayed_;
            break;
        case Kind::kRefused:
            if (reply.request == BrainRequest::kRestart) {
                verdict.newProcess = true;
            } else if (reply.request == BrainRequest::kStart) {
                BrainFailure refusal = FailureOf(Failure::kBoardRefused, reply.text);
                refusal.boardSize = session.BoardSize();
                refusedStart_ = std::move(refusal);
            } else if (reply.request == BrainRequest::kMove) {
                fail(FailureOf(Failure::kMoveRefused, reply.text));
            } else {
                // An ABOUT refused leaves the brain its file's name.
                verdict.failure = refusedStart_;
            }
            break;
        case Kind::kMoveOntoStone: {
            BrainFailure onto = FailureOf(Failure::kMoveOntoStone);
            onto.cell = reply.cell;
            fail(std::move(onto));
            break;
        }
        case Kind::kMoveOffBoard:
            fail(FailureOf(Failure::kMoveOffBoard, reply.text));
            break;
        case Kind::kJunk:
        case Kind::kUnexpected:
            fail(FailureOf(Failure::kJunk, reply.text));
            break;
    }
    return verdict;
}

BrainFailure BrainReferee::ProcessEnded(bool crashed) const {
    BrainFailure failure = FailureOf(Failure::kEnded);
    failure.crashed = crashed;
    failure.beforeAnyMove = movesPlayed_ == 0;
    return Told(std::move(failure));
}

BrainFailure BrainReferee::NotStarted(BrainFailure::StartProblem problem) const {
    BrainFailure failure = FailureOf(Failure::kNotStarted);
    failure.startProblem = problem;
    return Told(std::move(failure));
}

std::optional<BrainFailure> BrainReferee::OutOfTime(const ManagerSession& session,
                                                    bool moveWanted) const {
    if (!moveWanted && !refusedStart_ && session.Awaited() == BrainRequest::kMove) {
        return std::nullopt;
    }
    BrainFailure failure = FailureOf(Failure::kTooSlow);
    failure.timeLimitMs = session.TurnTimeLimitMs();
    return Told(std::move(failure));
}

BrainFailure BrainReferee::Told(BrainFailure failure) const {
    return refusedStart_ ? *refusedStart_ : failure;
}

}  // namespace zeltrin
