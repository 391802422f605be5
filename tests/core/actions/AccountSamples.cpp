#include "RequestTable.h"
#include "core/actions/AccountRequests.h"
#include "core/actions/CheckNameExists.h"
#include "core/actions/GetDevices.h"
#include "core/actions/ReportClientError.h"
#include "core/actions/SetDevicePush.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;

GetDevices::UserDevice Phone()
{
    return {.name = "Desk phone", .model = "Pixel 7", .platformID = 11, .token = "token-of-the-phone"};
}

Samples AccountSamples()
{
    return {
        {"AddCredentials", {Make<AddCredentials>(std::string("ann@example.org")), CheckStatus(), {}}},
        {"AddCredentialsFacebook", {Make<AddCredentialsFacebook>(std::string("fb-token")), CheckStatus(), {}}},
        {"AddDeviceWithFacebook", {Make<AddDeviceWithFacebook>(std::string("fb-token")), CheckStatus(), {}}},
        {"AddDeviceWithPin", {Make<AddDeviceWithPin>(std::string("4711")), CheckStatus(), {}}},
        {"CheckNameExists",
            {Make<CheckNameExists>(std::string("Ann")), Check<CheckNameExists::CheckNameExistsResult>([](const auto& r) {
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
                            ASSERT_EQ(r.devices.size(), 2u);
                            EXPECT_EQ(r.devices[0].name, "Desk phone");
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

REQUEST_TABLE_DOMAIN("account", AccountSamples)

} // namespace requesttable
