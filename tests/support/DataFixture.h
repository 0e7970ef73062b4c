// DataFixture: a fake platform bound to the XML_Manager singleton, a catalogue written in a
// compact form, and the data directory's files by name; the singletons start and end fresh.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakePlatform.h"

namespace pellmark::test {

// One string per world, one letter per level: 'o' an ordinary level, 's' a stayLocked one.
// World ids and level ids count from 0.
std::string CatalogueXml(const std::vector<std::string>& worlds);

class DataFixture : public ::testing::Test {
protected:
    void SetCatalogue(const std::vector<std::string>& worlds);
    // A file in the data directory, by name.
    void PutFile(const std::string& name, const std::string& text);
    std::string FileText(const std::string& name) const;
    bool HasFile(const std::string& name) const;
    std::string PathOf(const std::string& name) const;
    // Names of the files in the data directory, sorted.
    std::vector<std::string> FileNames() const;

    FakePlatform fake;
};

}  // namespace pellmark::test
