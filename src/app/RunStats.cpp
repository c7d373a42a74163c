/*
 * Sorts the collected frame times to read percentiles off them, and joins these with the process's
 * own resource counters in one printable line.
 */
#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brindo {
namespace {

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

} // namespace

double RunStats::FrameSecondsAt(double fraction) const
{
    if (_frameSeconds.empty()) return 0;
    // Sorting a copy leaves the samples in frame order and lets the method stay const; Summary
    // makes four such copies.
    std::vector<double> sorted = _frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    // Five frames at fraction 0.5 give ceil(2.5) = 3, so index 2, the middle one. Fraction 0 gives
    // rank 0, which maps to the smallest sample.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return sorted[index];
}

std::string RunStats::Summary() const
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    const double peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    auto ms = [this](double fraction) { return FrameSecondsAt(fraction) * 1000.0; };
    char line[256];
    std::snprintf(line, sizeof line,
                  "stats: %ld frames; frame work median %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms; "
                  "CPU %.3f s; peak memory %.1f MiB",
                  frames(), ms(0.5), ms(0.95), ms(0.99), ms(1.0), cpu, peakMiB);
    return line;
}

} // namespace brindo
