// Piece positions: the file's exact tree and loose reading, and XML_Manager's cache, recovery
// and padding of the per-world records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/BlocksPositionFile.h"
#include "data/XML_Manager.h"
#include "data/XmlSource.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

using ::testing::HasSubstr;

// Two groups of tests share the helpers below. The plain tests hand text or records straight to
// BlocksPositionFile and touch no files, while the PositionsCache tests go through the XML_Manager
// singleton to real files in the fixture's data directory. SampleWorld serves both as input and as
// expected value: its levels cover a default entry without a list, an entry with two pieces and an
// entry with an empty list. Tests change or compare these entries by index, so their order
// matters.
BlocksPositionInWorld SampleWorld() {
    BlocksPositionInWorld world(0, std::nullopt);
    world.levelsList.emplace_back(0, true, std::nullopt);
    world.levelsList.emplace_back(
        1, false,
        std::vector<BlockPositionToSave>{{3, true, Vector2(2, 1), BlockRotation::ROT_90},
                                         {0, false, Vector2(0, 0), BlockRotation::ROT_270}});
    world.levelsList.emplace_back(2, false, std::vector<BlockPositionToSave>{});
    return world;
}

// The path is only a label that ends up in error messages; nothing is opened, since the text is
// passed in directly.
BlocksPositionInWorld Read(const std::string& text, int worldId = 0) {
    return BlocksPositionFile::Read(text, "/data/blocksPosInWorld0.xml", worldId);
}

// One level entry holding one piece whose children are `children`.
std::string OnePiece(const std::string& children) {
    return "<data><fileName>blocksPosInWorld0.xml</fileName><levels><level><id>0</id><blockPos>" +
           children + "</blockPos><blocksPos/></level></levels></data>";
}

TEST(BlocksPositionFile, WritesTheFixedTree) {
    // The comparison is exact, so indentation, element order, the space in "<defaultPos />" and
    // the final newline all count. A level with pieces still ends with an empty <blocksPos />, and
    // an empty list writes that element alone, which keeps it distinct from a default entry.
    EXPECT_EQ(BlocksPositionFile::Write(SampleWorld()),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<data>\n"
              "  <fileName>blocksPosInWorld0.xml</fileName>\n"
              "  <levels>\n"
              "    <level>\n"
              "      <id>0</id>\n"
              "      <defaultPos />\n"
              "    </level>\n"
              "    <level>\n"
              "      <id>1</id>\n"
              "      <blockPos>\n"
              "        <blockId>3</blockId>\n"
              "        <isOnBoard>true</isOnBoard>\n"
              "        <rotation>ROT_90</rotation>\n"
              "        <x>2</x>\n"
              "        <y>1</y>\n"
              "      </blockPos>\n"
              "      <blockPos>\n"
              "        <blockId>0</blockId>\n"
              "        <isOnBoard>false</isOnBoard>\n"
              "        <rotation>ROT_270</rotation>\n"
              "        <x>0</x>\n"
              "        <y>0</y>\n"
              "      </blockPos>\n"
              "      <blocksPos />\n"
              "    </level>\n"
              "    <level>\n"
              "      <id>2</id>\n"
              "      <blocksPos />\n"
              "    </level>\n"
              "  </levels>\n"
              "</data>\n");
}

TEST(BlocksPositionFile, WhatIsWrittenReadsBackTheSame) {
    // Level 2 has to come back as an empty list and level 0 as no list at all; mixing up the two
    // would break the equality.
    EXPECT_EQ(Read(BlocksPositionFile::Write(SampleWorld())), SampleWorld());
    EXPECT_EQ(BlocksPositionInWorld(7, std::nullopt).fileName, "blocksPosInWorld7.xml");
}

TEST(BlocksPositionFile, PiecesInsideBlocksPosReadLikePiecesDirectlyInTheLevel) {
    // Spaces around a number and an upper-case TRUE are accepted here, and the coordinates are the
    // two ends of the signed 16-bit range.
    const std::string piece =
        "<blockPos><blockId> 4 </blockId><isOnBoard>TRUE</isOnBoard><rotation>ROT_180</rotation>"
        "<x>-32768</x><y>32767</y></blockPos>";
    const std::string direct = "<data><fileName>f</fileName><levels><level><id>0</id>" + piece +
                               "</level></levels></data>";
    // The nested form also wraps <data> in another element, so <data> need not be the document's
    // root.
    const std::string nested =
        "<root><data><fileName>f</fileName><levels><level><id>0</id>"
        "<blocksPos>" +
        piece + "</blocksPos></level></levels></data></root>";
    const BlocksPositionInWorld a = Read(direct);
    EXPECT_EQ(a, Read(nested));
    ASSERT_EQ(a.levelsList.size(), 1u);
    // The reader keeps the name found in the text, even though world 0 would give
    // "blocksPosInWorld0.xml". Replacing it is left to XML_Manager when it loads a file.
    EXPECT_EQ(a.fileName, "f");
    EXPECT_EQ(a.levelsList[0].blocksPosition,
              (std::vector<BlockPositionToSave>{
                  {4, true, Vector2(-32768, 32767), BlockRotation::ROT_180}}));
}

