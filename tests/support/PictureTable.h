// PictureTable: the check that a scene loads exactly the pictures of its path table, for the
// tables that the asset tests read.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/FakePlatform.h"

namespace pellmark::test {

// Every picture the fake's resources were asked for is in `table`, and every path of `table` was
// asked for. A request that starts with one of `notPictures` (sounds, songs, texts, pictures
// outside the table's reach) is not a picture of the table.
void ExpectLoadsExactly(const FakeResources& resources, const std::set<std::string>& table,
                        const std::vector<std::string>& notPictures);

}  // namespace pellmark::test
