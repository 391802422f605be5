/*
 * Supplies the mail tests with JSON in the shape of server answers and with a way to get the
 * thread list on screen. The static builders nest: a user, group or admin serves as the writer of
 * a thread or post, and threads are gathered into the list that Open sends back. Open shows the
 * window, takes the page's request, answers it and hands out the page that List finds.
 */
#pragma once

#include "social/SocialPageFixture.h"

#include "social/mail/MessagingPages.h"
#include "social/mail/ThreadScroller.h"
#include "social/mail/ViewThreadPage.h"
#include "social/mail/ViewThreadsPage.h"
#include "ui/Window.h"

#include <string>

namespace worldtest {

// The mail window of the fixture player (1001, boss of the group 77) with threads as the server
// sends them.
class MailTest : public SocialPageTest {
protected:
    static engine::Json User(int userID, const std::string& name)
    {
        return {{"$type", "user"}, {"name", name}, {"userID", userID}, {"image", "1.1.2.0.3.4.0.0.0.1"}};
    }
    static engine::Json Group(int groupID, const std::string& name, const std::string& tag)
    {
        return {{"$type", "group"}, {"name", name}, {"groupID", groupID}, {"tag", tag}, {"image", "3.12.7"}};
    }
    static engine::Json Admin() { return {{"$type", "admin"}, {"name", "The team"}}; }

    // The message number is derived from the thread's: thread 3 has messageID 30 and the text
    // "thread 3", so a test can tell the two ids apart in a request.
    static engine::Json Thread(int id, engine::Json writer = User(1002, "Neighbour"), engine::Json participants = engine::Json::array(),
                               const std::string& status = "unread")
    {
        return {{"threadID", id},  {"dt", "2026-05-28T19:00:00Z"}, {"messageID", id * 10}, {"message", "thread " + std::to_string(id)},
                {"status", status}, {"writer", std::move(writer)},  {"participants", std::move(participants)}};
    }
    // Ids run upwards from the first one: Threads(5, 3) holds 5, 6 and 7. A count of 0 gives an
    // empty array, not null.
    static engine::Json Threads(int from, int count)
    {
        engine::Json list = engine::Json::array();
        for (int id = from; id < from + count; ++id)
            list.push_back(Thread(id));
        return list;
    }
    static engine::Json Post(int id, engine::Json writer, engine::Json userWriter = nullptr)
    {
        engine::Json post = {{"messageID", id}, {"dt", "2026-05-28T19:00:00Z"}, {"message", "post " + std::to_string(id)},
                             {"writer", std::move(writer)}};
        // Without a second writer the key is left out altogether instead of being sent as null.
        if (!userWriter.is_null())
            post["userWriter"] = std::move(userWriter);
        return post;
    }

    // Call it while the mail window is showing its thread list: both casts rely on the current
    // page and its active tab being of these types.
    vorlApp::social::ViewThreadsPage& List()
    {
        auto* pages = dynamic_cast<vorlApp::social::MessagingPages*>(Current());
        return *dynamic_cast<vorlApp::social::ViewThreadsPage*>(pages->Active()->Page());
    }
    // Opens the list and answers its first page.
    vorlApp::social::ViewThreadsPage& Open(const std::string& tag, engine::Json threads)
    {
        scene::ui::Window::Show(tag);
        Frames(1);
        auto sent = TakeRequests();
        EXPECT_EQ(sent.size(), 1u);
        // A failed EXPECT does not end the function, and ASSERT cannot be used where a value is
        // returned, so the empty case is stepped over by hand.
        if (!sent.empty())
            Answer(sent.back().requestID, {{"status", "ok"}, {"threads", std::move(threads)}});
        Frames(2);
        return List();
    }
};

} // namespace worldtest
