// Not a check: with VORL_SCREENSHOTS=DIR it draws every page of the social folder with sample data
// offscreen at 1280x720 and 1024x768 into DIR, for a person to look at. Without it, it is skipped.
#include "social/SocialPageFixture.h"
#include "social/FakeDownloader.h"

#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "models/Settings.h"
#include "engine/ui/InputField.h"
#include "social/friends/PlayerSearchPage.h"
#include "social/mail/ComposeMessagePage.h"
#include "social/mail/RecipientItem.h"
#include "social/news/NewsPage.h"
#include "ui/windows/PageCollection.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/UiController.h"
#include "ui/hud/InfoOverlay.h"

#include <cstdlib>
#include <filesystem>

namespace worldtest {
namespace {

// Walks through the pages in one test, feeding each from pushed messages or answered requests
// before its pictures are taken. The steps share one window, so their order decides what each
// picture shows.
class SocialScreenshots : public SocialPageTest {
protected:
    // Takes the current screen once per size, so "news" gives news-1280x720.png and
    // news-1024x768.png. The caller must have answered the page's requests by then, since nothing
    // is answered here.
    void Shoot(const std::string& name)
    {
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
            // The backend lives for one size only. It is made before the frames run, so that the
            // interface is laid out for the new size when the picture is drawn.
            engine::OffscreenRenderBackend offscreen(w, h);
            Frames(4);
            offscreen.RenderFrame();
            const auto path = std::filesystem::path(_dir) / (name + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
            EXPECT_TRUE(offscreen.SaveScreenshot(path.string()));
        }
    }
    // A thread as the server lists it. The participants are numbered from 1 but their user IDs
    // from 2000, so three of them are Player 1 to Player 3 with the IDs 2000 to 2002, and none
    // gives an empty array. The message ID is ten times the thread's, which keeps it distinct
    // between threads.
    static engine::Json Thread(int id, const std::string& writer, int participants, const std::string& status)
    {
        engine::Json list = engine::Json::array();
        for (int i = 0; i < participants; ++i)
            list.push_back({{"$type", "user"}, {"name", "Player " + std::to_string(i + 1)}, {"userID", 2000 + i}});
        return {{"threadID", id},     {"dt", "2026-05-28T19:00:00Z"}, {"messageID", id * 10}, {"message", "About the war on Friday: who joins?"},
                {"status", status},   {"writer", {{"$type", "user"}, {"name", writer}, {"userID", 1002}}},
                {"participants", list}};
    }

    void SetUp() override
    {
        const char* dir = std::getenv("VORL_SCREENSHOTS");
        // An unset and an empty variable both skip. A skip in SetUp also keeps the test body from
        // running, so _dir is never used empty.
        if (!dir || !*dir)
            GTEST_SKIP() << "VORL_SCREENSHOTS is not set";
        _dir = dir;
        // Creates missing parent directories too and accepts a directory that already exists, so a
        // second run can write to the same place.
        std::filesystem::create_directories(_dir);
    }

