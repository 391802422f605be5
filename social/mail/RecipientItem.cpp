/*
 * Binds a composer row to a recipient and turns its taps into calls on the page. Init stores the
 * model and the page, resets the row to SELECT and fills in name and icon by the kind of profile;
 * SetMode then decides colours, the visible button and what a tap on the row does. The row keeps
 * no selection of its own: Select and Delete just pass the model to the page.
 */
#include "social/mail/RecipientItem.h"

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/ProfileRenderer.h"
#include "social/mail/ComposeMessagePage.h"
#include "social/mail/RecipientModel.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

// Values follow the field order bg, icon, font: here a light row, a half-transparent dark icon and
// opaque dark text.
const RecipientItem::ColorMap RecipientItem::selectColors{{0.92f, 0.92f, 0.92f, 1}, {0.16f, 0.155f, 0.15f, 0.5f}, {0.16f, 0.155f, 0.15f, 1}};
const RecipientItem::ColorMap RecipientItem::deleteColors{{0.49f, 0.49f, 0.49f, 0.5f}, {1, 1, 1, 1}, {0.92f, 0.92f, 0.92f, 1}};

void RecipientItem::Init(std::shared_ptr<RecipientModel> model, ComposeMessagePage& parent)
{
    _model = std::move(model);
    _parent = &parent;
    // A row for a chosen recipient needs SetMode(DELETE) after Init, since each Init starts again
    // from SELECT.
    SetMode(Mode::SELECT);
    if (!_model || !_model->profile)
        throw NotImplementedException("a recipient without a profile");
    engine::Text* name = recipientName.Get();
    engine::Image* icon = recipientType.Get();
    models::profiles::ProfileRenderer renderer;
    renderer
        .User([&](const models::profiles::IUserProfile& user) {
            if (name)
                name->SetText(StringExtensions::Literal(user.name()));
            if (icon)
                icon->SetSprite(userIcon);
        })
        .Group([&](const models::profiles::IGroupProfile& group) {
            if (name)
                name->SetText(StringExtensions::Literal(models::profiles::GroupHelpers::GroupText(group)));
            if (icon)
                icon->SetSprite(groupIcon);
        });
    renderer.Render(*_model->profile);
}

void RecipientItem::SetMode(Mode mode)
{
    _mode = mode;
    if (engine::Button* button = deleteButton.Get())
        button->GetGameObject().SetActive(mode == Mode::DELETE);
    if (engine::Button* button = selectButton.Get())
        button->GetGameObject().SetActive(mode == Mode::SELECT);
    const ColorMap& colors = mode == Mode::DELETE ? deleteColors : selectColors;
    if (engine::Image* image = background.Get())
        image->SetColor(colors.bg);
    if (engine::Image* image = recipientType.Get())
        image->SetColor(colors.icon);
    if (engine::Text* text = recipientName.Get())
        text->SetColor(colors.font);
    if (engine::Button* button = rowButton.Get()) {
        // SetMode can run many times on one row. Without clearing, a tap after a change from
        // SELECT to DELETE would run both actions.
        button->OnClick().RemoveAllListeners();
        if (mode == Mode::DELETE)
            button->OnClick().AddListener([this] { Delete(); });
        else
            button->OnClick().AddListener([this] { Select(); });
    }
}

void RecipientItem::Select()
{
    if (ComposeMessagePage* parent = _parent.Get(); parent && _model)
        parent->SelectRecipient(_model);
}

void RecipientItem::Delete()
{
    if (ComposeMessagePage* parent = _parent.Get(); parent && _model)
        parent->UnselectRecipient(_model);
}

} // namespace vorlApp::social
