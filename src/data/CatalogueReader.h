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
