// Top: includes a lower folder, as it may.
#pragma once
#include "middle/Middle.h"
class Top {};
