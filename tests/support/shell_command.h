#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace cw::test {

struct ShellRun {
    int status = -1;  // -1 when the command could not run or did not exit by itself
    std::string out;
};

// Runs a command line through the shell and collects what it writes to stdout.
inline ShellRun RunShell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace cw::test
