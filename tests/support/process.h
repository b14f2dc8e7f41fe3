#pragma once
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Empty when there is no such file.
std::string Contents(const std::filesystem::path& file);
/// Whether `condition` comes to hold within a minute.
bool Eventually(const std::function<bool()>& condition);

/// A program with its output in a file, which does not outlive the test.
class Process {
public:
    Process(std::vector<std::string> words, std::filesystem::path outputFile,
            const std::filesystem::path& inputFile = "/dev/null");
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    /// Its exit status; -1 when a signal ended it or it had to be killed.
    int Wait();
    int Stop(int signal = SIGTERM);
    std::string Output() const { return Contents(output); }

private:
    std::filesystem::path output;
    pid_t id = 0;
    int status = 0;
};
