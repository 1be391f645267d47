// The start page's news: the feed reader, its cache and the site on the
// loopback interface.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Helper.hxx>
#include <TornavellGui_LatestNewsModel.hxx>

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Builds a small picture in memory, so the tests need no image file. The buffer writes through the
// pointer into aBytes, which is why the array is declared first and outlives it.
QByteArray TornavellGuiNews_Png()
{
    QImage     anImage (8, 8, QImage::Format_RGB32);
    anImage.fill (Qt::red);
    QByteArray aBytes;
    QBuffer    aBuffer (&aBytes);
    aBuffer.open (QIODevice::WriteOnly);
    anImage.save (&aBuffer, "PNG");
    return aBytes;
}

// One feed item. The title is sent with a leading blank, yet the tests expect it without one, so
// trimming is covered in passing. The description is escaped HTML: the reader receives a p element
// around "Text of First" and has to show only the words. A null theImage leaves the image element
// out.
QByteArray TornavellGuiNews_Item (const QByteArray& theTitle, const QByteArray& theDate, const QByteArray& theImage = QByteArray(),
                                  const QByteArray& theLink = "https://tornavell.example/news/1")
{
    return "<item><title> " + theTitle + "</title><link>" + theLink + "</link><description>&lt;p&gt;Text of "
         + theTitle + "&lt;/p&gt;</description><pubDate>" + theDate + "</pubDate>"
         + (theImage.isNull() ? QByteArray() : "<image>" + theImage + "</image>") + "</item>";
}

// Wraps items in a channel. The default build date is the one the tests later expect back in the
// If-Modified-Since header.
QByteArray TornavellGuiNews_Feed (const QByteArray& theItems, const QByteArray& theBuildDate = "Tue, 05 Mar 2019 10:00:00 +0000")
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title><lastBuildDate>" + theBuildDate
         + "</lastBuildDate>" + theItems + "</channel></rss>";
}

QString TornavellGuiNews_Folder()
{
    return velto::TornavellGui_Helper::GetPathToWritableFolder();
}

// A file that cannot be opened reads as an empty array, so a missing cache file shows up as a
// failed comparison with the feed.
QByteArray TornavellGuiNews_ReadFile (const QString& theName)
{
    QFile aFile (TornavellGuiNews_Folder() + QLatin1Char ('/') + theName);
    return aFile.open (QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
}

// Runs the model against a local server that answers /index.php from myFeeds by its id, gives a
// PNG for a path ending in .png and a 404 for the rest. Tests change myFeeds or myFeedReply
// between runs to change the answers.
class TornavellGui_LatestNewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server has to listen before its address is handed to the settings on the next line.
        // A failed assertion in SetUp also keeps the test body from running.
        ASSERT_TRUE (myServer.Start());
        TornavellGuiTest::ResetUser (myServer.Url());
        // Both are static and outlive a model, so each test sets them back and does not depend on
        // which tests ran before it.
        velto::TornavellGui_LatestNewsModel::numberOfLatestNews = 10;
        velto::TornavellGui_LatestNewsModel::theLastSortCount   = 0;
        // The ids 8 and 27 return in the cache names news8.xml and news27.xml. "First" is a day
        // older than "Second" and is the only one with a picture, so a full first run makes three
        // requests: two feeds and one image.
        myFeeds[8]  = TornavellGuiNews_Feed (TornavellGuiNews_Item ("First", "Tue, 05 Mar 2019 10:00:00 +0000", "images/a.png"));
        myFeeds[27] = TornavellGuiNews_Feed (TornavellGuiNews_Item ("Second", "Wed, 06 Mar 2019 10:00:00 +0000"));
        // The handler reads myFeeds and myFeedReply when a request arrives, not when it is set, so
        // a test may change them after SetUp.
        myServer.myHandler = [this] (const TornavellGuiTest::HttpServer::Request& theRequest) {
            TornavellGuiTest::HttpServer::Reply aReply;
            // The request path still carries its query; QUrl splits the two, so the id can be read
            // and the path compared alone.
            const QUrl anUrl (QString::fromLatin1 (theRequest.myPath));
            if (anUrl.path() == QLatin1String ("/index.php")) {
                const int anId = QUrlQuery (anUrl).queryItemValue (QStringLiteral ("id")).toInt();
                // One of three signs is enough to send myFeedReply in place of the feeds: a status
                // other than 200, a body that is not null, or the silent flag. The body test is
                // for null, not for empty, so a test can still send an empty 200.
                if (myFeedReply.myStatus != 200 || !myFeedReply.myBody.isNull() || myFeedReply.myIsSilent) {
                    return myFeedReply;
                }
                aReply.myBody = myFeeds.value (anId);
            } else if (anUrl.path().endsWith (QLatin1String (".png"))) {
                aReply.myBody = TornavellGuiNews_Png();
            } else {
                aReply.myStatus = 404;
            }
            return aReply;
        };
    }

    //! A model that asked the site and got every answer.
    std::unique_ptr<velto::TornavellGui_LatestNewsModel> Run (int theRequests)
    {
        std::unique_ptr<velto::TornavellGui_LatestNewsModel> aModel (new velto::TornavellGui_LatestNewsModel());
        // The tester checks the model's signals and indexes during the update and aborts at the
        // first broken rule. It lives only until Run returns, so later changes to the model are
        // not watched.
        QAbstractItemModelTester aTester (aModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        aModel->Update();
        // The condition is met when the requests have arrived, which is before their answers are
        // handled. It also accepts more requests than asked for; a test that needs an exact count
        // checks it itself.
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return myServer.myRequests.size() >= theRequests; }, 20000))
            << myServer.myRequests.size();
        // Keeps the event loop turning so the answers to the last requests can reach the model
        // before it is returned.
        QTest::qWait (200);
        return aModel;
    }

    // The paths as requested, with their queries, for lookups and for failure messages.
    QStringList Paths() const
    {
        QStringList aPaths;
        for (const auto& aRequest : myServer.myRequests) {
            aPaths.append (QString::fromLatin1 (aRequest.myPath));
        }
        return aPaths;
    }

    TornavellGuiTest::HttpServer        myServer;
    QMap<int, QByteArray>               myFeeds;
    TornavellGuiTest::HttpServer::Reply myFeedReply; //!< a 200 without a body: the feeds above
};

