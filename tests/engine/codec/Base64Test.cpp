/*
 * Checks Base64 encoding and decoding both ways: known pairs, each byte value, malformed texts and
 * long inputs. Decoding returns a result that holds either the bytes or an error, so bad input is
 * tested by looking at the result and not by catching exceptions.
 */
#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
    // Covers texts with no, one and two padding signs. The last entry gives its length because it
    // begins with a zero byte, and it encodes to both '+' and '/'.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(engine::Base64Encode(bytes), text);
        auto decoded = engine::Base64Decode(text);
        ASSERT_TRUE(decoded) << text << ": " << decoded.Error();
        EXPECT_EQ(*decoded, bytes);
    }
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(*engine::Base64Decode(engine::Base64Encode(all)), all);
    EXPECT_EQ(*engine::Base64Decode("Zm9v\r\nYmFy\n"), "foobar") << "line breaks are skipped";
}

TEST(Base64, RejectsInvalidInput)
{
    // The faults are incomplete groups, misplaced padding, data after padding, and characters
    // outside the standard alphabet, among them the URL-safe '-' and '_'.
    for (const char* bad : {"Zm9", "Zm9vY", "Zm=v", "Z===", "=Zm9", "Zg==Zg==", "Zg=", "Zm9v!", "Zm-_", "Zg==\x01",
             "\xC3\xA4\xC3\xA4"}) {
        auto decoded = engine::Base64Decode(bad);
        EXPECT_FALSE(decoded) << bad;
    }
}

TEST(Base64, LongTextsDecodeTheSameWithBreaksAndFailAtAFaultAnywhere)
{
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>((i * 7919) % 251);
    // The remainders by three are 0, 2 and 1, so the texts end in no, one and two padding signs,
    // each 4000 characters long.
    for (std::size_t cut : {3000u, 2999u, 2998u}) {
        const std::string text = engine::Base64Encode(bytes.substr(0, cut));
        // Line breaks every 76 characters, as MIME has them, and a blank inside a group.
        std::string broken;
        for (std::size_t i = 0; i < text.size(); i += 76)
            broken += text.substr(i, 76) + "\r\n";
        // Twelve lines of 78 characters and 65 more come before this place. That is 977 characters
        // of text, one past a multiple of four, so the blank splits a group.
        broken.insert(1001, " ");
        for (const std::string& form : {text, broken}) {
            auto decoded = engine::Base64Decode(form);
            ASSERT_TRUE(decoded) << decoded.Error();
            EXPECT_EQ(*decoded, bytes.substr(0, cut));
        }
        // The first character, one in the middle, and the last of the group before the final one,
        // where padding is not allowed either.
        for (std::size_t at : {std::size_t(0), std::size_t(1000), text.size() - 5}) {
            std::string damaged = text;
            damaged[at] = '*';
            EXPECT_FALSE(engine::Base64Decode(damaged)) << at;
            damaged[at] = '=';
            EXPECT_FALSE(engine::Base64Decode(damaged)) << "padding inside the text, at " << at;
        }
        if (text.back() == '=') {
            EXPECT_FALSE(engine::Base64Decode(text + "Zg==")) << "data after the padding";
        }
        EXPECT_FALSE(engine::Base64Decode(text.substr(1))) << "a length that is not a multiple of four";
    }
}

} // namespace
