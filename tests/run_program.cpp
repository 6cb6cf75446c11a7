// fork/exec with three pipes driven by one poll loop, so neither side blocks on a full pipe
// whatever the sizes of input and output.
#include "run_program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

void make_pipe(int fds[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
}

void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads what is there; returns false at end of file.
bool drain(int fd, std::string& into) {
    char buf[65536];
    for (;;) {
        const ssize_t got = read(fd, buf, sizeof buf);
        if (got > 0) {
            into.append(buf, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0) return false;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

}  // namespace

std::string resolve_program(const std::string& path) {
    const char* dir = std::getenv("SOLVERS_BIN_DIR");
    if (dir == nullptr || *dir == '\0') return path;
    // A test build (tests/portable/<name>, tests/mod1009/<name>) has its faulty copy in a folder
    // of the same name there; a program of bin/ has it at the top.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t parent = slash == std::string::npos || slash == 0 ? std::string::npos : path.find_last_of('/', slash - 1);
    const std::string folder = slash == std::string::npos ? "" : path.substr(parent + 1, slash - parent - 1);
    const std::string other = std::string(dir) + (folder == "bin" || folder.empty() ? "" : "/" + folder) + "/" +
                              path.substr(slash + 1);
    return access(other.c_str(), X_OK) == 0 ? other : path;
}

Outcome run_program(const std::string& program, std::string_view input, const RunOptions& options) {
    const std::string path = resolve_program(program);
    // A child that exits without reading all its input must not kill us with SIGPIPE.
    static const bool sigpipe_ignored = [] { std::signal(SIGPIPE, SIG_IGN); return true; }();
    (void)sigpipe_ignored;

    int in[2], out[2], err[2];
    make_pipe(in);
    make_pipe(out);
    make_pipe(err);
    const bool collect_out = options.output == Output::pipe;

    // Built before the fork: the child only calls what is safe there.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : options.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        switch (options.input) {
            case Input::pipe:
            case Input::held_open: dup2(in[0], 0); break;
            case Input::closed: close(0); break;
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
            case Output::reader_gone: dup2(out[1], 1); break;
            case Output::closed: close(1); break;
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
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // The child's output goes nowhere we read: no reader at all, or not a pipe of ours.
    if (!collect_out) close(out[0]);
    int in_fd = in[1];
    // A held-open input stays open until the child has ended, with nothing left to write.
    int held_fd = -1;
    if (options.input != Input::pipe && options.input != Input::held_open) {
        close(in_fd);
        in_fd = -1;
    }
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
    if (in_fd >= 0 && input.empty()) input_done();
    bool out_open = collect_out, err_open = true;
    const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(options.timeout_seconds));
    while (out_open || err_open) {
        pollfd fds[3];
        nfds_t n = 0;
        int out_i = -1, err_i = -1, in_i = -1;
        if (out_open) { out_i = static_cast<int>(n); fds[n++] = {out[0], POLLIN, 0}; }
        if (err_open) { err_i = static_cast<int>(n); fds[n++] = {err[0], POLLIN, 0}; }
        if (in_fd >= 0) { in_i = static_cast<int>(n); fds[n++] = {in_fd, POLLOUT, 0}; }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            kill(pid, SIGKILL);
            r.timed_out = true;
            break;
        }
        const int ready = poll(fds, n, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        if (out_i >= 0 && fds[out_i].revents) out_open = drain(out[0], r.out);
        if (err_i >= 0 && fds[err_i].revents) err_open = drain(err[0], r.err);
        if (in_i >= 0 && fds[in_i].revents) {
            const ssize_t put = (fds[in_i].revents & POLLOUT)
                                    ? write(in_fd, input.data() + written, input.size() - written)
                                    : -1;
            if (put > 0) written += static_cast<std::size_t>(put);
            if (put < 0 && errno != EAGAIN && errno != EINTR) {
                close(in_fd);  // the child closed its end
                in_fd = -1;
            } else if (written == input.size()) {
                input_done();
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    if (held_fd >= 0) close(held_fd);
    if (collect_out) close(out[0]);
    close(err[0]);

    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {}
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
