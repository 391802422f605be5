#pragma once

namespace vorlApp::models::constants {

// What a sector number stands for as a battle target. The ranges of transports and outposts
// leave out their first and last numbers: those are no sector of any kind.
struct Sector {
    static constexpr int TOWN_SECTOR_START_ID = 0;
    static constexpr int TOWN_SECTOR_END_ID = 9;
    static constexpr int GROUPWAR_SECTOR_START_ID = 200;
    static constexpr int GROUPWAR_SECTOR_END_ID = 209;
    static constexpr int HALLOWEEN_BOSS_SECTOR_ID = 300;
    static constexpr int DUEL_SECTOR_ID = 500;
    static constexpr int REVENGE_SECTOR_ID = 501;
    static constexpr int TRANSPORT_SECTOR_START_ID = 600;
    static constexpr int TRANSPORT_SECTOR_END_ID = 699;
    static constexpr int OUTPOST_SECTOR_START_ID = 700;
    static constexpr int OUTPOST_SECTOR_END_ID = 799;
    static constexpr int CHALLENGE_SECTOR_START_ID = 1000;

    static constexpr bool IsTown(int id) { return id >= TOWN_SECTOR_START_ID && id <= TOWN_SECTOR_END_ID; }
    static constexpr bool IsGroupWar(int id)
    {
        return id >= GROUPWAR_SECTOR_START_ID && id <= GROUPWAR_SECTOR_END_ID;
    }
    static constexpr bool IsHalloweenBoss(int id) { return id == HALLOWEEN_BOSS_SECTOR_ID; }
    static constexpr bool IsDuel(int id) { return id == DUEL_SECTOR_ID; }
    static constexpr bool IsRevenge(int id) { return id == REVENGE_SECTOR_ID; }
    static constexpr bool IsTransport(int id)
    {
        return id > TRANSPORT_SECTOR_START_ID && id < TRANSPORT_SECTOR_END_ID;
    }
    static constexpr bool IsOutpost(int id) { return id > OUTPOST_SECTOR_START_ID && id < OUTPOST_SECTOR_END_ID; }
    static constexpr bool IsChallenge(int id) { return id >= CHALLENGE_SECTOR_START_ID; }
};

} // namespace vorlApp::models::constants
