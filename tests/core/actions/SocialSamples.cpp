/*
 * Builds the "social" rows of the request table. A row pairs a request name with a request made
 * from fixed arguments, a check of its result, and the constructor calls that must fail, with
 * their message text. The checks read values such as message 9001 that do not come from the
 * arguments, so they must be kept in step with the answer the request decodes. SocialSamples
 * returns the rows by value, and the macro at the end enters that function under the domain name.
 */
#include <functional>

#include "RequestTable.h"
#include "core/actions/ChatRequests.h"
#include "core/actions/FriendRequests.h"
#include "core/actions/GetNews.h"
#include "core/actions/GetRanking.h"
#include "core/actions/GetRankingHof.h"
#include "core/actions/GetSuggestions.h"
#include "core/actions/GetThread.h"
#include "core/actions/GetThreads.h"
#include "core/actions/GetUser.h"
#include "core/actions/IgnoreThread.h"
#include "core/actions/SearchUsers.h"
#include "core/actions/SendMessage.h"
#include "core/actions/SendReply.h"
#include "models/profiles/AdminProfile.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/UserProfile.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;
using vorlApp::models::messaging::Recipient;
using vorlApp::models::messaging::Thread;
namespace profiles = vorlApp::models::profiles;

// Sets the number alone and leaves the other members at their defaults, so a request built from
// this thread has only the ID to work with.
Thread ThreadNumber(int threadID)
{
    Thread thread;
    thread.threadID = threadID;
    return thread;
}

// User 1002 is also the one that the GetUser and SearchUsers rows deal with. No friend status is
// set here; the AddFriend and RemoveFriend rows read it from the user in the result.
profiles::UserProfile Neighbour()
{
    profiles::UserProfile user;
    user.SetUserID(1002);
    user.SetName("Neighbour");
    return user;
}

// Yields null for an empty pointer as well as for a profile of another class, so one comparison
// with nullptr covers both. A class derived from P matches too. The pointer is borrowed and lives
// only as long as the shared profile.
template<class P>
const P* As(const std::shared_ptr<const profiles::IProfile>& profile)
{
    return dynamic_cast<const P*>(profile.get());
}

