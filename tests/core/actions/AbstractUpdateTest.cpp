/*
 * Checks how requests gather their data before they are sent. The base class puts the action name
 * first, a derived constructor adds its fields behind it, and the list then serves as the
 * request's content and, for a GET, as its cache key. The tests also pin down what is refused:
 * repeated fields, a second callback, an empty name and running a request made on the stack.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/ReportClientError.h"
#include "core/actions/SetDevicePush.h"

namespace {

using namespace vorlApp::core::actions;

class Fields final : public AbstractUpdate<DefaultResult> {
public:
    explicit Fields(const HttpMethod& method = HttpMethod::Post) : AbstractUpdate("getThing", method)
    {
        // The space and the ampersand show that values are stored, and later joined into the cache
        // key, without escaping.
        AddField("text", "a b&c");
        AddField("number", -12);
        AddField("yes", true);
        AddField("no", false);
    }
};

std::vector<std::pair<std::string, std::string>> Pairs(const FieldMap& map)
{
    // Copied into a vector so that a comparison covers the order as well as the contents.
    return {map.begin(), map.end()};
}

TEST(AbstractUpdate, FieldsKeepTheirOrderAndWireForms)
{
    auto request = std::make_shared<Fields>();
    EXPECT_EQ(Pairs(request->GetFields()), (std::vector<std::pair<std::string, std::string>>{
                                               {"action", "getThing"}, {"text", "a b&c"}, {"number", "-12"}, {"yes", "1"}, {"no", "0"}}));
    // Compares addresses: a method is identified by its shared object.
    EXPECT_EQ(&request->GetHttpMethod(), &HttpMethod::Post);
    try {
        request->AddField("number", 1);
        ADD_FAILURE();
    } catch (const vorlApp::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: number");
    }
    // The action and the four fields; the refused duplicate neither added nor replaced anything.
    EXPECT_EQ(request->GetFields().Size(), 5u);
}

TEST(AbstractUpdate, CacheKeyIsTheFieldsOfAGetAndEmptyForAPost)
{
    EXPECT_EQ(std::make_shared<Fields>()->GetIdentifier(), "");
    auto get = std::make_shared<Fields>(HttpMethod::Get);
    EXPECT_EQ(get->GetIdentifier(), "action=getThing&text=a b&c&number=-12&yes=1&no=0");
    // The key is kept from the first call, so a field added after it is missing from the key. All
    // fields have to be in place before GetIdentifier is called.
    get->AddField("later", "x");
    EXPECT_EQ(get->GetIdentifier(), "action=getThing&text=a b&c&number=-12&yes=1&no=0") << "computed once";
}

TEST(AbstractUpdate, CallbacksAreSetOnceAndTheNameIsRequired)
{
    auto request = std::make_shared<Fields>();
    request->SetOnSuccess([](const DefaultResult&) {}).SetOnError([](const DefaultResult&) {});
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // exception and checks its type.
    EXPECT_THROW(
        try { request->SetOnSuccess([](const DefaultResult&) {}); } catch (const vorlApp::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "successDelegate already set");
            throw;
        },
        vorlApp::InvalidOperationException);
    EXPECT_THROW(
        try { request->SetOnError([](const DefaultResult&) {}); } catch (const vorlApp::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "errorDelegate already set");
            throw;
        },
        vorlApp::InvalidOperationException);

    class Nameless final : public AbstractUpdate<DefaultResult> {
    public:
        Nameless() : AbstractUpdate("") {}
    };
    EXPECT_THROW(
        try { Nameless(); } catch (const vorlApp::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "name = ");
            throw;
        },
        vorlApp::ArgumentException);
}

TEST(AbstractUpdate, ARequestMadeOnTheStackCannotRun)
{
    Fields request;
    EXPECT_THROW(request.Run(), vorlApp::InvalidOperationException);
}

TEST(ReportClientError, EntriesThenDeviceAndSystemAndNoReservedNames)
{
    auto report = std::make_shared<ReportClientError>(std::vector<std::pair<std::string, std::string>>{{"error", "E"}, {"message", "M"}});
    std::vector<std::string> names;
    // Only the names are collected, which leaves the device's own values out of the test.
    for (const auto& [name, value] : report->GetFields())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"action", "error", "message", "DeviceModel", "OSVersion"}));
    using Log = std::vector<std::pair<std::string, std::string>>;
    // Names that the request fills in itself are refused in the entries, with the exception type a
    // duplicate field gives.
    EXPECT_THROW(ReportClientError(Log{{"DeviceModel", "x"}}), vorlApp::ArgumentException);
    EXPECT_THROW(ReportClientError(Log{{"action", "x"}}), vorlApp::ArgumentException);
}

TEST(SetDevicePush, SendsTheProviderAndTheId)
{
    SetDevicePush request("fcm", "id-1");
    EXPECT_EQ(Pairs(request.GetFields()), (std::vector<std::pair<std::string, std::string>>{
                                              {"action", "setDevicePush"}, {"providerName", "fcm"}, {"registrationId", "id-1"}}));
}

} // namespace
