// The news conversion over arbitrary HTML (and the rich text it may hold as text): it never
// crashes, and every block holds no tag it did not make itself. Outside the no-parse spans that
// carry the entry's own text, a block is only line breaks, blanks, list markers and the bold,
// italic, colour and size tags the conversion writes; the rich-text reader reads every block.
#include "FuzzSupport.h"

#include "engine/text/RichText.h"
#include "social/news/NewsConverter.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace {

bool IsTagOfOurs(std::string_view tag)
{
    for (std::string_view fixed : {"<b>", "</b>", "<i>", "</i>", "</color>", "</size>"})
        if (tag == fixed)
            return true;
    if (tag.starts_with("<color=") && tag.ends_with(">"))
        return vorlApp::social::NewsConverter::IsColor(tag.substr(7, tag.size() - 8));
    if (tag.starts_with("<size=") && tag.ends_with(">")) {
        const std::string_view size = tag.substr(6, tag.size() - 7);
        return std::any_of(vorlApp::social::NewsConverter::FONT_SIZES.begin(), vorlApp::social::NewsConverter::FONT_SIZES.end(),
                           [size](const auto& entry) { return std::to_string(entry.second) == size; });
    }
    return false;
}

void CheckBlock(std::string_view text)
{
    constexpr std::string_view OPEN = "<noparse>";
    constexpr std::string_view CLOSE = "</noparse>";
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.substr(at).starts_with(OPEN)) {
            const std::size_t end = text.find(CLOSE, at + OPEN.size());
            if (end == std::string_view::npos)
                fuzz::Fail("a no-parse span of the text is not closed");
            at = end + CLOSE.size();
            continue;
        }
        const char c = text[at];
        if (c == '<') {
            const std::size_t end = text.find('>', at);
            if (end == std::string_view::npos || !IsTagOfOurs(text.substr(at, end - at + 1)))
                fuzz::Fail("a block holds a tag the conversion did not make");
            at = end + 1;
            continue;
        }
        // Line breaks, the blank between words and the list markers ("  - ", "  12. ").
        if (c != '\n' && c != ' ' && c != '-' && c != '.' && !std::isdigit(static_cast<unsigned char>(c)))
            fuzz::Fail("a block holds text outside a no-parse span");
        ++at;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    const auto html = fuzz::Text(data, size);
    const auto result = vorlApp::social::NewsConverter::Convert(html);
    for (const auto& block : result.blocks) {
        const auto* text = std::get_if<vorlApp::social::NewsText>(&block);
        if (!text)
            continue;
        if (text->text.empty() || text->text.front() != '\n')
            fuzz::Fail("a text block does not start with its line break");
        if (text->text.find("\n\n\n") != std::string::npos)
            fuzz::Fail("a text block holds three line breaks in a row");
        CheckBlock(text->text);
        engine::RichText::Read(text->text);
    }
    return 0;
}