TEST_F (TornavellGui_LatestNewsTest, FeedsAreShownCachedAndTheirPicturesFetched)
{
    // Three requests: the feeds 8 and 27 and the picture of "First".
    std::unique_ptr<velto::TornavellGui_LatestNewsModel> aModel = Run (3);
    ASSERT_EQ (aModel->rowCount(), 2);
    EXPECT_TRUE (aModel->remoteNewsAvailable());
    // Newest first.
    EXPECT_EQ (aModel->data (aModel->index (0), velto::TornavellGui_LatestNewsModel::TitleRole).toString(), QStringLiteral ("Second"));
    // Row 1 is "First", the older item; its date is shown as day, month and year with dots.
    EXPECT_EQ (aModel->data (aModel->index (1), velto::TornavellGui_LatestNewsModel::DateRole).toString(), QStringLiteral ("05.03.2019"));
    EXPECT_EQ (aModel->data (aModel->index (1), velto::TornavellGui_LatestNewsModel::DescriptionRole).toString(),
               QStringLiteral ("Text of First"));
    // The cache holds the bytes exactly as the server sent them, not a rewritten form.
    EXPECT_EQ (TornavellGuiNews_ReadFile (QStringLiteral ("news8.xml")), myFeeds.value (8));
    EXPECT_EQ (TornavellGuiNews_ReadFile (QStringLiteral ("news27.xml")), myFeeds.value (27));
    // The relative picture came from the site and is cached by its name.
    EXPECT_TRUE (Paths().contains (QStringLiteral ("/images/a.png"))) << Paths().join (' ').toStdString();
    // The picture arrives after its row exists, so the role is polled until it has a URL.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return !aModel->data (aModel->index (1), velto::TornavellGui_LatestNewsModel::ImageRole).toUrl().isEmpty();
    }));
    EXPECT_EQ (aModel->data (aModel->index (1), velto::TornavellGui_LatestNewsModel::ImageRole).toUrl().fileName(),
               QStringLiteral ("a.png"));

    // The next run shows the cache at once and asks with its date; a 304
    // and an empty 200 change nothing.
    for (int aStatus : { 304, 200 }) {
        // Without this the requests of the previous run would already satisfy Run (2) and the
        // header check would look at an old request.
        myServer.myRequests.clear();
        myFeedReply.myStatus = aStatus;
        // An empty but non-null body: it makes the handler choose myFeedReply for status 200 too.
        // A null one would bring the normal feeds back.
        myFeedReply.myBody   = QByteArray ("");
        velto::TornavellGui_LatestNewsModel::theLastSortCount = 0;
        std::unique_ptr<velto::TornavellGui_LatestNewsModel> aNext = Run (2);
        EXPECT_EQ (aNext->rowCount(), 2) << aStatus;
        EXPECT_TRUE (aNext->remoteNewsAvailable()) << aStatus;
        // Guards first() below, which must not be called on an empty list.
        ASSERT_FALSE (myServer.myRequests.isEmpty());
        // Both cached feeds carry this build date, so it does not matter which is asked for first.
        // The feed's +0000 becomes GMT, the form HTTP dates use.
        EXPECT_EQ (myServer.myRequests.first().myHeaders.value ("if-modified-since"), QByteArray ("Tue, 05 Mar 2019 10:00:00 GMT"));
        EXPECT_EQ (TornavellGuiNews_ReadFile (QStringLiteral ("news8.xml")), myFeeds.value (8)) << aStatus;
    }
}

