// Other programs as child processes: spoken to through pipes, their end and their failures told
// from the event loop, ended, killed and reaped; and programs found on the PATH.

#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTest>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/program_path.h"
#include "test_support/child_processes.h"
#include "test_support/temp_folder.h"

namespace zeltrin::platform {
namespace {

using test_support::ChildProcesses;

constexpr int kWaitMs = 10000;

class ChildProcessTest : public ::testing::Test {
  protected:
    ~ChildProcessTest() override {
        EXPECT_EQ(ChildProcesses(), std::vector<std::string>()) << "after the test";
    }

    // A shell script of the test's own, executable.
    std::filesystem::path Script(const std::string& name, const std::string& body) {
        const std::filesystem::path path = folder.Path() / name;
        test_support::WriteBytes(path, "#!/bin/sh\n" + body);
        chmod(path.c_str(), 0755);
        return path;
    }

    // A process whose every event lands in this test's fields.
    std::unique_ptr<ChildProcess> Start(const std::filesystem::path& program) {
        ChildProcess::Handlers handlers;
        handlers.output = [this](std::string_view bytes) { output += bytes; };
        handlers.written = [this] { ++writes; };
        handlers.ended = [this](bool crashed) { ended = crashed; };
        handlers.notStarted = [this](StartProblem problem) { notStarted = problem; };
        return std::make_unique<ChildProcess>(program, folder.Path(), std::move(handlers));
    }

    test_support::TempFolder folder;
    std::string output;
    int writes = 0;
    std::optional<bool> ended;
    std::optional<StartProblem> notStarted;
};

TEST_F(ChildProcessTest, TalksThroughThePipesAndTellsTheEnd) {
    const auto echo = Start(Script("echo", "while read line; do echo \"got $line\"; done\n"));
    echo->Write("one\ntwo\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return output == "got one\ngot two\n"; }, kWaitMs)) << output;
    EXPECT_GE(writes, 1);
    EXPECT_TRUE(echo->Running());
    echo->CloseInput();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, kWaitMs));
    EXPECT_FALSE(*ended);
    EXPECT_FALSE(echo->Running());

    // The last words of a process are handed out before its end, a crash told as one.
    ended.reset();
    output.clear();
    const auto crash = Start(Script("crash", "echo last words\nkill -SEGV $$\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, kWaitMs));
    EXPECT_TRUE(*ended);
    EXPECT_EQ(output, "last words\n");
    EXPECT_FALSE(notStarted.has_value());
}

TEST_F(ChildProcessTest, TellsWhyAProgramDidNotStartFromTheEventLoop) {
    test_support::WriteBytes(folder.Path() / "text", "no program\n");
    const struct {
        std::filesystem::path program;
        StartProblem problem;
    } cases[] = {
        {folder.Path() / "nothing", StartProblem::kMissing},
        {folder.Path(), StartProblem::kFolder},
        {folder.Path() / "text", StartProblem::kNotExecutable},
    };
    for (const auto& c : cases) {
        notStarted.reset();
        const auto process = Start(c.program);
        EXPECT_FALSE(notStarted.has_value()) << "within the call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return notStarted.has_value(); }, kWaitMs)) << c.program;
        EXPECT_EQ(*notStarted, c.problem) << c.program;
        EXPECT_FALSE(process->Running());
    }
    EXPECT_FALSE(ended.has_value());
}

// A process let go of ends by itself when its input ends, or is killed after its grace; either
// way it is reaped, and the reaper's end waits for whatever it still holds.
TEST_F(ChildProcessTest, TheReaperEndsKillsAndReapsWhatItTakes) {
    const std::filesystem::path byItself = folder.Path() / "ended by itself";
    ProcessReaper reaper(300);
    reaper.Take(Start(
        Script("reader", "while read line; do :; done\necho >'" + byItself.string() + "'\n")));
    reaper.Take(Start(Script("deaf", "exec sleep 60\n")));
    reaper.Take(Start(folder.Path() / "nothing"));
    EXPECT_EQ(reaper.Count(), 3u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reaper.Count() == 0; }, kWaitMs)) << reaper.Count();
    EXPECT_TRUE(std::filesystem::exists(byItself)) << "not killed within its grace";
    EXPECT_FALSE(ended.has_value() || notStarted.has_value()) << "no handler of a process let go";

