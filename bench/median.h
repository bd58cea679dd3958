#pragma once

// What every benchmark of the program shares: run a piece of work many times and print the
// median, the fastest and the slowest run, one line each, so runs can be compared.

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <functional>

struct Timing
{
    double medianMs = 0;
    double minMs = 0;
    double maxMs = 0;
};

// Runs work `runs` times (after one warm-up run) and prints "name: median ... ms" with the range.
inline Timing Measure(const char *name, int runs, const std::function<void()> &work)
{
    work();
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.append(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const Timing timing{times[times.size() / 2], times.first(), times.last()};
    std::printf("%-48s median %9.4f ms   (%.4f to %.4f, %d runs)\n", name, timing.medianMs,
                timing.minMs, timing.maxMs, runs);
    std::fflush(stdout);
    return timing;
}
