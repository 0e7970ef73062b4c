// CatalogueReader: turns the level catalogue's XML text into its worlds and levels, failing with
// a located error on the first fault so that no partial catalogue is ever kept.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/Level.h"
#include "data/XmlSource.h"

namespace pellmark {

class CatalogueReader {
public:
    // The largest board a level may have. A piece's picture is named after its column and row
    // written one after the other ("k" + column + row, counted from 1), which tells them apart
    // only while both have one digit: at 10 × 10, "k111" would be column 1, row 11 and column 11,
    // row 1. The tray and the board still give a 9 × 9 level's pieces touchable sizes.
    static constexpr int kMaxBoardSize = 9;

    // The whole catalogue from its text; `source` names it in errors. Throws DataFileError.
    static std::vector<DifficultLevel> Read(std::string_view text, const std::string& source);

    // The loading steps over a document parsed from `source`.
    // Every `difficultLevel` at any depth, with its id and the levels of its first `levels`.
    static std::vector<XML_DifficultLevel> LoadAllDifficultLevelsToXMLData(
        const pugi::xml_document& document, const XmlSource& source);
    // Every `level` at any depth inside one `levels` element.
    static std::vector<XML_Level> LoadLevelsFromDiffLevelToXMLData(pugi::xml_node levels,
                                                                   const XmlSource& source);
    static std::vector<DifficultLevel> LoadAllDifficultLevels(
        const std::vector<XML_DifficultLevel>& worlds);
};

}  // namespace pellmark
