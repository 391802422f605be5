/*
 * Fills one row of the visitors list and leads from it to the visitor's town. SetData stores the
 * decoration and the entry, and RenderView then sends the visitor's profile through Accept, which
 * calls the Visit overload for its kind; the user overload fills the row, the others throw.
 * OnButtonClick uses the same stored data.
 */
#include "town/units/VisitorEntry.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/App.h"
#include "engine/platform/Culture.h"
#include "engine/platform/TimeZone.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "town/TownController.h"
#include "town/units/VisitorsPage.h"
#include "ui/Window.h"
#include "ui/transitions/Transitions.h"
#include "ui/widgets/Logo.h"

namespace vorlApp::town {

using models::profiles::UserHelpers;

// Keeps copies and draws nothing; RenderView has to follow.
void VisitorEntry::SetData(const models::constants::TownDecoration& decoration, const core::actions::GetVisitors::VisitorEntry& entry)
{
    _decoration = decoration;
    _visitorEntry = entry;
}

// Without an entry or a visitor the row stays as it is. For a visitor who is not a user the
// exception leaves this method before the time is set.
void VisitorEntry::RenderView()
{
    if (!_visitorEntry || !_visitorEntry->visitor)
        return;
    _visitorEntry->visitor->Accept(*this);
    if (engine::Text* text = timeText.Get())
        text->SetText(VisitTime(_visitorEntry->dt, App::ServerNow()));
}

// Compares calendar dates, not elapsed time: a visit at 23:50 seen at 00:10 shows its date,
// although only 20 minutes have passed.
std::string VisitorEntry::VisitTime(engine::DateTime visit, engine::DateTime now)
{
    const bool today = engine::CalendarDate(visit, engine::TimeZoneChoice::Local) == engine::CalendarDate(now, engine::TimeZoneChoice::Local);
    return engine::Culture::Current().FormatDate(visit, today ? "HH:mm" : "dd.MM.yyyy", engine::TimeZoneChoice::Local);
}

// Reads the stored entry for the logo, so it must be reached through RenderView, which checks that
// the entry is there.
void VisitorEntry::Visit(const models::profiles::IUserProfile& profile)
{
    for (auto* text : {visitorRankName.Get(), visitorGroupName.Get()})
        if (text)
            text->GetGameObject().SetActive(true);
    if (engine::Image* icon = visitorRankIcon.Get()) {
        icon->GetGameObject().SetActive(true);
        // A failing rank picture is logged and skipped, so that the logo, name, rank and group are
        // still filled in.
        try {
            icon->SetSprite(UserHelpers::RankIcon(profile));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "visitor's rank picture");
        }
    }
    if (scene::ui::Logo* logo = visitorLogo.Get())
        logo->SetData(_visitorEntry->visitor, true);
    if (engine::Text* text = visitorName.Get())
        text->SetText(profile.name());
    if (engine::Text* text = visitorRankName.Get())
        text->SetText(UserHelpers::RankText(profile));
    if (engine::Text* text = visitorGroupName.Get())
        text->SetText(UserHelpers::GroupText(profile));
}

void VisitorEntry::Visit(const models::profiles::INpcProfile&)
{
    throw ArgumentException("only users can be visitors!");
}

void VisitorEntry::Visit(const models::profiles::IGroupProfile&)
{
    throw ArgumentException("only users can be visitors!");
}

void VisitorEntry::Visit(const models::profiles::IAdminProfile&)
{
    throw ArgumentException("only users can be visitors!");
}

void VisitorEntry::OnButtonClick()
{
    if (!_visitorEntry || !_visitorEntry->visitor || !_decoration)
        return;
    auto* town = engine::Object::FindObjectOfType<TownController>();
    if (!town) {
        core::Debug::LogWarning("a visitor's town cannot be shown without the town view");
        return;
    }
    // The callback that reopens the list owns a copy of the decoration, because this row may be
    // gone by the time it runs.
    scene::transitions::Transitions::FadeTo(std::make_shared<TownController::VisitState>(*town, _visitorEntry->visitor),
        [decoration = *_decoration] { VisitorsPage::Open(decoration); });
}

} // namespace vorlApp::town