TEST_F (TornavellGui_LatestNewsTest, HostileAnswersLeaveTheCache)
{
    // A cached feed from an earlier run.
    const QByteArray aCached = TornavellGuiNews_Feed (TornavellGuiNews_Item ("Cached", "Mon, 04 Mar 2019 10:00:00 +0000"));
    // One answer given to both feed requests, with the state expected afterwards.
    struct Case
    {
        const char*                         myName;
        TornavellGuiTest::HttpServer::Reply myReply;
        // The expected opposite of remoteNewsAvailable(): the redirects still count as an answer
        // from the site, the oversized feed does not.
        bool                                myIsOffline;
    };
    TornavellGuiTest::HttpServer::Reply aMoved;
    aMoved.myStatus  = 301;
    // The redirect carries a readable feed of its own. Had the model used this body, the row count
    // or the cached file would differ from "Cached".
    aMoved.myBody    = TornavellGuiNews_Feed (TornavellGuiNews_Item ("Moved", "Mon, 04 Mar 2019 10:00:00 +0000"));
    aMoved.myHeaders = { { "Location", "http://127.0.0.1:1/feed.xml" } };
    // Copied after the body and headers are set, so the two redirects differ only in status.
    TornavellGuiTest::HttpServer::Reply aFound = aMoved;
    aFound.myStatus = 302;
    TornavellGuiTest::HttpServer::Reply aHuge;
    // The declared length and the real body are both 1024 bytes over the limit, so they agree with
    // each other.
    aHuge.myDeclaredLength = velto::TornavellGui_LatestNewsModel::THE_MAX_FEED_SIZE + 1024;
    aHuge.myBody           = QByteArray (velto::TornavellGui_LatestNewsModel::THE_MAX_FEED_SIZE + 1024, ' ');
    TornavellGuiTest::HttpServer::Reply aBad;
    // One complete item, then a second cut off inside its title. It stays out of the table because
    // the cases there expect the old cache to remain.
    aBad.myBody = "<rss><channel><item><title>Bad</title></item><item><title>Cut";
    const Case THE_CASES[] = {
        { "301", aMoved, false },
        { "302", aFound, false },
        { "huge", aHuge, true },
    };
    for (const Case& aCase : THE_CASES) {
        TornavellGuiTest::ResetUser (myServer.Url());
        // The folder has to exist before files can be opened in it for writing; mkpath also
        // succeeds when it is already there.
        QDir().mkpath (TornavellGuiNews_Folder());
        for (const char* aName : { "news8.xml", "news27.xml" }) {
            // Declared inside the loop so that it is closed, and its content written out, before
            // the model reads the cache.
            QFile aFile (TornavellGuiNews_Folder() + QLatin1Char ('/') + QLatin1String (aName));
            ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
            aFile.write (aCached);
        }
        myServer.myRequests.clear();
        myFeedReply = aCase.myReply;
        velto::TornavellGui_LatestNewsModel::theLastSortCount = 0;
        std::unique_ptr<velto::TornavellGui_LatestNewsModel> aModel = Run (2);
        // Both files hold the same item, and an equal title and date are listed once, so two
        // cached feeds give one row.
        EXPECT_EQ (aModel->rowCount(), 1) << aCase.myName;
        EXPECT_EQ (aModel->remoteNewsAvailable(), !aCase.myIsOffline) << aCase.myName;
        EXPECT_EQ (TornavellGuiNews_ReadFile (QStringLiteral ("news8.xml")), aCached) << aCase.myName;
        // Nothing but the two feeds was asked for: no redirect followed.
        EXPECT_EQ (myServer.myRequests.size(), 2) << aCase.myName << " " << Paths().join (' ').toStdString();
    }
    // A broken feed body is cached as sent (it is the site's answer) and
    // gives the items read before the fault.
    myFeedReply = aBad;
    velto::TornavellGui_LatestNewsModel::theLastSortCount = 0;
    std::unique_ptr<velto::TornavellGui_LatestNewsModel> aModel = Run (2);
    EXPECT_TRUE (aModel->remoteNewsAvailable());
}

