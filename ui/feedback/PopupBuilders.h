#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class AchievementFeedback;
class DurationItemExpiredFeedback;
class FeedbackController;
class GroupHofFeedback;
class MessageFeedback;
class RankUpFeedback;
class RazziaFeedback;
class UnderAttackFeedback;
class UnlockChallengeFeedback;
class UnlockUnitFeedback;
class UserHofFeedback;

// The popups of the feedback queue, each a framed box over the upper half of the screen named
// after its class. A tap anywhere moves the queue on (the queue's backdrop takes it).
MessageFeedback& BuildMessageFeedback(engine::GameObject& parent);
// "Text" and the watch button "Next".
UnderAttackFeedback& BuildUnderAttackFeedback(engine::GameObject& parent);
// "Icon", "Title", "Text".
DurationItemExpiredFeedback& BuildDurationItemExpiredFeedback(engine::GameObject& parent);
// Fixed "Title" and "Text".
UnlockChallengeFeedback& BuildUnlockChallengeFeedback(engine::GameObject& parent);
// "Icon" and "MirroredIcon" beside "Title", "Unit" and "MirroredUnit" below.
UnlockUnitFeedback& BuildUnlockUnitFeedback(engine::GameObject& parent);
// "Message", "Amount" with its coin, the place badges "First", "Second", "Third", "TopTen" (hidden).
UserHofFeedback& BuildUserHofFeedback(engine::GameObject& parent);
// The same for the group.
GroupHofFeedback& BuildGroupHofFeedback(engine::GameObject& parent);
// "Icon", "Header", "Text".
RankUpFeedback& BuildRankUpFeedback(engine::GameObject& parent);
// "Text".
RazziaFeedback& BuildRazziaFeedback(engine::GameObject& parent);
// "Icon", "Header", "Description", "Points" and "Coins" with its "Icon" and "Text".
AchievementFeedback& BuildAchievementFeedback(engine::GameObject& parent);

// Gives the queue the builders of every popup class and of the message popup.
void RegisterPopups(FeedbackController& controller);

} // namespace scene::ui
