// The rich-text reader of every label, and the no-parse span that keeps what a player wrote
// literal: whatever the text, a span of it reads back as exactly its characters, in the style
// around it.
#include "FuzzSupport.h"

#include "engine/text/RichText.h"

#include <string>

namespace {

std::u32string Characters(const std::vector<engine::TextRun>& runs)
{
    std::u32string out;
    for (const auto& run : runs)
        out += run.text;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    const auto text = fuzz::Text(data, size);
    engine::RichText::Read(text);

    const std::u32string characters = Characters(engine::RichText::Plain(text));
    const std::string literal = engine::RichText::Literal(text);
    const auto alone = engine::RichText::Read(literal);
    if (Characters(alone) != characters)
        fuzz::Fail("a no-parse span does not read back as its characters");
    for (const auto& run : alone)
        if (run.bold || run.italic || run.size || run.color)
            fuzz::Fail("a no-parse span took a style from its own text");

    const auto framed = engine::RichText::Read("<b>" + literal + "</b>");
    if (Characters(framed) != characters)
        fuzz::Fail("a no-parse span inside a tag does not read back as its characters");
    for (const auto& run : framed)
        if (!run.bold || run.italic || run.size || run.color)
            fuzz::Fail("a no-parse span lost the style around it or closed it early");
    return 0;
}
