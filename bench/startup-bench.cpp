// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and a reference program in turn on the X server named by
// DISPLAY and measures, for every run, the time from starting the process to
// its window being shown and painted, and the process's peak resident memory.
// Prints the medians of both and their ratios.
//
// With --instructions, it runs both under Valgrind's callgrind instead, ends
// each once its window is painted, and compares the instructions they ran
// until then: a count that, unlike time, hardly changes from run to run.
//
// A window counts as painted once the server has seen it drawn (a damage
// event, or a poll as a fallback) and its pixels are no longer all one
// colour: a window that is merely mapped shows a uniform background.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStartTimeout = std::chrono::seconds(30);
// Under callgrind a program runs some fifty times slower.
constexpr auto kCallgrindTimeout = std::chrono::seconds(300);
constexpr int kPollMilliseconds = 5;

struct Sample {
    double milliseconds = 0;
    double peakMib = 0;
};

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> Owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

// A top-level window of the process under measurement.
struct Window {
    xcb_damage_damage_t damage = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    bool mapped = false;
};

class Observer {
public:
    Observer()
        : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to the X server named by DISPLAY");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

        const xcb_query_extension_reply_t* damage
            = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }

    ~Observer() { xcb_disconnect(connection_); }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    // Runs the command until its window is painted, then ends it with the
    // signal: SIGKILL at once, or SIGTERM, on which callgrind writes its counts.
    Sample Measure(const std::vector<std::string>& command, int endSignal = SIGKILL,
        Clock::duration timeout = kStartTimeout)
    {
        windows_.clear();
        const Clock::time_point start = Clock::now();
        const pid_t pid = Spawn(command);
        bool painted = false;
        while (!painted) {
            if (Clock::now() - start > timeout) {
                Reap(pid, SIGKILL);
                throw std::runtime_error(command.back() + " showed no painted window in time");
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                throw std::runtime_error(command.back() + " ended before its window was painted");
            painted = AwaitPaint();
        }
        const double milliseconds
            = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double peakMib = Reap(pid, endSignal) / 1024.0;
        AwaitDestruction();
        return { milliseconds, peakMib };
    }

private:
    static pid_t Spawn(const std::vector<std::string>& command)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::vector<char>> words;
        std::vector<char*> argv;
        for (const std::string& word : command) {
            words.emplace_back(word.begin(), word.end());
            words.back().push_back('\0');
        }
        for (std::vector<char>& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure)
            throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(failure));
        return pid;
    }

    // Ends the process and returns its peak resident memory in KiB.
    static long Reap(pid_t pid, int endSignal)
    {
        kill(pid, endSignal);
        int status = 0;
        rusage usage {};
        wait4(pid, &status, 0, &usage);
        return usage.ru_maxrss;
    }

    // Handles the events of one wait; true once a mapped window is painted.
    bool AwaitPaint()
    {
        pollfd descriptor { xcb_get_file_descriptor(connection_), POLLIN, 0 };
        poll(&descriptor, 1, kPollMilliseconds);
        while (auto event = Owned(xcb_poll_for_event(connection_))) {
            if (Handle(*event))
                return true;
        }
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the connection to the X server");
        // The fallback for a paint that happened before its damage was watched.
        return std::any_of(windows_.begin(), windows_.end(),
            [this](const auto& entry) { return entry.second.mapped && Painted(entry.first); });
    }

    bool Handle(const xcb_generic_event_t& event)
    {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent != root_)
                return false;
            Window& window = windows_[created.window];
            window.width = created.width;
            window.height = created.height;
            window.damage = xcb_generate_id(connection_);
            xcb_damage_create(
                connection_, window.damage, created.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection_);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            if (auto found = windows_.find(configured.window); found != windows_.end()) {
                found->second.width = configured.width;
                found->second.height = configured.height;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (auto found = windows_.find(mapped.window); found != windows_.end()) {
                found->second.mapped = true;
                return Painted(mapped.window);
            }
        } else if (type == XCB_DESTROY_NOTIFY) {
            windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        } else if (type == damageEvent_) {
            const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            if (auto found = windows_.find(damaged.drawable); found != windows_.end()) {
                xcb_damage_subtract(connection_, damaged.damage, XCB_NONE, XCB_NONE);
                return found->second.mapped && Painted(damaged.drawable);
            }
        }
        return false;
    }

    bool Painted(xcb_window_t id)
    {
        const Window& window = windows_.at(id);
        if (window.width == 0 || window.height == 0)
            return false;
        auto image = Owned(xcb_get_image_reply(connection_,
            xcb_get_image(
                connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0, window.width, window.height, ~0u),
            nullptr));
        if (!image)
            return false;
        const uint8_t* pixels = xcb_get_image_data(image.get());
        const int length = xcb_get_image_data_length(image.get());
        constexpr int kPixelBytes = 4;
        for (int at = kPixelBytes; at + kPixelBytes <= length; at += kPixelBytes) {
            if (std::memcmp(pixels, pixels + at, kPixelBytes) != 0)
                return true;
        }
        return false;
    }

    // Waits until the ended process's windows are gone, so that no event of
    // theirs is taken for one of the next run's windows, whose ids the server
    // may give out again.
    void AwaitDestruction()
    {
        const Clock::time_point start = Clock::now();
        while (!windows_.empty() && Clock::now() - start < std::chrono::seconds(5)) {
            pollfd descriptor { xcb_get_file_descriptor(connection_), POLLIN, 0 };
            poll(&descriptor, 1, kPollMilliseconds);
            while (auto event = Owned(xcb_poll_for_event(connection_))) {
                if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY)
                    windows_.erase(
                        reinterpret_cast<const xcb_destroy_notify_event_t&>(*event).window);
            }
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    std::map<xcb_window_t, Window> windows_;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> peakMib;

    void Add(const Sample& sample)
    {
        milliseconds.push_back(sample.milliseconds);
        peakMib.push_back(sample.peakMib);
    }
};

