// SaveSync: the queue of copies lives in the page's start-up script (Module.pellmarkSaves),
// where the database's callbacks arrive.
#include "platform/web/SaveSync.h"

#include <emscripten.h>

namespace pellmark::web {

void SaveSync::Request() {
    EM_ASM({
        if (Module.pellmarkSaves) {
            Module.pellmarkSaves.request();
        }
    });
}

bool SaveSync::Kept() {
    return EM_ASM_INT(
               { return !Module.pellmarkStorage || Module.pellmarkStorage.kept() ? 1 : 0; }) != 0;
}

}  // namespace pellmark::web
