// The release check: reading the release information and asking a site on
// the loopback interface for it.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_NotificationsListModel.hxx>
#include <TornavellGui_UpdateChecker.hxx>
#include <TornavellGui_UpdateInfo.hxx>

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Builds a complete release document. The readable version stays 3.7.1 whatever number is passed,
// and theExtra goes in just before the closing tag. The arguments are inserted without escaping,
// so they must be valid XML text.
QByteArray TornavellGuiUpdate_Document (const QByteArray& theVersion, const QByteArray& thePhase, const QByteArray& theBuild,
                                        const QByteArray& theExtra = QByteArray())
{
    return "<?xml version=\"1.0\"?><release><version_str>3.7.1</version_str><version>" + theVersion + "</version><phase>"
         + thePhase + "</phase><build>" + theBuild + "</build><date>2026-12-01</date><description>Fixes</description>"
         + "<what_is_new><item>One</item><item>Two</item></what_is_new>"
         + "<download_page>https://tornavell.example/download</download_page><url>https://tornavell.example/x</url>" + theExtra
         + "</release>";
}

//! An entity that expands to a great deal of text.
QByteArray TornavellGuiUpdate_Bomb()
{
    QByteArray aText = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    const char* const aNames = "abcdefghij";
    // The first entity is plain text and each of the nine that follow repeats its predecessor ten
    // times, so the last one, j, stands for 10^9 copies of the first.
    for (int anIndex = 1; anIndex < 10; ++anIndex) {
        aText += QByteArray ("<!ENTITY ") + aNames[anIndex] + " \"";
        for (int aCopy = 0; aCopy < 10; ++aCopy) {
            aText += QByteArray ("&") + aNames[anIndex - 1] + ";";
        }
        aText += "\">";
    }
    // The version comes before the entity that expands, so a reader that kept what it had read up
    // to the failure would hold a high version number.
    return aText + "]><release><version>30800</version><version_str>&j;</version_str></release>";
}

} // namespace

TEST (TornavellGui_UpdateInfoTest, VersionsAndTheOldBuildRule)
{
    struct Case
    {
        const char* myVersion;
        const char* myPhase;
        const char* myBuild;
        bool        myIsRead;
        bool        myIsNewer;
        qint64      myBuildValue;
    };
    // The order of comparison is version, then phase, then build. Build 11853 is newer than 11852
    // at the same version and phase, but 99999 does not help a lower phase or version. The
    // hexadecimal build 2E4C is 8192 + 3584 + 64 + 12 = 11852; it is accepted in the old document,
    // and under version 30800 it makes the reading fail with a build of 0.
    const Case THE_CASES[] = {
        { "30701", "FF00", "1", true, true, 1 },
        { "30700", "FF00", "11853", true, true, 11853 },
        { "30700", "FF00", "11852", true, false, 11852 },
        { "30700", "FE00", "99999", true, false, 99999 },
        { "30600", "FF00", "99999", true, false, 99999 },
        // Old documents wrote this one build in hexadecimal.
        { "10000", "102", "2E4C", true, false, 11852 },
        { "30800", "FF00", "2E4C", false, false, 0 },
        { "x", "FF00", "1", false, false, 1 },
    };
    for (const Case& aCase : THE_CASES) {
        velto::TornavellGui_UpdateInfo anInfo;
        EXPECT_EQ (anInfo.Read (TornavellGuiUpdate_Document (aCase.myVersion, aCase.myPhase, aCase.myBuild)), aCase.myIsRead)
            << aCase.myVersion << " " << aCase.myBuild;
        // The build is compared even when the reading fails: in the last case the version is
        // unreadable, but the build of 1 is still taken.
        EXPECT_EQ (anInfo.myBuild, aCase.myBuildValue) << aCase.myVersion << " " << aCase.myBuild;
        // A document that did not read is never a newer release.
        EXPECT_EQ (aCase.myIsRead && velto::TornavellGui_UpdateChecker::IsNewer (anInfo), aCase.myIsNewer)
            << aCase.myVersion << " " << aCase.myPhase << " " << aCase.myBuild;
    }
    velto::TornavellGui_UpdateInfo anInfo;
    ASSERT_TRUE (anInfo.Read (TornavellGuiUpdate_Document ("30701", "FF00", "1")));
    EXPECT_EQ (anInfo.myVersionText, QStringLiteral ("3.7.1"));
    EXPECT_EQ (anInfo.myWhatIsNew, QStringList ({ "One", "Two" }));
    EXPECT_EQ (anInfo.myDownloadPage, QStringLiteral ("https://tornavell.example/download"));
    // Elements count wherever they stand.
    ASSERT_TRUE (anInfo.Read (QByteArray ("<a><b><version>30702</version></b><c><item>x</item></c></a>")));
    // The version text is read as hexadecimal digits, so 30702 becomes 0x30702.
    EXPECT_EQ (anInfo.myVersion, 0x30702);
    EXPECT_EQ (anInfo.myWhatIsNew, QStringList ({ "x" }));
    // Reading clears what an earlier document left.
    ASSERT_TRUE (anInfo.Read (QByteArray ("<a/>")));
    // A document without any known element still reads successfully and leaves version 0. The same
    // object is used for all three readings, so leftovers would show here.
    EXPECT_EQ (anInfo.myVersion, 0);
    EXPECT_TRUE (anInfo.myWhatIsNew.isEmpty());
}

