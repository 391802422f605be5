#pragma once

namespace engine {
class RectTransform;
}

namespace scene::ui {

class InfiniteScroll;

// The owner of a recycling list, a component on the list's content object: it knows the data and
// binds rows to it.
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;

    // After every (re)initialisation: the owner sets the content's size (SetSize) from its data.
    virtual void OnPostSetupItems(InfiniteScroll& infiniteScroll) = 0;
    // Binds the row to data index `index`. The index may be below 0 (the list pulled down past its
    // top) or past the data (below its end): the owner hides such a row, and shows and fills every
    // other one; a paged owner may fetch its next page when an index reaches past what it has.
    virtual void OnUpdateItem(int index, engine::RectTransform& row) = 0;

protected:
    IInfiniteScrollSetup() = default;
    IInfiniteScrollSetup(const IInfiniteScrollSetup&) = default;
    IInfiniteScrollSetup& operator=(const IInfiniteScrollSetup&) = default;
};

} // namespace scene::ui
