#pragma once

#include <string>
#include <vector>

#include "core/actions/GetTransports.h"
#include "engine/scene/Component.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::map {

// The recycling list of a ware's transport history: binds its rows to the entries.
class TransportScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<core::actions::GetTransports::TransportEntry> entries, const std::string& ware);
    // The list from its first entry, at the top.
    void ToFirst();
    // The rows bound again from the top.
    void Refresh();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

    const std::vector<core::actions::GetTransports::TransportEntry>& Data() const { return _data; }

private:
    std::string _type;
    std::vector<core::actions::GetTransports::TransportEntry> _data;
};

} // namespace vorlApp::map
