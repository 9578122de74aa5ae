#include "platform/StartupErrorBox.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace sc {

namespace {

bool showHere(const std::string& title, const std::string& message, std::string& reason) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return true;
    reason = SDL_GetError();
    return false;
}

// In the box's process group: the game has gone, so the box and whatever SDL forked for it go too.
void endTheBoxGroup(int) { ::kill(0, SIGKILL); }

[[noreturn]] void runTheBox(pid_t game, int reportTo, const std::string& title, const std::string& message) {
    ::setpgid(0, 0);
    struct sigaction end {};
    end.sa_handler = endTheBoxGroup;
    sigemptyset(&end.sa_mask);
    sigaction(SIGTERM, &end, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != game) ::_exit(0);  // the game ended before the box was tied to it
    std::string reason;
    if (showHere(title, message, reason)) ::_exit(0);
    (void)!::write(reportTo, reason.data(), reason.size());
    ::_exit(1);
}

}  // namespace

bool showStartupErrorBox(const std::string& title, const std::string& message, std::string& reason) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return showHere(title, message, reason);
    const pid_t game = ::getpid();
    const pid_t box = ::fork();
    if (box < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return showHere(title, message, reason);
    }
    if (box == 0) {
        ::close(report[0]);
        runTheBox(game, report[1], title, message);
    }
    ::setpgid(box, box);  // either side may get there first
    ::close(report[1]);
    // Once SDL is up, its handlers turn these signals into a quit event that nothing here reads:
    // the game would stay, waiting on the box. Ending the game ends the box.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);
    char buffer[512];
    ssize_t n;
    while ((n = ::read(report[0], buffer, sizeof buffer)) != 0) {
        if (n > 0) reason.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(box, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (reason.empty()) reason = "the box ended without an answer";
    return false;
}

}  // namespace sc
