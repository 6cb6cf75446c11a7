// Preloaded into a program (LD_PRELOAD), as a library of its own might be: installs a handler of
// SIGUSR1 without SA_RESTART, so that the signal ends a read(2) that waits for input with EINTR.
#include <csignal>

namespace {

void on_signal(int) {}

[[gnu::constructor, gnu::used]] void install_handler() {
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGUSR1, &action, nullptr);
}

}  // namespace
