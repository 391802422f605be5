/*
 * Supplies the account part of a table of request samples. Each row pairs a request's name with a
 * factory that builds it from fixed arguments and a sink that checks the result it receives; the
 * third part is left empty in these rows. Rows whose result holds nothing more to compare use
 * CheckStatus, the others look into the fields. The expected values are fixed here, so they have
 * to agree with the answers the table is run against.
 */
#include "RequestTable.h"
#include "core/actions/AccountRequests.h"
#include "core/actions/CheckNameExists.h"
#include "core/actions/GetDevices.h"
#include "core/actions/PlayPlatformRequests.h"
#include "core/actions/ReportClientError.h"
#include "core/actions/SetDevicePush.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;

// One device for both the delete and the rename row, so the two requests are built from the same
// data. The designated initialisers must follow the order in which UserDevice declares its
// members.
GetDevices::UserDevice Phone()
{
    return {.name = "Desk phone", .model = "Pixel 7", .platformID = 11, .token = "token-of-the-phone"};
}

ResultSink CheckPlayPlatform(std::string accountStatus)
{
    // The result type is fixed, also for the Game Center rows, so a request that uses this check
    // must deliver that type. The expected status is captured by value because the sink outlives
    // this call.
    return Check<AddCredentialsGooglePlay::Result>([accountStatus](const auto& r) {
        EXPECT_EQ(r.accountStatus, accountStatus);
        // ASSERT leaves the lambda at once, so the element below is not read from an empty list.
        ASSERT_EQ(r.achievements.size(), 1u);
        EXPECT_EQ(r.achievements[0].id, "CgkIachievement");
        EXPECT_DOUBLE_EQ(r.achievements[0].percentCompleted, 50.5);
        // Find gives a pointer, which is checked for null before it is read.
        const std::int64_t* score = r.rankings.Find("CgkIleaderboard");
        ASSERT_NE(score, nullptr);
        // Larger than 32 bits can hold, so a score narrowed on its way through parsing would fail
        // here.
        EXPECT_EQ(*score, 9000000000);
    });
}

template<class R>
Factory GameCenter()
{
    // R must be constructible from these five strings in this order, which lets both Game Center
    // requests share the arguments.
    return Make<R>(std::string("G:1"), std::string("https://example.org/key.cer"), std::string("c2lnbmF0dXJl"),
        std::string("c2FsdA=="), std::string("1798272000"));
}

Samples AccountSamples()
{
    return {
        {"AddCredentialsGameCenter", {GameCenter<AddCredentialsGameCenter>(), CheckPlayPlatform("linked"), {}}},
        {"AddCredentialsGooglePlay",
            {Make<AddCredentialsGooglePlay>(std::string("g-player-1"), std::string("auth-code")),
                CheckPlayPlatform("migration"), {}}},
        {"AddDeviceWithGameCenter", {GameCenter<AddDeviceWithGameCenter>(), CheckPlayPlatform("linked"), {}}},
        {"AddDeviceWithGooglePlay",
            {Make<AddDeviceWithGooglePlay>(std::string("g-player-1"), std::string("auth-code")),
                CheckPlayPlatform("linked"), {}}},
        {"CheckGooglePlayConnection",
            {Make<CheckGooglePlayConnection>(std::string("g-player-1")), CheckPlayPlatform("notregistered"), {}}},
        {"AddCredentials", {Make<AddCredentials>(std::string("ann@example.org")), CheckStatus(), {}}},
        {"AddCredentialsFacebook", {Make<AddCredentialsFacebook>(std::string("fb-token")), CheckStatus(), {}}},
        {"AddDeviceWithFacebook", {Make<AddDeviceWithFacebook>(std::string("fb-token")), CheckStatus(), {}}},
        {"AddDeviceWithPin", {Make<AddDeviceWithPin>(std::string("4711")), CheckStatus(), {}}},
        {"CheckNameExists",
            {Make<CheckNameExists>(std::string("Ann")),
                Check<CheckNameExists::CheckNameExistsResult>([](const auto& r) {
                    // The middle flag differs from its neighbours, so confusing it with either of
                    // them fails the check.
                    EXPECT_TRUE(r.nameExists);
                    EXPECT_FALSE(r.credentialsExist);
                    EXPECT_TRUE(r.uniquePrefix);
                }),
                {}}},
        {"CreateCredentials",
            {Make<CreateCredentials>(std::string("ann@example.org"), std::string("secret")), CheckStatus(), {}}},
        {"DeleteDevice", {Make<DeleteDevice>(Phone()), CheckStatus(), {}}},
        {"DeleteUser", {Make<DeleteUser>(), CheckStatus(), {}}},
        {"GetDevices", {Make<GetDevices>(), Check<GetDevices::Result>([](const auto& r) {
                            // The size is asserted first because both elements are read by index.
                            ASSERT_EQ(r.devices.size(), 2u);
                            EXPECT_EQ(r.devices[0].name, "Desk phone");
                            // The second device is checked on other fields than the first, so that
                            // name, platform and token are covered between them.
                            EXPECT_EQ(r.devices[1].platformID, 11);
                            EXPECT_EQ(r.devices[1].token, "token-of-the-tablet");
                        }),
                           {}}},
        {"LogoutUser", {Make<LogoutUser>(), CheckStatus(), {}}},
        {"ModifyUser", {Make<ModifyUser>(std::string("music"), std::string("1")), CheckStatus(), {}}},
        {"RenameDevice", {Make<RenameDevice>(Phone(), std::string("Kitchen")), CheckStatus(), {}}},
        {"RequestSupport",
            {Make<RequestSupport>(std::string("ann@example.org"), std::string("payment"), std::string("missing"),
                 std::string("My coins did not arrive.")),
                CheckStatus(), {}}},
        {"ResetUser", {Make<ResetUser>(), CheckStatus(), {}}},
        {"SendDevicePin", {Make<SendDevicePin>(std::string("Ann")), CheckStatus(), {}}},
        {"SetDevicePush", {Make<SetDevicePush>(std::string("fcm"), std::string("registration-1")), CheckStatus(), {}}},
        {"SubmitReviewFeedback", {Make<SubmitReviewFeedback>(std::string("More maps")), CheckStatus(), {}}},
        {"ReportClientError",
            {Make<ReportClientError>(std::vector<std::pair<std::string, std::string>>{
                 {"error", "Action.OnSuccess"}, {"message", "boom"}}),
                CheckStatus(), {}}},
        {"Refresh", {Make<Refresh>(), CheckStatus(), {}}},
    };
}

} // namespace

// Stands outside the unnamed namespace but in the same file, where AccountSamples can still be
// reached by its plain name.
REQUEST_TABLE_DOMAIN("account", AccountSamples)

} // namespace requesttable
