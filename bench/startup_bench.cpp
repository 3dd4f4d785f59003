// The start-up benchmark: starts the program's window and an empty window of the same
// size, the program's window with blank pictures (and, for comparison, the program
// loading its pictures the straightforward way) as fresh processes, alternating, many
// times, and prints for each the time from process start to the first complete paint
// and the peak resident memory.
//
// With --classroom N it starts N windows of each kind at once instead, as a class does
// on one terminal server, and prints the median and worst time to the first paint and
// the memory they take together 4 s after their start.
//
// With --clicks RUNS it plays RUNS runs of each level and prints the time from a click
// to the picture it shows painted.
//
// Usage: startup_bench [--runs N] [--window PATH] [--variants a,b,c] [--classroom N]
//                      [--clicks RUNS]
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
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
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
};

// Starts `window` with `args`, its standard output on a pipe; the pipe's reading end, or
// -1 if it cannot start.
int spawn(const std::string& window, std::vector<std::string> args, pid_t& pid) {
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    args.insert(args.begin(), window);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&pid, window.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", window.c_str(), std::strerror(error));
        close(out[0]);
        return -1;
    }
    return out[0];
}

// Runs `window` with `args` to its end: what it wrote, and its peak resident memory; false
// if it failed.
bool runToEnd(const std::string& window, const std::vector<std::string>& args, std::string& text,
              double& peakMegabytes) {
    pid_t pid = 0;
    const int out = spawn(window, args, pid);
    if (out < 0)
        return false;
    char buffer[256];
    for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "%s %s failed (status %d)\n", window.c_str(), args[0].c_str(), status);
        return false;
    }
    peakMegabytes = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return true;
}

// Starts one window process and measures it.
bool runOnce(const std::string& window, const std::string& variant, Sample& sample) {
    const long long started = monotonicNanoseconds();
    std::string text;
    if (!runToEnd(window, {variant}, text, sample.peakMegabytes))
        return false;
    sample.milliseconds = double(std::atoll(text.c_str()) - started) / 1e6;
    return true;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const double at = p * double(v.size() - 1);
    const auto low = std::size_t(std::floor(at));
    const auto high = std::min(low + 1, v.size() - 1);
    return v[low] + (v[high] - v[low]) * (at - double(low));
}

// One window of a classroom: its process, the pipe its first paint is reported on, and
// what it reported.
struct Pupil {
    pid_t pid = 0;
    int out = -1;
    long long started = 0;
    double milliseconds = -1;
};

// Starts a window that stays open after its first paint, reporting on a pipe.
bool startPupil(const std::string& window, const std::string& variant, Pupil& pupil) {
    pupil.started = monotonicNanoseconds();
    pupil.out = spawn(window, {variant, "stay"}, pupil.pid);
    return pupil.out >= 0;
}

// Kibibytes of a field summed over a process's memory map ("Pss", "Private_Dirty").
long long memoryField(pid_t pid, const std::string& field) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atoll(line.c_str() + field.size() + 1);
    return 0;
}

