/*
 * Checks the easing curves as plain functions of progress, without an engine or a tween. One test
 * compares single points of many curves with known values, the other walks the whole enum and
 * checks the two ends and the input beyond them.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

} // namespace

TEST(EaseTest, CurvesPassThroughTheirKnownPoints)
{
    // The values follow from the formulas: InQuad at 0.5 is 0.5 squared, 0.25, and OutQuad mirrors
    // it to 0.75. InOutQuad at 0.25 is 2 × 0.0625 = 0.125. Back and elastic curves leave the range
    // 0 to 1, hence the expected values below 0 and above 1.
    const std::vector<EasePoint> points = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},     {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},       {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},     {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutElastic, 0.1f, 1.25f},       {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const EasePoint& point : points) {
        EXPECT_NEAR(EaseValue(point.ease, point.t), point.expected, 1e-5f)
            << "curve " << static_cast<int>(point.ease) << " at " << point.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput)
{
    // Relies on Linear being the first and InOutBounce the last curve, with no gaps between; a
    // curve added outside that range would go unchecked.
    for (int index = static_cast<int>(Ease::Linear); index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        SCOPED_TRACE("curve " + std::to_string(index));
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, -2), 0, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 3), 1, 1e-6f);
    }
}
