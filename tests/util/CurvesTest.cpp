/*
 * Evaluates a Catmull-Rom spline and a cubic Bezier curve at chosen values of t and compares the
 * points with results worked out by hand. Both components read their control points from
 * transforms, so moving a point or its parent changes the path at the next call. The results are
 * world positions.
 */
#include "TestEngine.h"

#include "util/BezierCurve.h"
#include "util/CatmullRomSpline.h"

#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class CurvesTest : public EngineTest {
protected:
    // Points at (0,0), (0,1), (1,1), (1,0) under a parent that can be moved.
    std::vector<Handle<Transform>> Square()
    {
        // The points are children of the moving parent, so their local positions equal world
        // positions only while it stands at the origin.
        std::vector<Handle<Transform>> points;
        for (Vector3 at : {Vector3{0, 0}, Vector3{0, 1}, Vector3{1, 1}, Vector3{1, 0}}) {
            Transform& point = GameObject::Create("point", &parent).transform();
            point.SetLocalPosition(at);
            points.emplace_back(point);
        }
        return points;
    }

    static void ExpectNear(Vector3 actual, Vector3 expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    }

    Transform& parent = GameObject::Create("curve").transform();
};

} // namespace

TEST_F(CurvesTest, CatmullRomRunsFromTheSecondPointToTheLastAndWrapsAtTheEnd)
{
    auto& spline = parent.gameObject().AddComponent<CatmullRomSpline>();
    spline.controlPointsList = Square();
    struct Case { float t; Vector3 point; };
    // Four points give two sections, from the second point to the third and on to the last. At
    // 0.25, halfway along the first, the weights -1, 9, 9, -1 over 16 give y = 18 / 16 = 1.125. At
    // 0.75 the section needs a point after the last and takes the first.
    for (const Case& c : {Case{0, {0, 1}}, Case{0.25f, {0.5f, 1.125f}}, Case{0.5f, {1, 1}},
                          Case{0.75f, {1.125f, 0.5f}}, Case{1, {1, 0}}}) {
        SCOPED_TRACE(c.t);
        ExpectNear(spline.GetPath(c.t), c.point);
    }
    parent.SetLocalPosition({10, 0});
    ExpectNear(spline.GetPath(0.5f), {11, 1});
}

TEST_F(CurvesTest, CatmullRomThroughEvenlySpacedPointsIsAStraightLine)
{
    auto& spline = parent.gameObject().AddComponent<CatmullRomSpline>();
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        Transform& point = GameObject::Create("point", &parent).transform();
        point.SetLocalPosition({x, 0});
        spline.controlPointsList.emplace_back(point);
    }
    // Five points give three sections from x = 1 to x = 4, so a sixth of the path is half a
    // section and ends at 1.5.
    ExpectNear(spline.GetPath(1.0f / 6), {1.5f, 0});
}

TEST_F(CurvesTest, BezierFollowsTheBernsteinWeights)
{
    auto& curve = parent.gameObject().AddComponent<BezierCurve>();
    const auto points = Square();
    curve.startPoint = points[0];
    curve.controlPointStart = points[1];
    curve.controlPointEnd = points[2];
    curve.endPoint = points[3];
    struct Case { float t; Vector3 point; };
    // At 0.25 the weights are 27, 27, 9 and 1 over 64, so x = 10 / 64 and y = 36 / 64.
    for (const Case& c : {Case{0, {0, 0}}, Case{0.25f, {0.15625f, 0.5625f}}, Case{0.5f, {0.5f, 0.75f}},
                          Case{1, {1, 0}}}) {
        SCOPED_TRACE(c.t);
        ExpectNear(curve.GetPath(c.t), c.point);
    }
    points[1]->SetPosition({0, 2});
    // The moved point counts 3/8 at the middle, so y = 0.75 + 0.375 = 1.125.
    ExpectNear(curve.GetPath(0.5f), {0.5f, 1.125f});
}
