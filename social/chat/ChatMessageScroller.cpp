/*
 * Feeds a recycling scroll list from a stored vector of messages: OnPostSetupItems passes the data
 * for the size, and OnUpdateItem fills a row by index. SetData only stores, so Refresh is what
 * restarts the list.
 */
#include "social/chat/ChatMessageScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/chat/ChatWindowMessage.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::social {

void ChatMessageScroller::Refresh()
{
    if (auto* scroll = GetGameObject().GetComponent<scene::ui::InfiniteScroll>())
        scroll->Restart({0, 0});
}

void ChatMessageScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void ChatMessageScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    // An index outside the data hides the row; a valid one shows it again.
    if (index < 0 || index >= static_cast<int>(_data.size())) {
        row.GetGameObject().SetActive(false);
        return;
    }
    row.GetGameObject().SetActive(true);
    if (auto* message = row.GetGameObject().GetComponent<ChatWindowMessage>())
        message->SetData(_data[static_cast<std::size_t>(index)]);
}

} // namespace vorlApp::social
