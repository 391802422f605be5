/*
 * Fills the plate each time it is enabled: OnEnable asks the town view for the owner and hands
 * over to SetData or, with no owner, to SetEmpty. Both cover the logo and all three texts, since
 * the plate would otherwise keep what it showed before. Build holds the plate inactive until its
 * fields are wired, and the first lookup runs when it is switched on at the end.
 */
#include "ui/hud/TownOwner.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/profiles/GroupHelpers.h"
#include "ui/Controllers.h"
#include "ui/views/ITownView.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

using vorlApp::models::Localization;

namespace {

void Write(const engine::WeakRef<engine::Text>& text, const std::string& value)
{
    if (engine::Text* held = text.Get())
        held->SetText(value);
}

} // namespace

void TownOwner::OnEnable()
{
    std::shared_ptr<const vorlApp::models::profiles::IUserProfileable> owner;
    try {
        owner = Controllers::town().GetOwner();
    } catch (const std::exception& e) {
        // A failed lookup is only logged; the owner stays null and the plate looks as it does for
        // a town without one.
        engine::Log::Warning(std::string("town owner: ") + e.what());
    }
    if (owner)
        SetData(owner);
    else
        SetEmpty();
}

// The profile must not be null, as it is read unchecked; OnEnable tests it first.
void TownOwner::SetData(const std::shared_ptr<const vorlApp::models::profiles::IUserProfileable>& profile)
{
    if (Logo* shown = logo.Get()) {
        // An earlier SetEmpty may have switched the logo off.
        shown->GetGameObject().SetActive(true);
        shown->SetData(profile, true);
    }
    // Names and group texts are the players' own: never read as tags.
    Write(username, StringExtensions::Literal(profile->name()));
    if (const auto group = profile->group()) {
        Write(groupName, StringExtensions::Literal(vorlApp::models::profiles::GroupHelpers::GroupText(*group)));
        // The rank picks the text's key: rank 2 asks for "group.rank.2".
        Write(groupRank, Localization::Get("group.rank." + std::to_string(profile->groupRank())));
    } else {
        Write(groupName, "");
        Write(groupRank, "");
    }
}

void TownOwner::SetEmpty()
{
    if (Logo* shown = logo.Get())
        shown->GetGameObject().SetActive(false);
    Write(username, "");
    Write(groupRank, "");
    Write(groupName, Localization::Get("exitTown"));
}

TownOwner& TownOwner::Build(engine::GameObject& parent)
{
    engine::GameObject& plate = WidgetParts::Fixed("TownOwner", parent, {0.5f, 1}, {420, 96}, {0, -12}).GetGameObject();
    // Wired before it asks for the owner.
    plate.SetActive(false);
    WidgetParts::Picture(plate, "panel_dark");
    auto& owner = plate.AddComponent<TownOwner>();
    engine::GameObject& logoObject = WidgetParts::Fixed("Logo", plate, {0, 0.5f}, {80, 80}, {8, 0}).GetGameObject();
    Logo::Build(logoObject, {80, 80});
    owner.logo = logoObject.GetComponent<Logo>();
    const std::pair<const char*, engine::WeakRef<engine::Text> TownOwner::*> lines[] = {
        {"Username", &TownOwner::username}, {"GroupName", &TownOwner::groupName}, {"GroupRank", &TownOwner::groupRank}};
    // Lines of 26 units at steps of 27 start at -8, -35 and -62; the last ends at -88, within the
    // plate's height of 96.
    float y = -8;
    for (auto [name, field] : lines) {
        auto& line = WidgetParts::Fixed(name, plate, {0, 1}, {316, 26}, {96, y});
        // Compares pointers, not characters: the name is a copy of the array's entry, so only the
        // first line matches and gets size 22.
        owner.*field = &WidgetParts::Label(line.GetGameObject(), name == lines[0].first ? 22 : 18, engine::TextAnchor::MiddleLeft);
        y -= 27;
    }
    plate.SetActive(true);
    return owner;
}

} // namespace scene::ui
