// FilesTest: a whole-file write follows no symbolic link, neither one planted at its temporary's
// name nor one standing at the file's own name, and a save folder's reader sees a link as a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Files.h"
#include "support/TempDir.h"

namespace pellmark::files {
namespace {

using test::ReadWholeFile;
using test::TempDir;
using test::WriteWholeFile;

// One case of a link standing in the way of a write. The two flags are independent, which gives
// the four combinations listed below.
struct PlantedLink {
    const char* name;
    bool atTheTemporary;  // else at the file's own name
    // When false, the victim file does not exist beforehand, so a write that followed the link
    // would create it.
    bool targetThere;     // else the link dangles
};

class WriteAtomicallyTest : public ::testing::TestWithParam<PlantedLink> {};

TEST_P(WriteAtomicallyTest, WritesAFileOfItsOwnAndLeavesWhatALinkPointsTo) {
    const PlantedLink& planted = GetParam();
    TempDir root;
    // The folder lies one level below the root because a relative link is resolved from the folder
    // holding it: "../victim.txt" then leads to the victim, outside the folder that is listed at
    // the end.
    const auto folder = root / "save";
    std::filesystem::create_directory(folder);
    const auto victim = root / "victim.txt";
    if (planted.targetThere) {
        WriteWholeFile(victim, "the player's own");
    }
    const auto file = folder / "PellmarkSaveData.xml";
    // The temporary's name ends in the process id, and the test runs in the writing process, so it
    // can work the name out in advance. If the two names ever differed, the planted link would
    // survive and the folder listing below would fail.
    const std::string linkName = planted.atTheTemporary
                                     ? "PellmarkSaveData.xml.tmp-" + std::to_string(::getpid())
                                     : "PellmarkSaveData.xml";
    std::filesystem::create_symlink("../victim.txt", folder / linkName);

    WriteAtomically(file.string(), "<progress/>");

    // Reading alone would not tell the difference, since a read through a surviving link could
    // return the same text. This check looks at the entry itself.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadWholeFile(file), "<progress/>");
    if (planted.targetThere) {
        EXPECT_EQ(ReadWholeFile(victim), "the player's own");
    } else {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(victim)));
    }
    // Only the file itself is left: no temporary, no link.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"PellmarkSaveData.xml"});
}

// The last argument names each case after its first field, which therefore has to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Links, WriteAtomicallyTest,
                         ::testing::Values(PlantedLink{"temporaryToAFile", true, true},
                                           PlantedLink{"temporaryDangling", true, false},
                                           PlantedLink{"fileToAFile", false, true},
                                           PlantedLink{"fileDangling", false, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(FilesTest, ASaveFoldersReaderSeesALinkAsALinkAndReadsNothingThroughIt) {
    TempDir root;
    WriteWholeFile(root / "victim.txt", "the player's own");
    WriteWholeFile(root / "file.xml", "<data/>");
    std::filesystem::create_symlink("victim.txt", root / "link.xml");
    std::filesystem::create_symlink("nowhere.txt", root / "dangling.xml");
    // The entries below are looked up by bare name relative to this open folder, so the calls need
    // a valid descriptor.
    const int dir = ::open(root.Str().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir, 0);

    EXPECT_EQ(EntryAt(dir, "file.xml"), Entry::File);
    EXPECT_EQ(EntryAt(dir, "link.xml"), Entry::Link);
    // A dangling link still counts as a link, unlike a name with no entry at all, which gives
    // None.
    EXPECT_EQ(EntryAt(dir, "dangling.xml"), Entry::Link);
    EXPECT_EQ(EntryAt(dir, "missing.xml"), Entry::None);
    EXPECT_EQ(ReadAt(dir, "file.xml"), "<data/>");
    // The target exists and holds text, so an empty result here shows that the link was refused,
    // not that its target was absent.
    EXPECT_EQ(ReadAt(dir, "link.xml"), std::nullopt);
    EXPECT_EQ(ReadAt(dir, "dangling.xml"), std::nullopt);
    ::close(dir);
}

}  // namespace
}  // namespace pellmark::files
