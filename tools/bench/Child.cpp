/*
 * Runs a program as a child process, collects what it prints and returns that as JSON with the
 * start time added. The constructor starts the child and a thread that reads its output; Finish
 * joins the thread, waits for the child and parses the text.
 */
#include "bench/Child.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json/Json.h"
#include "bench/Process.h"

namespace Bench {
namespace {

/// Closes `output`, which the child has then.
pid_t Spawn(std::vector<std::string>& command, int output) {
    // The pointers refer to the caller's strings, which have to live until the spawn has returned.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard output stays open in the child, while the pipe's own ends close on
    // exec.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // As long as this process held the write end, the reader would never see the end of the
    // output.
    close(output);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
    return child;
}

std::string ReadToEnd(int input) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(input, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), count);
    return text;
}

}  // namespace

RunningChild::RunningChild(std::vector<std::string> command) : _name(command.front()) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    }
    _output = ends[0];
    _startedAt = NowMilliseconds();
    try {
        _child = Spawn(command, ends[1]);
    } catch (...) {
        close(_output);
        throw;
    }
    // Reading starts at once, because a child that fills the pipe would block until somebody
    // empties it.
    _reader = std::thread([this] { _printed = ReadToEnd(_output); });
}

RunningChild::~RunningChild() {
    // Zero means that Finish has already run. Otherwise this waits until the child ends.
    if (_child == 0) return;
    try {
        Finish();
    } catch (const std::exception&) {  // nobody is asking for the figures any more
    }
}

void RunningChild::Stop() {
    if (_child != 0) kill(_child, SIGTERM);
}

Json RunningChild::Finish() {
    _reader.join();
    close(_output);
    int status = 0;
    // Cleared before anything can throw, so the destructor does not join and wait a second time.
    const pid_t child = std::exchange(_child, 0);
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(_name + " has failed");

    Json figures = ParseJson(_printed);
    figures["started_at"] = _startedAt;
    return figures;
}

Json RunChild(std::vector<std::string> command) {
    return RunningChild(std::move(command)).Finish();
}

}  // namespace Bench
