#pragma once

#include <string>

namespace Tarnwick::PlayerReports {

// The analytics events that draw a portrait of the player from all over the game.

/// At the start of a session.
void SendProgressionStat();
/// At each new level: abilities, talents, allies, income, spending and eggs.
void SendLevelUp();
void SendFirstChampionKill(const std::string& enemyName);

}  // namespace Tarnwick::PlayerReports
