// The start-up benchmark: starts the program's window and an empty window of the same
// size, the program's window with blank pictures (and, for comparison, the program
// loading its pictures the straightforward way)
// as fresh processes, alternating, many times, and prints for each the time from
// process start to the first complete paint and the peak resident memory.
//
// Usage: startup_bench [--runs N] [--window PATH] [--variants a,b,c]
// The windows open on whatever display the environment names (DISPLAY for an X server,
// or QT_QPA_PLATFORM=offscreen). No figure is asserted: it prints and exits 0.

#include "clock.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    double peakMegabytes;
    int retargets = -1; // the decoder told another scale by the window, where it says
};

// Starts one window process and measures it.
bool runOnce(const std::string& window, const std::string& variant, Sample& sample) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(window.c_str()), const_cast<char*>(variant.c_str()),
                            nullptr};
    const long long started = monotonicNanoseconds();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, window.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", window.c_str(), std::strerror(error));
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "%s %s failed (status %d)\n", window.c_str(), variant.c_str(), status);
        return false;
    }
    sample.milliseconds = double(std::atoll(text.c_str()) - started) / 1e6;
    sample.peakMegabytes = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    if (const auto at = text.find("retargets "); at != std::string::npos)
        sample.retargets = std::atoi(text.c_str() + at + 10);
    return true;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const auto low = std::size_t(std::floor(at));
    const auto high = std::min(low + 1, v.size() - 1);
    return v[low] + (v[high] - v[low]) * (at - double(low));
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 20;
    std::string window = "./startup_window";
    std::vector<std::string> variants{"program", "blank", "empty", "straightforward"};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--window" && i + 1 < argc) {
            window = argv[++i];
        } else if (arg == "--variants" && i + 1 < argc) {
            variants.clear();
            std::stringstream list(argv[++i]);
            for (std::string v; std::getline(list, v, ',');)
                variants.push_back(v);
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--window PATH] [--variants a,b,c]\n",
                         argv[0]);
            return 2;
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    std::printf("Start-up to first complete paint: %d runs of each, alternating, on %s\n", runs,
                platform && *platform ? platform
                : display             ? (std::string("X display ") + display).c_str()
                                      : "?");

    // One warm-up start of each, so that the first measured run does not pay for
    // cold caches alone.
    std::map<std::string, std::vector<Sample>> samples;
    for (const std::string& v : variants) {
        Sample ignored{};
        if (!runOnce(window, v, ignored))
            return 1;
    }
    for (int r = 0; r < runs; ++r) {
        // Rotate which variant goes first, so none always follows another.
        for (std::size_t k = 0; k < variants.size(); ++k) {
            const std::string& v = variants[(k + std::size_t(r)) % variants.size()];
            Sample s{};
            if (!runOnce(window, v, s))
                return 1;
            samples[v].push_back(s);
        }
    }

    std::printf("%-16s %9s %9s %9s %9s %9s %12s\n", "window", "median", "min", "p25", "p75", "max",
                "peak RSS");
    std::map<std::string, double> medianTime, medianMemory;
    for (const std::string& v : variants) {
        std::vector<double> t, m;
        for (const Sample& s : samples[v]) {
            t.push_back(s.milliseconds);
            m.push_back(s.peakMegabytes);
        }
        medianTime[v] = percentile(t, 0.5);
        medianMemory[v] = percentile(m, 0.5);
        std::printf("%-16s %6.1f ms %6.1f ms %6.1f ms %6.1f ms %6.1f ms %8.1f MiB\n", v.c_str(),
                    medianTime[v], percentile(t, 0), percentile(t, 0.25), percentile(t, 0.75),
                    percentile(t, 1), medianMemory[v]);
    }
    for (const std::string& v : variants) {
        int most = -1;
        for (const Sample& s : samples[v])
            most = std::max(most, s.retargets);
        if (most >= 0)
            std::printf("%s: at most %d retargets of the decoder in a start (0: each of the 39 "
                        "pictures decoded once, at the shown size)\n",
                        v.c_str(), most);
    }
    // The program over each floor: the empty window, and its own window with blank
    // pictures (no decoding). The ratio and the difference of each alternating pair,
    // and their medians.
    for (const char* floor : {"empty", "blank"}) {
        if (!medianTime.count("program") || !medianTime.count(floor))
            continue;
        std::vector<double> ratios, over;
        const auto& p = samples["program"];
        const auto& e = samples[floor];
        for (std::size_t i = 0; i < std::min(p.size(), e.size()); ++i) {
            ratios.push_back(p[i].milliseconds / e[i].milliseconds);
            over.push_back(p[i].milliseconds - e[i].milliseconds);
        }
        std::printf("program over the %s window: %+.1f ms, %.2f x (medians of %zu pairs; "
                    "of the medians %+.1f ms, %.2f x), peak memory %+.1f MiB\n",
                    floor, percentile(over, 0.5), percentile(ratios, 0.5), ratios.size(),
                    medianTime["program"] - medianTime[floor],
                    medianTime["program"] / medianTime[floor],
                    medianMemory["program"] - medianMemory[floor]);
    }
    if (medianTime.count("program") && medianTime.count("straightforward"))
        std::printf("straightforward / program: time %.2f x faster\n",
                    medianTime["straightforward"] / medianTime["program"]);
    return 0;
}
