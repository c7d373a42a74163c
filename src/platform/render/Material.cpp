/*
 * Creates blur materials and keeps their float properties by name.
 */
#include "platform/render/Material.h"

namespace brindo {

std::shared_ptr<Material> Material::Blur()
{
    auto material = std::make_shared<Material>(MaterialShader::Blur);
    material->SetFloat(BLUR_SIZE, 0);
    return material;
}

float Material::GetFloat(std::string_view name) const
{
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value)
{
    // The map can be searched with a view, so a string is built only for a name not stored yet.
    if (auto found = _floats.find(name); found != _floats.end()) {
        found->second = value;
        return;
    }
    _floats.emplace(std::string(name), value);
}

} // namespace brindo
