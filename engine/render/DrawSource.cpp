/*
 * Keeps one process-wide list of draw sources and runs them in order. DrawAll sorts a copy of the
 * list and calls each source that is still registered when its turn comes. The list holds plain
 * pointers and owns nothing, so a source must be removed before it is destroyed.
 */
#include "engine/render/DrawSource.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

std::vector<DrawSources::Entry>& DrawSources::Entries()
{
    // Created on first use, so it is ready even for a source that registers during static
    // initialisation.
    static std::vector<Entry> entries;
    return entries;
}

void DrawSources::Add(IDrawSource& source)
{
    static std::uint64_t sequence = 0;
    auto& entries = Entries();
    // A second Add changes nothing, and the source keeps its place among equals. After a Remove it
    // gets a new, higher number and goes behind them.
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.source == &source; }))
        return;
    entries.push_back({&source, ++sequence});
}

void DrawSources::Remove(IDrawSource& source)
{
    auto& entries = Entries();
    std::erase_if(entries, [&](const Entry& e) { return e.source == &source; });
}

void DrawSources::DrawAll(DrawList& list, int width, int height)
{
    // A copy: a source may add or remove sources while it draws.
    std::vector<Entry> sorted = Entries();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        const auto pa = static_cast<int>(a.source->Pass());
        const auto pb = static_cast<int>(b.source->Pass());
        if (pa != pb)
            return pa < pb;
        if (a.source->DrawOrder() != b.source->DrawOrder())
            return a.source->DrawOrder() < b.source->DrawOrder();
        return a.sequence < b.sequence;
    });
    for (const Entry& entry : sorted) {
        auto& entries = Entries();
        // Looked up again before each call, because an earlier Draw may have removed this source
        // and even destroyed it. Sources added meanwhile are not in sorted and wait for the next
        // DrawAll.
        if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.source == entry.source; }))
            continue;
        list.SetClip(std::nullopt);
        try {
            entry.source->Draw(list, width, height);
        } catch (...) {
            LogCurrentException("drawing a frame");
        }
    }
    list.SetClip(std::nullopt);
}

} // namespace engine
