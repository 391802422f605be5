/*
 * Feeds the recycling rows of a thread list and loads further pages when a row past the loaded
 * threads is bound. OnUpdateItem either binds a thread, hides the row or starts RequestNextPage,
 * whose answer appends to _data and has the rows bound again. Two counters keep late answers
 * apart: _load numbers the loads of the whole list, _pageRequest the single page requests. A new
 * load calls Reload before its request and SetData with its answer.
 */
#include "social/mail/ThreadScroller.h"

#include <memory>

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "core/actions/GetThreads.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/mail/ThreadItem.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::social {
namespace {

// Gives each thread a shared owner of its own, so that a pointer handed to a row stays good when
// _data grows and moves its elements.
std::vector<ThreadScroller::ThreadRef> Shared(std::vector<models::messaging::Thread> threads)
{
    std::vector<ThreadScroller::ThreadRef> shared;
    shared.reserve(threads.size());
    for (auto& thread : threads)
        shared.push_back(std::make_shared<models::messaging::Thread>(std::move(thread)));
    return shared;
}

// Clears the scroller's page-request flag when the request's road ends without its success
// callback clearing it first: an error, a time-out, a lost link, an unreadable answer. The token
// lives in the request's callback and goes with the request.
class PageRequestEnd {
public:
    PageRequestEnd(engine::WeakRef<ThreadScroller> scroller, std::function<void(ThreadScroller&)> end)
        : _scroller(std::move(scroller)), _end(std::move(end))
    {
    }
    ~PageRequestEnd()
    {
        if (ThreadScroller* scroller = _scroller.Get())
            _end(*scroller);
    }
    // A copy would run _end a second time on its own destruction.
    PageRequestEnd(const PageRequestEnd&) = delete;
    PageRequestEnd& operator=(const PageRequestEnd&) = delete;

private:
    engine::WeakRef<ThreadScroller> _scroller;
    std::function<void(ThreadScroller&)> _end;
};

} // namespace

int ThreadScroller::Reload()
{
    // The flag is freed at once, so the new list can page without waiting for a request of the old
    // one, whose answer will fail IsCurrentLoad.
    _requestRunning = false;
    return ++_load;
}

scene::ui::InfiniteScroll* ThreadScroller::Scroll() const
{
    return GetGameObject().GetComponent<scene::ui::InfiniteScroll>();
}

void ThreadScroller::SetData(std::vector<models::messaging::Thread> data, bool showIgnored, std::string listType)
{
    // A full page leaves the end open. With 120 threads the pages bring 50, 50 and 20, and the 20
    // ends the list; with exactly 50 a second, empty page ends it.
    _eof = static_cast<int>(data.size()) < CHUNK_SIZE;
    _data = Shared(std::move(data));
    _showIgnored = showIgnored;
    _listType = std::move(listType);
    _requestRunning = false;
}

void ThreadScroller::AddData(std::vector<models::messaging::Thread> data)
{
    for (auto& thread : Shared(std::move(data)))
        _data.push_back(std::move(thread));
}

void ThreadScroller::ToFirst()
{
    if (scene::ui::InfiniteScroll* scroll = Scroll())
        scroll->Restart({0, 1});
}

void ThreadScroller::Refresh()
{
    if (scene::ui::InfiniteScroll* scroll = Scroll())
        scroll->Refresh();
}

void ThreadScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void ThreadScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    engine::GameObject& object = row.GetGameObject();
    if (index < 0) {
        object.SetActive(false);
        return;
    }
    const bool inside = index < static_cast<int>(_data.size());
    if (!inside) {
        if (_eof)
            object.SetActive(false);
        else if (!_requestRunning)
            RequestNextPage();
        return;
    }
    object.SetActive(true);
    if (auto* item = object.GetComponent<ThreadItem>()) {
        item->threadDisplay = threadDisplay;
        item->Init(_data[static_cast<std::size_t>(index)], _listType);
    }
}

void ThreadScroller::RequestNextPage()
{
    _requestRunning = true;
    const int request = ++_pageRequest;
    const int load = _load;
    engine::WeakRef<ThreadScroller> self = this;
    // Comparing the numbers protects a newer request: if request 1 is still out when Reload runs
    // and request 2 starts, the end of 1 must not clear the flag that now belongs to 2.
    auto end = std::make_shared<PageRequestEnd>(self, [request](ThreadScroller& scroller) {
        if (scroller._pageRequest == request)
            scroller._requestRunning = false;
    });
    std::make_shared<core::actions::GetThreads>(_listType, _showIgnored, static_cast<std::int32_t>(_data.size()))
        ->Run([self, load, request, end](const core::actions::GetThreads::Result& result) {
            ThreadScroller* scroller = self.Get();
            if (!scroller)
                return;
            if (!scroller->IsCurrentLoad(load)) {
                core::Debug::Log("mail: a page of a list loaded again since is dropped");
                return;
            }
            // Set before Refresh, because rows bound past the last thread read it to choose
            // between hiding and asking for more.
            scroller->_eof = static_cast<int>(result.threads.size()) < CHUNK_SIZE;
            if (!result.threads.empty()) {
                scroller->AddData(result.threads);
                // The request flag is still set here, so a row bound past the end during the
                // refresh does not start another page.
                scroller->Refresh();
            }
            engine::Log::Info("mail: the " + scroller->_listType + " list holds " + std::to_string(scroller->_data.size()) + " threads");
            if (scroller->_pageRequest == request)
                scroller->_requestRunning = false;
        });
}

} // namespace vorlApp::social
