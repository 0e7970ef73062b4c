// Extra: a folder that the layer table does not know.
#pragma once
