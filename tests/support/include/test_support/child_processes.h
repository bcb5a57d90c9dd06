#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace zeltrin::test_support {

// A process as /proc tells it: its state letter, parent and process group.
struct ProcessStat {
    pid_t pid = 0;
    std::string name;
    char state = '?';
    pid_t parent = 0;
    pid_t group = 0;
};

inline std::optional<ProcessStat> StatOf(const std::filesystem::path& stat) {
    std::ifstream file(stat);
    std::string text;
    if (!std::getline(file, text)) {
        return std::nullopt;  // not a process, or one that has just gone
    }
    // "pid (name) state ppid pgrp ...", where the name may hold blanks and parentheses.
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return std::nullopt;
    }
    ProcessStat process;
    process.pid = static_cast<pid_t>(std::stol(text.substr(0, open)));
    process.name = text.substr(open + 1, close - open - 1);
    std::istringstream rest(text.substr(close + 1));
    if (!(rest >> process.state >> process.parent >> process.group)) {
        return std::nullopt;
    }
    return process;
}

// Whether the process still runs: a zombie has ended, only nobody has reaped it yet.
inline bool ProcessRuns(pid_t pid) {
    const std::optional<ProcessStat> process =
        StatOf(std::filesystem::path("/proc") / std::to_string(pid) / "stat");
    return process && process->state != 'Z';
}

// The processes of a process group that still run, by their ids.
inline std::vector<pid_t> RunningInGroup(pid_t group) {
    std::vector<pid_t> members;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::optional<ProcessStat> process = StatOf(entry.path() / "stat");
        if (process && process->group == group && process->state != 'Z') {
            members.push_back(process->pid);
        }
    }
    return members;
}

// The processes this one started that the system still holds, running or ended and not yet
// reaped (a zombie), each as its name and state: "pbrain-test-sil S", "pbrain-zeltrin Z".
inline std::vector<std::string> ChildProcesses() {
    std::vector<std::string> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::optional<ProcessStat> process = StatOf(entry.path() / "stat");
        if (process && process->parent == getpid()) {
            children.push_back(process->name + " " + process->state);
        }
    }
    return children;
}

}  // namespace zeltrin::test_support
