// What the desktop's notifications tell after an import that lost part of
// a model, and that they stay inside a small window, as a person sees and
// uses them.

#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace {

//! The visible items below theRoot whose object name is theName.
QList<QQuickItem*> DNoT_Named (QQuickItem* theRoot, const QString& theName)
{
    QList<QQuickItem*> aFound;
    std::function<void (QQuickItem*)> aVisit = [&] (QQuickItem* theItem) {
        for (QQuickItem* aChild : theItem->childItems()) {
            if (!aChild->isVisible()) {
                continue;
            }
            if (aChild->objectName() == theName) {
                aFound << aChild;
            }
            aVisit (aChild);
        }
    };
    aVisit (theRoot);
    return aFound;
}

} // namespace

// An IFC house whose bed has faces that cannot be converted, imported in
// an 800 x 600 window: the import's notification says first how many faces
// of which part were lost, and the import's long notice stays inside the window with its title and close
// button, which closes it.
TEST (TornavellGuiGL_DesktopNoticeTest, LostFacesAreToldFirstAndTheNoticeFitsTheWindow)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc"));
    if (!QFileInfo::exists (aModel)) {
        GTEST_SKIP() << "no shared test data";
    }
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    TornavellGuiTest::Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
    ASSERT_EQ (aProgram.Window()->size(), QSize (800, 600));
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle (240000));
    QQuickItem* aPopups = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    ASSERT_TRUE (aPopups);
    const QRect aWindow (QPoint(), aProgram.Window()->size());
    const auto  aNotices = [&]() { return DNoT_Named (aPopups, QStringLiteral ("notificationItem")); };
    const auto  aText    = [&] (QQuickItem* theItem) { return TornavellGuiTest::VisibleTexts (theItem).join (QLatin1Char (' ')); };
    // What was lost is told: how many faces, of which part.
    QQuickItem* aLost = nullptr;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        for (QQuickItem* anItem : aNotices()) {
            if (aText (anItem).contains (QStringLiteral ("faces of 1 part could not be converted"))
                && aText (anItem).contains (QStringLiteral ("Doppelbett"))) {
                aLost = anItem;
            }
        }
        return aLost != nullptr;
    }, 30000)) << TornavellGuiTest::VisibleTexts (aPopups).join (QStringLiteral (" | ")).toStdString();
    QTest::qWait (500);
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopNotice_ifc.png"));
    QQuickItem* anImport = nullptr;
    for (QQuickItem* anItem : aNotices()) {
        if (aText (anItem).contains (QStringLiteral ("Imported with warnings."))) {
            anImport = anItem;
        }
    }
    ASSERT_TRUE (anImport) << TornavellGuiTest::VisibleTexts (aPopups).join (QStringLiteral (" | ")).toStdString();
    // However long its list of record types left out, it fits: its title
    // and close button are in the window.
    QQuickItem* aTitle = TornavellGuiTest::TextItem (anImport, QFileInfo (aModel).fileName());
    const QList<QQuickItem*> aCloses = DNoT_Named (anImport, QStringLiteral ("notificationClose"));
    ASSERT_TRUE (aTitle);
    ASSERT_EQ (aCloses.size(), 1);
    EXPECT_TRUE (aWindow.contains (TornavellGuiTest::Program::Rect (aTitle))) << "the title is out of the window";
    const QRect aClose = TornavellGuiTest::Program::Rect (aCloses.front());
    ASSERT_TRUE (aWindow.contains (aClose)) << "the close button is out of the window";
    QTest::mouseMove (aProgram.Window(), aClose.center());
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aClose.center());
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        for (QQuickItem* anItem : aNotices()) {
            if (aText (anItem).contains (QStringLiteral ("Imported with warnings."))) {
                return false;
            }
        }
        return true;
    })) << "the close button closes the notice";
    ASSERT_TRUE (aProgram.Quit());
}
