#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/messaging/Thread.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::social {

class ViewThreadPage;

// The thread list's recycling rows over the threads loaded so far. Scrolling past the last one
// loads the next page (CHUNK_SIZE threads from the count held); a page with fewer ends the list.
// Pages are loaded one at a time, and an answer counts only for the list as it was loaded last:
// a reload (Reload) makes the answers of earlier loads late.
class ThreadScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    static constexpr int CHUNK_SIZE = 50;
    using ThreadRef = std::shared_ptr<models::messaging::Thread>;

    // Set in the layout (the builder wires it): the panel a row opens its thread in.
    engine::WeakRef<ViewThreadPage> threadDisplay;

    // A new load of the list begins: what earlier loads still bring is dropped. Returns the load's
    // number for its answer to check with IsCurrentLoad.
    int Reload();
    bool IsCurrentLoad(int load) const { return load == _load; }

    void SetData(std::vector<models::messaging::Thread> data, bool showIgnored, std::string listType);
    void AddData(std::vector<models::messaging::Thread> data);
    // Restarts the list at its top.
    void ToFirst();
    // Binds the rows again.
    void Refresh();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

    const std::vector<ThreadRef>& Data() const { return _data; }
    bool Eof() const { return _eof; }
    bool RequestRunning() const { return _requestRunning; }

private:
    void RequestNextPage();
    scene::ui::InfiniteScroll* Scroll() const;

    std::vector<ThreadRef> _data;
    bool _showIgnored = false;
    std::string _listType;
    bool _requestRunning = false;
    bool _eof = false;
    int _load = 0;
    // Which page request the flag belongs to: a request's road ends once, answered or not.
    int _pageRequest = 0;
};

} // namespace vorlApp::social
