/*
 * Gives each test an empty temporary program folder, fresh tables, CR LF line ends, the program
 * title and scripted dialogs, and offers helpers that write, read and list files there. SetUp must
 * run before any helper, since file, write and read build their paths from app_path, which SetUp
 * points at the temporary folder.
 */
#include "support/program_folder_fixture.h"

#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/serial_ports.h"
#include "core/tables.h"
#include "core/text_file.h"

#include <QDir>

void ProgramFolderTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    app_path = folder.path().toStdString();
    reset_tables();
    crlf = "\r\n";
    app_title = kAppTitle;
    dialog_script::activate();
    // No test looks at the machine's serial devices.
    set_serial_device_source([] { return std::vector<serial_device>{}; });
}

void ProgramFolderTest::TearDown() { dialog_script::deactivate(); }

std::string ProgramFolderTest::file(const std::string& name) const { return join_path(app_path, name); }

void ProgramFolderTest::write(const std::string& name, const std::string& bytes) const {
    ASSERT_TRUE(write_file_bytes(file(name), bytes));
}

std::string ProgramFolderTest::read(const std::string& name) const {
    // When no bytes can be read, the result is <missing>, so a comparison fails with a readable
    // value instead of an empty one.
    return read_file_bytes(file(name)).value_or("<missing>");
}

std::vector<std::string> ProgramFolderTest::files() const {
    std::vector<std::string> out;
    for (const QString& f : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) out.push_back(f.toStdString());
    return out;
}

std::string fixture_path(const std::string& name) { return join_path(TOLVEN_FIXTURES, name); }
