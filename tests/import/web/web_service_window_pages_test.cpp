// Pages of the service's web site in the user's browser.
#include "web_fixture.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

namespace {

// Receives the http links the window opens and keeps each URL in order, so no browser is started.
class browser : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> opened;
public slots:
    // FullyEncoded keeps the escapes, so the callsign KA B&1 is compared as KA%20B%261.
    void open(const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded).toStdString()); }
};

TEST_F(WebServiceTest, PagesForTheChosenCountyAgencyAndCallsign) {
    browser b;
    // Routes every http URL given to QDesktopServices to b.open until it is unset below.
    QDesktopServices::setUrlHandler("http", &b, "open");
    browse_to_county();
    child<QPushButton>("Command9")->click();

    auto* map = child<QPushButton>("Command23");
    // The callsign button stays disabled until a frequency with a callsign is clicked: row 1 has
    // none, row 0 has one.
    EXPECT_FALSE(map->isEnabled());
    child<QPushButton>("Command14")->click();
    auto* freqs = child<QTreeWidget>("ListView3");
    ASSERT_TRUE(wait_for([&] { return w->preview_state() == web_preview_state::finished; }));
    emit freqs->itemClicked(freqs->topLevelItem(1), 0);  // no callsign
    EXPECT_FALSE(map->isEnabled());
    emit freqs->itemClicked(freqs->topLevelItem(0), 0);
    EXPECT_TRUE(map->isEnabled());
    map->click();
    choose(child<QComboBox>("Combo10"), 1);
    child<QPushButton>("command7")->click();
    // Unset before the checks, so nothing opened later can reach b once it goes out of scope.
    QDesktopServices::unsetUrlHandler("http");

    const std::string root = server.root();
    // One page for each button in the order they were clicked: the county, the callsign on the FCC
    // page, then the agency chosen in Combo10.
    EXPECT_EQ(b.opened, (std::vector<std::string>{root + "/modules.php?name=RR&ctid=12345",
                                                  root + "/modules.php?name=RR&action=fcc&cs=KA%20B%261",
                                                  root + "/modules.php?name=RR&aid=300"}));
}

}  // namespace

#include "web_service_window_pages_test.moc"
