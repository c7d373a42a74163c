// DrawLayer: something drawn over the world in screen pixels, such as an
// interface canvas. Layers are drawn by sorting order, then in the order
// they were registered.
#pragma once

#include <vector>

namespace brindo {

class DrawList;

class DrawLayer {
public:
    DrawLayer(const DrawLayer&) = delete;
    DrawLayer& operator=(const DrawLayer&) = delete;
    virtual ~DrawLayer();

    [[nodiscard]] virtual int SortingOrder() const = 0;
    virtual void AppendTo(DrawList& list) = 0;

    // The registered layers, lowest sorting order first.
    [[nodiscard]] static std::vector<DrawLayer*> InDrawingOrder();

protected:
    DrawLayer() = default;
    void RegisterLayer();
    void UnregisterLayer();
};

} // namespace brindo
