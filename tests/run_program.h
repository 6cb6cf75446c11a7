// Runs a program binary as a child process with given stdin bytes and collects what it wrote.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the child's standard input is.
enum class Input {
    pipe,         // a pipe that carries the input and is closed after it
    held_open,    // a pipe that carries the input and stays open until the child has ended
    closed,       // no descriptor 0 at all
    directory,    // opened on a directory, so that every read fails
    file,         // a regular file that holds the input, which reads take in full blocks
    nonblocking,  // a pipe as `pipe`, with O_NONBLOCK set on the child's end
    terminal,     // a pseudo-terminal in raw mode; its other side writes the input and then closes,
                  // once the child has taken it, so that the child's next read fails with EIO
};

// What the child's standard output is.
enum class Output {
    pipe,         // a pipe whose bytes are collected
    closed,       // no descriptor 1 at all
    full,         // /dev/full: every write fails for want of space
    reader_gone,  // a pipe whose read end is closed before the child starts
    nonblocking,  // a pipe with O_NONBLOCK set on the child's end, full when the child starts;
                  // its bytes are read from output_delay_seconds on, a few KiB at a time (the
                  // filling is not collected)
};

// Options read by name: RunOptions{.timeout_seconds = 60, .stack_bytes = 8u << 20}.
struct RunOptions {
    double timeout_seconds = 10;          // the child is killed (SIGKILL) when it runs longer
    std::size_t stack_bytes = 0;          // soft and hard stack limit for the child; 0 keeps ours
    std::size_t address_space_bytes = 0;  // soft and hard address-space limit; 0 keeps ours
    Input input = Input::pipe;
    Output output = Output::pipe;
    bool ignore_sigpipe = false;  // the child starts with SIGPIPE ignored, else at its default
    // Offsets into the input where its writing stops until the child has taken every byte so far,
    // and then pause_seconds longer (0: before the first byte, pause_seconds from the start).
    std::vector<std::size_t> input_pauses = {};
    double pause_seconds = 0.2;
    double output_delay_seconds = 0.3;        // for Output::nonblocking
    std::vector<std::string> arguments = {};  // after the program's own name
    // Paced input (through a pipe): the input in pieces of these sizes (the rest, if any, as one
    // more), each written only once the child has taken every byte before it, so that each piece
    // ends where one of the child's reads ends.
    std::vector<std::size_t> paced = {};
    // Run in the child just before exec, once its descriptors and limits are set (to enter a
    // namespace, say); it may end the child with _exit.
    std::function<void()> in_child = {};
    // A signal sent to the child at each input pause, once it has taken every byte so far and
    // waits in a read(2) of its standard input; the pause starts once the signal has been handled.
    // Where the child handles it without SA_RESTART, the read fails with EINTR. 0 sends none.
    int pause_signal = 0;
    // Entries "NAME=value" of the child's environment, in place of ours of the same name.
    std::vector<std::string> environment = {};
};

struct Outcome {
    std::string out;         // stdout bytes
    std::string err;         // stderr bytes
    int status = -1;         // exit status, or -1 when a signal ended the child
    int signal = 0;          // the signal that ended it, 0 when it exited
    bool timed_out = false;  // killed because it ran over the time-out
    double seconds = 0;      // wall time
    long peak_kib = 0;       // the child's peak resident size, from wait4
};

Outcome run_program(const std::string& path, std::string_view input,
                    const RunOptions& options = {});

// The program that runs for `path`: the one of the same name in $SOLVERS_BIN_DIR where a mutation
// run (tests/mutate) put one (for a test build in tests/<folder>/, in $SOLVERS_BIN_DIR/<folder>/),
// otherwise `path` itself.
std::string resolve_program(const std::string& path);

// One line for failure messages: status, signal and the start of stderr.
std::string describe(const Outcome& r);
