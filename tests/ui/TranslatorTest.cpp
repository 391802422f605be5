/*
 * Checks how captions get their text from the table of translations. Caption builds a text with a
 * translator under a common panel, while ApplyTexts and ApplyUser feed the models. Captions stay
 * blank until a UI controller exists, a user has arrived and a frame has run; from then on active
 * ones follow each new table without waiting for a frame.
 */
#include "ui/Translator.h"

#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UiController.h"
#include "ui/UiTest.h"

namespace {

using scene::ui::Translator;

class TranslatorTest : public uitest::UiTest {
protected:
    // The text component is added before the translator, so the translator finds it on the same
    // object.
    engine::Text& Caption(std::string key, Translator::Case textCase = Translator::Case::AS_IS)
    {
        auto& object = engine::GameObject::Create("Caption", &holder);
        auto& text = object.AddComponent<engine::Text>();
        object.AddComponent<Translator>(std::move(key), textCase);
        return text;
    }

    engine::GameObject& holder = engine::GameObject::Create("Panel");
};

TEST_F(TranslatorTest, CaptionsFillWhenTheUiIsReadyAndFollowEveryNewTable)
{
    ApplyTexts({{"menu.title", "Menu"}, {"street", "Straße"}});
    engine::Text& title = Caption("menu.title");
    engine::Text& missing = Caption("menu.unknown", Translator::Case::UPPER);
    engine::Text& upper = Caption("street", Translator::Case::UPPER);
    EXPECT_EQ(title.GetText(), "") << "the UI is not ready";

    engine::GameObject::Create("UI").AddComponent<scene::ui::UiController>();
    ApplyUser(1);
    Frames(1);
    EXPECT_EQ(title.GetText(), "Menu");
    // An unknown key is shown itself behind a "#", and the caption's case applies to it too.
    EXPECT_EQ(missing.GetText(), "#MENU.UNKNOWN");
    // Upper case turns "ß" into "SS", so the result is one letter longer than "Straße" and cannot
    // be made letter by letter in place.
    EXPECT_EQ(upper.GetText(), "STRASSE");

    // A caption hidden during a change of language catches up when it shows again.
    upper.GetGameObject().SetActive(false);
    ApplyTexts({{"menu.title", "Menü"}, {"street", "Weg"}});
    EXPECT_EQ(title.GetText(), "Menü");
    // While inactive the caption keeps its old text. Activating it fetches the new one at once,
    // with no frame between.
    EXPECT_EQ(upper.GetText(), "STRASSE");
    upper.GetGameObject().SetActive(true);
    EXPECT_EQ(upper.GetText(), "WEG");
}

TEST_F(TranslatorTest, ACaptionWithoutKeyNamesItsObjectAndTheOthersStillFill)
{
    ApplyTexts({{"ok", "OK"}});
    engine::GameObject::Create("UI").AddComponent<scene::ui::UiController>();
    ApplyUser(1);
    Frames(1);
    engine::Text& broken = Caption("");
    // The UI is ready by now, so this caption fills as soon as it is added, even though the one
    // before it failed.
    engine::Text& fine = Caption("ok");
    EXPECT_EQ(broken.GetText(), "");
    EXPECT_EQ(fine.GetText(), "OK");
    EXPECT_TRUE(log.Contains("_key isn't set for /Panel/Caption"));
}

} // namespace