TEST(BlocksPositionFile, AFaultNamesFileElementAndValue) {
    // A complete, valid piece. Reading it without an error at the end shows that the cases fail
    // because of their one deviation and not because of the surrounding document.
    const std::string good =
        "<blockId>1</blockId><isOnBoard>true</isOnBoard>"
        "<rotation>ROT_0</rotation><x>1</x><y>2</y>";
    // Rotation names are case-sensitive, unlike booleans, and 32768 is one past the largest
    // accepted coordinate. The last case cuts the text after 60 characters, in the middle of the
    // <level> tag, so the parser itself has to refuse it.
    const std::pair<std::string, std::string> cases[] = {
        {OnePiece("<blockId>1</blockId><isOnBoard>true</isOnBoard><rotation>rot_90</rotation>"
                  "<x>1</x><y>2</y>"),
         "<rotation> holds \"rot_90\""},
        {OnePiece("<blockId>1</blockId><isOnBoard>true</isOnBoard><rotation>ROT_0</rotation>"
                  "<x>1.5</x><y>2</y>"),
         "<x> holds \"1.5\""},
        {OnePiece("<blockId>1</blockId><isOnBoard>true</isOnBoard><rotation>ROT_0</rotation>"
                  "<x>1</x><y>32768</y>"),
         "<y> holds \"32768\""},
        {OnePiece("<blockId>1</blockId><isOnBoard>yes</isOnBoard><rotation>ROT_0</rotation>"
                  "<x>1</x><y>2</y>"),
         "<isOnBoard> holds \"yes\""},
        {OnePiece("<blockId>1</blockId><isOnBoard>true</isOnBoard><x>1</x><y>2</y>"),
         "<blockPos> has no <rotation>"},
        {"<data><levels><level><id>0</id><defaultPos/></level></levels></data>",
         "<data> has no <fileName>"},
        {"<data><fileName>f</fileName><levels><level><defaultPos/></level></levels></data>",
         "<level> has no <id>"},
        {"<positions/>", "no <data>"},
        {OnePiece(good).substr(0, 60), "not well-formed"},
    };
    for (const auto& [text, mention] : cases) {
        try {
            Read(text);
            // Reached only when Read returns normally. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << text;
        } catch (const DataFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr("\"/data/blocksPosInWorld0.xml\", line 1: ")) << text;
            EXPECT_THAT(e.what(), HasSubstr(mention)) << text;
        }
    }
    EXPECT_NO_THROW(Read(OnePiece(good)));
}

TEST(BlocksPositionFile, RefusesToWriteWhatCouldNotBeReadBack) {
    // A fractional coordinate is refused on writing because the reader takes whole numbers only,
    // as the "1.5" case above shows.
    BlocksPositionInWorld halfCell = SampleWorld();
    halfCell.levelsList[1].blocksPosition->at(0).positionOnBoard = Vector2(0.5f, 1);
    EXPECT_THROW(BlocksPositionFile::Write(halfCell), std::out_of_range);

    BlocksPositionInWorld bigId = SampleWorld();
    bigId.levelsList[1].blocksPosition->at(0).blockId = 40000;
    EXPECT_THROW(BlocksPositionFile::Write(bigId), std::out_of_range);

    // Level 0 has no list, so clearing its default flag leaves an entry that is neither default
    // nor a list of pieces. That is a contradiction in the record rather than a number out of
    // range, hence the different exception.
    BlocksPositionInWorld noList = SampleWorld();
    noList.levelsList[0].isDefault = false;
    EXPECT_THROW(BlocksPositionFile::Write(noList), std::invalid_argument);
}

