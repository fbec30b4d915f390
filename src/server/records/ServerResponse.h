#pragma once

// All records that the game server reads, writes or answers with.
#include "server/records/AccountRecords.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/InventoryRecords.h"
#include "server/records/LevelLeaderboardData.h"
#include "server/records/LevelSubmission.h"
#include "server/records/RewardLogs.h"
#include "server/records/TournamentData.h"
