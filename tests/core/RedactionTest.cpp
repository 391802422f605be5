#include <gtest/gtest.h>

#include "core/Redaction.h"
#include "engine/platform/Log.h"
#include "support/CapturedLog.h"

namespace {

using vorlApp::core::Redaction;

TEST(Redaction, EverySecretFieldIsRedactedInEachForm)
{
    for (std::string_view name : Redaction::SECRET_FIELDS) {
        SCOPED_TRACE(name);
        std::string n(name);
        struct Case {
            std::string text;
            std::string redacted;
        };
        for (const Case& c : {
                 Case{n + "=s3cret", n + "=<redacted>"},
                 Case{"action=x&" + n + "=s3cret&v=1", "action=x&" + n + "=<redacted>&v=1"},
                 Case{"parameter: action=x " + n + "=s3cret ", "parameter: action=x " + n + "=<redacted> "},
                 Case{"{\"" + n + "\":\"s3cret\",\"v\":1}", "{\"" + n + "\":\"<redacted>\",\"v\":1}"},
                 Case{"{\"" + n + "\" : \"s\\\"3cret\"}", "{\"" + n + "\" : \"<redacted>\"}"},
                 Case{"{\"" + n + "\":1234}", "{\"" + n + "\":<redacted>}"},
                 // A JSON text inside a JSON string, as the "httpRequest" argument carries it.
                 Case{"\"{\\\"" + n + "\\\":\\\"s3\\\\\\\"cret\\\"}\"", "\"{\\\"" + n + "\\\":\\\"<redacted>\\\"}\""},
             }) {
            EXPECT_EQ(Redaction::RedactText(c.text), c.redacted);
            EXPECT_EQ(Redaction::RedactText(c.redacted), c.redacted) << "redacting twice changes nothing";
        }
    }
}

TEST(Redaction, OnlyWholeNamesAreSecret)
{
    for (std::string text : {"spin=1234", "tokens=7", "x-token=abc", "{\"tokenType\":\"a\"}", "{\"pin\":null}",
             "the token is gone", "\"token\""}) {
        EXPECT_EQ(Redaction::RedactText(text), text);
    }
    EXPECT_EQ(Redaction::FieldValue("pin", "1234"), "<redacted>");
    EXPECT_EQ(Redaction::FieldValue("userID", "42"), "42");
}

TEST(Redaction, UserInformationInAnAddressIsACredential)
{
    struct Case {
        std::string text;
        std::string redacted;
    };
    for (const Case& c : {
             Case{"server http://user:s3cret@127.0.0.1:3000/, data /d", "server http://<redacted>@127.0.0.1:3000/, data /d"},
             Case{"wss://s3cret@example.org", "wss://<redacted>@example.org"},
             Case{"{\"server\":\"https://a:b@h/x?y=1@2\"}", "{\"server\":\"https://<redacted>@h/x?y=1@2\"}"},
             Case{"http://h/path@x mail@example.org", "http://h/path@x mail@example.org"},
             Case{"a://x@ b://y@z", "a://<redacted>@ b://<redacted>@z"},
         }) {
        EXPECT_EQ(Redaction::RedactText(c.text), c.redacted);
        EXPECT_EQ(Redaction::RedactText(c.redacted), c.redacted);
    }
}

TEST(Redaction, TheLogFilterRedactsEveryLine)
{
    testing_support::CapturedLog log;
    Redaction::InstallLogFilter();
    engine::Log::Warning("sent action=initApp token=abc");
    engine::Log::SetFilter({});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "sent action=initApp token=<redacted>");
}

} // namespace
