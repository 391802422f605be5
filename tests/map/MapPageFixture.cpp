/*
 * Finds the objects that tests tap: a region's mesh by its number from 1, a sector by its index
 * from 0.
 */
#include "MapPageFixture.h"

#include "map/Region.h"
#include "map/Sector.h"

namespace maptest {

GameObject& MapPageTest::MeshOf(int number) const
{
    return Region(number).region->GetGameObject();
}

GameObject& MapPageTest::SectorOf(int number, int index) const
{
    return Region(number).sectors.at(static_cast<std::size_t>(index))->GetGameObject();
}

} // namespace maptest
