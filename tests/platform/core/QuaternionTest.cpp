/*
 * Checks how Quaternion is built from Euler angles in degrees and how it gives them back,
 * comparing angles where they are unique and whole rotations where they are not.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace brindo;

namespace {

// The same rotation: q and -q are one rotation.
bool SameRotation(Quaternion a, Quaternion b)
{
    // For unit quaternions the dot product is 1 or -1 exactly when both are the same rotation.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1) < 1e-5f;
}

} // namespace

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY)
{
    // A quaternion holds half the angle, so 90 degrees gives the sine and cosine of 45, both about
    // 0.7071.
    const Quaternion aboutZ = Quaternion::Euler({0, 0, 90});
    EXPECT_NEAR(aboutZ.z, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(aboutZ.w, std::sqrt(0.5f), 1e-6f);
    // The rightmost factor turns first.
    const Quaternion composed = Quaternion::Euler({0, 30, 0}) * Quaternion::Euler({20, 0, 0}) *
                                Quaternion::Euler({0, 0, 10});
    EXPECT_TRUE(SameRotation(Quaternion::Euler({20, 30, 10}), composed));
    EXPECT_EQ(Quaternion::Euler({0, 0, 0}), Quaternion::Identity());
}

TEST(QuaternionTest, EulerAnglesGiveBackTheAnglesInZeroTo360)
{
    // No x lies from 90 to 270: (100, 0, 0) is the same rotation as (80, 180, 180), so it need not
    // come back unchanged.
    const Vector3 cases[] = {{10, 20, 30}, {350, 0, 0}, {0, 270, 5}, {45, 135, 225}, {300, 10, 359}};
    for (Vector3 angles : cases) {
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        EXPECT_NEAR(back.x, angles.x, 1e-3f) << angles.x << " " << angles.y << " " << angles.z;
        EXPECT_NEAR(back.y, angles.y, 1e-3f);
        EXPECT_NEAR(back.z, angles.z, 1e-3f);
    }
    const Vector3 negative = Quaternion::Euler({-10, -20, -30}).EulerAngles();
    EXPECT_NEAR(negative.x, 350, 1e-3f);
    EXPECT_NEAR(negative.y, 340, 1e-3f);
    EXPECT_NEAR(negative.z, 330, 1e-3f);
}

TEST(QuaternionTest, StraightUpOrDownStillRebuildsTheSameRotation)
{
    // With x at 90 or 270, y and z turn about the same line and cannot be told apart, so only the
    // rotations are compared.
    for (Vector3 angles : {Vector3{90, 30, 20}, Vector3{270, 10, 80}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(rotation.EulerAngles()), rotation));
    }
}
