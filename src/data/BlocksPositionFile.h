// BlocksPositionFile: the piece-positions file's XML form. Reading finds `level` and `blockPos`
// elements at any depth; writing produces one fixed tree.
#pragma once

#include <string>
#include <string_view>

#include "data/BlocksPosition.h"

namespace pellmark {

class BlocksPositionFile {
public:
    // The record of world `worldId` from `text`, with the file name the file itself gives.
    // Throws DataFileError on the first fault; `source` names the file in errors.
    static BlocksPositionInWorld Read(std::string_view text, const std::string& source,
                                      int worldId);

    // The whole file for `data`. Throws std::out_of_range for a number the reader would reject
    // (a cell that is not a whole number, an id beyond 16 bits) and std::invalid_argument for an
    // entry that is not default but has no list.
    static std::string Write(const BlocksPositionInWorld& data);
};

}  // namespace pellmark
