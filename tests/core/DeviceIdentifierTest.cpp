/*
 * Checks how a device gets its identifier and how the login record with the sign-in token is read,
 * offered and rewritten. DeviceIdentifier::Get takes the first source that yields something and
 * loads the stored record. GetToken then offers the token only if the record fits this device's
 * model, and MaybeUpdate decides whether the record has to be written again. The fixture keeps the
 * record in a temp folder, so each Get acts like a new start that sees what the last step left on
 * disk.
 */
#include "core/DeviceIdentifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

#include "base/Errors.h"
#include "base/FileSerializer.h"
#include "base/Version.h"
#include "core/storage/DeviceIdentifierStorage.h"
#include "engine/codec/Digest.h"
#include "engine/codec/Json.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/Files.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using testing_support::CapturedLog;
using testing_support::TempDir;
using vorlApp::core::DeviceIdentifier;
using vorlApp::core::DeviceIdentifierStorage;
using vorlApp::core::FileSerializer;

class DeviceIdentifierTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The record's model is compared with this name when the token is offered.
        device->SetDeviceModel("ThinkPad X1");
        previous = engine::DeviceServices::SetInstance(device);
        FileSerializer<>::SetStoragePath(folder);
    }
    void TearDown() override
    {
        FileSerializer<>::SetStoragePath({});
        engine::DeviceServices::SetInstance(previous);
    }

    // Sources that give nothing until a test fills them in.
    DeviceIdentifier::Sources NoSources() const
    {
        // Only the random source yields a value, and a constant one, so each Get falls through to
        // ownRandom with the same udid. A rewrite in these tests therefore can't come from a
        // changed udid.
        DeviceIdentifier::Sources sources;
        sources.networkAddressFile = dir / "no-such-address";
        sources.random = [] { return 0.25; };
        return sources;
    }
    void PutRecord(const engine::Json& record)
    {
        // Both helpers return an error, so false means success. The record is written around
        // FileSerializer, which lets a test put in any content.
        ASSERT_FALSE(engine::EnsureDirectory(folder, 0700));
        ASSERT_FALSE(engine::WriteFileAtomic(folder / "deviceIdentifier.data", engine::Dump(record), 0600));
    }
    engine::Json StoredRecord() const
    {
        return engine::Json::parse(*engine::ReadFile(folder / "deviceIdentifier.data"));
    }

    // The order matters: the folder and the fake device below are initialised from this path.
    TempDir dir;
    std::filesystem::path folder = dir / "data";
    std::shared_ptr<engine::FakeDeviceServices> device = std::make_shared<engine::FakeDeviceServices>(dir.Path());
    std::shared_ptr<engine::IDeviceServices> previous;
};

TEST_F(DeviceIdentifierTest, TheFirstSourceThatGivesSomethingWins)
{
    auto sources = NoSources();
    // A source that throws counts as one that gives nothing, and the search goes on.
    sources.telephonyDeviceId = []() -> std::string { throw std::runtime_error("no telephony here"); };
    sources.androidId = [] { return std::string("6a547bafe530437eb1ede34f444115f1"); };
    auto id = DeviceIdentifier::Get(sources);
    EXPECT_EQ(id.GetUdidType(), "ownAndroidID");
    EXPECT_EQ(id.GetUdid(), engine::Md5Hex("6a547bafe530437eb1ede34f444115f1"));

    // The Android id is still set, so this shows that the telephony id comes before it.
    sources.telephonyDeviceId = [] { return std::string("356938035643809"); };
    EXPECT_EQ(DeviceIdentifier::Get(sources).GetUdidType(), "ownDeviceID");

    // An unset source and one that returns an empty text are both passed over.
    sources.telephonyDeviceId = nullptr;
    sources.androidId = [] { return std::string(); };
    // Only the first line counts, and its colons are dropped before hashing.
    ASSERT_FALSE(engine::WriteFileAtomic(sources.networkAddressFile, "a4:5e:60:c2:1f:09\nsecond line\n"));
    id = DeviceIdentifier::Get(sources);
    EXPECT_EQ(id.GetUdidType(), "ownMac");
    EXPECT_EQ(id.GetUdid(), engine::Md5Hex("a45e60c21f09"));

    ASSERT_FALSE(engine::WriteFileAtomic(sources.networkAddressFile, ""));
    id = DeviceIdentifier::Get(sources);
    EXPECT_EQ(id.GetUdidType(), "ownRandom");
    // The random number is hashed as its text, "0.25".
    EXPECT_EQ(id.GetUdid(), engine::Md5Hex("0.25"));
    EXPECT_EQ(id.GetUdid().size(), 32u);
}

