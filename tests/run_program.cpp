// fork/exec with three pipes driven by one poll loop, so neither side blocks on a full pipe
// whatever the sizes of input and output.
#include "run_program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

void make_pipe(int fds[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
}

void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// An unlinked file that holds `bytes`, read from its start.
int file_holding(std::string_view bytes) {
    char name[] = "/tmp/run_program.XXXXXX";
    const int fd = mkostemp(name, O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(std::string("mkostemp: ") + std::strerror(errno));
    unlink(name);
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t put = write(fd, bytes.data() + at, bytes.size() - at);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw std::runtime_error(std::string("write: ") + std::strerror(errno));
        at += static_cast<std::size_t>(put);
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// The bytes written to a pipe or terminal that its reader has not taken yet.
int unread(int fd) {
    int n = 0;
    return ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

// A pseudo-terminal in raw mode: {other side, the terminal itself}.
std::pair<int, int> open_terminal() {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        throw std::runtime_error(std::string("posix_openpt: ") + std::strerror(errno));
    }
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) throw std::runtime_error(std::string("open pts: ") + std::strerror(errno));
    termios mode{};
    tcgetattr(terminal, &mode);
    cfmakeraw(&mode);
    tcsetattr(terminal, TCSANOW, &mode);
    return {master, terminal};
}

// Fills a pipe through its (non-blocking) write end; returns the bytes it took.
std::size_t fill(int fd) {
    const std::string chunk(4096, '#');
    std::size_t total = 0;
    for (std::size_t size = chunk.size(); size > 0; size /= 2) {
        ssize_t put;
        while ((put = write(fd, chunk.data(), size)) > 0) total += static_cast<std::size_t>(put);
    }
    return total;
}

// Reads what is there, or one piece of at most `piece` bytes; returns false at end of file.
bool drain(int fd, std::string& into, std::size_t piece = 65536) {
    char buf[65536];
    for (;;) {
        const ssize_t got = read(fd, buf, std::min(piece, sizeof buf));
        if (got > 0) {
            into.append(buf, static_cast<std::size_t>(got));
            if (piece < sizeof buf) return true;
            continue;
        }
        if (got == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

// Whether the process waits in a read(2) of its descriptor 0: /proc/<pid>/syscall names the call
// and its arguments while the process is blocked in one. Where that file cannot be read, whether
// the process sleeps at all.
bool waits_in_read(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/syscall", static_cast<int>(pid));
    if (FILE* f = std::fopen(path, "r")) {
        long call = -1;
        unsigned long fd = 1;
        const bool blocked = std::fscanf(f, "%ld 0x%lx", &call, &fd) == 2;
        std::fclose(f);
        return blocked && call == SYS_read && fd == 0;
    }
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* f = std::fopen(path, "r");
    if (f == nullptr) return false;
    char state = 0;
    // "pid (name) state ...", where the name may hold any byte: the state follows the last ')'.
    char line[512];
    const bool got = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    const char* end = got ? std::strrchr(line, ')') : nullptr;
    if (end != nullptr && end[1] == ' ') state = end[2];
    return state == 'S';
}

// Whether `signal` is still pending for the process, sent but not yet handled.
bool signal_pending(pid_t pid, int signal) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE* f = std::fopen(path, "r");
    if (f == nullptr) return false;
    bool pending = false;
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::strncmp(line, "SigPnd:", 7) == 0 || std::strncmp(line, "ShdPnd:", 7) == 0)
            pending |= (std::strtoull(line + 7, nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    std::fclose(f);
    return pending;
}

}  // namespace

std::string resolve_program(const std::string& path) {
    const char* dir = std::getenv("SOLVERS_BIN_DIR");
    if (dir == nullptr || *dir == '\0') return path;
    // A test build (tests/portable/<name>, tests/mod1009/<name>) has its faulty copy in a folder
    // of the same name there; a program of bin/ has it at the top.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t parent = slash == std::string::npos || slash == 0
                                   ? std::string::npos
                                   : path.find_last_of('/', slash - 1);
    const std::string folder =
        slash == std::string::npos ? "" : path.substr(parent + 1, slash - parent - 1);
    const std::string other = std::string(dir) +
                              (folder == "bin" || folder.empty() ? "" : "/" + folder) + "/" +
                              path.substr(slash + 1);
    return access(other.c_str(), X_OK) == 0 ? other : path;
}

Outcome run_program(const std::string& program, std::string_view input, const RunOptions& options) {
    const std::string path = resolve_program(program);
    // A child that exits without reading all its input must not kill us with SIGPIPE.
    static const bool sigpipe_ignored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)sigpipe_ignored;

    int in[2], out[2], err[2];
    make_pipe(in);
    make_pipe(out);
    make_pipe(err);
    const bool collect_out =
        options.output == Output::pipe || options.output == Output::nonblocking;
    const int file_fd = options.input == Input::file ? file_holding(input) : -1;
    std::size_t filler = 0;  // bytes in the output pipe before the child's
    if (options.output == Output::nonblocking) {
        set_nonblocking(out[1]);  // the flag is the open pipe's, so the child's descriptor has it
        filler = fill(out[1]);
    }
    int master = -1, terminal = -1;
    if (options.input == Input::terminal) std::tie(master, terminal) = open_terminal();

    // Built before the fork: the child only calls what is safe there.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : options.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view name(*entry, std::strcspn(*entry, "="));
        const bool replaced =
            std::any_of(options.environment.begin(), options.environment.end(),
                        [&](const std::string& e) { return e.compare(0, e.find('='), name) == 0; });
        if (!replaced) environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), options.environment.begin(), options.environment.end());
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        switch (options.input) {
            case Input::pipe:
            case Input::held_open:
                dup2(in[0], 0);
                break;
            case Input::nonblocking:
                dup2(in[0], 0);
                set_nonblocking(0);
                break;
            case Input::terminal:
                dup2(terminal, 0);
                break;
            case Input::closed:
                close(0);
                break;
            case Input::file:
                dup2(file_fd, 0);
                break;
            case Input::directory: {
                const int fd = open("/", O_RDONLY | O_DIRECTORY);
                if (fd != 0) {
                    dup2(fd, 0);
                    close(fd);
                }
                break;
            }
        }
        switch (options.output) {
            case Output::pipe:
            case Output::reader_gone:
            case Output::nonblocking:
                dup2(out[1], 1);
                break;
            case Output::closed:
                close(1);
                break;
            case Output::full: {
                const int fd = open("/dev/full", O_WRONLY);
                if (fd != 1) {
                    dup2(fd, 1);
                    close(fd);
                }
                break;
            }
        }
        dup2(err[1], 2);
        // We ignore SIGPIPE ourselves, and an ignored signal stays ignored across exec.
        std::signal(SIGPIPE, options.ignore_sigpipe ? SIG_IGN : SIG_DFL);
        if (options.stack_bytes != 0) {
            rlimit lim{options.stack_bytes, options.stack_bytes};
            setrlimit(RLIMIT_STACK, &lim);
        }
        if (options.address_space_bytes != 0) {
            rlimit lim{options.address_space_bytes, options.address_space_bytes};
            setrlimit(RLIMIT_AS, &lim);
        }
        if (options.in_child) options.in_child();
        execve(path.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(in[0]);
    if (file_fd >= 0) close(file_fd);
    close(out[1]);
    close(err[1]);
    // The child's output goes nowhere we read: no reader at all, or not a pipe of ours.
    if (!collect_out) close(out[0]);
    int in_fd = in[1];
    // The descriptor whose FIONREAD tells what the child has not taken yet.
    int probe_fd = in[1];
    if (options.input == Input::terminal) {
        close(in_fd);
        in_fd = master;
        probe_fd = terminal;
    }
    // A held-open input stays open until the child has ended, with nothing left to write.
    int held_fd = -1;
    if (options.input == Input::closed || options.input == Input::directory) {
        close(in_fd);
        in_fd = -1;
    }
    // Where the writing of the input stops for a while; a terminal's other side closes only once
    // the child has taken all of it.
    // Each stop is an offset and the pause once the child has taken everything before it; paced
    // pieces are stops with no pause.
    std::vector<std::pair<std::size_t, double>> stops;
    for (const std::size_t at : options.input_pauses) stops.emplace_back(at, options.pause_seconds);
    std::size_t piece_end = 0;
    for (const std::size_t size : options.paced) stops.emplace_back(piece_end += size, 0.0);
    if (options.input == Input::terminal) stops.emplace_back(input.size(), options.pause_seconds);
    for (auto& stop : stops) stop.first = std::min(stop.first, input.size());
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t stop_at = 0;  // the next stop
    bool pausing = false;
    bool signalled = false;  // the pause's signal has been sent
    auto resume = start;
    const auto after = [&](double seconds) {
        return std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(seconds));
    };
    const auto out_from = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(options.output_delay_seconds));
    set_nonblocking(err[0]);
    if (in_fd >= 0) set_nonblocking(in_fd);
    if (collect_out) set_nonblocking(out[0]);

    Outcome r;
    std::size_t written = 0;
    const auto input_done = [&] {
        if (options.input == Input::held_open) {
            held_fd = in_fd;
        } else {
            close(in_fd);
        }
        in_fd = -1;
    };
    const auto at_stop = [&] { return stop_at < stops.size() && stops[stop_at].first == written; };
    if (in_fd >= 0 && input.empty() && !at_stop()) input_done();
    bool out_open = collect_out, err_open = true;
    const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(options.timeout_seconds));
    while (out_open || err_open) {
        pollfd fds[3];
        nfds_t n = 0;
        int out_i = -1, err_i = -1, in_i = -1;
        long long wait_us = 1000000;
        const auto now = std::chrono::steady_clock::now();
        if (in_fd >= 0 && at_stop()) {
            // Paused: first until the child has taken what was written, then for the pause. A paced
            // piece looks again every 50 microseconds, so that many pieces cost little time.
            wait_us = stops[stop_at].second == 0 ? 50 : 5000;
            if (!pausing && options.pause_signal != 0 && !signalled) {
                if (unread(probe_fd) == 0 && waits_in_read(pid))
                    signalled = kill(pid, options.pause_signal) == 0;
            } else if (!pausing && signalled) {
                if (!signal_pending(pid, options.pause_signal)) {
                    signalled = false;
                    pausing = true;
                    resume = after(stops[stop_at].second);
                }
            } else if (!pausing && unread(probe_fd) == 0) {
                pausing = true;
                resume = after(stops[stop_at].second);
            } else if (pausing && now >= resume) {
                pausing = false;
                ++stop_at;
                if (written == input.size() && !at_stop()) input_done();
                continue;
            }
        }
        const bool out_late = now < out_from && options.output == Output::nonblocking;
        if (out_late) wait_us = std::min<long long>(wait_us, 5000);
        if (out_open && !out_late) {
            out_i = static_cast<int>(n);
            fds[n++] = {out[0], POLLIN, 0};
        }
        if (err_open) {
            err_i = static_cast<int>(n);
            fds[n++] = {err[0], POLLIN, 0};
        }
        if (in_fd >= 0 && !at_stop()) {
            in_i = static_cast<int>(n);
            fds[n++] = {in_fd, POLLOUT, 0};
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        if (left <= 0) {
            kill(pid, SIGKILL);
            r.timed_out = true;
            break;
        }
        const long long ns = std::min<long long>(left * 1000, wait_us) * 1000;
        const timespec wait{static_cast<time_t>(ns / 1000000000),
                            static_cast<long>(ns % 1000000000)};
        const int ready = ppoll(fds, n, &wait, nullptr);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        // A late reader is a slow one too: the child's writes then find room for part of their
        // bytes.
        if (out_i >= 0 && fds[out_i].revents)
            out_open = drain(out[0], r.out, options.output == Output::nonblocking ? 3000 : 65536);
        if (err_i >= 0 && fds[err_i].revents) err_open = drain(err[0], r.err);
        if (in_i >= 0 && fds[in_i].revents) {
            // Up to the next stop only.
            const std::size_t until = stop_at < stops.size() ? stops[stop_at].first : input.size();
            const ssize_t put = (fds[in_i].revents & POLLOUT)
                                    ? write(in_fd, input.data() + written, until - written)
                                    : -1;
            if (put > 0) written += static_cast<std::size_t>(put);
            if (put < 0 && errno != EAGAIN && errno != EINTR) {
                close(in_fd);  // the child closed its end
                in_fd = -1;
            } else if (written == input.size() && !at_stop()) {
                input_done();
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    if (held_fd >= 0) close(held_fd);
    if (terminal >= 0) close(terminal);
    if (collect_out) close(out[0]);
    close(err[0]);

    int wstatus = 0;
    rusage usage{};
    while (wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
    }
    r.peak_kib = usage.ru_maxrss;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.out.erase(0, std::min(filler, r.out.size()));
    if (WIFEXITED(wstatus)) {
        r.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        r.signal = WTERMSIG(wstatus);
    }
    return r;
}

std::string describe(const Outcome& r) {
    std::string s = "status " + std::to_string(r.status);
    if (r.signal != 0) s += ", signal " + std::to_string(r.signal);
    if (r.timed_out) s += ", timed out";
    s += ", " + std::to_string(r.out.size()) + " bytes out, stderr: " + r.err.substr(0, 300);
    return s;
}
