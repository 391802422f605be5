/*
 * Turns the working selection into the value list that ProfileImage draws, so the preview shares
 * its drawing code.
 */
#include "progression/profile/PreviewImageController.h"

namespace vorlApp::progression {

std::vector<int> PreviewImageController::Values(const Selection& actives)
{
    // Starting from zeros covers empty slots and index 0, which no slot fills. A body 12 with hat
    // 40 gives 12 at index 1 and 40 at index 6.
    std::vector<int> values(VALUE_COUNT, 0);
    const std::pair<const char*, std::size_t> slots[] = {{"avatar", 1}, {"eye", 2}, {"scar", 3}, {"upperBody", 4},
        {"lowerBody", 5}, {"hat", 6}, {"gun", 7}, {"cigar", 8}};
    for (auto [slot, index] : slots) {
        auto found = actives.find(slot);
        if (found != actives.end())
            values[index] = found->second.id;
    }
    return values;
}

void PreviewImageController::SetData(const Selection& actives)
{
    DrawValues(Values(actives));
}

} // namespace vorlApp::progression
