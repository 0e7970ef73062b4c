// D: included by a, includes nothing.
#pragma once
