/*
 * Supplies the group domain of the request table, covering membership, administration and group
 * wars. Requests that merely change something are checked for their status alone, while the four
 * that read data have their decoded results compared with the sample answers. Those checks assert
 * sizes and pointers before they reach into containers, and the war checks also run the derived
 * answers of the records, such as who won and who was the best member.
 */
#include "RequestTable.h"
#include "core/actions/GetGroup.h"
#include "core/actions/GetGroupWarInfo.h"
#include "core/actions/GetGroupWars.h"
#include "core/actions/GroupApplicationRequests.h"
#include "core/actions/GroupManagementRequests.h"
#include "core/actions/GroupMemberRequests.h"
#include "core/actions/GroupWarRequests.h"
#include "core/actions/SearchGroup.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;

// The samples are kept as a function, so the requests and checks are put together when the table
// asks for them.
Samples GroupSamples()
{
    return {
        {"AddApplication", {Make<AddApplication>(77, std::string("Let me in, I build fast.")), CheckStatus(), {}}},
        {"CancelApplication", {Make<CancelApplication>(77), CheckStatus(), {}}},
        {"AddMember", {Make<AddMember>(1003), CheckStatus(), {}}},
        {"RejectApplication", {Make<RejectApplication>(1004), CheckStatus(), {}}},
        {"ChangeMemberRank", {Make<ChangeMemberRank>(1002, 2), CheckStatus(), {}}},
        {"LeaveGroup", {Make<LeaveGroup>(), CheckStatus(), {}}},
        {"RemoveMember", {Make<RemoveMember>(1005), CheckStatus(), {}}},
        {"CreateGroup",
            {Make<CreateGroup>(std::string("Early Birds"), std::string("EB"), std::string("Up at dawn."),
                 std::string("4.2.9")),
                CheckStatus(), {}}},
        {"ModifyGroup", {Make<ModifyGroup>(std::string("searching"), std::string("1")), CheckStatus(), {}}},
        {"DeleteGroup", {Make<DeleteGroup>(), CheckStatus(), {}}},
        {"MarkApplicationsRead", {Make<MarkApplicationsRead>(), CheckStatus(), {}}},
        {"GetGroup", {Make<GetGroup>(87), Check<GetGroup::Result>([](const auto& r) {
                          // Name and application state are read through accessors on the group,
                          // whereas members is a public container.
                          EXPECT_EQ(r.group.bossName(), "Lone Wolf");
                          EXPECT_TRUE(r.group.applying());
                          EXPECT_EQ(r.group.achievements().size(), 1u);
                          ASSERT_EQ(r.group.members.size(), 2u);
                          // Members are looked up by user id rather than by position, so this
                          // check does not depend on their order. A missing id gives null, which
                          // must be ruled out before the fields are read.
                          const auto* boss = r.group.members.Find(2001);
                          ASSERT_NE(boss, nullptr);
                          EXPECT_TRUE(boss->boss());
                          // The statistics hang on the member itself, so this also shows that they
                          // were read into the right entry.
                          EXPECT_EQ(boss->stats.numBest, 4);
                      }),
                         {}}},
        {"SearchGroup", {Make<SearchGroup>(std::string("owl")), Check<SearchGroup::Result>([](const auto& r) {
                             // The entries are checked by index, so the order of the search
                             // results is part of what is expected.
                             ASSERT_EQ(r.groups.size(), 2u);
                             EXPECT_EQ(r.groups[0].tag(), "OWL");
                             EXPECT_EQ(r.groups[0].score, 15300);
                             EXPECT_EQ(r.groups[1].numMembers(), 9);
                         }),
                            {}}},
        {"RegisterForGroupWar", {Make<RegisterForGroupWar>(), CheckStatus(), {}}},
        {"UnregisterFromGroupWar", {Make<UnregisterFromGroupWar>(), CheckStatus(), {}}},
        {"GetGroupWars", {Make<GetGroupWars>(), Check<GetGroupWars::Result>([](const auto& r) {
                              // One running and one ended war are needed to cover both outcomes of
                              // IsActive and IsVictory, and each sits at a fixed index.
                              ASSERT_EQ(r.groupWars.size(), 2u);
                              EXPECT_TRUE(r.groupWars[0].IsActive());
                              EXPECT_FALSE(r.groupWars[0].IsVictory()) << "a running war is never won";
                              EXPECT_EQ(r.groupWars[1].opponent.name(), "Grey Wolves");
                              // Victory requires an end time and more points than the opponent, so
                              // this sample war has to carry both.
                              EXPECT_TRUE(r.groupWars[1].IsVictory());
                          }),
                             {}}},
        {"GetGroupWarInfo", {Make<GetGroupWarInfo>(7), Check<GetGroupWarInfo::Result>([](const auto& r) {
                                 const GroupWarInfo& war = r.warInfo;
                                 EXPECT_EQ(war.opponent.groupID(), 87);
                                 EXPECT_EQ(war.hofPoints, 30);
                                 // allMembers joins both sides, so the three entries are own
                                 // members and opponents together. The assertion also guards the
                                 // next two lines: the picks are optionals that are empty when
                                 // nobody is listed, and reading through an empty one is
                                 // undefined.
                                 ASSERT_EQ(war.allMembers().size(), 3u);
                                 // The best member is chosen by points first and the most
                                 // dangerous one by kills first, so the two lines can name
                                 // different people from the same list.
                                 EXPECT_EQ(war.GetMVP()->profile.name(), "Lone Wolf");
                                 EXPECT_EQ(war.GetMostDangerous()->profile.userID(), 1002);
                             }),
                                {}}},
    };
}

} // namespace

// The name given here is the key under which the domain is found, so it must differ from those of
// the other domains.
REQUEST_TABLE_DOMAIN("group", GroupSamples)

} // namespace requesttable
