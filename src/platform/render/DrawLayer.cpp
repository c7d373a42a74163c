/*
 * Keeps one list of layers for the whole program and hands out sorted copies of it. The pointers
 * are not owned; a layer's destructor takes it off the list, and registering twice has no effect.
 */
#include "platform/render/DrawLayer.h"

#include <algorithm>

namespace brindo {
namespace {

std::vector<DrawLayer*>& Registered()
{
    static std::vector<DrawLayer*> layers;
    return layers;
}

} // namespace

DrawLayer::~DrawLayer() { UnregisterLayer(); }

void DrawLayer::RegisterLayer()
{
    auto& layers = Registered();
    if (std::find(layers.begin(), layers.end(), this) == layers.end()) layers.push_back(this);
}

void DrawLayer::UnregisterLayer() { std::erase(Registered(), this); }

std::vector<DrawLayer*> DrawLayer::InDrawingOrder()
{
    std::vector<DrawLayer*> ordered = Registered();
    // Stable, so that equal orders keep their registration order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DrawLayer* a, const DrawLayer* b) { return a->SortingOrder() < b->SortingOrder(); });
    return ordered;
}

} // namespace brindo
