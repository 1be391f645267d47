// Notifications: pushed from any thread, listed newest first, counted while
// unread, popping up for a while.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_NotificationsListModel.hxx>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// The unread count must follow each change of a row's read flag, in both directions, and drop to 0
// together with the rows.
TEST (TornavellGui_NotificationsTest, NewestFirstAndTheUnreadCount)
{
    velto::TornavellGui_NotificationManager     aManager;
    velto::TornavellGui_NotificationsListModel* aList = aManager.StaticList();
    // With Fatal reporting, the first breach of the item model rules ends the run. Declared after
    // the manager, the tester is destroyed before it.
    QAbstractItemModelTester                    aTester (aList, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* aTitle : { "one", "two", "three" }) {
        aManager.pushNotification (velto::TornavellGui_Notification::info (QString::fromLatin1 (aTitle), QString(), QString()));
    }
    // The rows are awaited, so nothing here depends on a push having reached the list when it
    // returns. ASSERT stops the test on a timeout because the next line dereferences row 0.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aList->rowCount() == 3; }));
    EXPECT_EQ (aList->Notification (0)->title(), QStringLiteral ("three"));
    EXPECT_EQ (aList->numberOfUnread(), 3);
    // Row 1 is "two". Marking it read takes the count from 3 to 2, and clearing the mark brings it
    // back to 3.
    const QModelIndex aRow = aList->index (1);
    aList->setData (aRow, true, velto::TornavellGui_NotificationsListModel::IsReadByUserRole);
    EXPECT_EQ (aList->numberOfUnread(), 2);
    aList->setData (aRow, false, velto::TornavellGui_NotificationsListModel::IsReadByUserRole);
    EXPECT_EQ (aList->numberOfUnread(), 3);
    // An info notification has no icon.
    EXPECT_FALSE (aList->data (aRow, velto::TornavellGui_NotificationsListModel::IconRole).isValid());
    EXPECT_FALSE (aList->Notification (7));

    // A property set to its value signals nothing.
    velto::TornavellGui_Notification* aNote = aList->Notification (0);
    QSignalSpy                        aSpy (aNote, &velto::TornavellGui_Notification::shortDescriptionChanged);
    aNote->setShortDescription (aNote->shortDescription());
    EXPECT_EQ (aSpy.size(), 0);
    aNote->setShortDescription (QStringLiteral ("changed"));
    EXPECT_EQ (aSpy.size(), 1);

    aList->clear();
    EXPECT_EQ (aList->rowCount(), 0);
    EXPECT_EQ (aList->numberOfUnread(), 0);
}

TEST (TornavellGui_NotificationsTest, TimesOfTheList)
{
    // Today: the time alone; an earlier day: its date too.
    const QDateTime aNow       = QDateTime::currentDateTime();
    // The texts come from one instant, so today's and yesterday's carry the same clock time. That
    // lets the test check the order too: the date comes first, and the text ends with exactly what
    // today's shows.
    const QString   aToday     = velto::TornavellGui_NotificationsListModel::FormatTime (aNow);
    const QString   aYesterday = velto::TornavellGui_NotificationsListModel::FormatTime (aNow.addDays (-1));
    const QString   aDate      = QLocale::system().toString (aNow.addDays (-1).date(), QLocale::ShortFormat);
    EXPECT_FALSE (aToday.contains (QLocale::system().toString (aNow.date(), QLocale::ShortFormat))) << aToday.toStdString();
    EXPECT_TRUE (aYesterday.contains (aDate)) << aYesterday.toStdString() << " " << aDate.toStdString();
    EXPECT_TRUE (aYesterday.endsWith (aToday)) << aYesterday.toStdString() << " " << aToday.toStdString();

    velto::TornavellGui_Notification aDated (velto::TornavellGui_Notification::Warning, QStringLiteral ("t"), QString(), QString(),
                                             aNow.addDays (-3));
    EXPECT_EQ (aDated.time(), aNow.addDays (-3));
    // Without a time argument the notification takes the current time. The check below allows 5
    // seconds in either direction for a slow run.
    velto::TornavellGui_Notification aFresh (velto::TornavellGui_Notification::Warning, QStringLiteral ("t"), QString(), QString());
    EXPECT_TRUE (aFresh.time().isValid());
    EXPECT_LE (qAbs (aFresh.time().secsTo (QDateTime::currentDateTime())), 5);
}

TEST (TornavellGui_NotificationsTest, PushesFromEightThreadsWhileAViewReadsRows)
{
    velto::TornavellGui_NotificationManager     aManager;
    velto::TornavellGui_NotificationsListModel* aList = aManager.StaticList();
    // A view that reads the list from inside the row signals: with the lock
    // held during the signal it would spin for ever.
    std::atomic<int> aSeen (0);
    // DirectConnection runs the lambda inside the emit, on the emitting thread. A queued call
    // would run later and no longer tell whether a lock is held at that moment.
    QObject::connect (aList, &QAbstractItemModel::rowsInserted, aList, [&]() {
        aSeen = aList->rowCount();
        for (int aRow = 0; aRow < aList->rowCount(); ++aRow) {
            aList->data (aList->index (aRow), velto::TornavellGui_NotificationsListModel::TitleRole);
        }
    }, Qt::DirectConnection);
    QObject::connect (aList, &QAbstractItemModel::rowsRemoved, aList, [&]() { aSeen = aList->rowCount(); }, Qt::DirectConnection);

    const int                aPerThread = 25;
    std::vector<std::thread> aThreads;
    for (int aThread = 0; aThread < 8; ++aThread) {
        // aThread is captured by value because the loop changes it while the threads run.
        // aPerThread needs no capture, being a compile-time constant.
        aThreads.emplace_back ([&aManager, aThread]() {
            for (int anIndex = 0; anIndex < aPerThread; ++anIndex) {
                aManager.pushNotification (velto::TornavellGui_Notification::info (
                    QStringLiteral ("t%1-%2").arg (aThread).arg (anIndex), QString(), QString()));
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aList->rowCount() == 8 * aPerThread; }));
    // 8 threads times 25 pushes make 200 rows, and the last insertion signal must already see all
    // of them.
    EXPECT_EQ (aSeen.load(), 8 * aPerThread);
    EXPECT_EQ (aList->numberOfUnread(), 8 * aPerThread);
    // Every notification now lives on the list's thread.
    for (int aRow = 0; aRow < aList->rowCount(); ++aRow) {
        EXPECT_EQ (aList->Notification (aRow)->thread(), aList->thread());
    }
    // The removal signal is emitted before remove() returns: aSeen goes from 200 to 199 with no
    // wait in between.
    aList->remove (0);
    EXPECT_EQ (aSeen.load(), 8 * aPerThread - 1);
}