TEST (TornavellGui_UpdateInfoTest, BrokenDocumentsAreNoRelease)
{
    // In the fourth case the conversion from a C string stops at the zero byte, so the reader gets
    // a document whose root is never closed. In the last one the document starts only after twice
    // the size limit in spaces, and its XML declaration is then not at the very beginning, as XML
    // requires.
    const QByteArray THE_CASES[] = {
        "<release><version>30800</version><phase>FF00</phase>",      // cut short
        "<release><version>30800</version></other>",                 // mismatched
        TornavellGuiUpdate_Bomb(),                                   // entity expansion
        "<release><version>30800</version>\0<junk>",                 // zero byte ends it early
        QByteArray (2 * velto::TornavellGui_UpdateInfo::THE_MAX_SIZE, ' ') + TornavellGuiUpdate_Document ("30800", "FF00", "1"),
    };
    for (const QByteArray& aCase : THE_CASES) {
        velto::TornavellGui_UpdateInfo anInfo;
        // Either outcome of Read is accepted, as long as the pair of calls never yields a newer
        // release.
        EXPECT_FALSE (anInfo.Read (aCase) && velto::TornavellGui_UpdateChecker::IsNewer (anInfo)) << aCase.left (60).constData();
        // Shows that the nested entities were not expanded into the version text.
        EXPECT_TRUE (anInfo.myVersionText.size() < 1000);
    }
}

namespace {

//! A checker over a loopback site that answers each request with a reply.
class TornavellGui_UpdateCheckerTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // listening server.
    void SetUp() override { ASSERT_TRUE (myServer.Start()); }

    //! One enforced check; false when no answer came in time.
    bool CheckOnce (velto::TornavellGui_UpdateChecker& theChecker, QSignalSpy& theFound, QSignalSpy& theError)
    {
        // The spies collect over several checks, so the wait is for one more signal than before.
        // Waiting for a spy that is merely not empty would end at once on a second check.
        const int aBefore = theFound.size() + theError.size();
        theChecker.EnforceCheck();
        return TornavellGuiTest::WaitFor ([&]() { return theFound.size() + theError.size() > aBefore; }, 20000);
    }

    QUrl Url() const { return QUrl (myServer.Url() + QStringLiteral ("/download/version_info.xml")); }

    // Declared before the manager, so the manager and its connections are destroyed while the
    // server still exists.
    TornavellGuiTest::HttpServer myServer;
    QNetworkAccessManager        myManager;
};

