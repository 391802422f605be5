#pragma once

#include <memory>
#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Image;
struct Sprite;
class Text;
} // namespace engine

namespace scene::ui {

class ResourceHolder;

// The reward of a seasonal event: its picture and a line saying what it is. The line's text is
// the event's "<event>.reward.<class>" with the reward's name (and count or hint) filled in.
class ASeasonRewardFeedback : public AbstractFeedback {
public:
    engine::WeakRef<engine::Text> text;
    engine::WeakRef<engine::Image> image;

    // A class the event does not give is an invalid argument ("<reward>: class 'C' not
    // supported"); an avatar item the catalogue lacks is logged and named by its id.
    void SetData(const std::string& clazz, const std::string& type, int num);

    // The picture of a reward by class and type: a booster's, a duration item's or an avatar
    // item's icon, else the picture of the class.
    static std::shared_ptr<const engine::Sprite> RewardPicture(const ResourceHolder& holder, const std::string& clazz,
        const std::string& type);

protected:
    // event: the prefix of the texts ("xmasEvent"); reward: the name in the error; townRewards:
    // whether the event also gives decorations and bike items.
    ASeasonRewardFeedback(const char* event, const char* reward, bool townRewards);

private:
    std::string Line(const std::string& clazz, const std::string& type, int num) const;

    const char* _event;
    const char* _reward;
    bool _townRewards;
    engine::Subscription _pictureLoaded;
};

} // namespace scene::ui
