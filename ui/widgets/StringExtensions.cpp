/*
 * Puts rich-text tags around a text through one shared helper; the text itself goes in unchanged,
 * and only Literal hands it to the engine instead.
 */
#include "ui/widgets/StringExtensions.h"

#include "engine/text/RichText.h"

namespace scene::ui {
namespace {

std::string Wrap(std::string_view open, std::string_view str, std::string_view close)
{
    std::string text;
    // Room for all three parts, so the appends never reallocate: Bold("x") needs 3 + 1 + 4 = 8
    // characters.
    text.reserve(open.size() + str.size() + close.size());
    text.append(open).append(str).append(close);
    return text;
}

} // namespace

std::string StringExtensions::Bold(std::string_view str)
{
    return Wrap("<b>", str, "</b>");
}

std::string StringExtensions::Italic(std::string_view str)
{
    return Wrap("<i>", str, "</i>");
}

std::string StringExtensions::Size(std::string_view str, int size)
{
    // The opening tag is a temporary that lives until Wrap has returned its own copy, so a view of
    // it is enough.
    return Wrap("<size=" + std::to_string(size) + ">", str, "</size>");
}

std::string StringExtensions::Color(std::string_view str, std::string_view hexColor)
{
    return Wrap("<color=" + std::string(hexColor) + ">", str, "</color>");
}

std::string StringExtensions::Literal(std::string_view str)
{
    return engine::RichText::Literal(str);
}

} // namespace scene::ui
