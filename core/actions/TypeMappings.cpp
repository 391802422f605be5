/*
 * Copies one table's entries into another and lists the names; both walk the sorted map, so names
 * come out in ascending order.
 */
#include "core/actions/TypeMappings.h"

namespace vorlApp::core::actions {

void TypeMappings::WriteInto(TypeMappings& target) const
{
    for (const auto& [name, entry] : _entries)
        target._entries.insert_or_assign(name, entry);
}

std::vector<std::string> TypeMappings::Names() const
{
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries)
        names.push_back(entry.first);
    return names;
}

} // namespace vorlApp::core::actions
