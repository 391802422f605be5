/*
 * Keeps the rows of the decorations page in step with the catalogue and the player's inventory.
 * Awake subscribes MaybeBuild to both models. MaybeBuild compares a fresh ListedIds with the ids
 * it last built and replaces the whole set of rows only when they differ.
 */
#include "town/DecorationPage.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/User.h"
#include "town/DecorationItem.h"

namespace vorlApp::town {

std::vector<int> DecorationPage::ListedIds()
{
    auto con = models::Models::con();
    auto user = models::Models::user();
    std::vector<const models::constants::TownDecoration*> listed;
    if (!con || !user)
        return {};
    for (const auto& [id, decoration] : con->townDecorations)
        if (decoration.price != -1 || user->townDecorationInventory.find(decoration.id) != user->townDecorationInventory.end())
            listed.push_back(&decoration);
    std::stable_sort(listed.begin(), listed.end(), [](const auto* a, const auto* b) {
        // The leading flag is false for positions other than 4, and false sorts before true:
        // positions 5, 4 and 1 come out as 1, 5, 4.
        return std::make_tuple(a->position == 4, a->position, a->id) < std::make_tuple(b->position == 4, b->position, b->id);
    });
    std::vector<int> ids;
    for (const auto* decoration : listed)
        ids.push_back(decoration->id);
    return ids;
}

void DecorationPage::Awake()
{
    _models = models::Models::AddListener(models::Models::Types::con | models::Models::Types::user, [this] { MaybeBuild(); });
}

void DecorationPage::MaybeBuild()
{
    auto con = models::Models::con();
    if (!con || !models::Models::user() || !container.Get() || !rowTemplate)
        return;
    std::vector<int> ids = ListedIds();
    // Also equal while nothing is listed and nothing was built, so an empty page costs no work.
    if (ids == _listed)
        return;
    // A row that is already gone is skipped through its weak reference.
    for (const auto& row : _rows)
        if (DecorationItem* item = row.Get())
            engine::Object::Destroy(item->GetGameObject());
    _rows.clear();
    _listed = std::move(ids);
    for (int id : _listed) {
        DecorationItem& item = rowTemplate(*container.Get());
        item.Init(*con->townDecorations.Find(id));
        _rows.emplace_back(&item);
    }
}

} // namespace vorlApp::town
