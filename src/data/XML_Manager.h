// XML_Manager: the process-wide owner of the level catalogue, the player's progress record and
// the cached piece-positions records, and the only code that reads and writes their files.
#pragma once

#include <memory>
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
    // The services the singleton reads the catalogue, the files and the log through. The scene
    // builders bind them before anything asks for the instance.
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
    // leaves the old file as it was.
    void SaveData(const pellmark::SaveData& data);

    // The world's piece positions: the cached record, else the one read from its file (then
    // cached), else null. A damaged file is kept aside and counts as none. A record read from a
    // file gets default entries for catalogue levels the file does not list.
    BlocksPositionInWorld* Load_BlocksPositionInTheWorld(int worldId);
    // Replaces the world's file with `data` and then caches it (replacing the world's cached
    // record with a copy unless `data` is that record). A write that fails throws, and then
    // nothing is cached.
    void SaveBlocksPositionInWorld(const BlocksPositionInWorld& data);

private:
    XML_Manager();
    void Init();
    void AddBlocksPosInWorldToList(const BlocksPositionInWorld& data);
    // Renames a file that cannot be read to a name that says so and logs both paths. False when
    // it could not be moved.
    bool KeepDamagedFileAside(const std::string& path, const std::string& fault,
                              const std::string& consequence);
    std::string StoragePath(const std::string& name) const;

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
};

}  // namespace pellmark
