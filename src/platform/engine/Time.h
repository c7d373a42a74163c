// Time: the frame loop's clocks, read the way game code reads them.
// Scaled time follows the time scale (0.00001 freezes the game while
// unscaled time goes on); during the fixed step DeltaTime is the fixed step.
#pragma once

namespace brindo {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static float FixedDeltaTime();
    [[nodiscard]] static double Now();          // scaled time since start
    [[nodiscard]] static double UnscaledNow();  // unscaled time since start
    [[nodiscard]] static double Realtime();     // real seconds since start
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static long FrameCount();
};

} // namespace brindo