    {
        ProcessReaper leaving(500);
        leaving.Take(Start(Script("deaf too", "exec sleep 60\n")));
        // Taken within one of its own handlers: safe, as the reaper deletes it later.
        ChildProcess* talking = nullptr;
        std::unique_ptr<ChildProcess> owned = Start(Script("talker", "echo hi\nexec sleep 60\n"));
        talking = owned.get();
        ChildProcess::Handlers handlers;
        handlers.output = [&](std::string_view) { leaving.Take(std::move(owned)); };
        talking->SetHandlers(std::move(handlers));
        ASSERT_TRUE(QTest::qWaitFor([&] { return owned == nullptr; }, kWaitMs));
        EXPECT_EQ(leaving.Count(), 2u);
        EXPECT_EQ(ChildProcesses().size(), 2u);
    }
    EXPECT_EQ(ChildProcesses(), std::vector<std::string>()) << "gone with the reaper";
}

// Whether the process with the id in the file still runs (a zombie has ended).
bool Runs(const std::filesystem::path& pidFile) {
    const std::string pid = test_support::ReadBytes(pidFile);
    const std::string stat =
        test_support::ReadBytes("/proc/" + pid.substr(0, pid.find('\n')) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

// What a program starts in turn runs in its group and ends with it: when the program ends by
// itself, when it is killed after its grace, and when it is killed as its owner goes.
TEST_F(ChildProcessTest, WhatAProgramStartedEndsWithIt) {
    const std::filesystem::path byItself = folder.Path() / "left by a program that ended";
    const std::filesystem::path killed = folder.Path() / "left by a program killed";
    const std::filesystem::path destroyed = folder.Path() / "left by a program destroyed";
    const auto leaving = [&](const std::filesystem::path& pidFile, const std::string& then) {
        return Start(Script(pidFile.filename().string() + ".sh",
                            "sleep 60 &\necho $! >'" + pidFile.string() + "'\n" + then));
    };
    ProcessReaper reaper(300);
    reaper.Take(leaving(byItself, "while read line; do :; done\n"));
    reaper.Take(leaving(killed, "exec sleep 60\n"));
    auto owned = leaving(destroyed, "exec sleep 60\n");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::filesystem::exists(destroyed) && std::filesystem::exists(killed) &&
                   std::filesystem::exists(byItself);
        },
        kWaitMs));
    QTest::qWait(50);  // the files are written whole
    ASSERT_TRUE(Runs(destroyed));
    owned.reset();
    // Killed as it goes; the signal takes a moment to arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Runs(destroyed); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reaper.Count() == 0; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Runs(byItself) && !Runs(killed); }, kWaitMs));
}

TEST_F(ChildProcessTest, FindsAProgramOnThePath) {
    const std::filesystem::path program = Script("pbrain-on-path", "exit 0\n");
    test_support::WriteBytes(folder.Path() / "not-executable", "text\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder.Path().string()) + ":/bin");
    EXPECT_EQ(FindProgramOnPath("pbrain-on-path"), program);
    EXPECT_EQ(FindProgramOnPath("not-executable"), std::nullopt);
    EXPECT_EQ(FindProgramOnPath("pbrain-nowhere"), std::nullopt);
    EXPECT_EQ(FindProgramOnPath("./pbrain-on-path"), std::nullopt) << "a path is no bare name";

    const std::filesystem::path current = std::filesystem::current_path();
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::current_path(elsewhere);
    EXPECT_EQ(ProgramPath("pbrain-on-path"), program);
    EXPECT_EQ(ProgramPath("../pbrain-on-path"), program) << "taken from the current folder";
    EXPECT_EQ(ProgramPath("pbrain-nowhere"), elsewhere / "pbrain-nowhere");
    test_support::WriteBytes(elsewhere / "pbrain-on-path", "here\n");
    EXPECT_EQ(ProgramPath("pbrain-on-path"), elsewhere / "pbrain-on-path")
        << "the file in the current folder";
    std::filesystem::current_path(current);
    qputenv("PATH", path);
}

}  // namespace
}  // namespace zeltrin::platform