// The instructions that callgrind counted, from the "totals:" line of its
// output file.
double CallgrindTotal(const std::string& file)
{
    struct Close {
        void operator()(FILE* opened) const { std::fclose(opened); }
    };
    const std::unique_ptr<FILE, Close> counts(std::fopen(file.c_str(), "r"));
    if (!counts)
        throw std::runtime_error("callgrind wrote no " + file);
    char line[512];
    while (std::fgets(line, sizeof line, counts.get())) {
        if (std::strncmp(line, "totals:", 7) == 0)
            return std::strtod(line + 7, nullptr);
    }
    throw std::runtime_error(file + " holds no totals");
}

double Instructions(Observer& observer, const std::string& program, const std::string& file)
{
    observer.Measure({ "valgrind", "--tool=callgrind", "--callgrind-out-file=" + file, program },
        SIGTERM, kCallgrindTimeout);
    const double total = CallgrindTotal(file);
    std::remove(file.c_str());
    return total;
}

int CompareInstructions(int runs, const std::string& program, const std::string& reference)
{
    std::vector<double> programCounts;
    std::vector<double> referenceCounts;
    const std::string file = "/tmp/startup-bench." + std::to_string(getpid()) + ".callgrind";
    try {
        Observer observer;
        for (int run = 0; run < runs; ++run) {
            programCounts.push_back(Instructions(observer, program, file));
            referenceCounts.push_back(Instructions(observer, reference, file));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "startup-bench: %s\n", failure.what());
        return 1;
    }
    const double programCount = Median(programCounts);
    const double referenceCount = Median(referenceCounts);
    std::printf("Instructions from start to the window shown and painted, under callgrind, "
                "median of %d runs each:\n",
        runs);
    std::printf("  %-10s %9.1f M  %s\n", "program", programCount / 1e6, program.c_str());
    std::printf("  %-10s %9.1f M  %s\n", "reference", referenceCount / 1e6, reference.c_str());
    std::printf(
        "  %-10s %9.3f      (goal: at most 1.10)\n", "ratio", programCount / referenceCount);
    return 0;
}

int CompareTimes(int runs, const std::string& programPath, const std::string& referencePath)
{
    Series program { programPath, {}, {} };
    Series reference { referencePath, {}, {} };
    try {
        Observer observer;
        // One run of each first fills the file and font caches for both.
        observer.Measure({ program.path });
        observer.Measure({ reference.path });
        // Alternating which goes first cancels a slow drift of the machine.
        for (int run = 0; run < runs; ++run) {
            Series& first = run % 2 ? reference : program;
            Series& second = run % 2 ? program : reference;
            first.Add(observer.Measure({ first.path }));
            second.Add(observer.Measure({ second.path }));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "startup-bench: %s\n", failure.what());
        return 1;
    }

    const double programTime = Median(program.milliseconds);
    const double referenceTime = Median(reference.milliseconds);
    const double programMemory = Median(program.peakMib);
    const double referenceMemory = Median(reference.peakMib);
    std::printf("From start to the window shown and painted, median of %d runs each:\n", runs);
    std::printf("  %-10s %9s %12s\n", "", "time", "peak memory");
    std::printf("  %-10s %6.1f ms %8.1f MiB  %s\n", "program", programTime, programMemory,
        program.path.c_str());
    std::printf("  %-10s %6.1f ms %8.1f MiB  %s\n", "reference", referenceTime, referenceMemory,
        reference.path.c_str());
    std::printf("  %-10s %9.3f %12.3f      (goal: at most 1.10)\n", "ratio",
        programTime / referenceTime, programMemory / referenceMemory);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool instructions = argc > 1 && std::strcmp(argv[1], "--instructions") == 0;
    if (instructions) {
        --argc;
        ++argv;
    }
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: startup-bench [--instructions] RUNS PROGRAM REFERENCE\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    return instructions ? CompareInstructions(runs, argv[2], argv[3])
                        : CompareTimes(runs, argv[2], argv[3]);
}
