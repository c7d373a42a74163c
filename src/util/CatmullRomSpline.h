// CatmullRomSpline: a smooth path through the positions of a list of
// transforms, for things that glide along a drawn route.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <vector>

namespace brindo {

class CatmullRomSpline : public Component {
public:
    // The points, in order (at least two, all alive while the path is read).
    std::vector<Handle<Transform>> controlPointsList;

    // The point at t in [0, 1]: the uniform Catmull-Rom curve through the
    // current positions, from the second point (t = 0) to the last (t = 1).
    // The first point shapes the start; past the end the curve borrows the
    // first two points.
    [[nodiscard]] Vector3 GetPath(float t) const;

private:
    [[nodiscard]] Vector3 PointAt(int position) const;
};

} // namespace brindo
