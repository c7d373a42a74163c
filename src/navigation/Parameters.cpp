// Parameters: keyed, boxed values handed to a view.
#include "navigation/Parameters.h"
#include "toolkit/Exceptions.h"

namespace brindo {

void Parameters::Add(const std::string& key, std::any value)
{
    if (!_values.emplace(key, std::move(value)).second) {
        throw ArgumentException("An item with the same key has already been added. Key: " + key);
    }
}

const std::any* Parameters::Find(const std::string& key) const
{
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

} // namespace brindo
