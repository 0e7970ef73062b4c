// XML_Manager: loading the catalogue, reading, recovering and writing the progress file, and the
// piece-positions files with their cache.
#include "data/XML_Manager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "data/BlocksPositionFile.h"
#include "data/CatalogueReader.h"
#include "data/LevelsLockManager.h"
#include "data/PositionCheck.h"
#include "data/SaveDataFile.h"
#include "data/XmlSource.h"

namespace pellmark {
namespace {

constexpr const char* kCataloguePath = "xml/levels";

// UTC, to the second: "20261101-142233".
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own structure, so no static buffer is shared with other threads.
    // The text takes 15 characters and a terminator, well within the 32 available.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A name inside the storage directory, not a path that leads out of it.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::unique_ptr<XML_Manager> XML_Manager::instance;

void XML_Manager::Bind(IResources& resources, IAppServices& app, ILog& log) {
    s_resources = &resources;
    s_app = &app;
    s_log = &log;
}

void XML_Manager::Bind(const Platform& platform) {
    Bind(platform.resources, platform.app, platform.log);
}

XML_Manager& XML_Manager::Instance() {
    if (!instance) {
        // Stored only once construction, which loads the catalogue, has succeeded.
        std::unique_ptr<XML_Manager> created(new XML_Manager());
        instance = std::move(created);
    }
    return *instance;
}

XML_Manager* XML_Manager::InstanceIfCreated() {
    return instance.get();
}

// Writes nothing: whatever HasUnsavedChanges still reports goes with the instance. A background
// write that finishes afterwards finds m_alive expired and leaves the manager alone.
void XML_Manager::Reset() {
    instance.reset();
    s_resources = nullptr;
    s_app = nullptr;
    s_log = nullptr;
}

IResources& XML_Manager::Resources() {
    if (s_resources == nullptr) {
        throw std::logic_error("XML_Manager is used before its platform services are bound");
    }
    return *s_resources;
}

IAppServices& XML_Manager::App() {
    // Called for its check alone. Bind sets the three pointers together and Reset clears them
    // together, so one null test covers them all.
    Resources();
    return *s_app;
}

ILog& XML_Manager::Log() {
    Resources();
    return *s_log;
}

// The name begins with a slash because it is joined straight onto the storage directory, unlike
// the names given to StoragePath, which adds the slash itself.
XML_Manager::XML_Manager() : m_savedDatapath("/PellmarkSaveData.xml") {
    Init();
}

XML_Manager::~XML_Manager() = default;

// Runs inside the constructor, so an error thrown here ends construction and Instance stores
// nothing.
void XML_Manager::Init() {
    Log().Write("loading xml levels");
    const std::optional<std::string> text = Resources().LoadText(kCataloguePath);
    if (!text) {
        throw DataFileError(std::string("the level catalogue \"") + kCataloguePath +
                            "\" is missing");
    }
    const XmlSource source(kCataloguePath, *text);
    source.Parse(docLevels);
    difficultLevelsList = CatalogueReader::LoadAllDifficultLevels(
        CatalogueReader::LoadAllDifficultLevelsToXMLData(docLevels, source));
}

// Both arguments are positions in the lists, not the ids stored in the catalogue. The world is
// checked first, so a bad world is reported before a bad level.
const Level& XML_Manager::getLevel(int difficultLevelId, int levelId) const {
    const DifficultLevel& world =
        EntryAt(difficultLevelsList, difficultLevelId, "world", "catalogue");
    return EntryAt(world.levels, levelId, "level",
                   "catalogue's world " + std::to_string(difficultLevelId));
}

std::string XML_Manager::StoragePath(const std::string& name) const {
    return App().PersistentDataPath() + "/" + name;
}

pellmark::SaveData& XML_Manager::LoadSavedData() {
    if (savedData) {
        return *savedData;
    }
    // Kept before anything is read: whatever happens below, later requests get this record.
    savedData = std::make_unique<pellmark::SaveData>();
    const std::string path = App().PersistentDataPath() + m_savedDatapath;
    // The new record is assigned into the existing object instead of replacing it, so its address
    // stays the one SaveData compares with.
    if (!App().FileExists(path)) {
        *savedData = LevelsLockManager::CreateDataForTheFirstRun(difficultLevelsList);
        try {
            SaveData(*savedData);
        } catch (const std::exception& e) {
            // The game plays on with the record in memory; it is written at the next chance.
            Log().Write(std::string("The first-run progress could not be saved, it is kept to be "
                                    "saved later: ") +
                        e.what());
        }
        return *savedData;
    }
    Log().Write("Loaded levels from path: " + path);
    bool movedAside = false;
    try {
        const std::optional<std::string> text = App().ReadFile(path);
        if (!text) {
            throw DataFileError("\"" + path + "\": the file cannot be read");
        }
        // The record is still empty here, so the worlds appended by the reader land at the
        // positions they have in the file. On a fault, what was read so far stays in the record
        // and is completed below.
        SaveDataFile::Read(*text, path, *savedData);
    } catch (const DataFileError& fault) {
        // The damaged file has to be moved before anything is written to its path. If the move
        // fails, the flag stays false and the rewrite below is skipped, leaving the damaged file
        // in place until the next save.
        movedAside = KeepDamagedFileAside(path, fault.what(),
                                          "went on with the progress read before the fault");
    }
    // Needed after a clean read as well: the file holds world 0 only, so the other catalogue
    // worlds get their entries here.
    LevelsLockManager::CompleteDataFromCatalogue(*savedData, difficultLevelsList);
    if (movedAside) {
        // A whole file again at once, so that a crash before the next save loses nothing.
        try {
            SaveData(*savedData);
        } catch (const std::exception& e) {
            Log().Write(std::string("Could not write the recovered progress: ") + e.what());
        }
    }
    return *savedData;
}

void XML_Manager::SaveData(const pellmark::SaveData& data) {
    // Compares addresses, not contents. A failed write of some other object, even an equal copy,
    // does not mark the record as unsaved, since a retry would write the record and not that
    // object.
    const bool isTheRecord = &data == savedData.get();
    try {
        WriteProgress(data);
    } catch (const std::exception& e) {
        if (isTheRecord) {
            ProgressWritten(e.what());
        }
        throw;
    }
    if (isTheRecord) {
        ProgressWritten(std::nullopt);
    }
}

// The text is made at once, so changes to the record after this call are not part of this write
// and need a save of their own.
void XML_Manager::SaveDataSoon(const std::string& failureNote) {
    const std::string text = SaveDataFile::Write(LoadSavedData());
    App().WriteFileSoon(App().PersistentDataPath() + m_savedDatapath, text,
                        [this, alive = std::weak_ptr<bool>(m_alive),
                         failureNote](const std::optional<std::string>& error) {
                            // Must come before any use of a member: once the manager is gone, the
                            // captured this points to nothing. The weak pointer belongs to the
                            // callback and can still be asked.
                            if (alive.expired()) {
                                return;
                            }
                            ProgressWritten(error);
                            if (error) {
                                Log().Write(failureNote + ": " + *error);
                            }
                        });
}

void XML_Manager::ProgressWritten(const std::optional<std::string>& error) {
    if (error) {
        m_progressUnsaved = true;
        m_lastWriteError = *error;
        return;
    }
    // Cleared before the others are written, or WritePendingSaves would write the progress a
    // second time. That method calls WriteProgress directly and does not come back here, so the
    // two cannot call each other endlessly.
    m_progressUnsaved = false;
    WriteOthersPending();
}

// The text is complete before the file is opened for writing, so a record that cannot be turned
// into text leaves the file as it was. The outcome is not noted here; each caller does that.
void XML_Manager::WriteProgress(const pellmark::SaveData& data) {
    const std::string text = SaveDataFile::Write(data);
    App().WriteFile(App().PersistentDataPath() + m_savedDatapath, text);
}

// Looks in the cache first, so positions that a failed write left in memory win over the older
// file. The pointer returned belongs to the cache.
BlocksPositionInWorld* XML_Manager::Load_BlocksPositionInTheWorld(int worldId) {
    for (const auto& cached : savedData_BlocksPosition) {
        if (cached->worldId == worldId) {
            return cached.get();
        }
    }
    const std::string expectedName = BlocksPositionInWorld::FileNameFor(worldId);
    const std::string path = StoragePath(expectedName);
    if (!App().FileExists(path)) {
        return nullptr;
    }
    BlocksPositionInWorld record;
    try {
        const std::optional<std::string> text = App().ReadFile(path);
        if (!text) {
            throw DataFileError("\"" + path + "\": the file cannot be read");
        }
        record = BlocksPositionFile::Read(*text, path, worldId);
    } catch (const DataFileError& fault) {
        KeepDamagedFileAside(path, fault.what(), "the world has no saved piece positions");
        return nullptr;
    }
    // The world's file is looked up by its own name; saving under another name would leave the
    // positions where the next run never looks.
    if (record.fileName != expectedName) {
        Log().Write("Piece-positions file \"" + path + "\" calls itself \"" + record.fileName +
                    "\"; it is kept as \"" + expectedName + "\"");
        record.fileName = expectedName;
    }
    // World ids index the catalogue list here. With three worlds, ids 0 to 2 get their missing
    // entries, while id 3 or -1 keeps just what the file listed.
    if (worldId >= 0 && worldId < static_cast<int>(difficultLevelsList.size())) {
        record.AddMissingEntries(difficultLevelsList[static_cast<size_t>(worldId)]);
    }
    savedData_BlocksPosition.push_back(std::make_unique<BlocksPositionInWorld>(std::move(record)));
    return savedData_BlocksPosition.back().get();
}

void XML_Manager::SaveBlocksPositionInWorld(const BlocksPositionInWorld& data) {
    if (!IsPlainFileName(data.fileName)) {
        throw std::invalid_argument("the piece positions of world " + std::to_string(data.worldId) +
                                    " name the file \"" + data.fileName +
                                    "\", which is not a plain file name");
    }
    // Made before the cache is touched: a bad file name or a record that cannot be written as text
    // throws with the cached record and the unsaved list unchanged.
    const std::string text = BlocksPositionFile::Write(data);
    const int worldId = data.worldId;
    // Cached before the write, which may fail: the pieces stay as the player left them.
    AddBlocksPosInWorldToList(data);
    try {
        App().WriteFile(StoragePath(data.fileName), text);
    } catch (const std::exception& e) {
        // A world is listed once however often its write fails, so a retry writes it once, with
        // the newest cached positions.
        if (std::find(m_unsavedPositions.begin(), m_unsavedPositions.end(), worldId) ==
            m_unsavedPositions.end()) {
            m_unsavedPositions.push_back(worldId);
        }
        m_lastWriteError = e.what();
        throw;
    }
    // Taken off the list before the others are written, so this world is not written again
    // straight away.
    std::erase(m_unsavedPositions, worldId);
    WriteOthersPending();
}

void XML_Manager::WritePositions(const BlocksPositionInWorld& data) {
    App().WriteFile(StoragePath(data.fileName), BlocksPositionFile::Write(data));
}

void XML_Manager::WriteOthersPending() {
    if (HasUnsavedChanges()) {
        WritePendingSaves();
    }
}

// Each item has its own try block, so one failure does not keep the rest from being written. An
// item stops counting as unsaved only after its write has returned.
bool XML_Manager::WritePendingSaves() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    std::vector<std::string> written;
    if (m_progressUnsaved && savedData) {
        try {
            WriteProgress(*savedData);
            m_progressUnsaved = false;
            written.push_back("the progress");
        } catch (const std::exception& e) {
            m_lastWriteError = e.what();
        }
    }
    // Either erase yields the next position or the iterator is advanced, never both. With worlds 1
    // and 4 waiting and 4 failing, 1 is erased, 4 is stepped over, the list ends as 4 alone and
    // the result is false.
    for (auto it = m_unsavedPositions.begin(); it != m_unsavedPositions.end();) {
        const auto cached =
            std::find_if(savedData_BlocksPosition.begin(), savedData_BlocksPosition.end(),
                         [&](const auto& record) { return record->worldId == *it; });
        try {
            // A world without a cached record has nothing to write and is simply taken off the
            // list.
            if (cached != savedData_BlocksPosition.end()) {
                WritePositions(**cached);
                written.push_back("the piece positions of world " + std::to_string(*it));
            }
            it = m_unsavedPositions.erase(it);
        } catch (const std::exception& e) {
            m_lastWriteError = e.what();
            ++it;
        }
    }
    if (!written.empty()) {
        std::string line = "Saved at last what an earlier write could not save:";
        for (size_t i = 0; i < written.size(); ++i) {
            line += (i == 0 ? " " : ", ") + written[i];
        }
        Log().Write(line);
    }
    // While something is still waiting, the reason stays for LastWriteError to report.
    if (!HasUnsavedChanges()) {
        m_lastWriteError.clear();
    }
    return !HasUnsavedChanges();
}

bool XML_Manager::IsSaveFileName(const std::string& name) {
    if (name == "PellmarkSaveData.xml") {
        return true;
    }
    const std::string prefix = "blocksPosInWorld";
    const std::string suffix = ".xml";
    // The length test demands at least one character between prefix and suffix; without it
    // "blocksPosInWorld.xml" would pass, because all_of is true for an empty range.
    // "blocksPosInWorld12.xml" has 22 characters, 16 and 4 of them fixed, which leaves "12" to be
    // checked.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return false;
    }
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void XML_Manager::AddBlocksPosInWorldToList(const BlocksPositionInWorld& data) {
    for (const auto& cached : savedData_BlocksPosition) {
        if (cached->worldId == data.worldId) {
            // Copied into the existing object, so pointers handed out by
            // Load_BlocksPositionInTheWorld stay valid and see the new positions. When the caller
            // passes that very object, there is nothing to copy.
            if (cached.get() != &data) {
                *cached = data;
            }
            return;
        }
    }
    savedData_BlocksPosition.push_back(std::make_unique<BlocksPositionInWorld>(data));
}

bool XML_Manager::KeepDamagedFileAside(const std::string& path, const std::string& fault,
                                       const std::string& consequence) {
    const std::string stem = path + ".damaged-" + Timestamp();
    std::string aside = stem;
    // The time stamp is exact only to the second, so a name may be taken already. The first file
    // gets the plain stem, the next "-2", then "-3", and no file kept earlier is replaced.
    for (int n = 2; App().FileExists(aside); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    try {
        App().MoveFile(path, aside);
    } catch (const std::exception& e) {
        Log().Write("Damaged file \"" + path + "\" could not be kept as \"" + aside + "\" (" +
                    e.what() + "); " + fault);
        return false;
    }
    Log().Write("Damaged file \"" + path + "\" kept as \"" + aside + "\"; " + consequence + ". " +
                fault);
    return true;
}

}  // namespace pellmark
