/*
 * Plays every match of a plan in its own forked process and gathers the results by level and
 * skill. RunMatches builds a queue of jobs, keeps up to the allowed number of workers running, and
 * polls for ended ones. A worker and its parent share no memory: the worker leaves a result file
 * and captured output in its job's folder, and the parent reads them once the process has been
 * reaped. Each reaped worker of the run therefore yields a result, either the one it wrote or an
 * error built from its exit status.
 */
#include "SimRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "SimMatch.h"
#include "engine/host/StopSignals.h"

namespace Velmora::Sim {

// Zone and level numbers are positions in the file, so the order there is the play order. A list
// with no zones gives an empty vector, not an error.
std::vector<LevelEntry> ReadLevels(const std::filesystem::path& content) {
    const std::filesystem::path file = content / "assets" / "levels" / "ZoneList.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    // With exceptions turned off, bad JSON comes back as a discarded value, which lets the next
    // line name the file in its own error.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_discarded()) throw std::runtime_error(fmt::format("{}: not valid JSON", file.string()));
    // The contains test must come first: indexing a const value by a missing key is undefined. It
    // is also false for anything but an object, so a file holding a bare array gets this message
    // too.
    if (!list.contains("zones") || !list["zones"].is_array())
        throw std::runtime_error(fmt::format("{}: /zones: expected a list", file.string()));
    std::vector<LevelEntry> levels;
    for (std::size_t z = 0; z < list["zones"].size(); ++z) {
        const nlohmann::json& zone = list["zones"][z];
        if (!zone.contains("levels") || !zone["levels"].is_array())
            throw std::runtime_error(fmt::format("{}: /zones/{}/levels: expected a list", file.string(), z));
        for (std::size_t l = 0; l < zone["levels"].size(); ++l) {
            const nlohmann::json& level = zone["levels"][l];
            if (!level.contains("sceneName") || !level["sceneName"].is_string())
                throw std::runtime_error(
                    fmt::format("{}: /zones/{}/levels/{}/sceneName: expected a scene name", file.string(), z, l));
            // Both positions count from 0: the first level of the second zone gets zone 1, index
            // 0.
            levels.push_back({level["sceneName"].get<std::string>(), static_cast<int>(z), static_cast<int>(l)});
        }
    }
    return levels;
}

namespace {

struct Job {
    std::size_t row; // level * skills + skill
    std::size_t level;
    std::string skill;
    int match;
    std::uint32_t seed;
    std::filesystem::path work;
    // Left at its default while queued and set just before the fork, so waiting in the queue does
    // not count towards the time limit.
    std::chrono::steady_clock::time_point started;
};

// Rounds to the nearest second first, so 59.6 gives 1:00 and not 0:60; 3725 gives 1:02:05.
std::string Clock(double seconds) {
    const long s = static_cast<long>(seconds + 0.5);
    return s >= 3600 ? fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60) : fmt::format("{}:{:02}", s / 60, s % 60);
}

class ProgressBar {
public:
    ProgressBar(std::size_t total, bool enabled) : _total(total), _enabled(enabled), _tty(::isatty(2) != 0) {
        _start = std::chrono::steady_clock::now();
    }
    void Done(bool failed) {
        ++_done;
        _failed += failed ? 1 : 0;
        if (!_enabled) return;
        // The time left assumes the average rate so far: 20 of 80 matches done in 10 s is 2 per
        // second, so the other 60 need 0:30.
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        const double rate = elapsed > 0 ? static_cast<double>(_done) / elapsed : 0;
        const double left = rate > 0 ? static_cast<double>(_total - _done) / rate : 0;
        const std::size_t width = 30;
        const std::size_t filled = _total ? width * _done / _total : width;
        const std::string text = fmt::format("[{}{}] {}/{} matches  {:.2f}/s  {} left{}", std::string(filled, '#'),
                                             std::string(width - filled, '-'), _done, _total, rate, Clock(left),
                                             _failed ? fmt::format("  ({} failed)", _failed) : "");
        // A terminal gets one line redrawn in place by the carriage return. Elsewhere a line is
        // printed only when the integer tenth changes: of 40 matches, the fourth moves it from 0
        // to 1, the fifth leaves it at 1.
        if (_tty) {
            std::fprintf(stderr, "\r%s", text.c_str());
            if (_done == _total) std::fprintf(stderr, "\n");
        } else if (_done == _total || _done * 10 / _total != (_done - 1) * 10 / _total) {
            std::fprintf(stderr, "%s\n", text.c_str());
        }
        std::fflush(stderr);
    }

private:
    std::size_t _total;
    std::size_t _done = 0;
    std::size_t _failed = 0;
    bool _enabled;
    bool _tty;
    std::chrono::steady_clock::time_point _start;
};

// In the worker: output to its own file, one match, the result as JSON; never returns. It dies with
// the simulator (a killed parent must not leave matches playing) and takes stop signals as they come.
[[noreturn]] void Work(const RunPlan& plan, const Job& job, pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1); // the parent was gone before the line above
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    const int out = ::open((job.work / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::close(out);
    }
    const LevelEntry& level = plan.levels[job.level];
    // The short form hits this match number under every skill, the long form under one skill only.
    // The abort comes after the output is redirected and ends the worker by a signal, so it takes
    // the same path through Collect as a real crash.
    if (plan.crash == fmt::format("{}:{}", level.scene, job.match) ||
        plan.crash == fmt::format("{}:{}:{}", level.scene, job.skill, job.match))
        std::abort();
    MatchPlan match;
    match.level = level.scene;
    match.zone = level.zone;
    match.index = level.index;
    match.seed = job.seed;
    match.skill = job.skill;
    match.fresh = plan.fresh;
    match.maxSeconds = plan.maxSeconds;
    match.content = plan.content;
    match.work = job.work;
    const MatchResult result = PlayMatch(match);
    {
        // The inner block closes the file, and so flushes it, before the rename. Renaming within
        // one folder means the result's final name never shows a file still being written.
        std::ofstream file(job.work / "result.json.tmp");
        file << result.ToJson().dump() << "\n";
    }
    std::filesystem::rename(job.work / "result.json.tmp", job.work / "result.json");
    // _exit skips the stdio flush as well as the exit handlers and static destructors copied from
    // the parent, so buffered output has to be flushed by hand.
    std::fflush(nullptr);
    ::_exit(0);
}

// The worker's last error line, to say what went wrong around a crash.
std::string LastLines(const std::filesystem::path& file) {
    // A file that cannot be opened leaves the string empty, and Collect then gives the reason
    // alone.
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last.size() > 300 ? last.substr(0, 300) + "..." : last;
}

MatchResult Collect(const RunPlan& plan, const Job& job, int status, bool timedOut) {
    MatchResult r;
    r.level = plan.levels[job.level].scene;
    r.seed = job.seed;
    r.outcome = Outcome::Error;
    const std::filesystem::path resultFile = job.work / "result.json";
    // A result file counts only with a normal exit of code 0; one left by a worker that crashed
    // afterwards is ignored.
    if (!timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(resultFile)) {
        std::ifstream in(resultFile);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        try {
            // Thrown inside the try so that broken JSON and a record with bad fields end in the
            // same error message.
            if (json.is_discarded()) throw std::runtime_error("not valid JSON");
            return MatchResult::FromJson(json);
        } catch (const std::exception& e) {
            r.error = fmt::format("the worker's result {} is malformed: {}", resultFile.string(), e.what());
            return r;
        }
    }
    std::string why;
    // Tested before the signal case, because a worker stopped for lateness was also ended by a
    // signal and would be reported as a crash.
    if (timedOut) why = "the worker did not finish in time and was stopped";
    else if (WIFSIGNALED(status))
        why = fmt::format("the worker crashed (signal {}: {})", WTERMSIG(status), ::strsignal(WTERMSIG(status)));
    else if (WIFEXITED(status)) why = fmt::format("the worker exited with code {} and no result", WEXITSTATUS(status));
    else why = "the worker ended without a result";
    const std::string last = LastLines(job.work / "output.txt");
    r.error = last.empty() ? why : fmt::format("{}; last output: {}", why, last);
    return r;
}

} // namespace