TEST(BlockPositionToSave, NamesACellOnlyInsideTheBoard) {
    // With a board size of 3 the valid cells run from 0 to 2 on both axes. The last case lies
    // inside that range but is not flagged as on the board, so it names no cell either.
    const std::pair<BlockPositionToSave, bool> cases[] = {
        {{0, true, Vector2(0, 0), BlockRotation::ROT_0}, true},
        {{0, true, Vector2(2, 2), BlockRotation::ROT_0}, true},
        {{0, true, Vector2(3, 0), BlockRotation::ROT_0}, false},
        {{0, true, Vector2(0, 3), BlockRotation::ROT_0}, false},
        {{0, true, Vector2(-1, 0), BlockRotation::ROT_0}, false},
        {{0, false, Vector2(1, 1), BlockRotation::ROT_0}, false},
    };
    for (const auto& [record, onBoard] : cases) {
        EXPECT_EQ(record.NamesCellOnBoard(3), onBoard)
            << record.positionOnBoard.x << "," << record.positionOnBoard.y;
    }
}

class PositionsCache : public test::DataFixture {
protected:
    // One string per world and one character per level: world 0 has four levels and world 1 has
    // two. The tests take their default entries and padding from these counts.
    PositionsCache() { SetCatalogue({"oooo", "oo"}); }
};

TEST_F(PositionsCache, NoFileMeansNoRecord) {
    EXPECT_EQ(XML_Manager::Instance().Load_BlocksPositionInTheWorld(0), nullptr);
    // A negative world id gets the same null answer as a missing file, not an exception.
    EXPECT_EQ(XML_Manager::Instance().Load_BlocksPositionInTheWorld(-1), nullptr);
}

TEST_F(PositionsCache, ASavedRecordIsCachedAndReadFromItsFileInTheNextRun) {
    XML_Manager& manager = XML_Manager::Instance();
    BlocksPositionInWorld fresh =
        BlocksPositionInWorld::WithDefaultEntries(0, manager.DifficultLevelsList()[0]);
    // The borrowed entry carries id 1 but sits at index 2, so the equality checks also show that
    // ids are stored and read back as they are, not renumbered by position.
    fresh.levelsList[2] = SampleWorld().levelsList[1];
    manager.SaveBlocksPositionInWorld(fresh);

    BlocksPositionInWorld* cached = manager.Load_BlocksPositionInTheWorld(0);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(*cached, fresh);
    EXPECT_EQ(Read(FileText("blocksPosInWorld0.xml")), fresh);

    // Changed in place and saved again, the cached record stays the one handed out.
    cached->levelsList[0] = BlocksPositionInLevel(0, false, std::vector<BlockPositionToSave>{});
    // The argument is the cached record itself, so saving must cope with its source and target
    // being the same object, and pointers already handed out must stay valid.
    manager.SaveBlocksPositionInWorld(*cached);
    EXPECT_EQ(manager.Load_BlocksPositionInTheWorld(0), cached);

    // Copied before the relaunch, because the pointer belongs to the cache of the run that is
    // about to end.
    const BlocksPositionInWorld saved = *cached;
    fake.Relaunch();
    const BlocksPositionInWorld* reread = XML_Manager::Instance().Load_BlocksPositionInTheWorld(0);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(*reread, saved);
    // The same pointer again means the second load was answered from the cache and did not build a
    // new record from the file.
    EXPECT_EQ(XML_Manager::Instance().Load_BlocksPositionInTheWorld(0), reread);
}

TEST_F(PositionsCache, TwoWorldsLiveSideBySideInTheCacheAndInTwoFiles) {
    XML_Manager& manager = XML_Manager::Instance();
    manager.SaveBlocksPositionInWorld(
        BlocksPositionInWorld::WithDefaultEntries(0, manager.DifficultLevelsList()[0]));
    manager.SaveBlocksPositionInWorld(
        BlocksPositionInWorld::WithDefaultEntries(1, manager.DifficultLevelsList()[1]));

    // World 0 is loaded after world 1 was saved, so a cache holding just the latest world would
    // fail here.
    EXPECT_EQ(manager.Load_BlocksPositionInTheWorld(0)->levelsList.size(), 4u);
    EXPECT_EQ(manager.Load_BlocksPositionInTheWorld(1)->levelsList.size(), 2u);
    EXPECT_EQ(FileNames(),
              (std::vector<std::string>{"blocksPosInWorld0.xml", "blocksPosInWorld1.xml"}));
}

