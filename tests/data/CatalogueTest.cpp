// Catalogue: the level catalogue's format, its faults, and the singleton that loads it once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "data/CatalogueReader.h"
#include "data/XML_Manager.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// A `level` element with the eight attributes; `changes` replaces values, and an empty value
// in `changes` drops the attribute.
std::string LevelElement(int id, const std::map<std::string, std::string>& changes = {}) {
    // The map keeps names sorted, so the attributes come out alphabetically, author first and
    // withTimer last, whatever order they are listed in here.
    std::map<std::string, std::string> attributes = {
        {"id", std::to_string(id)}, {"boardSize", "3"},     {"withRotation", "false"},
        {"withTimer", "false"},     {"prompt", "hint"},     {"author", "Someone"},
        {"paintingName", "Title"},  {"stayLocked", "false"}};
    // Indexing overwrites one of the eight defaults or adds a name that is not among them, so a
    // misspelt key in `changes` becomes an extra attribute instead of an error.
    for (const auto& [name, value] : changes) {
        attributes[name] = value;
    }
    std::string xml = "<level";
    for (const auto& [name, value] : attributes) {
        if (!value.empty()) {
            // Values go in unescaped. A caller who wants an ampersand writes the entity itself, as
            // the author "A &amp; B" below does.
            xml += " " + name + "=\"" + value + "\"";
        }
    }
    return xml + "/>";
}

std::string OneWorld(const std::string& levels) {
    return "<root><difficultLevel id=\"0\"><levels>" + levels + "</levels></difficultLevel></root>";
}

// The second argument is the name that errors quote; the fault test looks for it, in quotation
// marks, in every message.
std::vector<DifficultLevel> Read(const std::string& xml) {
    return CatalogueReader::Read(xml, "xml/levels");
}

TEST(CatalogueReader, ReadsEveryValueInItsForm) {
    // Numbers carry spaces around them, booleans come in mixed case, and the second world sits
    // inside a group element, so each of these has to be tolerated. The prompt holds a backslash
    // followed by the letter n, two characters and not a newline.
    const std::string xml =
        "<root>\n"
        "<difficultLevel id=\" 0 \"><levels>\n" +
        LevelElement(0, {{"boardSize", " 4 "},
                         {"withRotation", "TRUE"},
                         {"withTimer", "False"},
                         {"prompt", "first\\nsecond"},
                         {"author", "A &amp; B"},
                         {"stayLocked", "tRUE"}}) +
        "\n</levels></difficultLevel>\n"
        "<group><difficultLevel id=\"1\"><levels>" +
        LevelElement(0) + LevelElement(1) + "</levels></difficultLevel></group>\n</root>";
    const std::vector<DifficultLevel> worlds = Read(xml);

    // The sizes are asserted, not merely expected, because the lines after them index into the
    // vectors and must not run when an entry is absent.
    ASSERT_EQ(worlds.size(), 2u);
    ASSERT_EQ(worlds[0].levels.size(), 1u);
    const Level& level = worlds[0].levels[0];
    EXPECT_EQ(level.boardSize, 4);
    EXPECT_TRUE(level.withRotation);
    EXPECT_FALSE(level.withTimer);
    EXPECT_EQ(level.prompt, "first\\nsecond");  // the line break is the display's business
    EXPECT_EQ(level.author, "A & B");
    EXPECT_EQ(level.paintingName, "Title");
    EXPECT_TRUE(level.stayLocked);
    EXPECT_EQ(worlds[1].id, 1);
    EXPECT_EQ(worlds[1].levels.size(), 2u);
}

TEST(CatalogueReader, LevelsComeFromTheFirstLevelsChildAtAnyDepth) {
    // The levels with ids 9, 7 and 8 are decoys: 9 is a child of the world but outside its levels
    // element, 7 is in a second levels element, and 8 is outside any world. Ids 0, 1 and 2 are
    // inside the first levels element, with 1 two elements deeper.
    const std::string xml = "<root><difficultLevel id=\"0\">" + LevelElement(9) + "<levels>" +
                            LevelElement(0) + "<group><sub>" + LevelElement(1) + "</sub></group>" +
                            LevelElement(2) + "</levels><levels>" + LevelElement(7) +
                            "</levels></difficultLevel>" + LevelElement(8) + "</root>";
    const std::vector<DifficultLevel> worlds = Read(xml);

    ASSERT_EQ(worlds.size(), 1u);
    std::vector<int> ids;
    for (const Level& level : worlds[0].levels) {
        ids.push_back(level.id);
    }
    // Comparing the whole vector also fixes the order: the nested level 1 stays between its
    // neighbours, as in the document.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
}

