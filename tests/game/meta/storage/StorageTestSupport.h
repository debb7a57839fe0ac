/*
 * Gives each storage test its own place on disk, named after the running test and the process, and
 * deletes it with the object.
 */
#pragma once
// A fresh folder per test for the preferences file, removed afterwards.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/shared/storage/PreferencesFile.h"

namespace storagetest {

class TempFolder {
public:
    TempFolder() {
        // This is null outside a running test, so a TempFolder can only be made within one.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Parameterized tests have slashes in their names, which would otherwise turn into nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        _path = std::filesystem::temp_directory_path() / ("velmora-storage-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path StoreFile() const { return _path / "preferences.db"; }

private:
    std::filesystem::path _path;
};

} // namespace storagetest
