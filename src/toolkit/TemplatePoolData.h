// TemplatePoolData: the settings of one pooled template (how many to make
// ahead, whether and how the count is limited). TemplatePoolDataList holds
// a set of them. They are settings for pool set-ups; the toolkit itself
// reads none of them.
#pragma once

#include <string>
#include <vector>

namespace brindo {

struct TemplatePoolData {
    std::string Category;
    bool LimitInstances = false;
    bool LimitFIFO = false;
    int LimitAmount = 0;
    std::string Path;
    std::string TemplateName;
    int PreloadAmount = 0;
};

struct TemplatePoolDataList {
    std::vector<TemplatePoolData> list;
};

} // namespace brindo
