// assetgen: paints, synthesizes and composes every picture, sound and song of the game, and writes
// the level catalogue and the font, into one folder. The same program gives the same bytes.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AssetTree.h"
#include "Audio.h"
#include "GamePictures.h"
#include "LevelPictures.h"
#include "Levels.h"
#include "MenuPictures.h"
#include "Preview.h"
#include "TextPainter.h"

namespace fs = std::filesystem;

namespace {

// The densities, over the 480-wide layout, of the picture sets beside the 1× tree: the usual
// phone widths of 720, 1080 and 1440 pixels.
const std::pair<float, const char*> kDenserSets[] = {
    {1.5f, "@1.5x"}, {2.25f, "@2.25x"}, {3.0f, "@3x"}};

// Parse fills this from the command line. An empty path for icon, webIcons, preview or paintings
// means that step is left out, and an empty only list sets no limit. Zero threads stands for a
// number picked from the machine.
struct Options {
    fs::path out;
    std::vector<std::string> only;
    int threads = 0;
    fs::path icon;
    fs::path webIcons;
    fs::path preview;
    fs::path paintings;
    fs::path fontDir = "/usr/share/fonts/truetype/dejavu";
    fs::path fontCopyright = "/usr/share/doc/fonts-dejavu-core/copyright";
    // The picture sets to write, by density; 1 is the 1× tree with everything that is not a
    // picture of a denser set (sounds, songs, the catalogue, the font).
    std::vector<float> sets = {1.0f, 1.5f, 2.25f, 3.0f};
};

// Cuts the list at its commas and refuses an item that is not spelled exactly as in the usage
// text, so "3.0" or " 1.5" throws. The order does not matter and a repeated density changes
// nothing, because the result is only searched by Has.
std::vector<float> ParseSets(const std::string& list) {
    std::vector<float> sets;
    size_t start = 0;
    // The test is <= so that an empty list or a trailing comma still yields one empty item, which
    // is then refused: "1," has size 2, the first item ends at 1, and the second starts at 2 and
    // is empty.
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, end - start);
        const bool known = item == "1" || std::any_of(std::begin(kDenserSets),
                                                      std::end(kDenserSets), [&](const auto& set) {
                                                          // The + 1 steps over the "@" of the folder name, so
                                                          // the item "1.5" becomes "1.5x" and matches "@1.5x".
                                                          return item + "x" == set.second + 1;
                                                      });
        if (!known) {
            throw std::invalid_argument("--sets takes densities among 1, 1.5, 2.25 and 3, not \"" +
                                        item + "\"");
        }
        // Only known spellings get here, so stof cannot fail.
        sets.push_back(std::stof(item));
        // After the last item, end is list.size(), so start goes one past it and the loop stops.
        start = end + 1;
    }
    return sets;
}

// Comparing floats with == works here because 1, 1.5, 2.25 and 3 are all exact in binary.
bool Has(const std::vector<float>& sets, float density) {
    return std::find(sets.begin(), sets.end(), density) != sets.end();
}

// Printed by main after each std::invalid_argument, which includes an option Parse does not know,
// such as --help. A new option needs a branch in Parse and a line here.
const char* kUsage =
    "usage: assetgen --out DIR [--only KEY-PREFIX]... [--threads N] [--sets 1,1.5,2.25,3]\n"
    "                [--icon FILE.png] [--web-icons DIR]\n"
    "                [--preview DIR] [--paintings DIR] [--font-dir DIR] [--font-copyright FILE]\n"
    "Writes every game asset into DIR. --only limits the output to resource keys that start with\n"
    "one of the prefixes (\"xml/levels\", \"Images/diff_1/lvl3/\", \"songs/\", ...).\n"
    "The pictures of denser screens go to DIR/@1.5x, DIR/@2.25x and DIR/@3x, each with a\n"
    "sizes.json naming its pictures with their sizes at 1x. --sets picks the sets to write\n"
    "(default all); the 1x set holds the sounds, songs, catalogue and font as well.\n"
    "--icon writes the desktop's 256x256 icon; --web-icons the page's: icon-192.png and\n"
    "icon-512.png, icon-maskable-512.png for launchers that cut icons to their own shape, and\n"
    "apple-touch-icon.png (180x180, opaque) for home screens that read no manifest.\n"
    "--preview composes screens from the written pictures at 480x800, 720x1280 and 1080x1920.\n"
    "--paintings writes every level's whole painting, for looking at them.\n";

