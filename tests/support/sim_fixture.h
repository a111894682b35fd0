#pragma once
// A program folder whose COM ports all lead nowhere, except COM1, which is the
// simulated scanner. Settings: 19200 baud, short pauses.
//
// A COM port leads to its simulator through a link in the test's own folder,
// gone with the simulator's line: a program still running after its scanner
// went reopens nothing, never a pseudo-terminal of another test.
#include "simulator.h"
#include "support/program_folder_fixture.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class SimTest : public ProgramFolderTest {
protected:
    void SetUp() override;

    // Points COM port at the simulator, through a link of its own, once the
    // simulator serves.
    void connect_port(int port, sim::scanner_simulator& scanner) const;

    // Runs act once, from the event loop, as soon as the scanner has logged
    // count commands: inside the pause that follows a window's count-th
    // command, however late a loaded machine gets there.
    void once_scanner_has(size_t count, std::function<void()> act);

    // Runs the event loop until done() holds or ms pass; done()'s last value.
    static bool pump_until(const std::function<bool()>& done, int ms = 3000);
    static void pump_for(int ms);

    // A window's control by its name (a test failure when it is missing).
    template <typename T>
    static T* child(const QObject& window, const char* name) {
        T* c = window.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The text of a window's QLineEdit.
    static QString text_of(const QObject& window, const char* name);

    sim::scanner_simulator scanner;

private:
    std::unique_ptr<QTimer> watch_;
};
