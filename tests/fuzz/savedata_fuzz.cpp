// Fuzz target: the progress-file reader either fills the record or throws DataFileError, and a
// record it read is written without error and reads back with the same world 0.
#include <cstdint>
#include <string_view>

#include "data/SaveDataFile.h"
#include "data/XmlSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pellmark::SaveData read;
    try {
        pellmark::SaveDataFile::Read(text, "fuzz", read);
    } catch (const pellmark::DataFileError&) {
        return 0;
    }
    if (read.difficultLevels.empty()) {
        return 0;
    }
    pellmark::SaveData again;
    pellmark::SaveDataFile::Read(pellmark::SaveDataFile::Write(read), "written", again);
    if (again.difficultLevels.size() != 1 || again.difficultLevels[0] != read.difficultLevels[0] ||
        again.lastSongIndex != read.lastSongIndex || again.appRated != read.appRated ||
        again.isMusicEnabled != read.isMusicEnabled ||
        again.isSoundEnabled != read.isSoundEnabled ||
        again.anotherAppDownloaded != read.anotherAppDownloaded) {
        __builtin_trap();
    }
    return 0;
}
