/*
 * Starts a program as a child process with both output streams in one file, and collects its exit
 * status. Waiting polls for up to a minute and then kills, so a program that hangs cannot hang the
 * test.
 */
#include "support/process.h"

#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

Process::Process(std::vector<std::string> words, std::filesystem::path outputFile,
                 const std::filesystem::path& inputFile)
    : output(std::move(outputFile)) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // execvp needs a null pointer at the end of the list.
    arguments.push_back(nullptr);
    // The close-on-exec flag drops these descriptors in the new program, while the copies that
    // dup2 makes stay open.
    const int in = open(inputFile.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    id = fork();
    if (id == 0) {
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails. _exit skips the exit handlers and stream buffers that the
        // child copied from the test.
        _exit(127);
    }
    close(in);
    close(out);
}

int Process::Wait() {
    if (id > 0 && !Eventually([&] { return waitpid(id, &status, WNOHANG) == id; })) {
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
    }
    // Marks the child as collected: a later Stop sends no signal, and Wait returns the same result
    // again.
    id = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Stop(int signal) {
    if (id > 0) kill(id, signal);
    return Wait();
}
