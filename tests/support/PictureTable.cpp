// PictureTable: the pictures a scene asked for against its table.
#include "support/PictureTable.h"

#include <gtest/gtest.h>

namespace pellmark::test {

// Compares in both directions: each request without an excluded prefix must be in the table, and
// each table path must be among those requests. Repeated requests count once, and the EXPECT
// checks let one run report every mismatch by its path.
void ExpectLoadsExactly(const FakeResources& resources, const std::set<std::string>& table,
                        const std::vector<std::string>& notPictures) {
    std::set<std::string> pictures;
    for (const std::string& path : resources.Requested()) {
        bool other = false;
        for (const std::string& prefix : notPictures) {
            other = other || path.rfind(prefix, 0) == 0;
        }
        if (!other) {
            pictures.insert(path);
            EXPECT_TRUE(table.count(path)) << "not in the table: " << path;
        }
    }
    for (const std::string& path : table) {
        EXPECT_TRUE(pictures.count(path)) << "never loaded: " << path;
    }
}

}  // namespace pellmark::test