TEST_F(PositionsCache, AShortFileGetsDefaultEntriesForTheMissingLevels) {
    PutFile("blocksPosInWorld0.xml", BlocksPositionFile::Write(SampleWorld()));  // 3 of 4
    const BlocksPositionInWorld* record = XML_Manager::Instance().Load_BlocksPositionInTheWorld(0);

    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->levelsList.size(), 4u);
    EXPECT_EQ(record->levelsList[1], SampleWorld().levelsList[1]);
    // The added entry takes the missing index as its id, here 3, and is a default entry without a
    // list. Entries that were in the file stay untouched.
    EXPECT_EQ(record->levelsList[3], BlocksPositionInLevel(3, true, std::nullopt));
}

TEST_F(PositionsCache, ADamagedFileIsKeptAsideAndCountsAsNoRecord) {
    // The piece has an id but lacks its other elements, so the text is well-formed XML and still
    // unreadable as positions.
    const std::string damaged = OnePiece("<blockId>1</blockId>");
    PutFile("blocksPosInWorld0.xml", damaged);

    EXPECT_EQ(XML_Manager::Instance().Load_BlocksPositionInTheWorld(0), nullptr);
    const std::vector<std::string> names = FileNames();
    // A single remaining file means the damaged one was renamed, not copied. Its content must
    // survive unchanged, and the log line names both the old and the new path.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_THAT(names[0], ::testing::StartsWith("blocksPosInWorld0.xml.damaged-"));
    EXPECT_EQ(FileText(names[0]), damaged);
    EXPECT_THAT(fake.log.lines.back(), HasSubstr('"' + PathOf("blocksPosInWorld0.xml") + '"'));
    EXPECT_THAT(fake.log.lines.back(), HasSubstr('"' + PathOf(names[0]) + '"'));
    EXPECT_EQ(XML_Manager::Instance().Load_BlocksPositionInTheWorld(0), nullptr);
}

TEST_F(PositionsCache, AFileCallingItselfByAnotherNameIsStillSavedUnderItsOwn) {
    BlocksPositionInWorld record = SampleWorld();
    record.fileName = "../elsewhere.xml";
    PutFile("blocksPosInWorld0.xml", BlocksPositionFile::Write(record));

    BlocksPositionInWorld* read = XML_Manager::Instance().Load_BlocksPositionInTheWorld(0);
    ASSERT_NE(read, nullptr);
    // Loading replaces the name from the file with the one derived from the world id, so the text
    // in a file cannot choose where the next save goes.
    EXPECT_EQ(read->fileName, "blocksPosInWorld0.xml");
    XML_Manager::Instance().SaveBlocksPositionInWorld(*read);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"blocksPosInWorld0.xml"}));

    // A wrong name set in memory after loading is not corrected but refused when saving.
    read->fileName = "../elsewhere.xml";
    EXPECT_THROW(XML_Manager::Instance().SaveBlocksPositionInWorld(*read), std::invalid_argument);
}

// The pieces stay as the player left them for the rest of the run, and reach the file with the
// first write that gets through, whichever file that write is for.
TEST_F(PositionsCache, AFailedWriteKeepsTheRecordCachedUntilAWriteGetsThrough) {
    std::filesystem::create_directory(PathOf("blocksPosInWorld1.xml"));  // cannot be replaced
    XML_Manager& manager = XML_Manager::Instance();
    BlocksPositionInWorld record =
        BlocksPositionInWorld::WithDefaultEntries(1, manager.DifficultLevelsList()[1]);
    record.levelsList[1] = BlocksPositionInLevel(
        1, false,
        std::vector<BlockPositionToSave>{{0, true, Vector2(1, 0), BlockRotation::ROT_90}});
    // The save reports its failure by throwing, yet the cache has already taken the new record and
    // marks it as unsaved.
    EXPECT_THROW(manager.SaveBlocksPositionInWorld(record), std::runtime_error);
    ASSERT_NE(manager.Load_BlocksPositionInTheWorld(1), nullptr);
    EXPECT_EQ(*manager.Load_BlocksPositionInTheWorld(1), record);
    EXPECT_TRUE(manager.HasUnsavedChanges());
    EXPECT_FALSE(manager.WritePendingSaves()) << "still blocked";

    std::filesystem::remove(PathOf("blocksPosInWorld1.xml"));
    // Saving the progress record also writes the waiting positions, now that the directory no
    // longer blocks their file.
    manager.SaveData(manager.LoadSavedData());
    EXPECT_FALSE(manager.HasUnsavedChanges());
    // Read from the file rather than through the manager, whose cache would return the record even
    // if nothing had been written.
    EXPECT_EQ(BlocksPositionFile::Read(FileText("blocksPosInWorld1.xml"), "positions", 1), record);
}

}  // namespace
}  // namespace pellmark
