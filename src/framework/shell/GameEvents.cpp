#define GAME_EVENT
#include "framework/shell/GameEvents.h"
