// Usage statistics: what is sent, when, in which batches, to a collector on
// the loopback interface.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_GoogleAnalytics.hxx>
#include <TornavellGui_GoogleAnalyticsImpl.hxx>

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Runs the statistics service against an HTTP server owned by the fixture and checks what arrives
// there: batch limits, dropped hits, failed replies and the end of a session. SetUp installs a
// handler that copies myStatus and myIsSilent into each reply, so a test steers the collector by
// writing those fields. Make stores endpoint and id before it constructs the service, Hits turns
// the recorded bodies back into queries, and Stop waits until the service reports its end. The
// text test at the end needs no server and calls StripPaths directly.
class TornavellGui_AnalyticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // a server that did not start.
        ASSERT_TRUE (myServer.Start());
        TornavellGuiTest::ResetUser();
        myStatus           = 200;
        // The handler reads the fields when a request comes, not when it is installed;
        // RepliesOfTheCollector relies on this when it changes the status between its cases.
        myServer.myHandler = [this] (const TornavellGuiTest::HttpServer::Request&) {
            TornavellGuiTest::HttpServer::Reply aReply;
            aReply.myStatus   = myStatus;
            aReply.myIsSilent = myIsSilent;
            return aReply;
        };
    }

    //! The settings that switch sending on, then a service made after them.
    std::unique_ptr<velto::TornavellGui_GoogleAnalytics> Make (const QString& theEndpoint, const QString& theId)
    {
        TornavellGuiTest::SetPrivate (QStringLiteral ("analytics/endpoint"), theEndpoint);
        TornavellGuiTest::SetPrivate (QStringLiteral ("analytics/trackingid"), theId);
        std::unique_ptr<velto::TornavellGui_GoogleAnalytics> aService (new velto::TornavellGui_GoogleAnalytics (theId));
        // The long period keeps the timed dispatch out of the way, so hits leave when a test asks
        // for it. Exact counts, such as two requests for 25 hits, depend on this.
        aService->setLocalDispatchPeriod (3600 * 1000);
        return aService;
    }
    std::unique_ptr<velto::TornavellGui_GoogleAnalytics> Make() { return Make (myServer.Url(), QStringLiteral ("UA-1-1")); }

    //! The hits of every request, each as its query.
    QList<QUrlQuery> Hits() const
    {
        QList<QUrlQuery> aHits;
        for (const auto& aRequest : myServer.myRequests) {
            for (const QByteArray& aLine : aRequest.myBody.split ('\n')) {
                // A body begins with a line break, so the split yields an empty first piece:
                // "\na=1\nb=2" gives "", "a=1" and "b=2", which are two hits.
                if (!aLine.isEmpty()) {
                    aHits.append (QUrlQuery (QString::fromUtf8 (aLine)));
                }
            }
        }
        return aHits;
    }

    //! Stops the service and waits until it says so.
    static bool Stop (velto::TornavellGui_GoogleAnalytics& theService, bool theIsForced, int theMs = 20000)
    {
        theService.stop (theIsForced);
        // Stopping may have to wait for replies, so the state is polled rather than read once;
        // false means that the time ran out.
        return TornavellGuiTest::WaitFor ([&]() { return theService.isStopped(); }, theMs);
    }

    TornavellGuiTest::HttpServer myServer;
    int                          myStatus   = 200;
    bool                         myIsSilent = false;
};