TEST_F (TornavellGui_LatestNewsTest, AClosedSiteTurnsTheColumnOffline)
{
    // Replaces the address set in SetUp. No request can be counted here, so the test calls Update
    // itself instead of going through Run.
    TornavellGuiTest::ResetUser (TornavellGuiTest::ClosedSite());
    velto::TornavellGui_LatestNewsModel aModel;
    // Connected before Update, so that the change is not missed.
    QSignalSpy                          aSpy (&aModel, &velto::TornavellGui_LatestNewsModel::remoteNewsAvailableChanged);
    aModel.Update();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aModel.remoteNewsAvailable(); }));
    // Two feeds fail, possibly one after the other. The extra wait leaves time for a second signal
    // to appear, and exactly one is expected.
    QTest::qWait (100);
    EXPECT_EQ (aSpy.size(), 1);
}

TEST_F (TornavellGui_LatestNewsTest, PictureReferencesNeverNameOtherFiles)
{
    struct Case
    {
        const char* myReference;
        const char* myName;     //!< the cache name, or nullptr for a hash
        // Whether ImageUrl gives an http or https address for the reference.
        bool        myIsFetched;
    };
    // Only the last part of a path becomes the name, so "../x.png" gives "x.png", and the case of
    // "b.JPG" is kept. A hash stands in where that part is no usable name: empty, "..", or ".png"
    // with nothing before it. It also replaces "news8.xml", which is the name of a cached feed.
    const Case THE_CASES[] = {
        { "images/a.png", "a.png", true },
        { "https://cdn.example/p/b.JPG", "b.JPG", true },
        { "../x.png", "x.png", true },
        { "", nullptr, false },
        { "..", nullptr, true },
        { "news8.xml", nullptr, true },
        { "images/.png", nullptr, true },
        { "javascript:alert(1)", nullptr, false },
        { "file:///etc/passwd", nullptr, false },
    };
    for (const Case& aCase : THE_CASES) {
        const QString aName = velto::TornavellGui_LatestNewsModel::ImageFileName (QString::fromLatin1 (aCase.myReference));
        if (aCase.myName) {
            EXPECT_EQ (aName, QString::fromLatin1 (aCase.myName)) << aCase.myReference;
        } else {
            // 40 characters of hash and the 4 of ".png" make 44.
            EXPECT_TRUE (aName.endsWith (QLatin1String (".png")) && aName.size() == 44) << aCase.myReference << " " << aName.toStdString();
        }
        // The feeds are cached as news8.xml and news27.xml, so a picture name with this prefix
        // could overwrite one of them.
        EXPECT_FALSE (aName.startsWith (QLatin1String ("news"))) << aCase.myReference;
        const QUrl anUrl = velto::TornavellGui_LatestNewsModel::ImageUrl (QString::fromLatin1 (aCase.myReference));
        // The empty reference is checked for its file name only.
        if (*aCase.myReference != '\0') {
            EXPECT_EQ (!anUrl.isEmpty() && (anUrl.scheme() == QLatin1String ("http") || anUrl.scheme() == QLatin1String ("https")),
                       aCase.myIsFetched) << aCase.myReference;
        }
    }
    // A relative reference is resolved against the site address that SetUp put in the settings.
    EXPECT_EQ (velto::TornavellGui_LatestNewsModel::ImageUrl (QStringLiteral ("images/a.png")),
               QUrl (myServer.Url() + QStringLiteral ("/images/a.png")));

    // Links to anything but a web page are dropped.
    velto::TornavellGui_LatestNewsModel aModel;
    // The XML is passed in directly, without a request. The three titles differ, so no item is
    // taken for a repeat of another.
    aModel.UpdateModelUsingXmlData (TornavellGuiNews_Feed (
        TornavellGuiNews_Item ("A", "Tue, 05 Mar 2019 10:00:00 +0000", QByteArray(), "javascript:alert(1)")
        + TornavellGuiNews_Item ("B", "Tue, 05 Mar 2019 10:00:00 +0000", QByteArray(), "file:///etc/passwd")
        + TornavellGuiNews_Item ("C", "Tue, 05 Mar 2019 10:00:00 +0000", QByteArray(), "https://tornavell.example/c")));
    // The items share one date, so their order is not relied on. Sorting puts the empty links
    // first; two of them show that an item stays in the list when its link is dropped.
    QStringList aLinks;
    for (const auto& anItem : aModel.Items()) {
        aLinks.append (anItem.myLink);
    }
    aLinks.sort();
    EXPECT_EQ (aLinks, QStringList ({ "", "", "https://tornavell.example/c" }));
}

