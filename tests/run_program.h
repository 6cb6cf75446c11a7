// Runs a program binary as a child process with given stdin bytes and collects what it wrote.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct RunOptions {
    double timeout_seconds = 120;   // the child is killed (SIGKILL) when it runs longer
    std::size_t stack_bytes = 0;    // soft and hard stack limit for the child; 0 keeps ours
};

struct Outcome {
    std::string out;        // stdout bytes
    std::string err;        // stderr bytes
    int status = -1;        // exit status, or -1 when a signal ended the child
    int signal = 0;         // the signal that ended it, 0 when it exited
    bool timed_out = false; // killed because it ran over the time-out
    double seconds = 0;     // wall time
};

Outcome run_program(const std::string& path, std::string_view input, const RunOptions& options = {});

// One line for failure messages: status, signal and the start of stderr.
std::string describe(const Outcome& r);
