#pragma once

#include "../widgets/WidgetScene.h"

#include "engine/codec/Json.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "ui/hud/ResourceFlyer.h"

#include <memory>
#include <string>

namespace hud_test {

using vorlApp::models::types::Ware;

// The widgets' test scene with the models the counters read handed to the hub as answers would.
class HudTest : public widgets_test::WidgetTest {
protected:
    HudTest()
    {
        vorlApp::models::Localization::Texts texts;
        texts.InsertOrAssign("shortNum_thousand", "k");
        Apply({.i18n = std::make_shared<vorlApp::models::Localization>(std::move(texts), 0)});
    }

    static void Apply(vorlApp::models::ServerModels offer)
    {
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
    }

    // A town snapshot with these wares under these limits; `consumed` energy against 10 produced.
    void ApplyTown(Ware wares, Ware maxWares = Ware(1000, 1000, 1000, 1000, 1000), int consumed = 0)
    {
        auto town = std::make_shared<vorlApp::models::Town>();
        town->version = ++_townVersion;
        town->wares = wares;
        town->maxWares = maxWares;
        vorlApp::models::Town::Building producer;
        producer.energy = 10;
        town->buildings.InsertOrAssign("energy", producer);
        vorlApp::models::Town::Building consumer;
        consumer.energy = -consumed;
        town->buildings.InsertOrAssign("main", consumer);
        Apply({.town = std::move(town)});
    }

    void ApplyCoins(int coin)
    {
        auto user = std::make_shared<vorlApp::models::User>();
        user->version = ++_userVersion;
        user->SetUserID(1001);
        user->coin = coin;
        Apply({.user = std::move(user)});
    }

    // A user with the info overlay's setting on or off.
    void ApplyInfoSetting(bool on)
    {
        engine::Json json = {{"version", ++_userVersion}, {"userID", 1001}, {"settings", {{"info", on}}}};
        Apply({.user = std::make_shared<vorlApp::models::User>(json.get<vorlApp::models::User>())});
    }

    // A map whose transports carry these wares.
    void ApplyTransports(std::initializer_list<const char*> wares)
    {
        auto map = std::make_shared<vorlApp::models::Map>();
        map->version = ++_mapVersion;
        for (const char* ware : wares)
            map->transports.InsertOrAssign(ware, vorlApp::models::Map::Transport{});
        Apply({.map = std::move(map)});
    }

    // The flyer's text when it is on screen, else "hidden".
    static std::string Flown(const scene::ui::ResourceFlyer* flyer)
    {
        if (!flyer || !flyer->GetGameObject().ActiveSelf())
            return "hidden";
        return flyer->flyerText->GetText();
    }

    static const engine::Text& TextAt(engine::GameObject& root, const char* path)
    {
        return *root.GetTransform().Find(path)->GetComponent<engine::Text>();
    }

private:
    int _townVersion = 0;
    int _userVersion = 0;
    int _mapVersion = 0;
};

} // namespace hud_test
