#pragma once

// What nearly every component's source file needs.
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Service.h"
#include "engine/scene/Time.h"
