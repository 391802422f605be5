/*
 * Checks the client's chat store: creating it, keeping a limited history per channel, broadcasting
 * new messages and decoding pushed ones. The static functions of Chat work on a single instance,
 * which Init returns as an owning pointer; before that, reading messages throws while a pushed
 * message is just logged and dropped. An incoming message is stored in its channel first and then
 * handed to the OnBroadcast listeners. The fixture holds the instance, so it ends with each test
 * and the next one can call Init again.
 */
#include "base/Errors.h"
#include "engine/codec/Iso8601.h"
#include "models/chat/Chat.h"
#include "models/profiles/IUserProfile.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vorlApp::models::chat::test {
namespace {

using Json = engine::Json;

class ChatTest : public ::testing::Test {
protected:
    // The chat of the test, once it makes one.
    std::unique_ptr<Chat> chat;

    // Sets just the channel and the id, which is all the store tests look at.
    static Message Make(const char* channel, int id)
    {
        Message message;
        message.chatType = channel;
        message.messageID = id;
        return message;
    }

    // Keeps order and repeats, so comparing the ids also checks the arrival order.
    static std::vector<int> Ids(const std::vector<Message>& messages)
    {
        std::vector<int> ids;
        for (const Message& m : messages)
            ids.push_back(m.messageID);
        return ids;
    }
};

TEST_F(ChatTest, BeforeInitOnlyTheHighestIdAnswers)
{
    // The highest id answers 0 without an instance, whereas reading messages throws. Once a chat
    // exists, the same function rejects an unknown channel instead of answering 0.
    EXPECT_EQ(Chat::GetMaxMessageID(Chat::CHANNEL_GLOBAL), 0);
    try {
        Chat::GetChannelMessages("global", -1);
        ADD_FAILURE() << "no chat yet";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "instance is null");
    }

    chat = Chat::Init();
    // The first instance is still held by the fixture, so the second Init has to fail.
    try {
        (void)Chat::Init();
        ADD_FAILURE() << "one chat per run";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "chat instance already exists");
    }
    try {
        Chat::GetChannel("trade");
        ADD_FAILURE() << "two channels only";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "chat channel trade doesn't exist");
    }
    EXPECT_THROW(Chat::GetMaxMessageID("trade"), ArgumentException);
    EXPECT_THROW(Chat::GetChannelMessages(Chat::CHANNEL_NONE, -1), ArgumentException);
}

TEST_F(ChatTest, EachChannelKeepsItsLastFiftyMessagesInArrivalOrder)
{
    chat = Chat::Init();
    for (int id = 1; id <= 51; ++id)
        Chat::OnChatMessageEvent(Make("global", id));
    // Ids 1 to 51 are pushed and 50 fit, so 2 to 51 remain.
    std::vector<int> kept(50);
    std::iota(kept.begin(), kept.end(), 2);
    EXPECT_EQ(Ids(Chat::GetChannelMessages("global", -1)), kept) << "the first one pushed is gone";
    EXPECT_TRUE(Chat::GetChannelMessages("group", -1).empty());

    for (int id : {7, 12, 9, 12})
        Chat::OnChatMessageEvent(Make("group", id));
    EXPECT_EQ(Ids(Chat::GetChannelMessages("group", -1)), (std::vector<int>{7, 12, 9, 12})) << "not sorted, repeats kept";
    // The second argument is how many of the newest messages to return, still oldest first: 2
    // gives the last two, 10 gives all four as no more are held, 0 gives none and -1 means no
    // limit.
    EXPECT_EQ(Ids(Chat::GetChannelMessages("group", 2)), (std::vector<int>{9, 12}));
    EXPECT_EQ(Ids(Chat::GetChannelMessages("group", 10)), (std::vector<int>{7, 12, 9, 12}));
    EXPECT_TRUE(Chat::GetChannelMessages("group", 0).empty());
    EXPECT_EQ(Chat::GetMaxMessageID("group"), 12);
    EXPECT_EQ(Chat::GetMaxMessageID("global"), 51);
}

TEST_F(ChatTest, AMessageIsStoredBeforeItIsBroadcastAndAnUnknownChannelIsDropped)
{
    chat = Chat::Init();
    std::vector<std::string> seen;
    // The listener calls back into Chat while the broadcast is running. It finds the message's own
    // id as the highest one, which proves that storing comes first.
    auto listener = Chat::OnBroadcast.Add([&](const Message& message) {
        seen.push_back(message.chatType + " " + std::to_string(message.messageID) + " held "
            + std::to_string(Chat::GetMaxMessageID(message.chatType)));
    });

    testing_support::CapturedLog log;
    // One push batch: the message for a channel this client does not know must not stop the rest.
    for (const Message& message : {Make("global", 3), Make("trade", 4), Make("group", 5), Make("global", 3)})
        Chat::OnChatMessageEvent(message);

    // Four messages lead to three broadcasts: the one for "trade" is neither stored nor announced,
    // and the repeated id 3 is treated like a new message.
    EXPECT_EQ(seen, (std::vector<std::string>{"global 3 held 3", "group 5 held 5", "global 3 held 3"}));
    EXPECT_EQ(Ids(Chat::GetChannelMessages("global", -1)), (std::vector<int>{3, 3}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("unknown channel")) << log.lines[0].second;

    // Resetting the handle ends the subscription, so the list stays at three entries after another
    // push.
    listener.Reset();
    Chat::OnChatMessageEvent(Make("group", 6));
    EXPECT_EQ(seen.size(), 3u) << "a removed listener hears nothing";
}

// The message is not queued for later: after Init the channel is empty and its highest id is 0.
TEST_F(ChatTest, AMessageBeforeInitIsLoggedAndDropped)
{
    testing_support::CapturedLog log;
    Chat::OnChatMessageEvent(Make("global", 1));
    EXPECT_EQ(log.lines.size(), 1u);
    chat = Chat::Init();
    EXPECT_EQ(Chat::GetMaxMessageID("global"), 0);
}

TEST_F(ChatTest, PushedMessagesReadTheirWriterThroughTheProfileTypes)
{
    Message message = Json::parse(R"({"chatType": "group", "messageID": 41, "dt": "2025-06-01T12:00:00Z",
        "message": "hello", "writer": {"$type": "user", "name": "Ann", "userID": 4}})").get<Message>();
    EXPECT_EQ(message.chatType, "group");
    EXPECT_EQ(message.messageID, 41);
    EXPECT_EQ(message.dt, engine::ParseIso8601("2025-06-01T12:00:00Z"));
    EXPECT_EQ(message.message, "hello");
    // The writer's "$type" chooses the concrete profile, so the cast to a user profile succeeds
    // here. A missing writer stays null, but an unknown type makes the whole message unreadable.
    auto writer = std::dynamic_pointer_cast<const profiles::IUserProfile>(message.writer);
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->userID(), 4);

    EXPECT_FALSE(Json::parse(R"({"messageID": 1})").get<Message>().writer);
    EXPECT_THROW(Json::parse(R"({"writer": {"$type": "ghost"}})").get<Message>(), engine::CodecError);
}

} // namespace
} // namespace vorlApp::models::chat::test
