// B: in the circle a, b, c.
#pragma once
#include "c/C.h"
