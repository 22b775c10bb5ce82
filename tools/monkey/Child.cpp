/*
 * Runs a function in a forked process and gathers what it reports through a pipe. The parent reads
 * lines until the pipe closes, then waits for the child and sorts its end into a pass, a failure,
 * a crash or a hang.
 */
#include "tools/monkey/Child.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

ChildResult runInChild(const std::function<int(std::FILE* report)>& body, bool quiet) {
    ChildResult result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        result.death = "crash";
        result.deathNote = "no pipe for the child run";
        return result;
    }
    std::cout.flush();
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        if (quiet) {
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
        }
        std::FILE* report = fdopen(pipeEnds[1], "w");
        int code = body(report);
        std::fclose(report);
        // A normal exit, so that the leak checker has its say.
        std::exit(code);
    }
    // The parent must give up its own write end, or the read loop below would not see the end of
    // the stream.
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        result.death = "crash";
        result.deathNote = "the child run could not be started";
        return result;
    }
    std::FILE* in = fdopen(pipeEnds[0], "r");
    std::string line;
    // Reading comes before waitpid, because a child blocked on a full pipe could not exit. A last
    // line without a newline is dropped.
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        result.lines.push_back(std::move(line));
        line.clear();
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        int signal = WTERMSIG(status);
        result.death = signal == SIGALRM ? "hang" : "crash";
        result.deathNote = std::string("killed by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        // Any code but the two agreed ones means the body did not finish by its own return.
        if (result.exitCode != kChildPassed && result.exitCode != kChildFailed) {
            result.death = "crash";
            result.deathNote = "exited with code " + std::to_string(result.exitCode) +
                               " (a sanitizer report, an exception or an abort)";
        }
    }
    return result;
}

void armWatchdog(unsigned seconds) {
    // The default action of SIGALRM ends the process, which runInChild reports as a hang. A fork
    // does not inherit a pending alarm, so it must be set inside the child.
    alarm(seconds);
}
