/*
 * Fills one cell of the friend grid from a friend record: name, rank, picture, online colour and
 * the cover for a friendship that is not active. SetData keeps the record and then writes to each
 * widget that still exists; a missing one is skipped.
 */
#include "social/friends/FriendlistItem.h"

#include <exception>

#include "engine/art/SpriteLibrary.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

void FriendlistItem::SetData(std::shared_ptr<const models::User::Friend> friendProfile)
{
    _friend = std::move(friendProfile);
    // A null friend is stored, but the widgets keep what they last showed.
    if (!_friend)
        return;
    if (engine::GameObject* layer = _pendingLayer.Get())
        layer->SetActive(_friend->status != "active");
    if (engine::Text* name = _textName.Get())
        name->SetText(scene::ui::StringExtensions::Literal(_friend->name()));
    if (engine::Image* rank = _imgRank.Get()) {
        std::shared_ptr<const engine::Sprite> icon;
        // The lookup is fenced off so that a missing catalogue or rank picture costs only this
        // icon; the profile picture and online mark below are still set.
        try {
            const auto catalogue = models::Constants::instance();
            if (!catalogue)
                throw std::runtime_error("no rules catalogue");
            icon = catalogue->GetRankSprite(_friend->rank());
        } catch (const std::exception& e) {
            engine::Log::Error("friends: no picture for the rank of " + std::to_string(_friend->userID()) + ": " + e.what());
            icon = engine::SpriteLibrary::Get("empty");
        }
        rank->SetSprite(std::move(icon));
    }
    if (scene::ui::Logo* logo = _logo.Get())
        logo->SetData(_friend, true);
    if (engine::Image* online = _imgOnline.Get())
        online->SetColor(_friend->online ? _colorOnline : _colorOffline);
}

} // namespace vorlApp::social
