#pragma once

#include "WidgetScene.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "ui/ResourceHolder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace widgets_test {

// The widget scene with a sprite registry of numbered pictures (1 to 15 and the items below in
// every list) and a rules catalogue of a few avatar items. The registry starts disabled, as it is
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
            for (auto [list, family] : {std::pair{&registry->avatarItems, "avatarItems"}, {&registry->avatarBg, "avatarBg"},
                     {&registry->avatarFrame, "avatarFrame"}, {&registry->logoGroupBackground, "logoGroupBackground"},
                     {&registry->logoGroupMiddle, "logoGroupMiddle"}, {&registry->logoGroupForeground, "logoGroupForeground"}})
                list->push_back(Art(family, n));
        }
    }

    void Load() { registry->GetGameObject().SetActive(true); }

    // The picture the registry holds as number n of a list, named as the art library names it
    // ("avatarItems/12"): a small plain one, cheaper to make than the art.
    std::shared_ptr<const engine::Sprite> Art(const std::string& family, int n)
    {
        const std::string name = family + "/" + std::to_string(n);
        auto& sprite = _art[name];
        if (!sprite)
            sprite = engine::Sprite::Whole(name, std::make_shared<engine::Bitmap>(8, 8, engine::Color32(200, 90, 40, 255)));
        return sprite;
    }

    scene::ui::ResourceHolder* registry = nullptr;

private:
    std::map<std::string, std::shared_ptr<const engine::Sprite>> _art;
};

} // namespace widgets_test
