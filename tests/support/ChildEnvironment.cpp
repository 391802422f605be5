/*
 * Copies this process's environment without the variables named in the changes, then appends the
 * changes that have a value, so a replaced variable moves to the end.
 */
#include "support/ChildEnvironment.h"

#include <string_view>

extern char** environ;

namespace testing_support {

std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool changed = false;
        // The "=" in the prefix keeps a change to PATH from also dropping PATHEXT.
        for (const auto& [name, value] : changes)
            changed = changed || std::string_view(*e).starts_with(name + "=");
        if (!changed)
            env.emplace_back(*e);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            env.push_back(name + "=" + *value);
    }
    return env;
}

} // namespace testing_support
