// AnalyticsNameAttribute: marks an analytics adapter class with the back-end
// it serves. An adapter carries the mark by also deriving from this class;
// the analytics manager looks for it when it filters or picks adapters.
#pragma once

#include "services/AnalyticsType.h"

namespace brindo {

class AnalyticsNameAttribute {
public:
    explicit AnalyticsNameAttribute(AnalyticsType type) : Type(type) {}
    virtual ~AnalyticsNameAttribute() = default;

    const AnalyticsType Type;
};

} // namespace brindo
