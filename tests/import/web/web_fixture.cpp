/*
 * Prepares each web-service test with a cleared settings file, the tone tables, a fake password
 * store and the local server's root saved as the service root. Helpers serve a canned browse, open
 * the window with its timers sped up, pick list entries as a user would, and wait on the event
 * loop. browse_to_county chains these helpers, and each step waits for the list that the previous
 * request fills.
 */
#include "web_fixture.h"

#include "core/dialogs.h"
#include "core/tone_tables.h"
#include "import/web/rr_settings.h"
#include "import/web/web_service_window.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

const char* const kStates =
    "<state_result>\n<state stid=\"5\" state_code=\"AR\" name=\"Arkansas\"/>\n"
    "<state stid=\"6\" state_code=\"CA\" name=\"California\"/>\n</state_result>\n";
const char* const kCounties =
    "<county_result>\n<county ctid=\"12345\" name=\"Pulaski\"/>\n<county ctid=\"77\" name=\"Benton\"/>\n"
    "</county_result>\n";
const char* const kStateAgencies =
    "<state_agency_result>\n<agency aid=\"902\" name=\"State Police\"/>\n<agency aid=\"901\" name=\"Game and Fish\"/>\n"
    "</state_agency_result>\n";
const char* const kCountyContents =
    "<county_trs_result>\n<cat cid=\"1\" name=\"Fire\"/>\n<subcat scid=\"11\" name=\"Dispatch\"/>\n"
    "<subcat scid=\"12\" name=\"Tactical\"/>\n<cat cid=\"2\" name=\"Law\"/>\n<subcat scid=\"21\" name=\"Sheriff\"/>\n"
    "<agency aid=\"300\" name=\"Little Rock\"/>\n</county_trs_result>\n";

void WebServiceTest::SetUp() {
    ProgramFolderTest::SetUp();
    // Test programs run in one process when started by hand: no settings carry over.
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") +
                  "/tolvenpro/HKEY_LOCAL_MACHINE/Software/Zarvo/Dornweld/settings.ini");
    fill_ctcss();
    fill_dcs();
    // The fixture keeps a raw pointer to the store so tests can set or inspect it after ownership
    // moves to the password backend.
    auto s = std::make_unique<fake_store>();
    store = s.get();
    set_password_backend(std::move(s));
    // Points the window at this test's server, whose port changes from run to run.
    rr_save_setting("root", server.root());
}

void WebServiceTest::TearDown() {
    // The window goes first, while the server member it talks to is still alive.
    w.reset();
    ProgramFolderTest::TearDown();
}

// Targets must equal what the window requests, query included. Sub-category 12 holds a
// zero-frequency line and 21 a CSQ tone, covering the frequency list cases.
void WebServiceTest::serve_browse() {
    server.serve(target("?sl=1"), kStates);
    server.serve(target("?cl=5"), kCounties);
    server.serve(target("?stid=5"), kStateAgencies);
    server.serve(target("?ctid=12345"), kCountyContents);
    server.serve(target("?scid=11"),
                 "<scid_result>\n"
                 "<freq freq_out=\"154.1900\" desc=\"Fire Dispatch\" tone=\"67.0 PL\" fcc=\"KA B&amp;1\"/>\n"
                 "<freq freq_out=\"154.2800\" desc=\"Fire Dispatch Channel Two\" tone=\"023 DPL\"/>\n"
                 "</scid_result>\n");
    server.serve(target("?scid=21"),
                 "<scid_result>\n<freq freq_out=\"155.5050\" desc=\"Sheriff Main\" tone=\"CSQ\"/>\n</scid_result>\n");
    server.serve(target("?scid=12"),
                 "<scid_result>\n<freq freq_out=\"0\" desc=\"Unknown\"/>\n"
                 "<freq freq_out=\"153.8300\" desc=\"Fireground\" tone=\"\"/>\n</scid_result>\n");
}

std::unique_ptr<web_service_window> WebServiceTest::open_window(bool auto_connect) {
    auto window = std::make_unique<web_service_window>();
    // Cuts three timers to 5 ms so the tests don't wait out their normal intervals.
    for (const char* name : {"Timer1", "Timer2", "Timer4"})
        window->findChild<QTimer*>(name)->setInterval(5);
    QTimer* t3 = window->findChild<QTimer*>("Timer3");
    // Timer3 drives the automatic connect: started at 5 ms it fires almost at once, and stopped it
    // never fires.
    if (auto_connect)
        t3->start(5);
    else
        t3->stop();
    return window;
}

bool WebServiceTest::wait_for(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }

// The window listens for activated, which setCurrentIndex alone does not emit, so the signal is
// emitted by hand as a user's choice would emit it.
void WebServiceTest::choose(QComboBox* list, int k) {
    list->setCurrentIndex(k);
    emit list->activated(k);
}

void WebServiceTest::browse_to_county() {
    serve_browse();
    w = open_window();
    child<QPushButton>("Command3")->click();
    auto* states = child<QComboBox>("Combo2");
    // Three entries appear for the two served states; the wait fails the test after 5 s.
    ASSERT_TRUE(wait_for([&] { return states->count() == 3; }));
    // Index 1 is Arkansas with stid 5, which the later ?cl=5 and ?stid=5 targets expect.
    choose(states, 1);
    auto* counties = child<QComboBox>("Combo3");
    auto* agencies = child<QComboBox>("Combo8");
    ASSERT_TRUE(wait_for([&] { return counties->count() == 3 && agencies->count() == 3; }));
    // Picks Pulaski, ctid 12345, whose contents hold three sub-categories.
    choose(counties, 1);
    auto* subcats = child<QTreeWidget>("ListView4");
    ASSERT_TRUE(wait_for([&] { return subcats->topLevelItemCount() == 3; }));
}

std::vector<std::string> WebServiceTest::messages() const { return dialog_script::messages(); }