Samples SocialSamples()
{
    // An empty last list means that the row names no refused constructor call. Calls that must
    // fail are wrapped in lambdas so that they run when the lambda is called and not while the
    // table is built; for rankings this holds for FromString as well.
    return {
        {"SendChatMessage",
            {Make<SendChatMessage>(std::string("global"), std::string("Who wants to trade whisky?")), CheckStatus(),
                {}}},
        {"ReportGlobalChatMessage", {Make<ReportGlobalChatMessage>(5001), CheckStatus(), {}}},
        {"SendMessage",
            {Make<SendMessage>(std::vector<Recipient>{{1002, "user"}, {88, "group"}},
                 std::string("War tonight, be online."), std::string("group")),
                CheckStatus(), {}}},
        {"SendReply", {Make<SendReply>(ThreadNumber(300), std::string("On my way."), std::string("user")),
                          Check<SendReply::Result>([](const auto& r) {
                              // A failed ASSERT returns from this lambda, which keeps thread[0]
                              // and thread[1] from being read out of range.
                              ASSERT_EQ(r.thread.size(), 2u);
                              // A message can carry two writers: here the group stands in writer
                              // and the person, "Testplayer", in userWriter.
                              ASSERT_NE(As<profiles::GroupProfile>(r.thread[0].writer), nullptr);
                              ASSERT_NE(r.thread[0].userWriter, nullptr);
                              EXPECT_EQ(r.thread[0].userWriter->name(), "Testplayer");
                              // The text given to SendReply has to come back as the second entry,
                              // after the earlier message.
                              EXPECT_EQ(r.thread[1].message, "On my way.");
                          }),
                          {}}},
        {"GetThread", {Make<GetThread>(300, std::string("user")), Check<GetThread::Result>([](const auto& r) {
                           ASSERT_EQ(r.thread.size(), 1u);
                           EXPECT_EQ(r.thread[0].messageID, 9001);
                           EXPECT_NE(As<profiles::AdminProfile>(r.thread[0].writer), nullptr);
                       }),
                          {}}},
        {"GetThreads", {Make<GetThreads>(std::string("user"), false, 50), Check<GetThreads::Result>([](const auto& r) {
                            ASSERT_EQ(r.threads.size(), 1u);
                            EXPECT_EQ(r.threads[0].status, "unread");
                            EXPECT_EQ(r.threads[0].participants.size(), 2u);
                        }),
                           {}}},
        {"IgnoreThread", {Make<IgnoreThread>(300, std::string("group"), false), CheckStatus(), {}}},
        {"GetSuggestions",
            {Make<GetSuggestions>(std::string("ne"),
                 std::vector<Recipient>{{1002, "user"}, {77, "group"}, {1009, "User"}}),
                Check<GetSuggestions::Result>([](const auto& r) {
                    // Three recipients go in and two profiles are expected back. The checks go by
                    // index, so the user must stand before the group.
                    ASSERT_EQ(r.suggestions.size(), 2u);
                    EXPECT_NE(As<profiles::UserProfile>(r.suggestions[0]), nullptr);
                    EXPECT_NE(As<profiles::GroupProfile>(r.suggestions[1]), nullptr);
                }),
                {}}},
        {"AddFriend", {Make<AddFriend>(Neighbour()), Check<GetUser::Result>([](const auto& r) {
                           // AddFriend and RemoveFriend share the result type of GetUser, so the
                           // new friend status is read from a user profile.
                           ASSERT_NE(r.user, nullptr);
                           EXPECT_EQ(r.user->friendStatus(), "pending");
                       }),
                          {}}},
        {"RemoveFriend", {Make<RemoveFriend>(Neighbour()), Check<GetUser::Result>([](const auto& r) {
                              ASSERT_NE(r.user, nullptr);
                              EXPECT_EQ(r.user->friendStatus(), "none");
                          }),
                             {}}},
        {"GetUser", {Make<GetUser>(1002), Check<GetUser::Result>([](const auto& r) {
                         // Both pointers are asserted before use: the user first, then its group,
                         // whose tag is read next.
                         ASSERT_NE(r.user, nullptr);
                         ASSERT_NE(r.user->group(), nullptr);
                         EXPECT_EQ(r.user->group()->tag(), "OWL");
                         EXPECT_EQ(r.user->builtBuildings().size(), 2u);
                     }),
                        {}}},
        {"SearchUsers", {Make<SearchUsers>(std::string(" Nei")), Check<SearchUsers::Result>([](const auto& r) {
                             // The text searched for starts with a blank, and user 1002 must be
                             // the only hit.
                             ASSERT_EQ(r.users.size(), 1u);
                             EXPECT_EQ(r.users[0]->userID(), 1002);
                         }),
                            {}}},
        {"GetNews", {Make<GetNews>(), Check<GetNews::Result>([](const auto& r) {
                         EXPECT_EQ(r.news.title, "Winter update");
                         EXPECT_TRUE(r.news.dt.has_value());
                         EXPECT_FALSE(r.news.IsEmpty());
                     }),
                        {}}},
        {"GetRanking",
            {Make<GetRanking>(std::cref(RankingType::BATTLE), true), Check<GetRanking::Result>([](const auto& r) {
                 ASSERT_EQ(r.ranking.size(), 2u);
                 // The position is a value of its own and not the index in the list: the first row
                 // here has position 41.
                 const auto* first = As<UserRankProfile>(r.ranking[0]);
                 ASSERT_NE(first, nullptr);
                 EXPECT_EQ(first->position, 41);
                 EXPECT_EQ(first->challengeRank, 3);
                 // The player's own row is held apart from the list and is checked by class only.
                 ASSERT_NE(As<UserRankProfile>(r.player), nullptr);
                 EXPECT_TRUE(r.leaders.empty());
             }),
                {{"type = Battle", [] { GetRanking(RankingType::FromString("Battle"), false); }}}}},
        {"GetRankingHappening", {Make<GetRankingHappening>(false), Check<GetRanking::Result>([](const auto& r) {
                                     ASSERT_EQ(r.ranking.size(), 1u);
                                     EXPECT_EQ(As<UserRankProfile>(r.ranking[0])->score, 77);
                                     EXPECT_TRUE(r.leaders.empty()) << "null leaders read as none";
                                 }),
                                    {}}},
        {"GetRankingHof",
            {Make<GetRankingHof>(std::cref(HofRankingType::GROUP_HOF), false, 2),
                Check<GetRanking::Result>([](const auto& r) {
                    // The index equals the 2 given to the constructor and points at the last of
                    // the three months, 0 to 2.
                    EXPECT_EQ(r.yearMonthIndex, 2);
                    EXPECT_EQ(r.yearMonth.size(), 3u);
                    // In a group ranking the player's row is a GroupRankProfile; the cast would
                    // give null for a user's row.
                    const auto* player = As<GroupRankProfile>(r.player);
                    ASSERT_NE(player, nullptr);
                    EXPECT_EQ(player->position, 4);
                    ASSERT_EQ(r.leaders.size(), 1u);
                }),
                {{"type = hall", [] { GetRankingHof(HofRankingType::FromString("hall"), false, 0); }}}}},
    };
}

} // namespace

// SocialSamples has internal linkage, so it can be entered only from within this file.
REQUEST_TABLE_DOMAIN("social", SocialSamples)

} // namespace requesttable
