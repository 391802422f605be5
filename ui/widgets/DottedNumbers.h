#pragma once

#include <string_view>
#include <vector>

namespace scene::ui {

// The number lists the profiles carry as text, decimal integers joined by "." (a group's emblem
// "3.12.7", a player's avatar "1.4.0.0.12.30.0.0.0.2").
class DottedNumbers {
public:
    // Every part in order. Throws std::invalid_argument naming the first part that is no decimal
    // integer in the int range (an empty part included).
    static std::vector<int> Parse(std::string_view text);
};

} // namespace scene::ui
