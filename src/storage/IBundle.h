// IBundle: a record type kept by the BundleSystem. Initialize runs after
// every load, whether the record came from its file, from its defaults or
// from JSON text.
#pragma once

#include "storage/IJsonRecord.h"

namespace brindo {

class IBundle : public IJsonRecord {
public:
    virtual void Initialize() = 0;
};

} // namespace brindo
