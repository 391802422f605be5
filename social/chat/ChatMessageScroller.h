#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "models/chat/Message.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::social {

// Binds the rows of a recycling list of chat messages (ChatWindowMessage rows) for a list that
// holds a whole history; the chat window's channels fill their own container instead.
class ChatMessageScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<models::chat::Message> data) { _data = std::move(data); }
    const std::vector<models::chat::Message>& GetData() const { return _data; }
    // Starts the list again at its bottom end.
    void Refresh();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::vector<models::chat::Message> _data;
};

} // namespace vorlApp::social
