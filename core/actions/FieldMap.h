#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlApp::core::actions {

// Text pairs in the order they were added, each name at most once: a request's form fields and
// headers. The order is the wire order.
class FieldMap {
public:
    using Entry = std::pair<std::string, std::string>;

    // A name that is already there throws ArgumentException("An item with the same key has
    // already been added. Key: " + name) and leaves the map as it was.
    void Add(std::string name, std::string value);
    std::optional<std::string_view> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace vorlApp::core::actions
