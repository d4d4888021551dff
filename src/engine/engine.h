#pragma once

// The core that nearly every .cpp above the engine uses. Headers include only what they need.

#include "engine/core/application.h"
#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/register.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
