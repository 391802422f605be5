#include "engine/codec/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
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
    for (const char* bad : {"Zm9", "Zm9vY", "Zm=v", "Z===", "=Zm9", "Zg==Zg==", "Zg=", "Zm9v!", "Zm-_", "Zg==\x01",
             "\xC3\xA4\xC3\xA4"}) {
        auto decoded = engine::Base64Decode(bad);
        EXPECT_FALSE(decoded) << bad;
    }
}

} // namespace
