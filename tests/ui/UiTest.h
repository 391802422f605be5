#pragma once

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/codec/Json.h"
#include "engine/scene/SceneTestSupport.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/ServerModels.h"
#include "models/User.h"
#include "support/Statics.h"

namespace uitest {

// A runtime on a manual clock with the client's statics of a fresh process, and the models a
// test hands the hub as answers would.
class UiTest : public enginetest::RuntimeTest {
protected:
    UiTest() { testing_support::ResetStatics(); }
    ~UiTest() override { testing_support::ResetStatics(); }

    // A user snapshot of that version (userID 1001) with the given members.
    static void ApplyUser(int version, engine::Json members = engine::Json::object())
    {
        members["version"] = version;
        if (!members.contains("userID"))
            members["userID"] = 1001;
        vorlApp::models::ServerModels offer;
        offer.user = std::make_shared<vorlApp::models::User>(members.get<vorlApp::models::User>());
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
    }

    static void ApplyGroup(int version, engine::Json members = engine::Json::object())
    {
        members["version"] = version;
        vorlApp::models::ServerModels offer;
        offer.group = std::make_shared<vorlApp::models::Group>(members.get<vorlApp::models::Group>());
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
    }

    // A text table (version 0 replaces whatever is there).
    static void ApplyTexts(std::initializer_list<std::pair<const std::string, std::string>> texts)
    {
        vorlApp::models::Localization::Texts table;
        for (const auto& [key, text] : texts)
            table.InsertOrAssign(key, text);
        vorlApp::models::ServerModels offer;
        offer.i18n = std::make_shared<vorlApp::models::Localization>(std::move(table), 0);
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
    }

    static engine::Json Settings(bool sound, bool music) { return {{"settings", {{"sound", sound}, {"music", music}}}}; }
};

} // namespace uitest
