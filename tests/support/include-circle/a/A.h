// A: in a circle of folders a, b, c; also includes d, which is in no circle.
#pragma once
#include "b/B.h"
#include "d/D.h"
