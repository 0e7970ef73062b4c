// SaveDataFile: the progress file's exact written tree, its round trip and its loose reading.
#include "data/SaveDataFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/XmlSource.h"

namespace pellmark {
namespace {

using ::testing::HasSubstr;

// Uses each of the four states and a resolved count that matches its two RESOLVED levels. Music is
// off, unlike in a new record, which lets the fault test see whether the switches were read.
SaveData SampleRecord() {
    SaveData data;
    data.lastSongIndex = 4;
    data.isMusicEnabled = false;
    data.isSoundEnabled = true;
    data.appRated = true;
    data.anotherAppDownloaded = false;
    data.difficultLevels.emplace_back(
        0, LevelSaveDataState::OPEN, 2,
        std::vector<LevelSaveData>{{0, LevelSaveDataState::RESOLVED},
                                   {1, LevelSaveDataState::RESOLVED},
                                   {2, LevelSaveDataState::OPEN},
                                   {3, LevelSaveDataState::LOCKED_BUT_WITH_INFORMATION},
                                   {4, LevelSaveDataState::LOCKED}});
    return data;
}

// The path is not opened; it is there for the error messages. A DataFileError passes through to
// the caller, and the partly filled record is then lost, so tests that look at it call
// SaveDataFile::Read themselves.
SaveData Read(const std::string& text) {
    SaveData data;
    SaveDataFile::Read(text, "/data/PellmarkSaveData.xml", data);
    return data;
}

TEST(SaveDataFile, WritesTheFixedTreeOfWorldZero) {
    SaveData data = SampleRecord();
    data.difficultLevels[0].levels.resize(2);
    // This second world must leave no trace in the text: one difficultLevel is written however
    // many the record holds.
    data.difficultLevels.emplace_back(1, LevelSaveDataState::LOCKED, 0,
                                      std::vector<LevelSaveData>{{0, LevelSaveDataState::OPEN}});

    EXPECT_EQ(SaveDataFile::Write(data),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<dfficultLevels>\n"
              "  <EnabledSound>True</EnabledSound>\n"
              "  <EnabledMusic>False</EnabledMusic>\n"
              "  <lastSongIndex>4</lastSongIndex>\n"
              "  <AppRated>True</AppRated>\n"
              "  <DownloadedAnotherApp>False</DownloadedAnotherApp>\n"
              "  <difficultLevel>False<id>0</id><state>OPEN</state>"
              "<numberOfResolvedLevels>2</numberOfResolvedLevels><levels>"
              "<level><id>0</id><state>RESOLVED</state></level>"
              "<level><id>1</id><state>RESOLVED</state></level>"
              "</levels></difficultLevel>\n"
              "</dfficultLevels>\n");
}

TEST(SaveDataFile, WhatIsWrittenReadsBackTheSame) {
    const SaveData data = SampleRecord();
    EXPECT_EQ(Read(SaveDataFile::Write(data)), data);

    SaveData extremes = data;
    // 32767 and -32768 are the ends of the range a stored integer may have. The world's id is not
    // 0 here and must still be written and read back as it stands.
    extremes.lastSongIndex = 32767;
    extremes.difficultLevels[0].id = -32768;
    extremes.anotherAppDownloaded = true;
    EXPECT_EQ(Read(SaveDataFile::Write(extremes)), extremes);
}

TEST(SaveDataFile, ReadsLooseFormsAndElementsAtAnyDepth) {
    // Loose in several ways at once: a byte order mark, a root that is not outermost, extra
    // elements around a world and a level, spaces around values, "+0" as an id, mixed case, and a
    // state placed before its id. The text inside difficultLevel is skipped.
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
        "<wrapper><dfficultLevels>"
        "<EnabledSound> false </EnabledSound><EnabledMusic>TRUE</EnabledMusic>"
        "<lastSongIndex> 7 </lastSongIndex><AppRated>true</AppRated>"
        "<DownloadedAnotherApp>False</DownloadedAnotherApp>"
        "<group><difficultLevel>ignored text<id>+0</id><state>open</state>"
        "<numberOfResolvedLevels>1</numberOfResolvedLevels>"
        "<levels><level><state>resolved</state><id>0</id></level>"
        "<more><level><id>1</id><state>Locked_But_With_Information</state></level></more>"
        "</levels></difficultLevel></group>"
        "</dfficultLevels></wrapper>";
    const SaveData data = Read(text);

    EXPECT_FALSE(data.isSoundEnabled);
    EXPECT_TRUE(data.isMusicEnabled);
    EXPECT_EQ(data.lastSongIndex, 7);
    EXPECT_TRUE(data.appRated);
    ASSERT_EQ(data.difficultLevels.size(), 1u);
    EXPECT_EQ(data.difficultLevels[0].state, LevelSaveDataState::OPEN);
    // The level inside the extra element counts like its neighbour, and document order is kept.
    EXPECT_EQ(data.difficultLevels[0].levels,
              (std::vector<LevelSaveData>{{0, LevelSaveDataState::RESOLVED},
                                          {1, LevelSaveDataState::LOCKED_BUT_WITH_INFORMATION}}));
    // Lower-case words read, and are written back capitalised.
    EXPECT_THAT(SaveDataFile::Write(data), HasSubstr("<EnabledSound>False</EnabledSound>"));
    EXPECT_THAT(SaveDataFile::Write(data), HasSubstr("<state>RESOLVED</state>"));
}

TEST(SaveDataFile, AFaultNamesFileElementAndValueAndKeepsWhatWasReadBefore) {
    // Each case makes one replacement in this text, so the fault it names is the one the reader
    // meets first.
    const std::string valid = SaveDataFile::Write(SampleRecord());
    struct Case {
        std::string from, to;  // replaced in the valid file
        std::string mention;
        int worlds, levels;  // what the record holds afterwards
        bool musicRead;      // the switches before the fault were read
    };
    // The counts follow from where the fault lies. A bad switch or a bad state of the world comes
    // before the world is kept, so 0 worlds. "DONE" on level 2 leaves levels 0 and 1, so 2; a
    // missing id on level 3 leaves 3. With the root's start tag renamed, nothing is recognised,
    // not even the switches.
    const Case cases[] = {
        {"<lastSongIndex>4<", "<lastSongIndex>32768<", "<lastSongIndex> holds \"32768\"", 0, 0,
         true},
        {"<AppRated>True</AppRated>", "", "<dfficultLevels> has no <AppRated>", 0, 0, true},
        {"<state>OPEN</state><numberOfResolvedLevels>",
         "<state>OPENED</state><numberOfResolvedLevels>", "<state> holds \"OPENED\"", 0, 0, true},
        {"<id>2</id><state>OPEN</state>", "<id>2</id><state>DONE</state>", "holds \"DONE\"", 1, 2,
         true},
        {"<id>3</id>", "", "<level> has no <id>", 1, 3, true},
        // Cut open before its end: the whole entries in front of the fault are read.
        {"</levels></difficultLevel>", "", "not well-formed", 1, 5, true},
        {"<dfficultLevels>", "<progress>", "not well-formed", 0, 0, false},
    };
    for (const Case& c : cases) {
        std::string text = valid;
        text.replace(text.find(c.from), c.from.size(), c.to);
        // Filled by reference, so what was read is still here after the exception. A returned
        // record would be lost with it.
        SaveData data;
        try {
            SaveDataFile::Read(text, "/data/PellmarkSaveData.xml", data);
            ADD_FAILURE() << "no error for " << text;
        } catch (const DataFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr("\"/data/PellmarkSaveData.xml\", line ")) << text;
            EXPECT_THAT(e.what(), HasSubstr(c.mention)) << text;
        }
        // A new record has music on. Reading the sample's False turns it off, so true here means
        // the reader never got to the switches.
        EXPECT_EQ(data.isMusicEnabled, !c.musicRead) << text;  // the sample's music is off
        // Ends the test on a wrong count, since the next check indexes the first world.
        ASSERT_EQ(data.difficultLevels.size(), static_cast<size_t>(c.worlds)) << text;
        if (c.worlds > 0) {
            EXPECT_EQ(data.difficultLevels[0].levels.size(), static_cast<size_t>(c.levels));
        }
    }
}

// Wherever a file is cut, what is read is the level entries whose state stands whole before the
// cut, none of them changed, and the cut is reported.
TEST(SaveDataFile, AFileCutAnywhereKeepsExactlyTheLevelEntriesWholeBeforeTheCut) {
    const SaveData sample = SampleRecord();
    const std::string valid = SaveDataFile::Write(sample);
    // The search for closed states starts here to pass over the world's own state element, which
    // ends before the levels.
    const size_t levelsStart = valid.find("<levels>");
    for (size_t cut = 0; cut < valid.size(); ++cut) {
        const std::string text = valid.substr(0, cut);
        size_t whole = 0;
        // An entry counts as soon as its state's end tag is complete, even if the level's end tag
        // is cut off: the id is written first, so both values are known by then. For a cut before
        // levelsStart, find gives npos at once and the count stays 0.
        for (size_t at = text.find("</state>", levelsStart); at != std::string::npos;
             at = text.find("</state>", at + 1)) {
            ++whole;
        }
        SaveData data;
        try {
            // May return without an error for one cut only: the text ends in ">" and a newline, so
            // a cut at size - 1 loses just the newline. Any shorter text must throw.
            SaveDataFile::Read(text, "progress", data);
            // Only what follows the root's end tag is missing: the file is whole.
            EXPECT_GT(cut, valid.rfind('>')) << text;
        } catch (const DataFileError&) {
        }
        const size_t read =
            data.difficultLevels.empty() ? 0 : data.difficultLevels[0].levels.size();
        // Checked before the loop, so the entries compared below exist in both records.
        ASSERT_EQ(read, whole) << "cut at " << cut << ":\n" << text;
        for (size_t i = 0; i < read; ++i) {
            EXPECT_EQ(data.difficultLevels[0].levels[i], sample.difficultLevels[0].levels[i]);
        }
    }
}

TEST(SaveDataFile, AWellFormedFileWithoutTheRootElementIsAFault) {
    // The root may stand at any depth, but it must be there; otherwise a foreign XML file would
    // pass as an empty record.
    EXPECT_THROW(Read("<something><else/></something>"), DataFileError);
}

TEST(SaveDataFile, RefusesToWriteWhatCouldNotBeReadBack) {
    // A new record has no worlds, so there is no world to write.
    SaveData noWorld;
    EXPECT_THROW(SaveDataFile::Write(noWorld), std::out_of_range);

    SaveData bigSong = SampleRecord();
    // One above 32767, the largest integer the reader takes; written out, it would make the file
    // damaged at the next start.
    bigSong.lastSongIndex = 32768;
    EXPECT_THROW(SaveDataFile::Write(bigSong), std::out_of_range);

    SaveData badState = SampleRecord();
    // 9 stands for none of the named states, so there is no word to write for it.
    badState.difficultLevels[0].levels[0].state = static_cast<LevelSaveDataState>(9);
    EXPECT_THROW(SaveDataFile::Write(badState), std::out_of_range);
}

}  // namespace
}  // namespace pellmark
