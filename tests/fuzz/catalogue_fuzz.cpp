// Fuzz target: the level catalogue reader either returns worlds or throws DataFileError.
#include <cstdint>
#include <string_view>

#include "data/CatalogueReader.h"

// Hands the raw bytes to the catalogue reader as text and traps when a level it returns has a
// board size outside 1 to kMaxBoardSize; a DataFileError ends the input normally, while any other
// exception escapes and stops the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const pellmark::DifficultLevel& world :
             pellmark::CatalogueReader::Read(text, "fuzz")) {
            for (const pellmark::Level& level : world.levels) {
                if (level.boardSize < 1 ||
                    level.boardSize > pellmark::CatalogueReader::kMaxBoardSize) {
                    __builtin_trap();
                }
            }
        }
    } catch (const pellmark::DataFileError&) {
    }
    return 0;
}
