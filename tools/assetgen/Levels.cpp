// Levels: twenty levels whose boards grow from 3 × 3 to 8 × 8; from the eighth level on every
// other level turns its pieces; the last two are shown as coming soon.
#include "Levels.h"

#include <pugixml.hpp>

#include <sstream>

namespace assetgen {
namespace {

// Holds the fixed level table and the two functions that turn it into text for the game. A level's
// place in the table is its identity: the catalogue writes it as the id, and the level pictures
// derive their folder and random seed from it. Hint texts keep their line breaks as two visible
// characters all the way through the catalogue, and PromptLines splits them.
const char* kStudio = "Pellmark Studio";

// The doubled backslash puts a backslash and the letter n into the text, not a newline character;
// PromptLines looks for exactly that pair.
const char* kHowToPlay =
    "\\n\\nDrag the pieces from\\nthe tray onto the board\\nto rebuild the painting.\\n"
    "Drop a piece on another\\nto swap them. The small\\npicture shows the goal.";

const char* kHowToTurn =
    "\\n\\nThese pieces are turned.\\nTap a piece on the board\\nto turn it a quarter,\\n"
    "or use the arrows beside\\nthe selected piece.";

}  // namespace

// Built on the first call and shared by reference afterwards. Moving a row renumbers the levels
// after it and changes which paintings the menu pictures pick by index.
const std::vector<LevelSpec>& Levels() {
    // The hint texts start with two empty lines: the dialog draws its text from a point above its
    // top edge, and the empty lines bring the first words inside the frame.
    static const std::vector<LevelSpec> levels = {
        {3, false, false, kHowToPlay, kStudio, "Evening over the Hills", PaintEveningHills},
        {3, false, false, "", kStudio, "Planes and Lines", PaintPlanesAndLines},
        {4, false, false, "", kStudio, "Circles at Noon", PaintCirclesAtNoon},
        {4, false, false, "", kStudio, "Night Waves", PaintNightWaves},
        {4, false, false, "", kStudio, "Garden Mosaic", PaintGardenMosaic},
        {5, false, false, "", kStudio, "Still Life with Pears", PaintStillLifePears},
        {5, false, false, "", kStudio, "Mountain Lake", PaintMountainLake},
        {5, true, false, kHowToTurn, kStudio, "The Red Roof Village", PaintRedRoofVillage},
        {5, false, false, "", kStudio, "Ribbons", PaintRibbons},
        {6, true, false, "", kStudio, "Balloons over the Fields", PaintBalloons},
        {6, false, false, "", kStudio, "Rainbow Arcs", PaintRainbowArcs},
        {6, true, false, "", kStudio, "Autumn Path", PaintAutumnPath},
        {6, false, false, "", kStudio, "Lighthouse Point", PaintLighthousePoint},
        {7, true, false, "", kStudio, "Harbour at Dawn", PaintHarbourDawn},
        {7, false, false, "", kStudio, "Stained Glass", PaintStainedGlass},
        {7, true, false, "", kStudio, "Desert Moon", PaintDesertMoon},
        {7, false, false, "", kStudio, "Koi Pond", PaintKoiPond},
        {8, true, false, "", kStudio, "Winter Cabin", PaintWinterCabin},
        {8, false, true, "", kStudio, "Island Afternoon", PaintIslandAfternoon},
        {8, true, true, "", kStudio, "City Lights", PaintCityLights},
    };
    return levels;
}

std::string CatalogueXml(const std::vector<LevelSpec>& levels) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto world = doc.append_child("catalogue").append_child("difficultLevel");
    world.append_attribute("id") = 0;
    auto list = world.append_child("levels");
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelSpec& l = levels[i];
        auto e = list.append_child("level");
        // Ids count from 0, whereas picture folders count from 1: id 0 belongs to lvl1.
        e.append_attribute("id") = static_cast<int>(i);
        e.append_attribute("boardSize") = l.boardSize;
        e.append_attribute("withRotation") = l.withRotation ? "true" : "false";
        e.append_attribute("withTimer") = "false";
        e.append_attribute("prompt") = l.prompt.c_str();
        e.append_attribute("author") = l.author.c_str();
        e.append_attribute("paintingName") = l.paintingName.c_str();
        e.append_attribute("stayLocked") = l.stayLocked ? "true" : "false";
    }
    std::ostringstream out;
    // The flag holds back only pugixml's default declaration; the node appended above is still
    // written.
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

// Splits in one pass and drops the break pairs, so the hints' two leading breaks give two empty
// lines before the first words.
std::vector<std::string> PromptLines(const std::string& prompt) {
    // Starts with one empty line, so back() is valid at once and an empty prompt yields one empty
    // line.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < prompt.size(); ++i) {
        // A backslash at the very end, or before another letter, stays in the text.
        if (prompt[i] == '\\' && i + 1 < prompt.size() && prompt[i + 1] == 'n') {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += prompt[i];
        }
    }
    return lines;
}

}  // namespace assetgen
