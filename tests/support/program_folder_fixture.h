#pragma once
// A test with a fresh program folder, fresh tables and scripted dialogs.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Path of a file in the program folder.
    std::string file(const std::string& name) const;
    // Writes a file into the program folder, lines joined by CR LF.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // Names of the files in the program folder.
    std::vector<std::string> files() const;

    QTemporaryDir folder;
};

std::string fixture_path(const std::string& name);