RunOutcome RunMatches(const RunPlan& plan) {
    std::deque<Job> queue;
    // Match i of every level and skill gets the same seed: they are compared on the same draws.
    const std::size_t skills = plan.skills.size();
    // Matches are the outer loop, so a run stopped early has played about equally many on each
    // level and skill. With 2 skills, level 1 and skill 1 go to row 3; with seed 7, match 3 plays
    // on seed 10. Folder names come from scene, skill and match, so a plan must hold each scene
    // and skill once.
    for (int m = 0; m < plan.matches; ++m)
        for (std::size_t l = 0; l < plan.levels.size(); ++l)
            for (std::size_t k = 0; k < skills; ++k)
                queue.push_back({l * skills + k, l, plan.skills[k], m, plan.seed + static_cast<std::uint32_t>(m),
                                 plan.work / fmt::format("{}-{}-{}", plan.levels[l].scene, plan.skills[k], m), {}});
    // Workers finish in any order; a fixed slot for each match restores seed order, and an empty
    // slot marks one that never finished.
    std::vector<std::vector<std::optional<MatchResult>>> results(
        plan.levels.size() * skills, std::vector<std::optional<MatchResult>>(static_cast<std::size_t>(plan.matches)));
    const pid_t self = ::getpid();
    int stoppedBy = 0;
    double cpuSeconds = 0;
    std::filesystem::create_directories(plan.work);
    ProgressBar bar(queue.size(), plan.progress);
    std::map<pid_t, Job> running;
    // A match runs far faster than real time; a worker still busy after this long is stuck.
    const double limit = std::max(120.0, plan.maxSeconds * 2 + 120);
    std::fflush(nullptr); // nothing buffered may be written twice by the workers
    while (!queue.empty() || !running.empty()) {
        if (engine::StopSignalRaised()) {
            // Stopped: the matches under way are abandoned (never counted half-played), their folders go.
            stoppedBy = engine::StopSignalNumber();
            // All are killed first and reaped after, so they end side by side. A folder is removed
            // only once its worker is gone and can no longer write there.
            for (auto& [p, job] : running) ::kill(p, SIGKILL);
            for (auto& [p, job] : running) {
                int ignoredStatus = 0;
                ::waitpid(p, &ignoredStatus, 0);
                std::error_code ignored;
                std::filesystem::remove_all(job.work, ignored);
            }
            running.clear();
            break;
        }
        while (!queue.empty() && static_cast<int>(running.size()) < plan.jobs) {
            Job job = queue.front();
            queue.pop_front();
            // Clears what an earlier run left, or an old result file could be taken for this
            // worker's.
            std::filesystem::remove_all(job.work);
            std::filesystem::create_directories(job.work);
            job.started = std::chrono::steady_clock::now();
            const pid_t pid = ::fork();
            if (pid < 0) throw std::runtime_error(fmt::format("cannot start a worker: {}", std::strerror(errno)));
            if (pid == 0) Work(plan, job, self);
            running.emplace(pid, job);
        }
        int status = 0;
        struct rusage usage {};
        // Does not block, so the loop can keep checking for stop signals and late workers; it also
        // returns the CPU usage of the one child it reaped.
        const pid_t pid = ::wait4(-1, &status, WNOHANG, &usage);
        if (pid <= 0) {
            // Stop workers past their time; then look again shortly.
            for (auto& [p, job] : running)
                if (std::chrono::duration<double>(std::chrono::steady_clock::now() - job.started).count() > limit)
                    ::kill(p, SIGKILL);
            ::usleep(2000);
            continue;
        }
        // Whole seconds and microseconds are summed apart: 1.6 s user and 0.7 s system give 1 +
        // 1.3 = 2.3 s.
        cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        auto it = running.find(pid);
        if (it == running.end()) continue;
        const Job job = it->second;
        running.erase(it);
        // The signal alone proves nothing, as others, such as the kernel when memory runs out,
        // send SIGKILL too; the elapsed time must also be past the limit.
        const bool timedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL &&
                              std::chrono::duration<double>(std::chrono::steady_clock::now() - job.started).count() > limit;
        MatchResult r = Collect(plan, job, status, timedOut);
        bar.Done(r.outcome == Outcome::Error);
        // A failed run keeps its folder (output, events) for a look; the report names the seed.
        if (r.outcome == Outcome::Error) r.error += fmt::format(" [files: {}]", job.work.string());
        else std::filesystem::remove_all(job.work);
        results[job.row][static_cast<std::size_t>(job.match)] = std::move(r);
    }
    std::error_code ignored;
    std::filesystem::remove(plan.work, ignored); // only when empty: failed runs stay
    RunOutcome outcome;
    outcome.stoppedBy = stoppedBy;
    outcome.cpuSeconds = cpuSeconds;
    // A row is added even when none of its matches finished, because the caller works out level
    // and skill from the row number. Empty slots are dropped, so a row may be shorter than the
    // planned number of matches.
    for (auto& row : results) {
        outcome.results.emplace_back();
        for (auto& match : row)
            if (match) outcome.results.back().push_back(std::move(*match));
    }
    return outcome;
}

} // namespace Velmora::Sim