TEST_F(DeviceIdentifierTest, DefaultSourcesUseTheMachinesStableId)
{
    device->SetStableDeviceId("c8db70b594fd435e95928b1004472c3c");
    auto id = DeviceIdentifier::Get();
    EXPECT_EQ(id.GetUdidType(), "ownAndroidID");
    EXPECT_EQ(id.GetUdid(), engine::Md5Hex("c8db70b594fd435e95928b1004472c3c"));

    // Without a stable id the outcome depends on the machine's own network address, so the test
    // only rules out the Android id.
    device->SetStableDeviceId("");
    EXPECT_NE(DeviceIdentifier::Get().GetUdidType(), "ownAndroidID");
}

TEST_F(DeviceIdentifierTest, Md5HashOfAnEmptyTextIsAnArgumentError)
{
    EXPECT_EQ(DeviceIdentifier::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    try {
        DeviceIdentifier::GetMd5Hash("");
        FAIL();
    } catch (const vorlApp::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "input string is empty");
    }
}

TEST_F(DeviceIdentifierTest, TheTokenIsOfferedOnlyOnTheDeviceThatStoredIt)
{
    PutRecord({{"token", "x"}, {"udidType", "ownMac"}, {"udid", "u"}, {"clientVersion", "0.0.1"}, {"deviceModel", ""}});
    EXPECT_EQ(DeviceIdentifier::Get(NoSources()).GetToken(), "x") << "no stored model: any device";

    // Fields left out are no damage: a record with just these two still loads.
    PutRecord({{"token", "x"}, {"deviceModel", "Other Laptop"}});
    auto elsewhere = DeviceIdentifier::Get(NoSources());
    EXPECT_EQ(elsewhere.GetToken(), "");
    // GetToken applies the device check, while the storage behind it gives the raw token.
    EXPECT_EQ(elsewhere.Storage().GetToken(), "x") << "still stored";

    PutRecord({{"token", "x"}, {"deviceModel", "ThinkPad X1"}});
    EXPECT_EQ(DeviceIdentifier::Get(NoSources()).GetToken(), "x");
}

TEST_F(DeviceIdentifierTest, TheRecordIsRewrittenOnlyWhenSomethingThatMattersChanged)
{
    auto id = DeviceIdentifier::Get(NoSources());
    const std::string version(vorlApp::AppVersion());
    // Token, source type, udid and client version all match the current start; only the model
    // differs.
    const engine::Json same = {{"token", "tok"}, {"udidType", "ownRandom"}, {"udid", id.GetUdid()},
        {"clientVersion", version}, {"deviceModel", "Some Other Model"}};
    PutRecord(same);
    id = DeviceIdentifier::Get(NoSources());
    EXPECT_FALSE(id.MaybeUpdate("tok")) << "the device model alone never causes a rewrite";
    EXPECT_EQ(StoredRecord(), same);

    PutRecord({{"token", "tok"}, {"udidType", "ownRandom"}, {"udid", id.GetUdid()}, {"clientVersion", "0.0.9"},
        {"deviceModel", "Some Other Model"}});
    id = DeviceIdentifier::Get(NoSources());
    // The old client version causes the write, and the write then replaces the whole record, so
    // the model is brought up to date too.
    EXPECT_TRUE(id.MaybeUpdate("tok")) << "after a client update";
    EXPECT_EQ(StoredRecord(), (engine::Json{{"token", "tok"}, {"udidType", "ownRandom"}, {"udid", id.GetUdid()},
                                  {"clientVersion", version}, {"deviceModel", "ThinkPad X1"}}));
    // The record just written matches this start in full, so the same token changes nothing, while
    // a new token alone is reason enough to write.
    EXPECT_FALSE(DeviceIdentifier::Get(NoSources()).MaybeUpdate("tok"));
    EXPECT_TRUE(DeviceIdentifier::Get(NoSources()).MaybeUpdate("new-token"));
    EXPECT_EQ(StoredRecord()["token"], "new-token");
}

