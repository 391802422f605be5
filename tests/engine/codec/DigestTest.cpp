#include "engine/codec/Digest.h"

#include <gtest/gtest.h>

namespace {

TEST(Digest, KnownVectors)
{
    EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(engine::Md5Hex("\xC3\xA4"), "8419b71c87a225a2c70b50486fbee545"); // "ä" as UTF-8
    EXPECT_EQ(engine::ToHex(engine::Sha256("abc")),
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231, test case 2.
    EXPECT_EQ(engine::ToHex(engine::HmacSha256("Jefe", "what do ya want for nothing?")),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

} // namespace
