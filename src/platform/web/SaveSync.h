// SaveSync: asks the page to copy the save directory into the browser's database.
#pragma once

namespace pellmark::web {

class SaveSync {
public:
    // One copy runs at a time; a request made while one runs starts one more copy after it,
    // so the database ends with the files as they are after the last request.
    static void Request();
    // False while the browser does not keep the saves: it has no database for the page, or the
    // last copy failed (the page tries it again and tells the player).
    static bool Kept();
};

}  // namespace pellmark::web
