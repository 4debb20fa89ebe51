// Starts a program again and again with the first-frame library loaded into it, and prints the median time from its
// start to its first frame, in seconds, and the median of its peak memory, in KiB.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds;
    long peakKib;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

Run runOnce(const std::string& library, char** command)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", library.c_str(), 1);
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << command[0] << " did not show a frame\n";
        std::exit(EXIT_FAILURE);
    }
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: bench-launch LIBRARY RUNS PROGRAM [ARGUMENT...]\n";
        return 2;
    }
    const int runs = std::max(std::atoi(argv[2]), 1);
    std::vector<double> seconds;
    std::vector<double> peaks;
    for (int i = 0; i < runs; ++i) {
        const Run run = runOnce(argv[1], argv + 3);
        seconds.push_back(run.seconds);
        peaks.push_back(static_cast<double>(run.peakKib));
    }
    std::cout << median(seconds) << ' ' << static_cast<long>(median(peaks)) << '\n';
    return EXIT_SUCCESS;
}
