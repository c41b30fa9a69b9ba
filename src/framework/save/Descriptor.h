#pragma once

// The save's files are opened with the engine's descriptor, like every other file of the data folder.
#include "engine/platform/Descriptor.h"
