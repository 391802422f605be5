/*
 * Finds names by a linear scan and refuses a duplicate before appending, which keeps the insertion
 * order without a separate index.
 */
#include "core/actions/FieldMap.h"

#include <algorithm>

#include "base/Errors.h"

namespace vorlApp::core::actions {

void FieldMap::Add(std::string name, std::string value)
{
    if (Contains(name))
        throw ArgumentException("An item with the same key has already been added. Key: " + name);
    _entries.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string_view> FieldMap::Find(std::string_view name) const
{
    auto it = std::find_if(_entries.begin(), _entries.end(), [name](const Entry& e) { return e.first == name; });
    if (it == _entries.end())
        return std::nullopt;
    // The view points into the stored value; a later Add can reallocate the vector and leave it
    // dangling.
    return std::string_view(it->second);
}

} // namespace vorlApp::core::actions
