#include "TestDisplay.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct PrivateXvfb {
    pid_t pid = -1;

    ~PrivateXvfb() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        pid = fork();
        if (pid < 0) {
            return false;
        }
        if (pid == 0) {
            // A test process that crashes runs no destructors: the server goes with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            // -displayfd lets Xvfb pick a free display number and tell us once it is ready.
            // -noreset keeps the server up between the tests' windows: by default it resets
            // when its last client leaves, and the next window opened while it resets finds
            // no display.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char ch = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') {
            number += ch;
        }
        close(fds[0]);
        if (number.empty()) {
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        // Should the display ever be missing, a window fails to open rather than quietly
        // opening on SDL's offscreen driver, whose screen is not the test screen.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return true;
    }
};

} // namespace

bool EnsureTestDisplay() {
    static PrivateXvfb xvfb;
    static const bool ok = [] {
        if (xvfb.Start()) {
            return true;
        }
        const char* display = std::getenv("DISPLAY");
        return display != nullptr && *display != '\0';
    }();
    return ok;
}