TEST (TornavellGui_LatestNewsParseTest, DatesWithTheirZones)
{
    struct Case
    {
        const char* myText;
        const char* myUtc; //!< nullptr: does not parse
        const char* myLocalDate;
    };
    // The instant and the written date can fall on different days: 01:00 at +0200 on 5 March is
    // 23:00 UTC on the 4th, and 22:00 at -0530 is 03:30 UTC on the 6th, yet both keep 5 March as
    // local date. Weekday and seconds may be missing; the time may not, and an offset of 99 hours
    // is refused.
    const Case THE_CASES[] = {
        { "Tue, 05 Mar 2019 10:00:00 +0000", "2019-03-05T10:00:00Z", "2019-03-05" },
        { "Tue, 05 Mar 2019 01:00:00 +0200", "2019-03-04T23:00:00Z", "2019-03-05" },
        { "Tue, 05 Mar 2019 22:00:00 -0530", "2019-03-06T03:30:00Z", "2019-03-05" },
        { "Tue, 05 Mar 2019 10:00:00 GMT", "2019-03-05T10:00:00Z", "2019-03-05" },
        { "5 Mar 2019 10:00 +0000", "2019-03-05T10:00:00Z", "2019-03-05" },
        { "Tue, 05 Mar 2019 10:00:00 +9900", nullptr, nullptr },
        { "Tue, 05 Mar 2019", nullptr, nullptr },
        { "", nullptr, nullptr },
        { "Tue, 45 Foo 2019 10:00:00 +0000", nullptr, nullptr },
    };
    for (const Case& aCase : THE_CASES) {
        QDateTime       aLocal;
        // The result is the instant; the date as written in the text's own zone comes back through
        // the pointer.
        const QDateTime aTime = velto::TornavellGui_LatestNewsModel::ParseDate (QString::fromLatin1 (aCase.myText), &aLocal);
        if (!aCase.myUtc) {
            EXPECT_FALSE (aTime.isValid()) << aCase.myText;
            continue;
        }
        EXPECT_EQ (aTime.toUTC().toString (Qt::ISODate), QString::fromLatin1 (aCase.myUtc)) << aCase.myText;
        EXPECT_EQ (aLocal.date().toString (Qt::ISODate), QString::fromLatin1 (aCase.myLocalDate)) << aCase.myText;
    }
}

