/*
 * Checks how message threads and posts decode the profiles they carry, and how a recipient is made
 * from a profile. The "$type" in the JSON picks the profile class, and a ProfileSelector then runs
 * the handler registered for that kind, so the calling code needs no casts. Recipients go the
 * other way, from a profile to the id and type that are sent.
 */
#include "engine/codec/Iso8601.h"
#include "models/messaging/Post.h"
#include "models/messaging/Recipient.h"
#include "models/messaging/Thread.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/ProfileSelector.h"
#include "models/profiles/UserProfile.h"

#include <gtest/gtest.h>

namespace vorlApp::models::messaging::test {
namespace {

using Json = engine::Json;
using namespace profiles;

TEST(MessagingTest, ThreadsAndPostsReadTheirProfilesThroughTheProfileTypes)
{
    Thread thread = Json::parse(R"({"threadID": 8, "dt": "2025-06-02T08:15:00Z", "messageID": 80, "message": "Hi",
        "status": "unread", "writer": {"$type": "admin"},
        "participants": [{"$type": "user", "userID": 1001}, null, {"$type": "group", "groupID": 77}]})")
                        .get<Thread>();
    EXPECT_EQ(thread.threadID, 8);
    EXPECT_EQ(thread.dt, engine::ParseIso8601("2025-06-02T08:15:00Z"));
    EXPECT_EQ(thread.status, "unread");
    ASSERT_TRUE(thread.writer);
    // The JSON gives the admin no image, so this value comes from the profile type itself.
    EXPECT_EQ(thread.writer->image(), "1.1.1");
    // The null entry is skipped rather than stored, so the group moves up to index 1 and the list
    // can be dereferenced without null checks.
    ASSERT_EQ(thread.participants.size(), 2u) << "a null participant names nobody";

    ProfileSelector<std::string> label;
    label.User([](const IUserProfile& p) { return "user " + std::to_string(p.userID()); })
        .Group([](const IGroupProfile& p) { return "group " + std::to_string(p.groupID()); });
    EXPECT_EQ(label.Select(*thread.participants[0]), "user 1001");
    EXPECT_EQ(label.Select(*thread.participants[1]), "group 77");

    EXPECT_THROW(Json::parse(R"({"participants": [{"$type": "ghost"}]})").get<Thread>(), engine::CodecError);
    // A single object in place of the list is refused too, even though its own type would be
    // known.
    EXPECT_THROW(Json::parse(R"({"participants": {"$type": "user"}})").get<Thread>(), engine::CodecError);

    // A post can carry two profiles, here a group as writer and a user as userWriter. The second
    // is optional and stays null when absent.
    Post post = Json::parse(R"({"messageID": 81, "message": "For the group",
        "writer": {"$type": "group", "name": "Night Owls"}, "userWriter": {"$type": "user", "name": "Ann"}})")
                    .get<Post>();
    EXPECT_EQ(post.writer->name(), "Night Owls");
    EXPECT_EQ(post.userWriter->name(), "Ann");
    EXPECT_FALSE(Json::parse(R"({"writer": {"$type": "user"}})").get<Post>().userWriter);
}

TEST(MessagingTest, RecipientsAreChosenPerProfileKindAndSentAsIdAndType)
{
    ProfileSelector<Recipient> recipient;
    // Users and groups keep their ids in different members, so each handler reads its own and adds
    // the matching type name.
    recipient.User([](const IUserProfile& p) { return Recipient(p.userID(), "user"); })
        .Group([](const IGroupProfile& p) { return Recipient(p.groupID(), "group"); });
    UserProfile user;
    user.SetUserID(1002);
    GroupProfile group;
    group.SetGroupID(77);

    std::vector<Recipient> chosen{recipient.Select(user), recipient.Select(group)};
    // The exact text is compared, which fixes the field order with id first, and the order of the
    // recipients.
    EXPECT_EQ(engine::Dump(Json(chosen)), R"([{"id":1002,"type":"user"},{"id":77,"type":"group"}])");
}

} // namespace
} // namespace vorlApp::models::messaging::test
