// RunStats: what a run cost, for --stats: how many frames ran, how long each
// frame's work took (the frame loop's step, without the sleep that paces
// it), and at the end the process's CPU time and peak memory.
//
//   RunStats stats;
//   stats.AddFrame(seconds);      // once a frame
//   std::puts(stats.Summary().c_str());
#pragma once

#include <string>
#include <vector>

namespace brindo {

class RunStats {
public:
    void AddFrame(double seconds) { _frameSeconds.push_back(seconds); }
    [[nodiscard]] long frames() const { return static_cast<long>(_frameSeconds.size()); }
    // The frame work time below which this fraction (0..1) of the frames fall (nearest rank); 0 without frames.
    [[nodiscard]] double FrameSecondsAt(double fraction) const;
    // One line: the frames, the frame work time (median, 95th and 99th percentile, maximum), the process's CPU time and peak memory.
    [[nodiscard]] std::string Summary() const;

private:
    std::vector<double> _frameSeconds;
};

} // namespace brindo