TEST_F (TornavellGui_UpdateCheckerTest, AnswersOfTheSite)
{
    struct Case
    {
        const char*                                  myName;
        TornavellGuiTest::HttpServer::Reply          myReply;
        // Tells a failed transfer from an answer that arrived but could not be used: only the
        // former counts as an error.
        int                                          myIsError; //!< -1: either
        bool                                         myIsNew;
    };
    auto aReply = [] (int theStatus, const QByteArray& theBody, const QList<QPair<QByteArray, QByteArray> >& theHeaders = {}) {
        TornavellGuiTest::HttpServer::Reply aReply;
        aReply.myStatus  = theStatus;
        aReply.myBody    = theBody;
        aReply.myHeaders = theHeaders;
        return aReply;
    };
    TornavellGuiTest::HttpServer::Reply aHuge = aReply (200, QByteArray());
    // The padding stands before the closing tag. The version therefore lies within the limit and
    // the end of the document beyond it, so a cut leaves a high version in an unclosed document.
    aHuge.myBody = TornavellGuiUpdate_Document ("30800", "FF00", "1", QByteArray (2 * velto::TornavellGui_UpdateInfo::THE_MAX_SIZE, ' '));
    // The redirect and the 404 carry a complete newer release in their bodies. A checker that read
    // the body without regard to the status would report it. The unreadable bodies count as
    // answers without a new release, not as connection errors.
    const Case THE_CASES[] = {
        { "newer", aReply (200, TornavellGuiUpdate_Document ("30701", "FF00", "1")), 0, true },
        { "same", aReply (200, TornavellGuiUpdate_Document ("30700", "FF00", "11852")), 0, false },
        { "bad xml", aReply (200, "<release><version>30800</version"), 0, false },
        { "bomb", aReply (200, TornavellGuiUpdate_Bomb()), 0, false },
        { "redirect", aReply (302, TornavellGuiUpdate_Document ("30800", "FF00", "1"), { { "Location", "http://127.0.0.1:1/x.xml" } }),
          0, false },
        { "not found", aReply (404, TornavellGuiUpdate_Document ("30800", "FF00", "1")), 1, false },
        // Cut at the cap: an aborted transfer or a broken document.
        { "huge", aHuge, -1, false },
    };
    for (const Case& aCase : THE_CASES) {
        // The server is shared by all the cases, so earlier requests must go before this case's
        // are counted.
        myServer.myRequests.clear();
        myServer.myHandler = [&aCase] (const TornavellGuiTest::HttpServer::Request&) { return aCase.myReply; };
        // A new manager and checker for each case, so no connection or result is carried over from
        // the one before.
        QNetworkAccessManager             aManager;
        velto::TornavellGui_UpdateChecker aChecker (nullptr, Url(), &aManager, 3600, -1);
        QSignalSpy                        aFound (&aChecker, &velto::TornavellGui_UpdateChecker::ReleaseFound);
        QSignalSpy                        anError (&aChecker, &velto::TornavellGui_UpdateChecker::ConnectionError);
        ASSERT_TRUE (CheckOnce (aChecker, aFound, anError)) << aCase.myName;
        if (aCase.myIsError >= 0) {
            EXPECT_EQ (anError.size() == 1, aCase.myIsError == 1) << aCase.myName;
        }
        EXPECT_EQ (aChecker.HasNewRelease(), aCase.myIsNew) << aCase.myName;
        // After a connection error there is no such signal to look at. Otherwise its second
        // argument must agree with HasNewRelease.
        if (!aFound.isEmpty()) {
            EXPECT_EQ (aFound.first().at (1).toBool(), aCase.myIsNew) << aCase.myName;
        }
        // Only the release information is asked for, and nothing else is
        // fetched (no redirect followed, no download).
        ASSERT_EQ (myServer.myRequests.size(), 1) << aCase.myName;
        EXPECT_EQ (myServer.myRequests.first().myMethod, QByteArray ("GET"));
        EXPECT_EQ (myServer.myRequests.first().myPath, QByteArray ("/download/version_info.xml"));
    }
}

TEST_F (TornavellGui_UpdateCheckerTest, AClosedSiteIsAConnectionError)
{
    const QUrl aClosed (TornavellGuiTest::ClosedSite() + QStringLiteral ("/download/version_info.xml"));
    velto::TornavellGui_UpdateChecker aChecker (nullptr, aClosed, &myManager, 3600, -1);
    QSignalSpy                        aFound (&aChecker, &velto::TornavellGui_UpdateChecker::ReleaseFound);
    QSignalSpy                        anError (&aChecker, &velto::TornavellGui_UpdateChecker::ConnectionError);
    ASSERT_TRUE (CheckOnce (aChecker, aFound, anError));
    EXPECT_EQ (anError.size(), 1);
    // The error is kept as the integer value of Qt's network error code.
    EXPECT_EQ (aChecker.Error(), int (QNetworkReply::ConnectionRefusedError));
    // A second check goes out again.
    ASSERT_TRUE (CheckOnce (aChecker, aFound, anError));
    // The count rises from one to two, so a failed check does not block the next.
    EXPECT_EQ (anError.size(), 2);
}

