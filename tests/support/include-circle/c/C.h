// C: closes the circle a, b, c.
#pragma once
#include "a/A.h"