    std::string _dir;
};

TEST_F(SocialScreenshots, EveryPage)
{
    std::vector<Sent> sent;
    // Odd messages are the long ones from Neighbour and even ones the short ones from Lone Wolf,
    // which puts long and short lines next to each other.
    for (int i = 1; i <= 6; ++i)
        Push(ChatMessage("global", i, i % 2 ? "Who wants to trade whisky? I have plenty and need beer for the tavern." : "Count me in!",
                         i % 2 ? "Neighbour" : "Lone Wolf"));
    Push(ChatMessage("group", 1, "War tonight, be online.", "Testplayer", 1001));
    scene::ui::Window::Show("chat.global");
    Shoot("chat-global");
    scene::ui::Window::Show("chat.group");
    Shoot("chat-group");

    scene::ui::Window::Show("messages.user");
    Frames(1);
    // The frame before this lets the page send its request. The answer goes to the last request
    // taken, so it has to be the page's own.
    sent = TakeRequests();
    engine::Json threads = engine::Json::array();
    // One thread for each status, with no, several and one participant, so that the different
    // looks of a row are in one picture.
    threads.push_back(Thread(1, "Neighbour", 0, "unread"));
    threads.push_back(Thread(2, "Lone Wolf", 3, "read"));
    threads.push_back(Thread(3, "Grey Wolf", 1, "ignored"));
    Answer(sent.back().requestID, {{"status", "ok"}, {"threads", threads}});
    Shoot("messages-user");

    scene::ui::Window::Show("messages.compose");
    Frames(1);
    if (auto* compose = dynamic_cast<vorlApp::social::ComposeMessagePage*>(
            dynamic_cast<scene::ui::PageCollection*>(Current())->Active()->Page())) {
        // Asks for suggestions directly after setting the term and answers that request at once.
        // The frame at the end lets the rows be built before the caller touches them.
        auto suggest = [&](const std::string& term, engine::Json suggestions) {
            compose->searchInput->SetText(term);
            compose->StartGetSuggestions();
            sent = TakeRequests();
            Answer(sent.back().requestID, {{"status", "ok"}, {"suggestions", std::move(suggestions)}});
            Frames(1);
        };
        const engine::Json neighbour = {{"$type", "user"}, {"name", "Neighbour"}, {"userID", 1002}, {"image", "2.6.2.0.3.4.5.0.0.1"}};
        const engine::Json nest = {{"$type", "group"}, {"name", "Nest"}, {"groupID", 95}, {"tag", "NST"}, {"image", "1.7.3"}};
        suggest("ne", {neighbour});
        // Picks Neighbour as a recipient. The second call then leaves a group and a player on
        // offer unpicked, so the page is shown in the middle of its use.
        compose->choiceRows->GetChild(0).GetComponent<vorlApp::social::RecipientItem>()->Select();
        suggest("ne", {nest, {{"$type", "user"}, {"name", "Nero"}, {"userID", 2002}, {"image", "1.2.2.0.3.1.0.0.0.1"}}});
        compose->message->SetText("War tonight, be online.");
    }
    Shoot("messages-compose");

    scene::ui::Window::Show("friends.list");
    Shoot("friends-list");
    scene::ui::Window::Show("friends.search");
    Frames(1);
    if (auto* search = dynamic_cast<vorlApp::social::PlayerSearchPage*>(
            dynamic_cast<scene::ui::PageCollection*>(Current())->Active()->Page())) {
        search->searchTerm->SetText("wolf");
        search->OnStartSearchClick();
        sent = TakeRequests();
        // One result with a group and no friendship, and below it one without a group and with a
        // pending request, to show both forms of a row.
        engine::Json wolf = {{"$type", "userProfile"}, {"name", "Lone Wolf"}, {"image", "2.3.1.0.2.3.0.0.0.1"}, {"userID", 2001},
                             {"rank", 5}, {"friendStatus", "none"},
                             {"group", {{"$type", "group"}, {"name", "Grey Wolves"}, {"image", "2.4.9"}, {"groupID", 87}, {"tag", "GW"}}},
                             {"groupRank", 1}};
        engine::Json fox = {{"$type", "userProfile"}, {"name", "Grey Fox"}, {"image", "1.3.1.0.2.2.0.0.0.1"}, {"userID", 2004},
                            {"rank", 2}, {"friendStatus", "pending"}};
        Answer(sent.back().requestID, {{"status", "ok"}, {"users", {wolf, fox}}});
    }
    Shoot("friends-search");

    // Installed before the page is shown, so that the picture in the news is held as a pending
    // download until the loop below finishes it.
    InstalledDownloader downloads;
    scene::ui::Window::Show("news");
    Frames(1);
    sent = TakeRequests();
    Answer(sent.back().requestID,
           {{"status", "ok"},
            {"news",
             {{"title", "Winter update"},
              {"dt", "2026-05-20T08:00:00Z"},
              {"message", "<p>Snow has reached the map. <strong>Every town</strong> gets a <em>winter</em> look.</p>"
                          "<ul><li>New decorations</li><li>Warm <span style=\"color: #C35F5F;\">whisky</span></li></ul>"
                          "<img src=\"http://127.0.0.1/news/winter.png\" width=\"400\">"
                          "<p><span style=\"font-size: large;\">See you in the snow!</span></p>"}}}});
    Frames(2);
    // Runs until nothing is pending, so the picture is in place before the page is drawn.
    while (!downloads.downloader->pending.empty())
        downloads.downloader->Finish({PngBytes(800, 300), {}});
    Shoot("news");

    // The window has to go first, as the last picture is of the head-up display with its overlay.
    scene::ui::Window::Hide(false);
    auto* hud = scene::ui::UiController::headUpDisplay();
    ASSERT_NE(hud, nullptr);
    engine::GameObject* overlay = hud->infoOverlay.Get();
    overlay->SetActive(true);
    Frames(2);
    overlay->GetComponent<scene::ui::InfoOverlay>()->ToggleOverlay();
    Shoot("hud-overlay");
}

} // namespace
} // namespace worldtest