TEST_F (TornavellGui_UpdateCheckerTest, TheNoticeEscapesTheSiteAndIsShownOnce)
{
    TornavellGuiTest::ResetUser();
    velto::TornavellGui_Application anApp (96, 0);
    velto::TornavellGui_NotificationsListModel* aList = anApp.NotificationManager()->StaticList();
    // Later counts are relative to this one, so notices that already exist do not matter.
    const int aBefore = aList->rowCount();

    velto::TornavellGui_UpdateInfo anInfo;
    // The XML reader turns the entities back into a real img tag, so the version text holds markup
    // by the time the notice is built. The notice has to escape it again, which is why &lt;img is
    // expected there.
    ASSERT_TRUE (anInfo.Read (QByteArray ("<r><version>30800</version><version_str>&lt;img src=x onerror=alert(1)&gt;</version_str>"
                                          "<download_page>javascript:alert(1)</download_page></r>")));
    // With false as the second argument no notice is added; with true, one is.
    anApp.ReleaseUpdateAvailable (anInfo, false);
    EXPECT_EQ (aList->rowCount(), aBefore);
    anApp.ReleaseUpdateAvailable (anInfo, true);
    ASSERT_EQ (aList->rowCount(), aBefore + 1);
    // The pointer is used again after the second announcement, so the notice has to be changed in
    // place and not replaced.
    velto::TornavellGui_Notification* aNote = aList->Notification (0);
    EXPECT_FALSE (aNote->shortDescription().contains (QStringLiteral ("<img")));
    EXPECT_TRUE (aNote->shortDescription().contains (QStringLiteral ("&lt;img")));
    // No link to anything but a web page.
    EXPECT_FALSE (aNote->description().contains (QStringLiteral ("javascript")));
    // The link text is absent as well, so the whole link is dropped and not just its address.
    EXPECT_FALSE (aNote->description().contains (QStringLiteral ("Download")));

    // A second answer changes the text, not the number of notices.
    anInfo.myDownloadPage = QStringLiteral ("https://tornavell.example/get?a=1&b=2");
    anApp.ReleaseUpdateAvailable (anInfo, true);
    EXPECT_EQ (aList->rowCount(), aBefore + 1);
    EXPECT_TRUE (aNote->description().contains (QStringLiteral ("Download")));
    // The ampersand of the address must be escaped for the notice's markup: a=1&b=2 becomes
    // a=1&amp;b=2.
    EXPECT_TRUE (aNote->description().contains (QStringLiteral ("a=1&amp;b=2"))) << aNote->description().toStdString();
}

TEST (TornavellGui_UpdateCheckerTlsTest, TheSiteMustProveItsName)
{
    QTemporaryDir   aDir;
    QSslCertificate aCertificate;
    QSslKey         aKey;
    QString         aWhy;
    ASSERT_TRUE (TornavellGuiTest::MakeCertificate (aDir.path(), aCertificate, aKey, aWhy)) << aWhy.toStdString();
    TornavellGuiTest::HttpServer aServer (true);
    // The certificate and key are set before the server starts to listen.
    aServer.SetIdentity (aCertificate, aKey);
    ASSERT_TRUE (aServer.Start());
    aServer.myHandler = [] (const TornavellGuiTest::HttpServer::Request&) {
        TornavellGuiTest::HttpServer::Reply aReply;
        aReply.myBody = TornavellGuiUpdate_Document ("30701", "FF00", "1");
        return aReply;
    };
    const QUrl                     anUrl (aServer.Url() + QStringLiteral ("/download/version_info.xml"));
    // The default configuration applies to the whole process, so it is kept here and put back at
    // the end for the tests that follow.
    const QSslConfiguration        aDefault = QSslConfiguration::defaultConfiguration();
    // The order matters: the pass without the certificate must come first, because the second pass
    // changes the default that new connections use.
    for (bool isTrusted : { false, true }) {
        if (isTrusted) {
            QSslConfiguration aTrusting = aDefault;
            // Adds the server's own certificate to a copy of the default authorities, so this is
            // the only difference between the two passes.
            aTrusting.addCaCertificate (aCertificate);
            QSslConfiguration::setDefaultConfiguration (aTrusting);
        }
        // Made after the default was changed and new for each pass, so no connection from the
        // first pass is reused.
        QNetworkAccessManager             aManager;
        velto::TornavellGui_UpdateChecker aChecker (nullptr, anUrl, &aManager, 3600, -1);
        QSignalSpy                        aFound (&aChecker, &velto::TornavellGui_UpdateChecker::ReleaseFound);
        QSignalSpy                        anError (&aChecker, &velto::TornavellGui_UpdateChecker::ConnectionError);
        aChecker.EnforceCheck();
        // The spies are new in each pass, so a single signal of either kind is enough to end the
        // wait.
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFound.size() + anError.size() > 0; }));
        // An unknown certificate fails the connection; a trusted one reads.
        EXPECT_EQ (anError.size(), isTrusted ? 0 : 1);
        EXPECT_EQ (aChecker.HasNewRelease(), isTrusted);
    }
    QSslConfiguration::setDefaultConfiguration (aDefault);
}

} // namespace
