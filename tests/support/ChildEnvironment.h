#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// This process's environment as "NAME=value" texts for a child, with `changes` applied: a value
// replaces the variable of that name, nothing removes it.
std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes);

} // namespace testing_support
