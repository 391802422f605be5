/*
 * Tints and labels a rank badge from a logo string and a rank number. SetColor cuts the string at
 * its dots, has ColorOf turn the second and third parts into entries of the component's colour
 * table, and then paints the label, the frame and the background. SetRank is independent of it and
 * looks the label up in the text table by rank.
 */
#include "social/group/GroupMemberBadge.h"

#include <charconv>
#include <string>

#include "base/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"

namespace vorlApp::social {
namespace {

// The colour of a layer number, or null.
const engine::Color* ColorOf(const std::vector<engine::Color>& colors, std::string_view part)
{
    int number = 0;
    const char* end = part.data() + part.size();
    auto [stop, error] = std::from_chars(part.data(), end, number);
    // The whole part has to be a number: "3x" stops early and gives null. With four colours "4"
    // yields index 3, while "0" and "5" yield null.
    if (part.empty() || error != std::errc() || stop != end || number < 1 || std::size_t(number) > colors.size())
        return nullptr;
    return &colors[std::size_t(number) - 1];
}

} // namespace

void GroupMemberBadge::SetColor(std::string_view groupImage)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = groupImage.find('.', start);
        // "2.5.7" gives three parts; "1..3" gives an empty middle one, which ColorOf refuses.
        parts.push_back(groupImage.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() != 3)
        return;
    // Both colours are looked up before a widget is touched, so a bad layer can't leave the badge
    // half painted.
    const engine::Color* foreground = ColorOf(colors, parts[2]);
    const engine::Color* middle = ColorOf(colors, parts[1]);
    if (!foreground || !middle) {
        core::Debug::LogWarning("group badge: no colour for the logo '" + std::string(groupImage) + "'");
        return;
    }
    if (engine::Text* text = txtRank.Get())
        text->SetColor(*foreground);
    if (engine::Image* frame = frameImage.Get())
        frame->SetColor(*foreground);
    if (engine::Image* background = bgImage.Get())
        background->SetColor(*middle);
}

void GroupMemberBadge::SetRank(int groupRank)
{
    if (engine::Text* text = txtRank.Get())
        text->SetText(models::Localization::Get("group.rank." + std::to_string(groupRank)));
}

} // namespace vorlApp::social
