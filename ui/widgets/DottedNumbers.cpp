/*
 * Cuts text at the dots and reads each part as an int, giving back the whole list or throwing.
 */
#include "ui/widgets/DottedNumbers.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace scene::ui {

std::vector<int> DottedNumbers::Parse(std::string_view text)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = 0;
        const char* end = part.data() + part.size();
        auto [stop, error] = std::from_chars(part.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12a" gives 12 without an
        // error and only the end check refuses it. "3." fails on its empty last part.
        if (part.empty() || error != std::errc() || stop != end)
            throw std::invalid_argument("'" + std::string(part) + "' is not an integer");
        numbers.push_back(value);
        if (dot == std::string_view::npos)
            return numbers;
        start = dot + 1;
    }
}

} // namespace scene::ui
