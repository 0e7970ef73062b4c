// XML_Manager: the process-wide owner of the level catalogue, the player's progress record and
// the cached piece-positions records, and the only code that reads and writes their files.
#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "data/BlocksPosition.h"
#include "data/Level.h"
#include "data/SaveData.h"
#include "platform/AppServices.h"
#include "platform/Platform.h"
#include "platform/Resources.h"

namespace pellmark {

class XML_Manager {
public:
    // The services the singleton reads the catalogue, the files and the log through; bound by
    // ProcessState before anything asks for the instance.
    static void Bind(IResources& resources, IAppServices& app, ILog& log);
    static void Bind(const Platform& platform);

    // The singleton. The first request loads the catalogue; when that fails the error reaches
    // the caller, no instance is kept and the next request tries again.
    static XML_Manager& Instance();
    // The singleton if a request has created it, else null; creates nothing.
    static XML_Manager* InstanceIfCreated();
    // Drops the instance with everything it holds and forgets the bound services.
    static void Reset();

    XML_Manager(const XML_Manager&) = delete;
    XML_Manager& operator=(const XML_Manager&) = delete;
    ~XML_Manager();

    // The catalogue's worlds in document order.
    const std::vector<DifficultLevel>& DifficultLevelsList() const { return difficultLevelsList; }
    // Level `levelId` of world `difficultLevelId`, by position; std::out_of_range outside.
    const Level& getLevel(int difficultLevelId, int levelId) const;

    // The progress record. The first call reads the progress file, or at first run creates the
    // record and writes it at once. A damaged file is kept aside under a new name and the game
    // goes on with what could be read; either way the record has an entry for every catalogue
    // world and level. Later calls return the same object without touching the file.
    pellmark::SaveData& LoadSavedData();
    // The record if LoadSavedData has made it, else null; reads nothing.
    const pellmark::SaveData* SavedDataIfLoaded() const { return savedData.get(); }
    // Replaces the progress file with `data` (world 0 only). A write that fails throws and
    // leaves the old file as it was; the record keeps its changes and, when `data` is the
    // record, they are written at the next chance (see WritePendingSaves). A write that
    // succeeds also writes what earlier writes left unsaved.
    void SaveData(const pellmark::SaveData& data);
    // Hands the progress record to be written without waiting for the storage where the
    // platform writes in the background (elsewhere it is written at once). Throws nothing; the
    // outcome is kept as after SaveData: a write that fails logs "<failureNote>: <reason>" once
    // and leaves the record to be written at the next chance, one that succeeds also writes
    // what earlier writes left unsaved.
    void SaveDataSoon(const std::string& failureNote);

    // The world's piece positions: the cached record, else the one read from its file (then
    // cached), else null. A damaged file is kept aside and counts as none. A record read from a
    // file gets default entries for catalogue levels the file does not list.
    BlocksPositionInWorld* Load_BlocksPositionInTheWorld(int worldId);
    // Replaces the world's file with `data` and caches it (replacing the world's cached record
    // with a copy unless `data` is that record). A write that fails throws, and the record is
    // cached all the same, so that the pieces are found as they were left for as long as the
    // game runs, and written at the next chance. A write that succeeds also writes what
    // earlier writes left unsaved.
    void SaveBlocksPositionInWorld(const BlocksPositionInWorld& data);

    // Writes what failed writes left in memory only: the progress record and the piece
    // positions of any world. Throws nothing; true when nothing is left unsaved.
    bool WritePendingSaves();
    // Something is held in memory only, waiting for a write that succeeds.
    bool HasUnsavedChanges() const { return m_progressUnsaved || !m_unsavedPositions.empty(); }
    // The reason the last write failed, while something is unsaved.
    const std::string& LastWriteError() const { return m_lastWriteError; }

    // Names of the files this class writes in the storage directory: the progress file and the
    // piece-positions files of every world.
    static bool IsSaveFileName(const std::string& name);

private:
    XML_Manager();
    void Init();
    void AddBlocksPosInWorldToList(const BlocksPositionInWorld& data);
    // Renames a file that cannot be read to a name that says so and logs both paths. False when
    // it could not be moved.
    bool KeepDamagedFileAside(const std::string& path, const std::string& fault,
                              const std::string& consequence);
    std::string StoragePath(const std::string& name) const;
    void WriteProgress(const pellmark::SaveData& data);
    void WritePositions(const BlocksPositionInWorld& data);
    // The outcome of a write of the progress record, wherever it was made.
    void ProgressWritten(const std::optional<std::string>& error);
    // After a write that succeeded: the other things still waiting, without throwing.
    void WriteOthersPending();

    static IResources& Resources();
    static IAppServices& App();
    static ILog& Log();

    static std::unique_ptr<XML_Manager> instance;
    static inline IResources* s_resources = nullptr;
    static inline IAppServices* s_app = nullptr;
    static inline ILog* s_log = nullptr;

    pugi::xml_document docLevels;
    std::vector<DifficultLevel> difficultLevelsList;
    std::string m_savedDatapath;
    std::unique_ptr<pellmark::SaveData> savedData;
    // Owned one by one so that the records handed out stay where they are as the cache grows.
    std::vector<std::unique_ptr<BlocksPositionInWorld>> savedData_BlocksPosition;
    // What failed writes left in memory only: the progress record, and the worlds whose cached
    // piece positions are newer than their files.
    bool m_progressUnsaved = false;
    std::vector<int> m_unsavedPositions;
    std::string m_lastWriteError;
    // Held only here: the outcome of a write handed over to be done later is dropped if it comes
    // back after the manager has gone (the write itself is still done).
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace pellmark
