// The whole-process benchmarks: this benchmark program started again as a
// child that runs one benchmark of its own, with the settings it needs in
// its environment.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A child of this program with the benchmark filter 'filter' and the
// environment of this process plus 'variablen' ("NAME=value"); its standard
// output goes to /dev/null. True when it ran and exited with 0.
class Kindprozess
{
public:
    Kindprozess(const std::string &filter, std::vector<std::string> variablen)
        : filter_("--benchmark_filter=" + filter), variablen_(std::move(variablen))
    {
        for (char **v = environ; *v; ++v)
            umgebung_.push_back(*v);
        for (std::string &v : variablen_)
            umgebung_.push_back(v.data());
        umgebung_.push_back(nullptr);
        posix_spawn_file_actions_init(&umleitung_);
        posix_spawn_file_actions_addopen(&umleitung_, 1, "/dev/null", O_WRONLY, 0);
    }
    ~Kindprozess() { posix_spawn_file_actions_destroy(&umleitung_); }
    Kindprozess(const Kindprozess &) = delete;
    Kindprozess &operator=(const Kindprozess &) = delete;

    bool laufen()
    {
        char programm[] = "/proc/self/exe";
        char *argumente[] = {programm, filter_.data(), nullptr};
        pid_t kind = 0;
        int status = 0;
        return posix_spawn(&kind, programm, &umleitung_, nullptr, argumente, umgebung_.data()) == 0 &&
               waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string filter_;
    std::vector<std::string> variablen_;
    std::vector<char *> umgebung_;
    posix_spawn_file_actions_t umleitung_;
};
