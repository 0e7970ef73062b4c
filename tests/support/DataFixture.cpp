// DataFixture: catalogue text and data-directory helpers.
#include "support/DataFixture.h"

#include <algorithm>
#include <filesystem>

namespace pellmark::test {

// Builds a level catalogue as XML from a few letters and handles files in the fake platform's data
// directory. SetCatalogue offers that text as the resource xml/levels, and the file helpers all
// join a bare name to the same directory.
std::string CatalogueXml(const std::vector<std::string>& worlds) {
    std::string xml = "<catalogue>\n";
    for (size_t w = 0; w < worlds.size(); ++w) {
        xml += "  <difficultLevel id=\"" + std::to_string(w) + "\">\n    <levels>\n";
        for (size_t l = 0; l < worlds[w].size(); ++l) {
            // The text {"os"} gives world 0 an ordinary level 0 and a level 1 with stayLocked
            // true. Any letter but 's' counts as ordinary.
            xml += "      <level id=\"" + std::to_string(l) +
                   "\" boardSize=\"3\" withRotation=\"false\" withTimer=\"false\" prompt=\"\" "
                   "author=\"A" +
                   std::to_string(l) + "\" paintingName=\"P" + std::to_string(l) +
                   "\" stayLocked=\"" + (worlds[w][l] == 's' ? "true" : "false") + "\" />\n";
        }
        xml += "    </levels>\n  </difficultLevel>\n";
    }
    return xml + "</catalogue>\n";
}

void DataFixture::SetCatalogue(const std::vector<std::string>& worlds) {
    fake.resources.AddText("xml/levels", CatalogueXml(worlds));
}

void DataFixture::PutFile(const std::string& name, const std::string& text) {
    WriteWholeFile(fake.dataDir / name, text);
}

std::string DataFixture::FileText(const std::string& name) const {
    return ReadWholeFile(fake.dataDir / name);
}

bool DataFixture::HasFile(const std::string& name) const {
    return std::filesystem::exists(fake.dataDir / name);
}

std::string DataFixture::PathOf(const std::string& name) const {
    return (fake.dataDir / name).string();
}

std::vector<std::string> DataFixture::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fake.dataDir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so tests could not compare the list without sorting.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace pellmark::test
