#include "platform/start_program.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace q {

void DefaultInheritedSignals() {
    // An ignored signal stays ignored across exec: the file size limit
    // would otherwise fail the started program's writes with an error it
    // does not expect instead of the signal it does.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigemptyset(&byDefault.sa_mask);
    ::sigaction(SIGXFSZ, &byDefault, nullptr);
}

InheritedSignalsDefault::InheritedSignalsDefault() {
    ::sigaction(SIGXFSZ, nullptr, &kept_);
    DefaultInheritedSignals();
}

InheritedSignalsDefault::~InheritedSignalsDefault() { ::sigaction(SIGXFSZ, &kept_, nullptr); }

bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
    // Everything the children need is made before the fork: between fork
    // and exec only async-signal-safe calls are made.
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // Closed by a successful exec; a failed one writes its errno into it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;

    // A middle child starts the program and ends at once, so that the
    // program belongs to no one here and leaves no zombie behind.
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0) {
            DefaultInheritedSignals();
            ::execv(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        if (program < 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return n == 0;  // closed by the exec, nothing written
}

}  // namespace q
