/*
 * Starts xdg-open in a grandchild process; the child between them reports through its exit status
 * whether the second fork worked.
 */
#include "platform/sdl/XdgUrlOpener.h"

#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {

bool XdgUrlOpener::IsAcceptable(const std::string& url) {
    return !url.empty() && url.front() != '-';
}

bool XdgUrlOpener::Open(const std::string& url) {
    if (!IsAcceptable(url)) {
        return false;
    }
    // Fork twice so the handler is adopted by init and never lingers as our zombie.
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
            execvp("xdg-open", argv);
            // Unlike exit, _exit runs no atexit handlers and flushes no stdio buffers, both of
            // which were copied from the parent by the fork.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal may interrupt the wait, so EINTR means trying again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace platform
