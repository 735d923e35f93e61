#pragma once
// Times several contenders in turn, round after round (A B C A B C ...), so a machine that speeds
// up or slows down during the run moves them alike. Reports each contender's median time and the
// median of its per-round ratio to the floor (the first contender), with the 10th and 90th
// percentiles of that ratio as its spread. The same ratios of the process's CPU time (all its
// threads, the rasterizer's too) come as *_cpu: on a busy machine they move less than wall time.

#include <benchmark/benchmark.h>

#include <time.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench_support {

class PairedRuns {
    static double processCpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

public:
    /// The first one added is the floor the others are measured against.
    void add(std::string name, std::function<void()> run) {
        contenders_.push_back({std::move(name), std::move(run), {}, {}});
    }

    /// One round: every contender once, in the order added. The round's total time.
    double round() {
        double total = 0;
        for (std::size_t i = 0; i < contenders_.size(); ++i) total += roundOf(i);
        return total;
    }

    /// One contender alone (by the order added), for rounds whose contenders need set-up between
    /// them; a round is complete once each has run. Its time.
    double roundOf(std::size_t index) {
        Contender& c = contenders_.at(index);
        const double cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        c.run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        c.seconds.push_back(seconds);
        c.cpuSeconds.push_back(processCpuSeconds() - cpuStart);
        return seconds;
    }

    /// Counters: NAME_ms (median, divided by framesPerRun), and for all but the floor
    /// NAME_over_FLOOR (median ratio) with NAME_over_FLOOR_p10 and _p90.
    void report(benchmark::State& state, double framesPerRun = 1) const {
        if (contenders_.empty() || contenders_.front().seconds.empty()) return;
        const Contender& floor = contenders_.front();
        for (const Contender& c : contenders_) {
            state.counters[c.name + "_ms"] = percentile(c.seconds, 0.5) * 1000 / framesPerRun;
            state.counters[c.name + "_cpu_ms"] = percentile(c.cpuSeconds, 0.5) * 1000 / framesPerRun;
            if (&c != &floor) reportRatio(state, c.name, floor.name);
        }
    }

    /// Counters A_over_B (median of the per-round ratios), _p10 and _p90, for any two contenders.
    void reportRatio(benchmark::State& state, const std::string& a, const std::string& b) const {
        const Contender* x = find(a);
        const Contender* y = find(b);
        if (!x || !y) return;
        auto ratios = [&](const std::vector<double> Contender::*times, const std::string& key) {
            const std::vector<double>& xs = x->*times;
            const std::vector<double>& ys = y->*times;
            std::vector<double> r;
            for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i)
                if (ys[i] > 0) r.push_back(xs[i] / ys[i]);
            state.counters[key] = percentile(r, 0.5);
            state.counters[key + "_p10"] = percentile(r, 0.1);
            state.counters[key + "_p90"] = percentile(r, 0.9);
        };
        ratios(&Contender::seconds, a + "_over_" + b);
        ratios(&Contender::cpuSeconds, a + "_over_" + b + "_cpu");
    }

    static double percentile(std::vector<double> values, double p) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
    }

private:
    struct Contender {
        std::string name;
        std::function<void()> run;
        std::vector<double> seconds;
        std::vector<double> cpuSeconds;
    };
    const Contender* find(const std::string& name) const {
        for (const Contender& c : contenders_)
            if (c.name == name) return &c;
        return nullptr;
    }
    std::vector<Contender> contenders_;
};

}  // namespace bench_support
