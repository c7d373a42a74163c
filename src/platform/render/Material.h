// Material: how a graphic is drawn beyond its colour: a shader and its
// float properties by name. The one shader is Blur: the graphic shows what
// was drawn behind it, blurred by "_Size" canvas units and tinted by the
// graphic's colour (a frosted pane).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brindo {

enum class MaterialShader { Blur };

class Material {
public:
    static constexpr const char* BLUR_SIZE = "_Size";

    explicit Material(MaterialShader shader) : _shader(shader) {}
    // A blur with "_Size" 0.
    [[nodiscard]] static std::shared_ptr<Material> Blur();

    [[nodiscard]] MaterialShader shader() const { return _shader; }
    [[nodiscard]] bool HasProperty(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    // The property's value; 0 when it was never set.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

private:
    MaterialShader _shader;
    std::map<std::string, float, std::less<>> _floats;
};

} // namespace brindo