TEST_F (TornavellGui_AnalyticsTest, NothingIsSentWithoutEndpointAndId)
{
    const struct
    {
        bool myHasEndpoint;
        bool myHasId;
    } THE_CASES[] = { { false, false }, { true, false }, { false, true } };
    // Each case writes both settings anew, the missing one as an empty string, so nothing set by
    // the case before it can switch sending on.
    for (const auto& aCase : THE_CASES) {
        auto aService = Make (aCase.myHasEndpoint ? myServer.Url() : QString(), aCase.myHasId ? QStringLiteral ("UA-1-1") : QString());
        aService->start();
        aService->sendEvent (QStringLiteral ("Import"), QStringLiteral ("Drag And Drop"));
        aService->dispatchLocalHits (true);
        // An empty queue could also mean that the hits were sent; the empty request list at the
        // end rules that out.
        EXPECT_EQ (aService->GAImpl()->QueueSize(), 0u);
        EXPECT_TRUE (Stop (*aService, true));
    }
    // An endpoint that is no web address counts as none.
    auto aService = Make (QStringLiteral ("file:///tmp/x"), QStringLiteral ("UA-1-1"));
    EXPECT_FALSE (aService->GAImpl()->IsConfigured());
    // That nothing arrives can only be seen by waiting, so a late request gets 300 ms to show up.
    QTest::qWait (300);
    EXPECT_TRUE (myServer.myRequests.isEmpty());
}

TEST_F (TornavellGui_AnalyticsTest, HitsGoInBatchesOfTwenty)
{
    auto aService = Make();
    aService->start(); // the session-start hit
    // Indices 1 to 24 give 24 events, which with the session start make 25 hits: one full batch of
    // 20 and a rest of 5.
    for (int anIndex = 1; anIndex < 25; ++anIndex) {
        aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("Act"), QString(), anIndex);
    }
    aService->dispatchLocalHits (true);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return myServer.myRequests.size() >= 2 && !aService->isDispatch(); }));
    // The wait above ends at two requests; this pause lets an unwanted third one arrive before the
    // exact count is checked.
    QTest::qWait (200);
    ASSERT_EQ (myServer.myRequests.size(), 2);
    const struct
    {
        // The connection is kept while more hits wait and closed with the batch that empties the
        // queue.
        int         myHits;
        const char* myConnection;
    } THE_BATCHES[] = { { 20, "keep-alive" }, { 5, "close" } };
    for (int aBatch = 0; aBatch < 2; ++aBatch) {
        const auto& aRequest = myServer.myRequests.at (aBatch);
        EXPECT_EQ (aRequest.myMethod, QByteArray ("POST"));
        EXPECT_EQ (aRequest.myPath, QByteArray ("/batch"));
        EXPECT_EQ (aRequest.myHeaders.value ("connection").toLower(), QByteArray (THE_BATCHES[aBatch].myConnection));
        EXPECT_TRUE (aRequest.myBody.startsWith ('\n'));
        EXPECT_LE (aRequest.myBody.size(), 16383);
        // Each hit is preceded by its own line break, so the number of breaks equals the number of
        // hits.
        EXPECT_EQ (aRequest.myBody.count ('\n'), THE_BATCHES[aBatch].myHits);
    }
    const QList<QUrlQuery> aHits = Hits();
    ASSERT_EQ (aHits.size(), 25);
    EXPECT_EQ (aHits.first().queryItemValue (QStringLiteral ("sc")), QStringLiteral ("start"));
    for (const QUrlQuery& aHit : aHits) {
        EXPECT_EQ (aHit.queryItemValue (QStringLiteral ("tid")), QStringLiteral ("UA-1-1"));
        // All values of the key are asked for, so a size of 1 excludes both a missing and a
        // doubled queue time.
        EXPECT_EQ (aHit.allQueryItemValues (QStringLiteral ("qt")).size(), 1);
    }
    // The client id is a braced id kept in the private settings.
    const QString aCid = aHits.first().queryItemValue (QStringLiteral ("cid"), QUrl::FullyDecoded);
    // The length is that of a UUID in braces: 32 hex digits, 4 hyphens and 2 braces make 38.
    EXPECT_TRUE (aCid.startsWith (QLatin1Char ('{')) && aCid.size() == 38) << aCid.toStdString();
    EXPECT_EQ (QSettings (TornavellGuiTest::PrivateFile(), QSettings::IniFormat).value (QStringLiteral ("analytics/google cid")).toString(), aCid);
    EXPECT_TRUE (Stop (*aService, true));
}

