#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "models/User.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::social {

// The friend grid's recycling rows: five cells a row, the first row starting with the add-friend
// cell, so n friends take ceiling((n + 1) / 5) rows.
class FriendlistScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    // The friends of the user model, which they stay part of.
    void SetData(std::shared_ptr<const models::User> user);
    // Starts the list again at its top.
    void Refresh();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

    int Rows() const { return _max; }
    const std::vector<std::shared_ptr<const models::User::Friend>>& Data() const { return _data; }

private:
    std::vector<std::shared_ptr<const models::User::Friend>> _data;
    int _max = 1;
};

} // namespace vorlApp::social
