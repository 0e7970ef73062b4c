// BlocksPositionFile: the elements of the piece-positions file.
#include "data/BlocksPositionFile.h"

#include <stdexcept>

#include "data/XmlOutput.h"
#include "data/XmlSource.h"

namespace pellmark {

// Converts one world's piece positions from XML to a record and back. Each level holds either a
// defaultPos marker or a list of blockPos elements, and that choice becomes isDefault in the
// record. Read fills the record while walking the tree but returns it only after the check for a
// cut file; Write builds the whole tree in memory before turning it into text.
BlocksPositionInWorld BlocksPositionFile::Read(std::string_view text, const std::string& source,
                                               int worldId) {
    XmlSource xml(source, text);
    pugi::xml_document document;
    const std::vector<pugi::xml_node> roots = xml.ParseRoots(document, "data");
    BlocksPositionInWorld record(worldId, std::nullopt);
    for (const pugi::xml_node root : roots) {
        // Replaces the name that the constructor derived from worldId. With several roots the last
        // name wins, while the levels of all roots gather in one list.
        record.fileName = xml.ChildText(root, "fileName");
        for (const pugi::xml_node level : XmlSource::Descendants(root, "level")) {
            const int levelId = xml.ChildInt(level, "id");
            // The marker takes precedence: blockPos elements beside it are not read.
            if (level.child("defaultPos")) {
                record.levelsList.emplace_back(levelId, true, std::nullopt);
                continue;
            }
            // A level with neither marker nor pieces ends up as not default with an empty list,
            // which Write accepts because the list exists.
            std::vector<BlockPositionToSave> pieces;
            for (const pugi::xml_node piece : XmlSource::Descendants(level, "blockPos")) {
                // The reference is good only until the next emplace_back, which may move the
                // elements, so each piece is filled completely within its own pass.
                BlockPositionToSave& read = pieces.emplace_back();
                read.blockId = xml.ChildInt(piece, "blockId");
                read.isOnBoard = xml.ChildBool(piece, "isOnBoard");
                read.positionOnBoard = Vector2(static_cast<float>(xml.ChildInt(piece, "x")),
                                               static_cast<float>(xml.ChildInt(piece, "y")));
                read.rotation = xml.ChildRotation(piece, "rotation");
            }
            record.levelsList.emplace_back(levelId, false, std::move(pieces));
        }
    }
    // A file cut short is no whole record: the caller gets none.
    xml.ThrowIfCut();
    return record;
}

std::string BlocksPositionFile::Write(const BlocksPositionInWorld& data) {
    XmlOutput out;
    pugi::xml_node root = out.AddRoot("data");
    XmlOutput::AddText(root, "fileName", data.fileName);
    pugi::xml_node levels = root.append_child("levels");
    for (const BlocksPositionInLevel& entry : data.levelsList) {
        pugi::xml_node level = levels.append_child("level");
        XmlOutput::AddInt(level, "id", entry.levelId);
        if (entry.isDefault) {
            level.append_child("defaultPos");
            continue;
        }
        // Dereferencing an empty optional below would be undefined behaviour. An empty list
        // passes; only an absent one throws.
        if (!entry.blocksPosition) {
            throw std::invalid_argument("the saved positions of level " +
                                        std::to_string(entry.levelId) +
                                        " are marked as not default but have no list");
        }
        for (const BlockPositionToSave& piece : *entry.blocksPosition) {
            pugi::xml_node element = level.append_child("blockPos");
            XmlOutput::AddInt(element, "blockId", piece.blockId);
            XmlOutput::AddText(element, "isOnBoard", piece.isOnBoard ? "true" : "false");
            XmlOutput::AddName(element, "rotation", piece.rotation);
            XmlOutput::AddWholeNumber(element, "x", piece.positionOnBoard.x);
            XmlOutput::AddWholeNumber(element, "y", piece.positionOnBoard.y);
        }
        // Read looks for blockPos, one letter shorter, so this empty element is not taken for a
        // piece.
        level.append_child("blocksPos");
    }
    return out.ToString();
}

}  // namespace pellmark
