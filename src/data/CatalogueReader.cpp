// CatalogueReader: the catalogue's elements, attributes and their checks.
#include "data/CatalogueReader.h"

namespace pellmark {

// Loads the catalogue in two stages: the XML tree first becomes plain XML_ values, then these are
// copied into the records that the game uses. Checks on the content belong to the first stage, so
// the second can copy without testing anything. Both stages keep document order, which makes an
// entry's place in the list its position in the catalogue.
std::vector<DifficultLevel> CatalogueReader::Read(std::string_view text,
                                                  const std::string& source) {
    const XmlSource xml(source, text);
    pugi::xml_document document;
    xml.Parse(document);
    return LoadAllDifficultLevels(LoadAllDifficultLevelsToXMLData(document, xml));
}

std::vector<XML_DifficultLevel> CatalogueReader::LoadAllDifficultLevelsToXMLData(
    const pugi::xml_document& document, const XmlSource& source) {
    std::vector<XML_DifficultLevel> worlds;
    for (const pugi::xml_node world : XmlSource::Descendants(document, "difficultLevel")) {
        XML_DifficultLevel read;
        read.id = source.AttributeInt(world, "id");
        read.levels =
            LoadLevelsFromDiffLevelToXMLData(source.RequiredChild(world, "levels"), source);
        worlds.push_back(std::move(read));
    }
    // Everything else addresses world 0; a catalogue without it cannot be played.
    if (worlds.empty()) {
        // The error needs an element to point at; with no world found, the root element serves.
        source.Fail(document.document_element(), "the catalogue has no <difficultLevel>");
    }
    return worlds;
}

// Reads one world's levels in document order. No minimum is required here: a levels element
// without any level gives an empty list.
std::vector<XML_Level> CatalogueReader::LoadLevelsFromDiffLevelToXMLData(pugi::xml_node levels,
                                                                         const XmlSource& source) {
    std::vector<XML_Level> read;
    for (const pugi::xml_node level : XmlSource::Descendants(levels, "level")) {
        XML_Level values;
        values.id = source.AttributeInt(level, "id");
        values.boardSize = source.AttributeInt(level, "boardSize");
        values.withRotation = source.AttributeBool(level, "withRotation");
        values.withTimer = source.AttributeBool(level, "withTimer");
        values.prompt = source.AttributeText(level, "prompt");
        values.author = source.AttributeText(level, "author");
        values.paintingName = source.AttributeText(level, "paintingName");
        values.stayLocked = source.AttributeBool(level, "stayLocked");
        // The board is boardSize cells a side and its cell size is divided by it; the pieces'
        // pictures can be told apart up to kMaxBoardSize a side.
        if (values.boardSize < 1 || values.boardSize > kMaxBoardSize) {
            // Quotes the attribute's text instead of the parsed number, so the message shows what
            // the file really contains.
            source.Fail(
                level, "<level> attribute boardSize=\"" + source.AttributeText(level, "boardSize") +
                           "\" is not a board size from 1 to " + std::to_string(kMaxBoardSize));
        }
        read.push_back(std::move(values));
    }
    return read;
}

// Copies worlds and levels one to one. Ids are carried over as read and are not compared with
// positions here.
std::vector<DifficultLevel> CatalogueReader::LoadAllDifficultLevels(
    const std::vector<XML_DifficultLevel>& worlds) {
    std::vector<DifficultLevel> list;
    list.reserve(worlds.size());
    for (const XML_DifficultLevel& world : worlds) {
        DifficultLevel converted{world.id, {}};
        for (const XML_Level& l : world.levels) {
            // The values are matched to Level's fields by order alone. withTimer comes before
            // withRotation, the reverse of the order in which they are read above; swapping these
            // two neighbouring bools, or two of the strings, would still compile and silently mix
            // up their meaning.
            converted.levels.push_back(Level{l.id, l.boardSize, l.withTimer, l.withRotation,
                                             l.prompt, l.author, l.paintingName, l.stayLocked});
        }
        list.push_back(std::move(converted));
    }
    return list;
}

}  // namespace pellmark
