#pragma once
#include "platform/render/Components.h"
