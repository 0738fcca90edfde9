#pragma once
// The headless test world: a real engine, scripted input, memory settings, a fixed frame time.
#include "platform/scene/Engine.h"
