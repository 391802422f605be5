#include "social/group/GroupTexts.h"

#include <gtest/gtest.h>

namespace {

using vorlApp::social::GroupTexts;

TEST(GroupTexts, NamesAndTagsAreMeasuredInUtf16UnitsAfterTrimming)
{
    struct Case {
        const char* text;
        bool name;
        bool tag;
    } cases[] = {
        {"ab", false, true},
        {"  ab \t", false, true},
        {"abc", true, true},
        {"a", false, false},
        {"abcd", true, true},
        {"abcde", true, false},
        // An emoji is two units: a tag of three of them is too long, one with a letter fits.
        {"\xF0\x9F\x90\xBA\xF0\x9F\x90\xBA\xF0\x9F\x90\xBA", true, false},
        {"\xF0\x9F\x90\xBA" "a", true, true},
        {"\xF0\x9F\x90\xBA", false, true},
        // No-break and ideographic spaces are trimmed as well.
        {"\xC2\xA0" "ab\xE3\x80\x80", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string trimmed = GroupTexts::Trim(c.text);
        EXPECT_EQ(GroupTexts::IsValidName(trimmed), c.name);
        EXPECT_EQ(GroupTexts::IsValidTag(trimmed), c.tag);
    }
    const std::string name32(32, 'n');
    EXPECT_TRUE(GroupTexts::IsValidName(name32));
    EXPECT_FALSE(GroupTexts::IsValidName(name32 + "n"));
    EXPECT_EQ(GroupTexts::Trim(" \n a b \r"), "a b");
    EXPECT_EQ(GroupTexts::Trim("   "), "");
}

} // namespace
