#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class AchievementFeedback;
class ChallengeRankUpFeedback;
class DurationItemExpiredFeedback;
class FeedbackController;
class GroupHofFeedback;
class HalloweenRewardFeedback;
class HalloweenTokenFeedback;
class HappeningEndFeedback;
class HappeningStartFeedback;
class HappeningWinFeedback;
class MessageFeedback;
class OutpostRobbedFeedback;
class OutpostRobberyFeedback;
class PatrolFeedback;
class QuestDailyFeedback;
class QuestFeedback;
class RankUpFeedback;
class TutorialFeedback;
class RazziaFeedback;
class TransportBlockFeedback;
class UnderAttackFeedback;
class UnlockChallengeFeedback;
class UnlockUnitFeedback;
class UserHofFeedback;
class XmasRewardFeedback;
class XmasStarFeedback;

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

// The map's events: "Icon" and "Text" (the patrol) or "Message".
PatrolFeedback& BuildPatrolFeedback(engine::GameObject& parent);
OutpostRobberyFeedback& BuildOutpostRobberyFeedback(engine::GameObject& parent);
OutpostRobbedFeedback& BuildOutpostRobbedFeedback(engine::GameObject& parent);
TransportBlockFeedback& BuildTransportBlockFeedback(engine::GameObject& parent);
// "Icon" with "Rank" over it, "Title", "Bonus".
ChallengeRankUpFeedback& BuildChallengeRankUpFeedback(engine::GameObject& parent);
// "Icon", "Header", "Description" and the hidden reward row "RewardSpacer"; the daily quest's
// time left in "Timer" over the icon.
QuestFeedback& BuildQuestFeedback(engine::GameObject& parent);
QuestDailyFeedback& BuildQuestDailyFeedback(engine::GameObject& parent);
// "Icon" and "Text".
XmasStarFeedback& BuildXmasStarFeedback(engine::GameObject& parent);
XmasRewardFeedback& BuildXmasRewardFeedback(engine::GameObject& parent);
HalloweenRewardFeedback& BuildHalloweenRewardFeedback(engine::GameObject& parent);
// "Spiders", "Bats", "Pumpkins", each an "Icon" over its "Text".
HalloweenTokenFeedback& BuildHalloweenTokenFeedback(engine::GameObject& parent);
// "Icon" and "Message".
HappeningStartFeedback& BuildHappeningStartFeedback(engine::GameObject& parent);
// The winner's picture "Winner" and "Message".
HappeningEndFeedback& BuildHappeningEndFeedback(engine::GameObject& parent);
// The same as the hall of fame's.
HappeningWinFeedback& BuildHappeningWinFeedback(engine::GameObject& parent);

// The speakers "Guy" and "Girl" (hidden) left of "Text".
TutorialFeedback& BuildTutorialFeedback(engine::GameObject& parent);

// Gives the queue the builders of every popup class, of the message popup and of the tutorial
// hint's popup.
void RegisterPopups(FeedbackController& controller);

} // namespace scene::ui
