// A test brain that answers its first command with a megabyte of junk and no line end: NUL
// bytes, bytes that are no UTF-8, escapes and text. Then it reads on and says nothing more.

#include <cstdio>
#include <string>
#include <string_view>

#include "test_brain.h"

int main() {
    std::string line;
    if (!test_brain::ReadCommand(line)) {
        return 0;
    }
    using namespace std::string_view_literals;
    // A literal of its own length: the NUL inside would end a C string early.
    const std::string_view pattern = "junk \0\x1b[2J\xc3\x28\xff\xfe OK 7,7 "sv;
    std::string junk;
    while (junk.size() < 1024 * 1024) {
        junk += pattern;
    }
    junk.resize(1024 * 1024);
    std::fwrite(junk.data(), 1, junk.size(), stdout);
    std::fflush(stdout);
    while (test_brain::ReadCommand(line)) {
    }
    return 0;
}
