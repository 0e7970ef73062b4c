// NullAppServices: the app services of a run that keeps nothing, the null twin of the real ones:
// an application identifier and no storage, links or quitting. The fuzz target plays scripts on
// it, and the asset generator looks up each variant's songs through it. Header-only, so that the
// generator needs no library of the game beyond its variant table.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/AppServices.h"

namespace pellmark {

class NullAppServices : public IAppServices {
public:
    explicit NullAppServices(std::string appId) : m_appId(std::move(appId)) {}

    std::string ApplicationIdentifier() const override { return m_appId; }
    // No storage: no folder, no file is there, and writes and moves are dropped.
    std::string PersistentDataPath() const override { return ""; }
    bool FileExists(const std::string&) const override { return false; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
    void WriteFile(const std::string&, const std::string&) override {}
    void MoveFile(const std::string&, const std::string&) override {}
    void OpenURL(const std::string&) override {}
    void Quit() override {}

private:
    std::string m_appId;
};

}  // namespace pellmark
