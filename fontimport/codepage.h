#pragma once

// The code pages moved down into the core library, where the table readers map character keys
// with them too.
#include "export/codepage.h"
