// Start-up as a user sees it: the app (bin/vorlix) from launch to the first frame of its start screen,
// against a minimal Qt widget window (bin/minimal_window) to its first paint, both child processes on a
// private Xvfb. Each reports its frame by writing a line to the FIFO named by VORLIX_FIRST_FRAME_FILE;
// at that moment the bench reads the child's peak resident memory (VmHWM). Goals: the app within
// 2.5 × the minimal window, and at most 110 MiB.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ReportTimeoutMs = 20000;

// In a forked child: dies with the bench, output to /dev/null, then exec. Only async-signal-safe calls.
[[noreturn]] void execChild(const char* path, char* const* argv, char* const* envp, int keepFd = -1) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    execve(path, argv, envp);
    _exit(127);
}

void stopChild(pid_t pid, int signal = SIGKILL) {
    if (pid <= 0) return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

// A private X server on a free display, chosen by the server itself (-displayfd).
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* path = "/usr/bin/Xvfb";
        std::vector<const char*> args{path,           "-displayfd", fd.c_str(), "-screen", "0",
                                      "1280x1024x24", "-nolisten",  "tcp",      nullptr};
        _pid = fork();
        if (_pid == 0) execChild(path, const_cast<char* const*>(args.data()), environ, fds[1]);
        close(fds[1]);
        std::string number;
        pollfd waiting{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&waiting, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (c == '\n' && !number.empty()) _display = ":" + number;
    }
    ~Xvfb() { stopChild(_pid, SIGTERM); } // lets it remove its lock and socket

    // Empty when the server did not start.
    const std::string& display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

struct Launch {
    double seconds = 0;
    double peakKiB = 0;
};

long vmHwmKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Launches the program and waits for its line; nothing when it failed, died or timed out.
std::optional<Launch> launch(const std::string& program, const std::vector<std::string>& extraEnv,
                             const QTemporaryDir& home, int run) {
    const std::string fifo = QDir(home.path()).filePath(QStringLiteral("frame-%1").arg(run)).toStdString();
    if (mkfifo(fifo.c_str(), 0600) != 0) return std::nullopt;
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int keepOpen = open(fifo.c_str(), O_WRONLY | O_CLOEXEC); // no hang-up before the child opens it

    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const std::string name = text.substr(0, text.find('='));
        if (name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "HOME" &&
            name.rfind("XDG_", 0) != 0)
            env.push_back(text);
    }
    const std::string dir = home.path().toStdString();
    for (const char* name : {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME="})
        env.push_back(name + dir);
    env.push_back("XDG_RUNTIME_DIR=" + dir);
    env.push_back("VORLIX_FIRST_FRAME_FILE=" + fifo);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) execChild(program.c_str(), argv.data(), envp.data());
    std::optional<Launch> result;
    pollfd waiting{reader, POLLIN, 0};
    for (int waited = 0; pid > 0 && waited < ReportTimeoutMs; waited += 20) {
        if (poll(&waiting, 1, 20) > 0 && (waiting.revents & POLLIN)) {
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            result = Launch{seconds, static_cast<double>(vmHwmKiB(pid))};
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) return close(reader), close(keepOpen), std::nullopt;
    }
    stopChild(pid);
    close(reader);
    close(keepOpen);
    unlink(fifo.c_str());
    return result;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    static Xvfb server;
    std::vector<std::string> platform{"QT_QPA_PLATFORM=offscreen"};
    if (!server.display().empty()) platform = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.display()};
    const QString bin = QCoreApplication::applicationDirPath();
    const std::string app = QDir(bin).filePath(QStringLiteral("vorlix")).toStdString();
    const std::string window = QDir(bin).filePath(QStringLiteral("minimal_window")).toStdString();
    QTemporaryDir home;
    int run = 0;
    // One of each first, so that neither pays for a cold file cache.
    if (!launch(window, platform, home, run++) || !launch(app, platform, home, run++)) {
        state.SkipWithError("a child process did not report its first frame");
        return;
    }
    std::vector<double> appSeconds, windowSeconds, appKiB, windowKiB;
    for (auto _ : state) {
        const std::optional<Launch> plain = launch(window, platform, home, run++);
        const std::optional<Launch> ours = launch(app, platform, home, run++);
        if (!plain || !ours) {
            state.SkipWithError("a child process did not report its first frame");
            return;
        }
        state.SetIterationTime(ours->seconds);
        appSeconds.push_back(ours->seconds);
        windowSeconds.push_back(plain->seconds);
        appKiB.push_back(ours->peakKiB);
        windowKiB.push_back(plain->peakKiB);
    }
    const double appMs = median(appSeconds) * 1000, windowMs = median(windowSeconds) * 1000;
    const double appMiB = median(appKiB) / 1024, windowMiB = median(windowKiB) / 1024;
    state.counters["app_ms"] = appMs;
    state.counters["window_ms"] = windowMs;
    state.counters["time_ratio"] = appMs / windowMs;
    state.counters["app_MiB"] = appMiB;
    state.counters["window_MiB"] = windowMiB;
    state.counters["memory_ratio"] = appMiB / windowMiB;
    state.counters["goal_time"] = appMs <= 2.5 * windowMs;
    state.counters["goal_memory"] = appMiB <= 110;
    state.SetLabel(server.display().empty() ? "offscreen" : "Xvfb " + server.display());
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