TEST(CatalogueReader, EveryFaultFailsTheWholeLoadNamingWhereAndWhat) {
    // Each string in `mentions` has to occur somewhere in the message; their order and the words
    // between them are left free.
    struct Case {
        std::string xml;
        std::vector<std::string> mentions;
    };
    std::vector<Case> cases = {
        {OneWorld(LevelElement(0, {{"boardSize", "40000"}})), {"line 1", "boardSize=\"40000\""}},
        {OneWorld(LevelElement(0, {{"boardSize", "0"}})), {"boardSize=\"0\"", "from 1 to 9"}},
        {OneWorld(LevelElement(0, {{"boardSize", "-3"}})), {"boardSize=\"-3\"", "from 1 to 9"}},
        {OneWorld(LevelElement(0, {{"boardSize", "three"}})), {"boardSize=\"three\""}},
        // Beyond 9 the pieces' picture names repeat; 32767 would also build a billion pieces.
        {OneWorld(LevelElement(0, {{"boardSize", "10"}})), {"boardSize=\"10\"", "from 1 to 9"}},
        {OneWorld(LevelElement(0, {{"boardSize", "32767"}})), {"boardSize=\"32767\""}},
        {OneWorld(LevelElement(0, {{"id", "1.5"}})), {"<level>", "id=\"1.5\""}},
        {OneWorld(LevelElement(0, {{"withRotation", "yes"}})), {"withRotation=\"yes\""}},
        {"<root><difficultLevel><levels/></difficultLevel></root>",
         {"<difficultLevel> has no attribute id"}},
        {"<root><difficultLevel id=\"0\"/></root>", {"<difficultLevel> has no <levels>"}},
        {"<root><level/></root>", {"no <difficultLevel>"}},
        {"<root><difficultLevel id=\"0\"><levels>", {"not well-formed"}},
        // Cut off inside an attribute: pugixml places the fault past the end of the text.
        {"<root>\n<difficultLevel id=\"0\"><levels>\n<level id=\"0\" board",
         {"line 3", "not well-formed"}},
        {"\n\n" + OneWorld("\n" + LevelElement(0) + "\n" + LevelElement(1, {{"author", ""}})),
         {"line 5", "<level> has no attribute author"}},
    };
    // Drops one attribute at a time from an otherwise valid level, which shows that none of the
    // eight has a default value.
    for (const char* attribute : {"id", "boardSize", "withRotation", "withTimer", "prompt",
                                  "author", "paintingName", "stayLocked"}) {
        cases.push_back({OneWorld(LevelElement(0, {{attribute, ""}})),
                         {std::string("has no attribute ") + attribute}});
    }
    for (const Case& c : cases) {
        // The message has to be inspected, so the exception is caught by hand. Another exception
        // type is not caught here and fails the test.
        try {
            Read(c.xml);
            // Reached only when the read returns normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const DataFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr("\"xml/levels\"")) << c.xml;
            for (const std::string& mention : c.mentions) {
                EXPECT_THAT(e.what(), HasSubstr(mention)) << c.xml;
            }
        }
    }
}

TEST(CatalogueReader, BoardSizesFromOneToNineAreLevels) {
    // Tries the two ends of the permitted range; the sizes just outside it, 0 and 10, are among
    // the faults above.
    for (const int size : {1, CatalogueReader::kMaxBoardSize}) {
        const auto worlds = Read(OneWorld(LevelElement(0, {{"boardSize", std::to_string(size)}})));
        EXPECT_EQ(worlds.at(0).levels.at(0).boardSize, size);
    }
}

class XmlManagerCatalogue : public test::DataFixture {};

TEST_F(XmlManagerCatalogue, FirstRequestLoadsTheCatalogueOnce) {
    // One string per world and one letter per level, so this makes worlds of three and two levels.
    // It has to come before the first request, because that request does the loading.
    SetCatalogue({"ooo", "oo"});
    XML_Manager& first = XML_Manager::Instance();
    EXPECT_EQ(&XML_Manager::Instance(), &first);

    // Checked after both requests: a second load would show up as a second log line and a second
    // requested resource.
    EXPECT_EQ(fake.log.lines, (std::vector<std::string>{"loading xml levels"}));
    EXPECT_EQ(fake.resources.Requested(), (std::vector<std::string>{"xml/levels"}));
    ASSERT_EQ(first.DifficultLevelsList().size(), 2u);
    EXPECT_EQ(first.getLevel(1, 1).author, "A1");
    // Equal addresses show that getLevel hands out a reference into the list and not a copy.
    EXPECT_EQ(&first.getLevel(0, 2), &first.DifficultLevelsList()[0].levels[2]);
}

TEST_F(XmlManagerCatalogue, AFailedLoadKeepsNoInstanceAndTheNextRequestTriesAgain) {
    // Nothing has been put in the resources yet, so this load fails because the catalogue is
    // absent; the next one fails on its content.
    EXPECT_THROW(XML_Manager::Instance(), DataFileError);
    EXPECT_EQ(XML_Manager::InstanceIfCreated(), nullptr);

    fake.resources.AddText("xml/levels", OneWorld(LevelElement(0, {{"boardSize", "40000"}})));
    EXPECT_THROW(XML_Manager::Instance(), DataFileError);
    EXPECT_EQ(XML_Manager::InstanceIfCreated(), nullptr);

    // Valid text now replaces the faulty one, and the load succeeds without any reset in between.
    SetCatalogue({"oo"});
    EXPECT_EQ(XML_Manager::Instance().DifficultLevelsList()[0].levels.size(), 2u);
}

TEST_F(XmlManagerCatalogue, GetLevelOutsideTheCatalogueIsAnOutOfRangeError) {
    SetCatalogue({"ooo"});
    const XML_Manager& manager = XML_Manager::Instance();
    // The catalogue has one world with levels 0 to 2, so these are one past the last level, one
    // past the last world, and a negative value in each position.
    const std::pair<int, int> outside[] = {{0, 3}, {1, 0}, {-1, 0}, {0, -1}};
    for (const auto& [world, level] : outside) {
        EXPECT_THROW(manager.getLevel(world, level), std::out_of_range) << world << "," << level;
    }
    // The loop has already required the throw for world 0, level 3, so only the wording is
    // examined here: the level asked for and the number of levels there are.
    try {
        manager.getLevel(0, 3);
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), AllOf(HasSubstr("level 3"), HasSubstr("it has 3")));
    }
}

TEST(XmlManagerBinding, UsingTheSingletonBeforeBindingIsAClearError) {
    // Tests in one process share the singleton, so whatever an earlier test left is dropped first.
    // This is a plain TEST, without the fixture, so that no fixture setup comes before the
    // request.
    XML_Manager::Reset();
    EXPECT_THROW(XML_Manager::Instance(), std::logic_error);
}

}  // namespace
}  // namespace pellmark