TEST_F (TornavellGui_AnalyticsTest, BigHitsWaitForTheNextBatchAndHugeOnesAreDropped)
{
    auto aService = Make();
    aService->start();
    const QString aLabel (1500, QLatin1Char ('x'));
    // Ten such labels take 15000 characters and eleven take 16500, more than the 16383 bytes
    // allowed. So size, not the limit of twenty hits, splits these events over at least two
    // batches.
    for (int anIndex = 0; anIndex < 15; ++anIndex) {
        aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("Act"), aLabel);
    }
    // A hit that fits no batch: dropped, never put back for ever.
    aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("Huge"), QString (20000, QLatin1Char ('y')));
    // Queued behind the huge hit, this event shows that dropping one hit does not hold up those
    // after it.
    aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("After"));
    aService->dispatchLocalHits (true);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return Hits().size() >= 16 && !aService->isDispatch(); }));
    QTest::qWait (200);
    for (const auto& aRequest : myServer.myRequests) {
        EXPECT_LE (aRequest.myBody.size(), 16383);
    }
    const QList<QUrlQuery> aHits = Hits();
    // Session start, 15 labelled events and "After" make 17; the huge hit is the one left out.
    EXPECT_EQ (aHits.size(), 17);
    EXPECT_GE (myServer.myRequests.size(), 2);
    for (const QUrlQuery& aHit : aHits) {
        EXPECT_NE (aHit.queryItemValue (QStringLiteral ("ea")), QStringLiteral ("Huge"));
        // A hit put back keeps a single queue time.
        EXPECT_EQ (aHit.allQueryItemValues (QStringLiteral ("qt")).size(), 1);
    }
    // Hits that did not fit went to the back of the queue, behind "After".
    EXPECT_TRUE (std::any_of (aHits.begin(), aHits.end(), [] (const QUrlQuery& theHit) {
        return theHit.queryItemValue (QStringLiteral ("ea")) == QLatin1String ("After");
    }));
    EXPECT_TRUE (Stop (*aService, true));
}

TEST_F (TornavellGui_AnalyticsTest, RepliesOfTheCollector)
{
    const struct
    {
        int  myStatus;
        bool myIsClosed;
        bool myIsSentAgain;
    } THE_CASES[] = { { 204, false, true }, { 404, false, false }, { 200, true, false } };
    for (const auto& aCase : THE_CASES) {
        // The server outlives the cases, so its record is emptied; otherwise index 1 below could
        // be a request of an earlier case.
        myServer.myRequests.clear();
        myStatus      = aCase.myStatus;
        auto aService = aCase.myIsClosed ? Make (TornavellGuiTest::ClosedSite(), QStringLiteral ("UA-1-1")) : Make();
        aService->start();
        aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("First"));
        aService->dispatchLocalHits (true);
        // Both conditions are needed: a batch must have gone out, and its reply or failure must
        // have been handled, before the next event is queued.
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aService->GAImpl()->HasSentBatch() && !aService->isDispatch(); }))
            << aCase.myStatus;
        // The failed batch is dropped, the next one goes out.
        aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("Second"));
        aService->dispatchLocalHits (false);
        QTest::qWait (300);
        EXPECT_EQ (aService->GAImpl()->QueueSize(), 0u) << aCase.myStatus;
        // With a closed site no request reaches this server, so there only the emptied queue can
        // be checked.
        if (!aCase.myIsClosed) {
            ASSERT_EQ (myServer.myRequests.size(), 2) << aCase.myStatus;
            // The first request held the session start and "First". The second must not carry
            // "First", or the batch was put back.
            EXPECT_FALSE (myServer.myRequests.at (1).myBody.contains ("First")) << aCase.myStatus;
        }
        EXPECT_TRUE (Stop (*aService, true)) << aCase.myStatus;
    }
}

