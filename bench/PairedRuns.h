#pragma once
// Times several contenders in turn, round after round (A B C A B C ...), so a machine that speeds
// up or slows down during the run moves them alike. Reports each contender's median time and the
// median of its per-round ratio to the floor (the first contender), with the 10th and 90th
// percentiles of that ratio as its spread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench_support {

class PairedRuns {
public:
    /// The first one added is the floor the others are measured against.
    void add(std::string name, std::function<void()> run) { contenders_.push_back({std::move(name), std::move(run), {}}); }

    /// One round: every contender once, in the order added. The round's total time.
    double round() {
        double total = 0;
        for (Contender& c : contenders_) {
            const auto start = std::chrono::steady_clock::now();
            c.run();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            c.seconds.push_back(seconds);
            total += seconds;
        }
        return total;
    }

    /// One contender alone (by the order added), for rounds whose contenders need set-up between
    /// them; a round is complete once each has run. Its time.
    double roundOf(std::size_t index) {
        Contender& c = contenders_.at(index);
        const auto start = std::chrono::steady_clock::now();
        c.run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        c.seconds.push_back(seconds);
        return seconds;
    }

    /// Counters: NAME_ms (median, divided by framesPerRun), and for all but the floor
    /// NAME_over_FLOOR (median ratio) with NAME_over_FLOOR_p10 and _p90.
    void report(benchmark::State& state, double framesPerRun = 1) const {
        if (contenders_.empty() || contenders_.front().seconds.empty()) return;
        const Contender& floor = contenders_.front();
        for (const Contender& c : contenders_) {
            state.counters[c.name + "_ms"] = percentile(c.seconds, 0.5) * 1000 / framesPerRun;
            if (&c == &floor) continue;
            std::vector<double> ratios;
            for (std::size_t i = 0; i < c.seconds.size(); ++i) ratios.push_back(c.seconds[i] / floor.seconds[i]);
            const std::string key = c.name + "_over_" + floor.name;
            state.counters[key] = percentile(ratios, 0.5);
            state.counters[key + "_p10"] = percentile(ratios, 0.1);
            state.counters[key + "_p90"] = percentile(ratios, 0.9);
        }
    }

    /// Counters A_over_B (median of the per-round ratios), _p10 and _p90, for any two contenders.
    void reportRatio(benchmark::State& state, const std::string& a, const std::string& b) const {
        const Contender* x = find(a);
        const Contender* y = find(b);
        if (!x || !y) return;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < x->seconds.size() && i < y->seconds.size(); ++i) ratios.push_back(x->seconds[i] / y->seconds[i]);
        state.counters[a + "_over_" + b] = percentile(ratios, 0.5);
        state.counters[a + "_over_" + b + "_p10"] = percentile(ratios, 0.1);
        state.counters[a + "_over_" + b + "_p90"] = percentile(ratios, 0.9);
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
    };
    const Contender* find(const std::string& name) const {
        for (const Contender& c : contenders_)
            if (c.name == name) return &c;
        return nullptr;
    }
    std::vector<Contender> contenders_;
};

}  // namespace bench_support
