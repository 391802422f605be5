/*
 * Fills one row of an opened thread from a post. Init stores the post and sets its text, then has
 * the writer's profile call back the Visit overload for its kind, which sets the picture and the
 * line with name and time. After that Init aligns the row to the reader's side or the other one.
 * The Visit overloads read the stored post, so they depend on Init having run first.
 */
#include "social/mail/ThreadPost.h"

#include "base/Errors.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "models/Localization.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

void ThreadPost::Init(const models::messaging::Post& post, bool isOwn)
{
    // Stored before Accept, because Visit receives just the profile and takes the writer, the date
    // and the group member from here.
    _post = post;
    if (engine::Text* text = message.Get())
        text->SetText(StringExtensions::Literal(post.message));
    if (!post.writer)
        throw NotImplementedException("a post without a writer");
    post.writer->Accept(*this);
    const engine::TextAnchor alignment = isOwn ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
    if (engine::HorizontalLayoutGroup* row = threadPost.Get())
        row->SetChildAlignment(alignment);
    if (engine::VerticalLayoutGroup* bubble = messageContainer.Get()) {
        // Index 0 puts the bubble before the picture, 1 after it. Both cases are set, since the
        // rows come from a pool.
        bubble->GetTransform().SetSiblingIndex(isOwn ? 0 : 1);
        bubble->SetChildAlignment(alignment);
    }
}

void ThreadPost::Visit(const models::profiles::IUserProfile& profile)
{
    if (scene::ui::Logo* icon = writerIcon.Get())
        icon->SetData(_post.writer, profile.userID() > 0);
    SetNameAndDate(StringExtensions::Literal(profile.name()), _post.dt);
}

void ThreadPost::Visit(const models::profiles::INpcProfile&)
{
    throw NotImplementedException("a post by a computer opponent");
}

void ThreadPost::Visit(const models::profiles::IGroupProfile& profile)
{
    if (scene::ui::Logo* icon = writerIcon.Get())
        icon->SetData(_post.writer, profile.groupID() > 0);
    // A group's post names the member as well as the group; without a known member the name is
    // empty and the post is still shown.
    const std::string member = _post.userWriter ? _post.userWriter->name() : std::string();
    SetNameAndDate(models::Localization::Get("messaging.userWriterForGroup",
                                             {"username", StringExtensions::Literal(member), "groupname",
                                              StringExtensions::Literal(models::profiles::GroupHelpers::GroupText(profile))}),
                   _post.dt);
}

void ThreadPost::Visit(const models::profiles::IAdminProfile&)
{
    if (scene::ui::Logo* icon = writerIcon.Get())
        icon->SetData(_post.writer, true);
    SetNameAndDate(models::Localization::Get("admin"), _post.dt);
}

void ThreadPost::SetNameAndDate(const std::string& who, engine::DateTime when)
{
    const engine::Culture& culture = engine::Culture::Current();
    if (engine::Text* text = nameAndDate.Get())
        text->SetText(who + ", " + culture.FormatDate(when, engine::Culture::DateStyle::ShortDate, engine::TimeZoneChoice::Local) + ", " +
                      culture.FormatDate(when, engine::Culture::DateStyle::ShortTime, engine::TimeZoneChoice::Local));
}

} // namespace vorlApp::social
