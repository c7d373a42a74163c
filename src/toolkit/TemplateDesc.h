// TemplateDesc: one entry of the template registry's categories, naming a
// template by folder and name. TemplateDescDataList stores a category's entries.
#pragma once

#include <string>
#include <vector>

namespace brindo {

struct TemplateDesc {
    std::string TemplateName;
    std::string Path;
    int LimitAmount = 0;

    // Path + "/" + TemplateName
    [[nodiscard]] std::string FullPath() const { return Path + "/" + TemplateName; }
};

struct TemplateDescDataList {
    std::vector<TemplateDesc> list;
};

} // namespace brindo
