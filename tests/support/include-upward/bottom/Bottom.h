// Bottom: includes the folder above it.
#pragma once
#include "middle/Middle.h"
