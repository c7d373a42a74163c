// ThreadCpuMs: the processor time the calling thread has used, in
// milliseconds — what a frame costs the frame-loop thread, whatever other
// threads do meanwhile.
#pragma once

#include <time.h>

inline double ThreadCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
