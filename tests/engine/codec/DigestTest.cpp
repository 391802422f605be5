#include "engine/codec/Digest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Digest, KnownVectors)
{
    EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(engine::Md5Hex("\xC3\xA4"), "8419b71c87a225a2c70b50486fbee545"); // "ä" as UTF-8
    EXPECT_EQ(engine::ToHex(engine::Sha256("abc")),
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(engine::ToHex(engine::Sha256("")),
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // RFC 4231, test case 2.
    EXPECT_EQ(engine::ToHex(engine::HmacSha256("Jefe", "what do ya want for nothing?")),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // RFC 4231, test case 6: a key longer than a block is hashed first.
    EXPECT_EQ(engine::ToHex(engine::HmacSha256(std::string(131, '\xAA'), "Test Using Larger Than Block-Size Key - Hash Key First")),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    // A key of exactly one block is used as it is.
    EXPECT_EQ(engine::ToHex(engine::HmacSha256(std::string(64, '\x0B'), "Hi There")),
        "21cd586aeca0579d99a1c938127c92525a371f807bc5ba6eb78bc825bd4f2be3");
}

// Messages around the block size: the length goes into the last block or needs one more, and whole
// blocks are taken from the message before its tail.
TEST(Digest, MessagesAroundTheBlockSize)
{
    struct Case {
        std::size_t size;
        const char* md5;
        const char* sha256;
    };
    const Case cases[] = {
        {55, "8c3eb046bcdb1f0ffe75fdbaf890cf13", "16fa57a0a3423a715d594516339f36189d6b5f93754a9714fef202616a9fabfe"},
        {56, "d5e0fa3122448ddd3d843a9c5ed9e839", "c37b44e5f1b18554b36966f4f8e08bfbf3164c4b6c10374d12d89850892073c5"},
        {63, "1dd0d6ddeb881b118518c2881555f34b", "bbba992d2c85af960fb2987a1fd05e0aa82a3db3c740dd8982a9e273b75e36a3"},
        {64, "7b412e00d38c31b0845a4f502d39d5e3", "66bd4633ed6f71c4ecfa4763bf7ba1c8ec7612de9aa6c0578a7b675207c71e0b"},
        {65, "ba03b626aceb7b09c86c2d544afe1dce", "9f7dc47107b750a1f3d35db5d9547f24ef40da5b731b9540d4f43710a154f6c9"},
        {119, "dac58560b386c3d5b29ebbdec5197e10", "a3ed307b730fa77c07531300c6e4a282330011d4d4caf6bb7b63ae05950f4b66"},
        {120, "6818845a0494b5fade3155f6a8e47b15", "8e3b15d9fea7472655aa069620b7f8c2e55ee1499f763200a7515fe826e99d20"},
        {1000, "7874d3c13d4ed33f057def947e0621ef", "095ecb62e30793ab4b954cd6a0586d0cc91f7ea5b1332694d8da780e98676d78"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.size);
        std::string message;
        for (std::size_t i = 0; i < each.size; ++i)
            message.push_back(static_cast<char>((i * 7 + 1) % 256));
        EXPECT_EQ(engine::Md5Hex(message), each.md5);
        EXPECT_EQ(engine::ToHex(engine::Sha256(message)), each.sha256);
    }
}

} // namespace
