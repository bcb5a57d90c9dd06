#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace zeltrin::test_support {

// The processes this one started that the system still holds, running or ended and not yet
// reaped (a zombie), each as its name and state: "pbrain-test-sil S", "pbrain-zeltrin Z".
inline std::vector<std::string> ChildProcesses() {
    std::vector<std::string> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        if (!std::getline(file, stat)) {
            continue;  // not a process, or one that has just gone
        }
        // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
        const std::size_t open = stat.find('(');
        const std::size_t close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            continue;
        }
        std::istringstream rest(stat.substr(close + 1));
        char state = '?';
        pid_t parent = 0;
        if (rest >> state >> parent && parent == getpid()) {
            children.push_back(stat.substr(open + 1, close - open - 1) + " " + state);
        }
    }
    return children;
}

}  // namespace zeltrin::test_support