TEST_F(DeviceIdentifierTest, AnAnswerWithoutATokenKeepsTheStoredOne)
{
    auto id = DeviceIdentifier::Get(NoSources());
    ASSERT_TRUE(id.MaybeUpdate("tok"));
    const auto before = StoredRecord();
    auto later = DeviceIdentifier::Get(NoSources());
    // An empty token counts as no news rather than as a change, so with the other fields equal
    // nothing is written.
    EXPECT_FALSE(later.MaybeUpdate(""));
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_EQ(later.GetToken(), "tok");
}

TEST_F(DeviceIdentifierTest, OnTheRandomSourceEveryStartRewritesTheRecordAndKeepsOfferingTheToken)
{
    auto sources = NoSources();
    double next = 0.125;
    // The step is added before the value is returned, so the first start gets 0.375 and the second
    // 0.625, which gives two different udids.
    sources.random = [&] { return next += 0.25; };
    auto first = DeviceIdentifier::Get(sources);
    EXPECT_TRUE(first.MaybeUpdate("tok"));
    auto second = DeviceIdentifier::Get(sources);
    EXPECT_NE(second.GetUdid(), first.GetUdid());
    // The udid has changed but the model has not, and only the model decides whether the token is
    // offered.
    EXPECT_EQ(second.GetToken(), "tok");
    EXPECT_TRUE(second.MaybeUpdate("tok"));
    EXPECT_EQ(StoredRecord()["udid"], second.GetUdid());
}

TEST_F(DeviceIdentifierTest, TheRecordIsPrivateAndItsTokenNeverLogged)
{
    // The folder starts out open to others, so the save has to tighten it to 0700 and not just
    // create it that way.
    ASSERT_FALSE(engine::EnsureDirectory(folder, 0755));
    auto id = DeviceIdentifier::Get(NoSources());
    ASSERT_TRUE(id.MaybeUpdate("s3cr3t-token"));
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folder / "deviceIdentifier.data").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    CapturedLog log;
    // The text breaks off inside the token, so a parser message that quoted its input would put
    // the token in the log.
    ASSERT_FALSE(engine::WriteFileAtomic(folder / "deviceIdentifier.data", R"({"token":"s3cr3t-token)"));
    auto damaged = DeviceIdentifier::Get(NoSources());
    EXPECT_EQ(damaged.GetToken(), "");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Warning);
    EXPECT_NE(log.lines[0].second.find("deviceIdentifier.data is damaged (json parse_error"), std::string::npos);
    // The damaged record may be the only key to the account: it is kept aside, never overwritten.
    EXPECT_EQ(log.lines[1].first, engine::LogLevel::Error);
    // rfind from position 0 tests for a prefix, which leaves the ending of the new file name open.
    EXPECT_EQ(log.lines[1].second.rfind("the stored sign-in (deviceIdentifier.data) could not be read; it is kept as "
                                        "deviceIdentifier.data.unreadable-", 0), 0u) << log.lines[1].second;
    EXPECT_FALSE(std::filesystem::exists(folder / "deviceIdentifier.data"));
    EXPECT_FALSE(log.Contains("s3cr3t"));

    // This one is valid JSON but an array, not an object. It has to be treated like the broken
    // text, with two more log lines and a copy set aside.
    ASSERT_FALSE(engine::WriteFileAtomic(folder / "deviceIdentifier.data", R"(["s3cr3t-token"])"));
    EXPECT_EQ(DeviceIdentifier::Get(NoSources()).Storage().GetToken(), "");
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_FALSE(log.Contains("s3cr3t"));
    std::size_t aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("deviceIdentifier.data.unreadable-")) {
            ++aside;
            // The copies still hold the token, so only the owner may read them.
            EXPECT_EQ(entry.status().permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    }
    // Two damaged records leave two files: the second must not replace the first.
    EXPECT_EQ(aside, 2u);
}

} // namespace
