// Clocks the frame loop reads: the system's steady clock for real runs, a
// virtual clock that tests and fixed-step runs advance by hand.
#pragma once

#include <chrono>

namespace brindo {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary, fixed start.
    [[nodiscard]] virtual double Now() const = 0;
};

class SteadyClock final : public IClock {
public:
    [[nodiscard]] double Now() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class VirtualClock final : public IClock {
public:
    [[nodiscard]] double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};

} // namespace brindo
