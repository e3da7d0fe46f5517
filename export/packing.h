#pragma once

// The packing moved to the model; this name stays for the callers that still use it.
#include "model/packing.h"