TEST_F (TornavellGui_AnalyticsTest, AShortSessionStopsWithoutSending)
{
    {
        auto aService = Make();
        aService->start();
        for (int anIndex = 0; anIndex < 4; ++anIndex) {
            aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("Act"));
        }
        // Start, four events and the end: six hits.
        aService->stop (false);
        // No wait here: an unforced stop with only six hits must be over when the call returns.
        EXPECT_TRUE (aService->isStopped());
        QTest::qWait (300);
        EXPECT_TRUE (myServer.myRequests.isEmpty());
    }
    {
        auto aService = Make();
        aService->start();
        // One event more than above makes seven hits with start and end, and now the same unforced
        // stop sends them.
        for (int anIndex = 0; anIndex < 5; ++anIndex) {
            aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("Act"));
        }
        EXPECT_TRUE (Stop (*aService, false));
        EXPECT_EQ (Hits().size(), 7);
        EXPECT_EQ (Hits().last().queryItemValue (QStringLiteral ("sc")), QStringLiteral ("end"));
        EXPECT_FALSE (Hits().last().hasQueryItem (QStringLiteral ("cd")));
    }
}

TEST_F (TornavellGui_AnalyticsTest, ReportsFromEightThreads)
{
    auto aService = Make();
    aService->start();
    std::vector<std::thread> aThreads;
    for (int aThread = 0; aThread < 8; ++aThread) {
        // The thread number is captured by value, since the loop changes it while the threads run;
        // the service is shared by reference.
        aThreads.emplace_back ([&aService, aThread]() {
            for (int anIndex = 0; anIndex < 50; ++anIndex) {
                aService->sendException (QStringLiteral ("task %1").arg (aThread), false);
                aService->sendTime (QStringLiteral ("T"), QStringLiteral ("v"), anIndex);
            }
        });
    }
    // The owner changes what hits carry meanwhile.
    for (int anIndex = 0; anIndex < 50; ++anIndex) {
        aService->setScreenName (QStringLiteral ("Screen %1").arg (anIndex));
        aService->setViewportSize (100 + anIndex, 100);
        // Events are handled between the changes, so work posted to this thread runs while the
        // reports still come in.
        QCoreApplication::processEvents();
    }
    for (std::thread& aThread : aThreads) {
        // Joined before the stop, so that no report comes after the session end and no thread uses
        // the service once it is gone.
        aThread.join();
    }
    // 852 hits in batches of at most 20 take at least 43 requests, hence the longer limit.
    EXPECT_TRUE (Stop (*aService, true, 60000));
    // Session start, 800 reports, 50 screen views, session end.
    EXPECT_EQ (Hits().size(), 1 + 800 + 50 + 1);
}

TEST_F (TornavellGui_AnalyticsTest, ASilentCollectorStillLetsStopEnd)
{
    // Set before the service exists, so not even the first request gets an answer.
    myIsSilent    = true;
    auto aService = Make();
    aService->start();
    for (int anIndex = 0; anIndex < 10; ++anIndex) {
        aService->sendEvent (QStringLiteral ("Cat"), QStringLiteral ("Act"));
    }
    aService->stop (true);
    // The limit is built from the service's own transfer timeout: the unanswered request has to be
    // given up before the stop can end.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aService->isStopped(); },
                                            velto::internal::TornavellGui_GoogleAnalyticsImpl::THE_TRANSFER_TIMEOUT_MS + 10000));
}

TEST (TornavellGui_AnalyticsTextTest, PathsAreCutToTheirSuffix)
{
    const struct
    {
        // A path goes up to the suffix of its last part: "/home/user/secret/model.stp" leaves
        // ".stp". Without a suffix nothing stays, so "a/b" and "/tmp/dir/" vanish, while the text
        // around them is kept with its spaces. Relative paths and backslashes count too.
        const char* myText;
        const char* myStripped;
    } THE_CASES[] = {
        { "Import /home/user/secret/model.stp failed", "Import .stp failed" },
        { "C:\\Users\\me\\part.IGS", ".IGS" },
        { "[Standard_Failure] at /tmp/dir/", "[Standard_Failure] at " },
        { "no path here", "no path here" },
        { "a/b and c/d.x", " and .x" },
    };
    for (const auto& aCase : THE_CASES) {
        EXPECT_EQ (velto::internal::TornavellGui_GoogleAnalyticsImpl::StripPaths (QString::fromLatin1 (aCase.myText)),
                   QString::fromLatin1 (aCase.myStripped)) << aCase.myText;
    }
}

} // namespace
