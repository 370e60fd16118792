#pragma once
// The rounds of a benchmark. A benchmark measures all its figures once per round (3 rounds, or
// the number that `--rounds N` gives anywhere among its arguments) and records each round's
// figures here; the summary then gives every figure's rounds with their minimum, median and
// maximum, and for a figure with a target the number of rounds that met it, so that a single
// round that met a noisy moment of the machine does not decide a figure.
//
// Output, after the rounds' own lines:
//   a table of every figure: its rounds, minimum, median, maximum, target and rounds met;
//   one line per figure: RESULT <name> <median> <unit> min <minimum> max <maximum> rounds <r1> <r2> ...
// (the first three fields are what a RESULT line always was; the median is the figure).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Benchmark {

struct Target {
    enum class Kind { None, AtMost, AtLeast };
    Kind kind = Kind::None;
    double limit = 0;

    bool met(double value) const {
        return kind == Kind::None || (kind == Kind::AtMost ? value <= limit : value >= limit);
    }
};

inline Target AtMost(double limit) { return Target{Target::Kind::AtMost, limit}; }
inline Target AtLeast(double limit) { return Target{Target::Kind::AtLeast, limit}; }

// A value in at most four significant places, as the tables print it.
inline std::string Shown(double value) {
    char text[32];
    const double magnitude = std::fabs(value);
    std::snprintf(text, sizeof text, magnitude >= 100 ? "%.0f" : magnitude >= 10 ? "%.2f" : "%.3f", value);
    return text;
}

class Rounds {
public:
    static constexpr int DefaultRounds = 3;

    // Takes `--rounds N` out of the arguments (exits with a usage line when N is not 1 to 99).
    Rounds(int& argc, char** argv, const char* program) : program_(program) {
        int kept = 1;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--rounds") != 0) {
                argv[kept++] = argv[i];
                continue;
            }
            const int n = i + 1 < argc ? std::atoi(argv[++i]) : 0;
            if (n < 1 || n > 99) {
                std::fprintf(stderr, "%s: --rounds takes a number from 1 to 99\n", program);
                std::exit(1);
            }
            count_ = n;
        }
        argc = kept;
        argv[argc] = nullptr;
    }

    int count() const { return count_; }

    // Announces round `round` (from 0) on standard output.
    void begin(int round) const { std::printf("---- round %d of %d\n", round + 1, count_); }

    // One round's value of a figure. Figures keep the order of their first value.
    void add(const std::string& name, double value, const std::string& unit, Target target = Target()) {
        for (Figure& figure : figures_) {
            if (figure.name == name) {
                figure.values.push_back(value);
                return;
            }
        }
        figures_.push_back(Figure{name, unit, target, {value}});
    }

    // The summary and the RESULT lines.
    void print() const {
        std::printf("---- %s: %d round%s\n", program_, count_, count_ == 1 ? "" : "s");
        std::printf("%-40s %-26s %9s %9s %9s  %-10s %s\n", "figure", "rounds", "minimum", "median", "maximum", "target",
                    "met");
        for (const Figure& figure : figures_) {
            std::string rounds;
            for (double value : figure.values) rounds += (rounds.empty() ? "" : " ") + Shown(value);
            std::string target, met;
            if (figure.target.kind != Target::Kind::None) {
                target = (figure.target.kind == Target::Kind::AtMost ? "<= " : ">= ") + Shown(figure.target.limit);
                const auto count = std::count_if(figure.values.begin(), figure.values.end(),
                                                 [&](double value) { return figure.target.met(value); });
                met = std::to_string(count) + "/" + std::to_string(figure.values.size());
            }
            std::printf("%-40s %-26s %9s %9s %9s  %-10s %s\n", figure.name.c_str(), rounds.c_str(),
                        Shown(figure.minimum()).c_str(), Shown(figure.median()).c_str(),
                        Shown(figure.maximum()).c_str(), target.c_str(), met.c_str());
        }
        for (const Figure& figure : figures_) {
            std::printf("RESULT %s %s %s min %s max %s rounds", figure.name.c_str(), Shown(figure.median()).c_str(),
                        figure.unit.c_str(), Shown(figure.minimum()).c_str(), Shown(figure.maximum()).c_str());
            for (double value : figure.values) std::printf(" %s", Shown(value).c_str());
            std::printf("\n");
        }
    }

private:
    struct Figure {
        std::string name;
        std::string unit;
        Target target;
        std::vector<double> values;

        double minimum() const { return *std::min_element(values.begin(), values.end()); }
        double maximum() const { return *std::max_element(values.begin(), values.end()); }
        double median() const {
            std::vector<double> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            const std::size_t n = sorted.size();
            return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        }
    };

    const char* program_;
    int count_ = DefaultRounds;
    std::vector<Figure> figures_;
};

}  // namespace Benchmark
