// SaveDataFile: the progress file's XML form. Reading is loose (elements at any depth, any
// letter case, white space around values); writing produces one fixed tree holding world 0.
#pragma once

#include <string>
#include <string_view>

#include "data/SaveData.h"

namespace pellmark {

class SaveDataFile {
public:
    // Reads `text` into `into`, appending its worlds. Values go into the record as they are
    // read, so on a DataFileError `into` keeps everything read before the fault, including the
    // levels already read of the world being read. A file cut short keeps every entry that
    // stands whole before the cut. `source` names the file in errors.
    static void Read(std::string_view text, const std::string& source, SaveData& into);

    // The whole file for `data`: the switches, the flags and world 0 only. Throws
    // std::out_of_range when the record has no world 0 or holds a number the reader would
    // reject.
    static std::string Write(const SaveData& data);
};

}  // namespace pellmark
