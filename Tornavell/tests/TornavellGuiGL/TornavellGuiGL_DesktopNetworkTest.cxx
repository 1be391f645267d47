// The desktop program in this process and the maker's site on a loopback
// server: what reaches the site, and when, as the user answers in the
// window.

#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellLib_Settings.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

//! Longer than the release check's first delay after a start.
const int THE_DesktopNetwork_QuietMs = 12000;

//! The site: every connection counted, every request kept, 404 to all.
struct DNT_Site
{
    TornavellGuiTest::HttpServer myServer;
    int                          myConnections = 0;

    bool Start()
    {
        myServer.myHandler = [] (const TornavellGuiTest::HttpServer::Request&) {
            TornavellGuiTest::HttpServer::Reply aReply;
            aReply.myStatus = 404;
            return aReply;
        };
        QObject::connect (&myServer, &QTcpServer::newConnection, [this]() { ++myConnections; });
        return myServer.Start();
    }

    bool WasAsked (const QByteArray& thePath) const
    {
        for (const auto& aRequest : myServer.myRequests) {
            if (aRequest.myPath.startsWith (thePath)) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

// Until the user says yes to the first-start question, or while the news
// setting is off, nothing reaches the site; yes (or the setting switched
// on) asks it for the news feeds and the release information.
TEST (TornavellGuiGL_DesktopNetworkTest, TheSiteIsAskedOnlyOnceAllowed)
{
    VELTO_REQUIRE_DISPLAY();
    const struct
    {
        const char* myName;
        int         myStatistics;  //!< the stored answer to the question; -1: none yet
        QVariant    myStoredNews;  //!< the stored news setting; null: none
        const char* myFirstClick;  //!< before the quiet time; null: none
        bool        myIsSwitchedOn; //!< the news switch of Settings clicked after it
    } aCases[] = {
        { "fresh user says yes", -1, QVariant(), nullptr, false },
        { "fresh user says no", -1, QVariant(), "analyticsConsentNo", false },
        { "setting off, then switched on", 1, QVariant (false), nullptr, true },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        DNT_Site aSite;
        ASSERT_TRUE (aSite.Start());
        TornavellGuiTest::Program aProgram;
        ASSERT_TRUE (aProgram.Start ([&]() {
            TornavellGuiTest::SetPrivate (QStringLiteral ("common/siteurl"), aSite.myServer.Url());
            if (!aCase.myStoredNews.isNull()) {
                TornavellGuiTest::SetPrivate (QStringLiteral ("common/check news and updates"), aCase.myStoredNews);
            }
            velto::TornavellLib_Settings::Instance()->isCollectStatistic = aCase.myStatistics;
        }));
        QQuickItem* aConsent = aProgram.Item (QStringLiteral ("analyticsConsent"));
        ASSERT_TRUE (aConsent);
        EXPECT_EQ (aConsent->isVisible(), aCase.myStatistics == -1);
        if (aCase.myFirstClick) {
            ASSERT_TRUE (aProgram.Click (QLatin1String (aCase.myFirstClick)));
            EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aConsent->isVisible(); }));
        }
        QTest::qWait (THE_DesktopNetwork_QuietMs);
        EXPECT_EQ (aSite.myConnections, 0) << "the site was reached before the user allowed it";

        const bool isAllowed = aCase.myFirstClick == nullptr;
        if (aCase.myIsSwitchedOn) {
            ASSERT_TRUE (aProgram.CloseStartPage());
            ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("settings")));
            QQuickItem* aGeneral = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("settingsPanel")), QStringLiteral ("General"));
            ASSERT_TRUE (aGeneral);
            const QPoint aRow = TornavellGuiTest::Program::Rect (aGeneral).center();
            QTest::mouseMove (aProgram.Window(), aRow);
            QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aRow);
            ASSERT_TRUE (aProgram.WaitSettled (QStringLiteral ("generalSettings")));
            QQuickItem* aSwitch = aProgram.Item (QStringLiteral ("newsSwitch"));
            ASSERT_TRUE (aSwitch && aSwitch->isVisible());
            ASSERT_TRUE (QRect (QPoint(), aProgram.Window()->size()).contains (TornavellGuiTest::Program::Rect (aSwitch)));
            EXPECT_FALSE (aSwitch->property ("checked").toBool());
            ASSERT_TRUE (aProgram.Click (QStringLiteral ("newsSwitch")));
            EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aSwitch->property ("checked").toBool(); }));
            aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopNetwork_switch.png"));
        } else if (isAllowed) {
            ASSERT_TRUE (aProgram.Click (QStringLiteral ("analyticsConsentYes")));
            EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aConsent->isVisible(); }));
        }
        if (isAllowed) {
            EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
                return aSite.WasAsked ("/index.php?option=com_content") && aSite.WasAsked ("/download/version_info.xml");
            }, 30000)) << "news and release information are asked for once allowed";
        }
        ASSERT_TRUE (aProgram.Quit());
        QSettings aStored (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
        EXPECT_EQ (aStored.value (QStringLiteral ("common/check news and updates")).toBool(), isAllowed);
    }
}
