// SaveDataFile: the elements of the progress file.
#include "data/SaveDataFile.h"

#include "data/XmlOutput.h"
#include "data/XmlSource.h"

namespace pellmark {
namespace {

const char* Capitalised(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// With several roots, the switches and flags of the last one stand, while the worlds of all of
// them pile up. Worlds are found by position later, so the record passed in should hold none yet.
void SaveDataFile::Read(std::string_view text, const std::string& source, SaveData& into) {
    XmlSource xml(source, text);
    pugi::xml_document document;
    for (const pugi::xml_node root : xml.ParseRoots(document, "dfficultLevels")) {
        into.isSoundEnabled = xml.ChildBool(root, "EnabledSound");
        into.isMusicEnabled = xml.ChildBool(root, "EnabledMusic");
        into.lastSongIndex = xml.ChildInt(root, "lastSongIndex");
        into.appRated = xml.ChildBool(root, "AppRated");
        into.anotherAppDownloaded = xml.ChildBool(root, "DownloadedAnotherApp");
        for (const pugi::xml_node world : XmlSource::Descendants(root, "difficultLevel")) {
            // The world's three values are read before it is added, so a fault in one of them
            // leaves no half-filled world behind.
            const int id = xml.ChildInt(world, "id");
            const LevelSaveDataState state = xml.ChildState(world, "state");
            const int resolved = xml.ChildInt(world, "numberOfResolvedLevels");
            // The reference stays good through the inner loop because only the world's own levels
            // grow there; the next world is appended after its last use.
            DifficultLevelSaveData& added = into.difficultLevels.emplace_back(
                id, state, resolved, std::vector<LevelSaveData>{});
            for (const pugi::xml_node level : XmlSource::Descendants(world, "level")) {
                // Read in its own statement because C++ leaves the order of call arguments open; a
                // level with two faults is thus reported by its id first.
                const int levelId = xml.ChildInt(level, "id");
                added.levels.emplace_back(levelId, xml.ChildState(level, "state"));
            }
        }
    }
    // Comes last, so that everything whole before the cut is already in the record when this
    // throws.
    xml.ThrowIfCut();
}

std::string SaveDataFile::Write(const SaveData& data) {
    // Fetched first, so a record without worlds throws before any output is built.
    const DifficultLevelSaveData& world = data.WorldAt(0);
    XmlOutput out;
    pugi::xml_node root = out.AddRoot("dfficultLevels");
    XmlOutput::AddText(root, "EnabledSound", Capitalised(data.isSoundEnabled));
    XmlOutput::AddText(root, "EnabledMusic", Capitalised(data.isMusicEnabled));
    XmlOutput::AddInt(root, "lastSongIndex", data.lastSongIndex);
    XmlOutput::AddText(root, "AppRated", Capitalised(data.appRated));
    XmlOutput::AddText(root, "DownloadedAnotherApp", Capitalised(data.anotherAppDownloaded));
    pugi::xml_node worldElement = root.append_child("difficultLevel");
    worldElement.append_child(pugi::node_pcdata).set_value(Capitalised(data.anotherAppDownloaded));
    XmlOutput::AddInt(worldElement, "id", world.id);
    XmlOutput::AddName(worldElement, "state", world.state);
    XmlOutput::AddInt(worldElement, "numberOfResolvedLevels", world.numberOfResolvedLevels);
    pugi::xml_node levels = worldElement.append_child("levels");
    for (const LevelSaveData& level : world.levels) {
        pugi::xml_node levelElement = levels.append_child("level");
        XmlOutput::AddInt(levelElement, "id", level.id);
        XmlOutput::AddName(levelElement, "state", level.state);
    }
    // Only text is returned; a throw above therefore happens before the caller has touched the old
    // file.
    return out.ToString();
}

}  // namespace pellmark
