#include "platform/scene/Application.h"
