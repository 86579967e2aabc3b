/*
 * Starts a program with its standard streams tied to files in a temporary folder, and collects its
 * exit status once. The constructor writes the input and spawns; the other methods learn of the
 * end through `Reap`, which fills the status that they share. As output goes to files and not
 * pipes, a child can't block on a full pipe, and what it wrote can be read while it runs or
 * afterwards.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The list must end in null. Its pointers lead into `command`, which has to stay unchanged
    // until the spawn returns.
    arguments.push_back(nullptr);

    const std::filesystem::path& folder = _streams.Path();
    WriteFile(folder / "in", input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (folder / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The call returns its error and does not set `errno`. Throwing here means the destructor
    // never runs, so nothing signals or waits for a child that doesn't exist.
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait();
}

bool ChildProcess::IsRunning() {
    Reap(WNOHANG);
    return !_status;
}

void ChildProcess::Signal(int signal) {
    // Once a child is reaped its id may go to another process, so an ended one gets no signal.
    if (IsRunning()) kill(_id, signal);
}

int ChildProcess::Wait() {
    while (!_status) Reap(0);
    return *_status;
}

std::string ChildProcess::Output() const {
    return ReadFile(_streams.Path() / "out");
}

std::string ChildProcess::Errors() const {
    return ReadFile(_streams.Path() / "err");
}

void ChildProcess::Reap(int options) {
    int status = 0;
    // With `WNOHANG`, 0 means that it still runs; the status stays empty and a later call asks
    // again.
    if (_status || waitpid(_id, &status, options) != _id) return;
    // An exit with 3 gives 3; an end by SIGTERM, which is 15, gives 143.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