TEST (TornavellGui_LatestNewsParseTest, ItemsDescriptionsAndMoreRows)
{
    // These tests have no fixture, so the static values are set here.
    velto::TornavellGui_LatestNewsModel::numberOfLatestNews = 10;
    velto::TornavellGui_LatestNewsModel::theLastSortCount   = 0;
    velto::TornavellGui_LatestNewsModel aModel;
    QAbstractItemModelTester            aTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QByteArray                          anItems;
    // Fifteen titles dated 10 to 24 March, five more than the ten rows shown at first.
    for (int anIndex = 0; anIndex < 15; ++anIndex) {
        anItems += TornavellGuiNews_Item ("N" + QByteArray::number (anIndex),
                                          "Tue, " + QByteArray::number (10 + anIndex) + " Mar 2019 10:00:00 +0000");
    }
    aModel.UpdateModelUsingXmlData (TornavellGuiNews_Feed (anItems));
    EXPECT_EQ (aModel.rowCount(), 10);
    // Same title and date: not again; same title, other date: a new item.
    QSignalSpy aReset (&aModel, &QAbstractItemModel::modelReset);
    // The same feed again adds nothing, so the model must not reset and make the view rebuild
    // itself.
    aModel.UpdateModelUsingXmlData (TornavellGuiNews_Feed (anItems));
    EXPECT_EQ (aReset.size(), 0);
    EXPECT_EQ (aModel.Items().size(), 15);
    // The title N0 is known but its date is new, which makes a sixteenth item. As the latest of
    // all it moves to row 0.
    aModel.UpdateModelUsingXmlData (TornavellGuiNews_Feed (TornavellGuiNews_Item ("N0", "Mon, 01 Apr 2019 10:00:00 +0000")));
    EXPECT_EQ (aModel.Items().size(), 16);
    EXPECT_EQ (aModel.data (aModel.index (0), velto::TornavellGui_LatestNewsModel::TitleRole).toString(), QStringLiteral ("N0"));
    // Each call shows four more rows, from 10 to 14, then stops at the 16 items there are. A call
    // at the end changes nothing.
    for (int anExpected : { 14, 16, 16 }) {
        aModel.loadMoreNews();
        EXPECT_EQ (aModel.rowCount(), anExpected);
    }

    // Headings go together with their text, inline tags go but their text stays, and a closing
    // "Read more" and a leading paragraph that is only a date are dropped.
    const struct
    {
        const char* myText;
        const char* myClean;
    } THE_DESCRIPTIONS[] = {
        { "<h2>Head</h2><p>Some <b>bold</b> text\n</p>Read more", "Some bold text" },
        { "<p>March 5, 2019</p><p>Body</p>", "Body" },
        { "<h5>Small</h5>Plain", "Plain" },
    };
    for (const auto& aCase : THE_DESCRIPTIONS) {
        EXPECT_EQ (velto::TornavellGui_LatestNewsModel::CleanDescription (QString::fromLatin1 (aCase.myText)),
                   QString::fromLatin1 (aCase.myClean)) << aCase.myText;
    }

    // Bad XML and an entity bomb end the reading without harm.
    velto::TornavellGui_LatestNewsModel::theLastSortCount = 0;
    // A new model, so that the items read above do not enter the counts.
    velto::TornavellGui_LatestNewsModel aHostile;
    aHostile.UpdateModelUsingXmlData ("<rss><item><title>Kept</title></item><item><title>Cut");
    // A complete item is kept even with no date, link or description; the one cut off is not.
    EXPECT_EQ (aHostile.Items().size(), 1);
    QByteArray aBomb = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    const char* const aNames = "abcdefghij";
    // Each entity is ten references to the one before it: b is ten times a, c ten times b, and so
    // on. Fully expanded, j would be 10^9 copies of a's text.
    for (int anIndex = 1; anIndex < 10; ++anIndex) {
        aBomb += QByteArray ("<!ENTITY ") + aNames[anIndex] + " \"";
        for (int aCopy = 0; aCopy < 10; ++aCopy) {
            aBomb += QByteArray ("&") + aNames[anIndex - 1] + ";";
        }
        aBomb += "\">";
    }
    aBomb += "]><rss><item><title>&j;</title></item></rss>";
    aHostile.UpdateModelUsingXmlData (aBomb);
    // Holds whether the item is dropped or kept with a short title. "Kept" from the first call may
    // be in the list as well.
    for (const auto& anItem : aHostile.Items()) {
        EXPECT_LT (anItem.myTitle.size(), 100000);
    }
}

} // namespace
