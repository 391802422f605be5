#pragma once

#include "WidgetScene.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "ui/ResourceHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace widgets_test {

// The widget scene with a sprite registry of the art library's numbered pictures (1 to 15 and
// the items below in every list) and a rules catalogue of a few avatar items. The registry starts disabled, as it is
// before its scene has loaded; Load enables it.
class LogoTest : public WidgetTest {
protected:
    static constexpr int MALE_BODY = 1;
    static constexpr int FEMALE_BODY = 2;
    // Male upper bodies: a shirt (slotID below 100) and a jacket.
    static constexpr int SHIRT = 42;
    static constexpr int JACKET = 120;
    static constexpr int BLOUSE = 43;

    LogoTest()
    {
        auto constants = std::make_shared<vorlApp::models::Constants>();
        auto item = [&constants](int id, const char* sex, const char* slot, int slotID) {
            vorlApp::models::constants::AvatarItem avatarItem;
            avatarItem.id = id;
            avatarItem.sex = sex;
            avatarItem.slot = slot;
            avatarItem.slotID = slotID;
            constants->avatarItems.InsertOrAssign(id, avatarItem);
        };
        item(MALE_BODY, "male", "avatar", 1);
        item(FEMALE_BODY, "female", "avatar", 1);
        item(SHIRT, "male", "upperBody", 42);
        item(JACKET, "male", "upperBody", 120);
        item(BLOUSE, "female", "upperBody", 5);
        constants->version = 1;
        vorlApp::models::Models::Apply({.con = constants}, vorlApp::models::Models::ApplyOrder::Answer);

        engine::GameObject& object = engine::GameObject::Create("Resources");
        object.SetActive(false);
        registry = &object.AddComponent<scene::ui::ResourceHolder>();
        registry->emptySprite = engine::SpriteLibrary::Get("empty");
        std::vector<int> numbers{30, 31, SHIRT, BLOUSE, JACKET};
        for (int n = 1; n <= 15; ++n)
            numbers.push_back(n);
        for (int n : numbers) {
            for (auto [list, family] : {std::pair{&registry->avatarItems, "avatarItems/"}, {&registry->avatarBg, "avatarBg/"},
                     {&registry->avatarFrame, "avatarFrame/"}, {&registry->logoGroupBackground, "logoGroupBackground/"},
                     {&registry->logoGroupMiddle, "logoGroupMiddle/"}, {&registry->logoGroupForeground, "logoGroupForeground/"}})
                list->push_back(engine::SpriteLibrary::Get(family + std::to_string(n)));
        }
    }

    void Load() { registry->GetGameObject().SetActive(true); }

    static std::shared_ptr<const engine::Sprite> Art(const std::string& family, int n)
    {
        return engine::SpriteLibrary::Get(family + "/" + std::to_string(n));
    }

    scene::ui::ResourceHolder* registry = nullptr;
};

} // namespace widgets_test