// Reads options from left to right. A repeated option replaces its earlier value, except --only,
// which collects its prefixes.
Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as it stands, even if it begins with "--", and moves i on so
        // that the loop does not read it as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::invalid_argument(a + " needs a value");
            }
            return argv[++i];
        };
        if (a == "--out") {
            o.out = value();
        } else if (a == "--only") {
            o.only.push_back(value());
        } else if (a == "--threads") {
            o.threads = std::stoi(value());
        } else if (a == "--sets") {
            o.sets = ParseSets(value());
        } else if (a == "--icon") {
            o.icon = value();
        } else if (a == "--web-icons") {
            o.webIcons = value();
        } else if (a == "--preview") {
            o.preview = value();
        } else if (a == "--paintings") {
            o.paintings = value();
        } else if (a == "--font-dir") {
            o.fontDir = value();
        } else if (a == "--font-copyright") {
            o.fontCopyright = value();
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    if (o.out.empty()) {
        throw std::invalid_argument("--out is required");
    }
    // Negative numbers land here too. hardware_concurrency may return 0 when it cannot tell, hence
    // the lower bound: 0 gives 1 thread, 2 gives 2, and 16 gives 4.
    if (o.threads <= 0) {
        o.threads =
            static_cast<int>(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
    }
    return o;
}

// Throws when the licence cannot be read, so the run stops instead of leaving the font without its
// notice.
std::string FontNotice(const fs::path& copyright) {
    std::ifstream in(copyright);
    if (!in) {
        throw std::runtime_error("cannot read the font licence " + copyright.string());
    }
    std::ostringstream licence;
    licence << in.rdbuf();
    const std::string text = licence.str();
    return "SegoeWP.ttf in this folder is the font DejaVu Sans from the Debian package\n"
           "fonts-dejavu-core, cut down to the characters the game draws and saved under the\n"
           "file name the game looks for. Its copyright and licence follow.\n\n" +
           text;
}

// The denser picture sets asked for, each a folder of its own beside the 1× tree.
// threads paint that many pictures at once.
void GenerateDenserSets(const Options& o, assetgen::TextPainter& text, int threads) {
    // Sets are written in the order of the table, whatever order --sets gave.
    for (const auto& [density, folder] : kDenserSets) {
        if (Has(o.sets, density)) {
            assetgen::AssetTree set(o.out / folder, o.only);
            assetgen::GenerateLevelPictures(set, text, assetgen::Levels(), threads, density);
            assetgen::GenerateGamePictures(set, text, density, threads);
            assetgen::GenerateMenuPictures(set, text, assetgen::Levels(), density, threads);
            // Comes after the three painters because the list names the pictures of this set.
            set.Text("sizes.json", set.SizesJson(density));
        }
    }
}

// Writes the 1× tree and the denser sets first, then the extras that were asked for.
void Generate(const Options& o) {
    assetgen::AssetTree tree(o.out, o.only);
    assetgen::TextPainter text((o.fontDir / "DejaVuSans.ttf").string(),
                               (o.fontDir / "DejaVuSans-Bold.ttf").string());
    const auto& levels = assetgen::Levels();
    // Without the 1× set no song thread runs, so the painters get every thread. The return also
    // passes over the icons, paintings and previews.
    if (!Has(o.sets, 1.0f)) {
        GenerateDenserSets(o, text, o.threads);
        return;
    }
    if (tree.Wants("xml/levels")) {
        tree.Text("xml/levels.xml", assetgen::CatalogueXml(levels));
    }
    // Done before the song thread starts, so an exception from FontNotice leaves no thread to
    // join.
    if (tree.Wants("SegoeWP")) {
        tree.CopyFile("SegoeWP.ttf", o.fontDir / "DejaVuSans.ttf");
        tree.Text("SegoeWP-LICENSE.txt", FontNotice(o.fontCopyright));
    }
    // Songs take longest; they run on their own threads while the pictures are painted.
    std::thread songs([&]() {
        // Songs and painters each get one thread less than asked for, but at least one: 4 gives 3
        // to each side. Both write through the same tree at the same time, so AssetTree has to
        // bear calls from several threads.
        assetgen::GenerateSongs(tree, assetgen::AllSongPaths(), std::max(1, o.threads - 1));
    });
    try {
        assetgen::GenerateLevelPictures(tree, text, levels, std::max(1, o.threads - 1));
        assetgen::GenerateGamePictures(tree, text, 1.0f, std::max(1, o.threads - 1));
        assetgen::GenerateMenuPictures(tree, text, levels, 1.0f, std::max(1, o.threads - 1));
        assetgen::GenerateEffects(tree);
        GenerateDenserSets(o, text, std::max(1, o.threads - 1));
    } catch (...) {
        // Destroying a thread that was not joined ends the program through std::terminate, and
        // main would never report the error. The message therefore waits until the songs are done.
        songs.join();
        throw;
    }
    songs.join();
    // The folder becomes the tree's root and the bare name its key: "art/app.png" gives "art" and
    // "app". The empty prefix list keeps --only from holding the icon back.
    if (!o.icon.empty()) {
        assetgen::AssetTree iconTree(o.icon.parent_path(), {});
        iconTree.Png(o.icon.stem().string(), assetgen::AppIcon(256));
    }
    if (!o.webIcons.empty()) {
        assetgen::AssetTree icons(o.webIcons, {});
        icons.Png("icon-192", assetgen::AppIcon(192));
        icons.Png("icon-512", assetgen::AppIcon(512));
        icons.Png("icon-maskable-512", assetgen::MaskableIcon(512));
        // Uses the maskable drawing because this icon has to be opaque.
        icons.Png("apple-touch-icon", assetgen::MaskableIcon(180));
    }
    if (!o.paintings.empty()) {
        // Each painting whole, and all of them side by side at half size.
        assetgen::AssetTree sheet(o.paintings, {});
        // Five columns and four rows of 240-pixel cells hold 20 levels; a 21st would start at y =
        // 962, below the 960-pixel sheet.
        assetgen::Canvas all(5 * 240, 4 * 240, assetgen::kBlack);
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto painting = assetgen::PaintLevel(levels[i], static_cast<int>(i));
            sheet.Png("lvl" + std::to_string(i + 1), painting);
            // A 236-pixel picture set in by 2 leaves a 2-pixel border in its cell. Level index 7
            // falls in column 2, row 1, at (482, 242).
            all.Draw(painting.Resized(236, 236), static_cast<int>(i % 5) * 240 + 2,
                     static_cast<int>(i / 5) * 240 + 2);
        }
        sheet.Png("all", all);
    }
    // Has to stay after the painting, since the previews are composed from pictures already
    // written to the output folder.
    if (!o.preview.empty()) {
        assetgen::ComposePreviews(o.out, o.preview, text);
    }
}

}  // namespace

// Exits with 2 for a bad command line and 1 for any other standard exception. The invalid_argument
// handler must come first, because std::exception is its base and would catch it too.
int main(int argc, char** argv) {
    try {
        Generate(Parse(argc, argv));
    } catch (const std::invalid_argument& e) {
        std::cerr << "assetgen: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
