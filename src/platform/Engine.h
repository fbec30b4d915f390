#pragma once

// The engine's everyday API in one include, for the .cpp files of the game. It is precompiled, so it costs nothing.

#include "platform/content/Fields.h"
#include "platform/content/Resources.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/Application.h"
#include "platform/scene/BoundEvent.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/time/Task.h"
#include "platform/time/Time.h"