// N windows of a kind started at once; prints their times to the first paint and the
// memory they hold together once every one has painted and 4 s have passed since the
// last started.
bool classroom(const std::string& window, const std::string& variant, int count) {
    std::vector<Pupil> pupils(static_cast<std::size_t>(count));
    for (Pupil& p : pupils)
        if (!startPupil(window, variant, p))
            return false;
    const long long lastStart = pupils.back().started;
    int waiting = count;
    while (waiting > 0 && monotonicNanoseconds() - lastStart < 120'000'000'000LL) {
        std::vector<pollfd> fds;
        for (const Pupil& p : pupils)
            if (p.milliseconds < 0)
                fds.push_back({p.out, POLLIN, 0});
        if (poll(fds.data(), fds.size(), 1000) <= 0)
            continue;
        for (Pupil& p : pupils) {
            const auto fd = std::find_if(fds.begin(), fds.end(),
                                         [&p](const pollfd& f) { return f.fd == p.out; });
            if (fd == fds.end() || !(fd->revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[64] = {};
            const ssize_t n = read(p.out, buffer, sizeof buffer - 1);
            p.milliseconds = n > 0 ? double(std::atoll(buffer) - p.started) / 1e6 : 1e9;
            --waiting;
        }
    }
    while (monotonicNanoseconds() - lastStart < 4'000'000'000LL)
        usleep(50'000);
    std::vector<double> times;
    long long pss = 0, uss = 0;
    for (const Pupil& p : pupils) {
        if (p.milliseconds >= 0 && p.milliseconds < 1e9)
            times.push_back(p.milliseconds);
        pss += memoryField(p.pid, "Pss");
        uss += memoryField(p.pid, "Private_Clean") + memoryField(p.pid, "Private_Dirty");
    }
    for (Pupil& p : pupils) {
        kill(p.pid, SIGKILL);
        waitpid(p.pid, nullptr, 0);
        close(p.out);
    }
    if (times.size() != pupils.size()) {
        std::fprintf(stderr, "%s: %zu of %d windows painted\n", variant.c_str(), times.size(),
                     count);
        return false;
    }
    std::printf("%-16s %6.1f ms %6.1f ms %9.1f MiB %8.1f MiB %8.1f MiB\n", variant.c_str(),
                percentile(times, 0.5), percentile(times, 1), double(pss) / 1024.0,
                double(pss) / 1024.0 / count, double(uss) / 1024.0 / count);
    std::fflush(stdout);
    return true;
}

// Plays `runs` runs of each level in fresh windows and prints the time from each press
// of «начать» or «ввод» to the question's picture painted, and of the other presses.
bool clicks(const std::string& window, int runs) {
    std::vector<double> questions, others;
    for (int r = 0; r < runs; ++r) {
        std::string text;
        double peak = 0;
        if (!runToEnd(window, {"clicks"}, text, peak))
            return false;
        std::istringstream lines(text);
        std::string picture;
        double milliseconds = 0;
        while (lines >> picture >> milliseconds) {
            const int number = std::atoi(picture.c_str() + 5); // "ImageN"
            (number >= 5 && number <= 34 ? questions : others).push_back(milliseconds);
        }
    }
    if (questions.empty())
        return false;
    std::printf("From a click to the picture painted, %d runs of each level:\n", runs);
    std::printf("%-28s %9s %9s %9s %9s\n", "", "median", "p90", "worst", "clicks");
    for (const auto& [what, v] : {std::pair{"a question's picture", &questions},
                                  std::pair{"level table, end, grade, title", &others}})
        std::printf("%-28s %6.2f ms %6.2f ms %6.2f ms %9zu\n", what, percentile(*v, 0.5),
                    percentile(*v, 0.9), percentile(*v, 1), v->size());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 20;
    std::string window = "./startup_window";
    std::vector<std::string> variants{"program", "blank", "empty", "straightforward"};
    int pupils = 0;
    int clickRuns = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--classroom" && i + 1 < argc) {
            pupils = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--clicks" && i + 1 < argc) {
            clickRuns = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--window" && i + 1 < argc) {
            window = argv[++i];
        } else if (arg == "--variants" && i + 1 < argc) {
            variants.clear();
            std::stringstream list(argv[++i]);
            for (std::string v; std::getline(list, v, ',');)
                variants.push_back(v);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--window PATH] [--variants a,b,c] "
                         "[--classroom N] [--clicks RUNS]\n",
                         argv[0]);
            return 2;
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const std::string where = platform && *platform ? platform
                              : display             ? std::string("X display ") + display
                                                    : "?";
    if (clickRuns > 0)
        return clicks(window, clickRuns) ? 0 : 1;
    if (pupils > 0) {
        std::printf("A classroom: %d windows of each kind started at once on %s\n", pupils,
                    where.c_str());
        std::printf("%-16s %9s %9s %13s %12s %12s\n", "window", "median", "worst", "PSS in all",
                    "PSS each", "USS each");
        for (const char* v : {"program", "blank", "empty"})
            if (!classroom(window, v, pupils))
                return 1;
        return 0;
    }
    std::printf("Start-up to first complete paint: %d runs of each, alternating, on %s\n", runs,
                where.c_str());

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
