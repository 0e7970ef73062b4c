// Fuzz target: the piece-positions reader either returns a record or throws DataFileError, and a
// record it read is written without error and reads back with the same entries.
#include <cstdint>
#include <string_view>

#include "data/BlocksPositionFile.h"
#include "data/XmlSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pellmark::BlocksPositionInWorld read;
    try {
        read = pellmark::BlocksPositionFile::Read(text, "fuzz", 0);
    } catch (const pellmark::DataFileError&) {
        return 0;
    }
    // The file name is free text, whose white space XML does not keep exactly; it is not checked.
    read.fileName = "blocksPosInWorld0.xml";
    const pellmark::BlocksPositionInWorld again =
        pellmark::BlocksPositionFile::Read(pellmark::BlocksPositionFile::Write(read), "written", 0);
    if (again != read) {
        __builtin_trap();
    }
    return 0;
}
