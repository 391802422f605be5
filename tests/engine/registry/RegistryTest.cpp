/*
 * Registers entries by tag together with the name of whoever offers them, and checks which are
 * kept and how a clash is reported. Refusal turns the thrown RegistrationError into text, so a
 * test can compare the whole message. The registries are static and outlive their test, which is
 * why the fixture empties them through ARegistry afterwards.
 */
#include "engine/registry/Registry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ARegistry;
using engine::Registry;
using engine::RegistrationError;

// Other exception types pass through and fail the test; "(accepted)" marks an entry that was taken
// where a refusal was expected.
std::string Refusal(const std::function<void()>& add)
{
    try {
        add();
    } catch (const RegistrationError& e) {
        return e.what();
    }
    return "(accepted)";
}

class RegistryTest : public testing::Test {
protected:
    // Without this reset a repeated run in the same process would find its tags already taken and
    // its first Add refused.
    ~RegistryTest() override { ARegistry::ResetAllForTests(); }
};

TEST_F(RegistryTest, EntriesKeepTheirOrderAndATagOfferedTwiceIsRefusedNamingBothOfferers)
{
    static Registry<int> pages{"test pages"};
    pages.Add("town", "nextList", 1);
    int& kept = pages.Add("map", "outpost", 2);
    EXPECT_EQ(pages.Tags(), (std::vector<std::string>{"nextList", "outpost"}));
    EXPECT_EQ(Refusal([] { pages.Add("store", "nextList", 3); }),
        "registry \"test pages\": \"nextList\" is offered by town and by store");
    EXPECT_EQ(Refusal([] { pages.Add("store", "", 3); }), "registry \"test pages\": an entry without a tag, offered by store");
    EXPECT_EQ(*pages.Find("nextList"), 1) << "the first entry is not replaced";
    EXPECT_EQ(pages.Find("shop"), nullptr);
    // A hundred more entries would make a plain vector of values reallocate, leaving the reference
    // in kept dangling.
    for (int i = 0; i < 100; ++i)
        pages.Add("town", "page" + std::to_string(i), i);
    EXPECT_EQ(&kept, pages.Find("outpost")) << "an entry keeps its address as others are added";
}

TEST_F(RegistryTest, AServiceIsInstalledOnceUnderTheRegistrysName)
{
    static Registry<std::string> payment{"payment controller"};
    EXPECT_EQ(payment.Installed(), nullptr);
    payment.Install("store", "store payment");
    EXPECT_EQ(*payment.Installed(), "store payment");
    // A service has no tag of its own, so the registry's name stands in for it and appears twice
    // in the message.
    EXPECT_EQ(Refusal([] { payment.Install("web", "web payment"); }),
        "registry \"payment controller\": \"payment controller\" is offered by store and by web");
}

TEST_F(RegistryTest, AResetEmptiesEveryRegistryButKeepsItsOwnLayersEntries)
{
    static Registry<int> popups{"test popups", "ui", {{"RankUpFeedback", 1}, {"RazziaFeedback", 2}}};
    static Registry<int> steps{"test steps"};
    popups.Add("progression", "QuestRewardPopup", 3);
    steps.Add("progression", "noGym", 4);
    EXPECT_EQ(Refusal([] { popups.Add("battle", "RankUpFeedback", 5); }),
        "registry \"test popups\": \"RankUpFeedback\" is offered by ui and by battle");
    popups.RemoveForTests("RankUpFeedback");
    EXPECT_NE(popups.Find("RankUpFeedback"), nullptr) << "the layer's own entries stay";

    // The two entries given at construction come back in their order, while QuestRewardPopup and
    // noGym, added later, are gone.
    ARegistry::ResetAllForTests();
    EXPECT_EQ(popups.Tags(), (std::vector<std::string>{"RankUpFeedback", "RazziaFeedback"}));
    EXPECT_TRUE(steps.Empty());
    steps.Add("progression", "noGym", 4);
    EXPECT_EQ(*steps.Find("noGym"), 4) << "a fresh start offers again";
}

} // namespace
