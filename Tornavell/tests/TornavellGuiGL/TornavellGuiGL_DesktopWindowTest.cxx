// The desktop program's window as a person meets it: keys that close what
// they opened, and the smallest window's panels and texts, judged by what
// the window then shows.

#include <TornavellGuiTest_Window.hxx>

#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using TornavellGuiTest::Program;

//! The window's text item showing theText; null when none shows it.
QQuickItem* DWT_Text (Program& theProgram, const QString& theText)
{
    return TornavellGuiTest::TextItem (theProgram.Window()->contentItem(), theText);
}

} // namespace

// Escape closes what it should: the Structure panel opened by its button
// (its page is the panel's first, so the keys stayed with the view), and
// the exit question that Ctrl+Q asks with two files open, which Escape
// answers No: the program and its model stay.
TEST (TornavellGuiGL_DesktopWindowTest, EscapeClosesStructureAndTheExitQuestion)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFirst  = TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"));
    const QString aSecond = TornavellTest::DataPath (QStringLiteral ("stl/shape.stl"));
    ASSERT_TRUE (QFileInfo::exists (aFirst) && QFileInfo::exists (aSecond));
    Program aProgram;
    ASSERT_TRUE (aProgram.StartWithModel (aFirst));
    // The second file added to the first: the document now asks before it
    // is closed.
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("import")));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importPathField")));
    QTest::keyClick (aProgram.Window(), Qt::Key_A, Qt::ControlModifier);
    aProgram.Type (aSecond);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("mergeBox")));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importButton")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    ASSERT_TRUE (aProgram.WaitIdle());

    QQuickItem* aPinned = aProgram.Item (QStringLiteral ("pinnedPanel"));
    ASSERT_TRUE (aPinned);
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        const QStringList aTexts = TornavellGuiTest::VisibleTexts (aTree);
        return aTexts.contains (QStringLiteral ("triangle.stl")) && aTexts.contains (QStringLiteral ("shape.stl"));
    })) << TornavellGuiTest::VisibleTexts (aTree).join (QStringLiteral (", ")).toStdString();
    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aPinned->isVisible(); }, 5000)) << "Escape closes the Structure panel";
    if (aPinned->isVisible()) {
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    }

    const QString aQuestion = QStringLiteral ("Do you really want to exit?");
    QTest::keyClick (aProgram.Window(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DWT_Text (aProgram, aQuestion) != nullptr; }))
        << "two files open: Ctrl+Q asks first";
    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DWT_Text (aProgram, aQuestion) == nullptr; }, 5000))
        << "Escape closes the question";
    QTest::qWait (300);
    EXPECT_TRUE (aProgram.Window()->isVisible()) << "Escape is no Yes";

    // Yes clicked on the question ends the program.
    if (!DWT_Text (aProgram, aQuestion)) {
        QTest::keyClick (aProgram.Window(), Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DWT_Text (aProgram, aQuestion) != nullptr; }));
    }
    QQuickItem* aYes = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        const QList<QQuickItem*> aButtons =
            TornavellGuiTest::NamedItems (aProgram.Window()->contentItem(), QStringLiteral ("messageBoxButton_Yes"));
        aYes = aButtons.isEmpty() ? nullptr : aButtons.front();
        return aYes != nullptr;
    }));
    const QPoint aYesCentre = Program::Rect (aYes).center();
    QTest::mouseMove (aProgram.Window(), aYesCentre);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aYesCentre);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Window()->isVisible(); }, 30000));
}

// The window at its smallest, 800 x 600: the export formats' names stand
// whole in their rows, the General settings' texts clear of the scroll
// bar, and Structure and Properties open together leave the view between
// them room for its link and its buttons.
TEST (TornavellGuiGL_DesktopWindowTest, SmallestWindowKeepsNamesWholeAndTheViewFree)
{
    VELTO_REQUIRE_DISPLAY();
    Program aProgram;
    ASSERT_TRUE (aProgram.Start ([]() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.Window()->width() == 800; }));
    ASSERT_TRUE (aProgram.CloseStartPage());

    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("export")));
    QQuickItem* aFormats = aProgram.Item (QStringLiteral ("exportFormatsView"));
    ASSERT_TRUE (aFormats);
    QList<QQuickItem*> aNames;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aNames = TornavellGuiTest::NamedItems (aFormats, QStringLiteral ("formatText"));
        return aNames.size() >= 2;
    }));
    const QRect aPanel = Program::Rect (aProgram.Item (QStringLiteral ("floatingPanel")));
    for (QQuickItem* aName : aNames) {
        const QString aText = aName->property ("text").toString();
        const QRect   aRow  = Program::Rect (aName->parentItem());
        const QRect   aInk  = aName->mapRectToScene (QRectF (0., 0., aName->property ("paintedWidth").toReal(), aName->height())).toRect();
        EXPECT_TRUE (aRow.contains (aInk) && aPanel.contains (aInk))
            << aText.toStdString() << ": drawn at " << aInk.left() << ".." << aInk.right() << ", its row " << aRow.left() << ".."
            << aRow.right();
        EXPECT_FALSE (aName->property ("truncated").toBool()) << aText.toStdString() << " is shown whole";
    }
    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));

    // The General settings scroll here: their texts end left of the scroll
    // bar.
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("settings")));
    QQuickItem* aGeneralRow = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return (aGeneralRow = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("settingsPanel")), QStringLiteral ("General"))) != nullptr;
    }));
    const QPoint aGeneralCentre = Program::Rect (aGeneralRow).center();
    QTest::mouseMove (aProgram.Window(), aGeneralCentre);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aGeneralCentre);
    ASSERT_TRUE (aProgram.WaitSettled (QStringLiteral ("generalSettings")));
    QQuickItem* aBar = aProgram.Item (QStringLiteral ("generalSettingsScrollBar"));
    ASSERT_TRUE (aBar && aBar->isVisible()) << "the General settings do not fit at 800 x 600";
    const int aBarLeft = Program::Rect (aBar).left();
    int       aTexts   = 0;
    std::function<void (QQuickItem*)> aVisit = [&] (QQuickItem* theItem) {
        for (QQuickItem* aChild : theItem->childItems()) {
            if (!aChild->isVisible()) {
                continue;
            }
            if (aChild->inherits ("QQuickText") && aChild->property ("text").toString().size() > 20) {
                ++aTexts;
                const QRect anInk = aChild->mapRectToScene (QRectF (0., 0., aChild->property ("paintedWidth").toReal(), aChild->height())).toRect();
                EXPECT_LT (anInk.right(), aBarLeft) << aChild->property ("text").toString().left (60).toStdString() << "... runs under the scroll bar";
            }
            aVisit (aChild);
        }
    };
    aVisit (aProgram.Item (QStringLiteral ("generalSettings")));
    EXPECT_GE (aTexts, 5) << "the descriptions are shown";
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_settings")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));

    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_properties")));
    QQuickItem* aLeft  = aProgram.Item (QStringLiteral ("pinnedPanel"));
    QQuickItem* aRight = aProgram.Item (QStringLiteral ("rightPinnedPanel"));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aLeft->isVisible() && aRight->isVisible(); }));
    QTest::qWait (300);
    const QRect aLink = Program::Rect (aProgram.Item (QStringLiteral ("developersLink")));
    const QRect aLeftRect = Program::Rect (aLeft);
    const QRect aRightRect = Program::Rect (aRight);
    EXPECT_TRUE (aLink.left() > aLeftRect.right() && aLink.right() < aRightRect.left())
        << "the Developers link at " << aLink.left() << ".." << aLink.right() << ", the view between " << aLeftRect.right() << " and "
        << aRightRect.left();
    // The view's buttons stand in the view, clear of its cube.
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    ASSERT_TRUE (aView);
    const QRect aViewRect = Program::Rect (aView).intersected (QRect (QPoint (aLeftRect.right() + 1, 0), QPoint (aRightRect.left() - 1, 600)));
    const QRect aCube     = aView->mapRectToScene (aView->property ("viewCubeGeometry").toRectF()).toRect();
    const QList<QQuickItem*> aButtons = TornavellGuiTest::NamedItems (aProgram.Item (QStringLiteral ("viewOptionsPanel")), QStringLiteral ("perspectiveProjectionActionButton"))
                                      + TornavellGuiTest::NamedItems (aProgram.Item (QStringLiteral ("viewOptionsPanel")), QStringLiteral ("fitAllActionButton"));
    ASSERT_EQ (aButtons.size(), 2);
    for (QQuickItem* aButton : aButtons) {
        const QRect aRect = Program::Rect (aButton);
        EXPECT_TRUE (aViewRect.contains (aRect) && !aRect.intersects (aCube))
            << aButton->objectName().toStdString() << " at " << aRect.left() << ".." << aRect.right() << ", the view shows "
            << aViewRect.left() << ".." << aViewRect.right() << ", its cube from " << aCube.left();
    }
    // The Properties panel's names stand whole, if need be on two lines.
    int aShownNames = 0;
    for (QQuickItem* aRow : TornavellGuiTest::NamedItems (aRight, QStringLiteral ("propertyRow0_0")) + TornavellGuiTest::NamedItems (aRight, QStringLiteral ("propertyRow2_2"))) {
        for (QQuickItem* aChild : aRow->childItems()) {
            if (aChild->inherits ("QQuickText") && !aChild->property ("text").toString().isEmpty()) {
                ++aShownNames;
                EXPECT_FALSE (aChild->property ("truncated").toBool()) << aChild->property ("text").toString().toStdString() << " is cut short";
            }
        }
    }
    EXPECT_GE (aShownNames, 2) << "the rows of Name and Dimensions are shown";
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    aProgram.GrabScreen().save (aFolder + QStringLiteral ("/DesktopWindow_small_panels.png"));
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! What the screen shows of theItem, half a second on: what a key or click
//! changed has been drawn.
QImage DWT_Grab (Program& theProgram, QQuickItem* theItem)
{
    QTest::qWait (500);
    return theProgram.GrabScreen().copy (Program::Rect (theItem));
}

//! The program up to its view with the screw, and the view; null with a
//! failure told. isImported: the screw imported, else only the start page
//! closed (the test imports it itself). theModel: the screw's path.
QQuickItem* DWT_ScrewView (Program& theProgram, bool isImported, QString& theModel)
{
    theModel = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    if (!QFileInfo::exists (theModel)) {
        ADD_FAILURE() << theModel.toStdString() << " is missing";
        return nullptr;
    }
    const bool isUp = isImported ? theProgram.StartWithModel (theModel) : theProgram.Start() && theProgram.CloseStartPage();
    QQuickItem* aView = isUp ? theProgram.Item (QStringLiteral ("view3d")) : nullptr;
    if (isUp && !aView) {
        ADD_FAILURE() << "the window has no view";
    }
    return aView;
}

//! Ctrl+O opens the Import panel, and two Escapes close it again; what
//! the screen showed after Ctrl+O is saved as thePicture unless empty.
void DWT_ExpectCtrlOOpensImport (Program& theProgram, const QString& thePicture = QString())
{
    QTest::keyClick (theProgram.Window(), Qt::Key_O, Qt::ControlModifier);
    const bool isOpened = TornavellGuiTest::WaitFor ([&]() {
        QQuickItem* aPanel = theProgram.Item (QStringLiteral ("importPanel"));
        return aPanel && aPanel->isVisible();
    }, 5000);
    if (!thePicture.isEmpty()) {
        theProgram.WaitDrawn();
        theProgram.GrabScreen().save (thePicture);
    }
    EXPECT_TRUE (isOpened) << "Ctrl+O opens no Import panel";
    if (isOpened) {
        ASSERT_TRUE (theProgram.WaitSettled (QStringLiteral ("importPanel")));
        QTest::keyClick (theProgram.Window(), Qt::Key_Escape);
        QTest::keyClick (theProgram.Window(), Qt::Key_Escape);
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !theProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    }
}

//! The wheel turned over thePoint of the view zooms in, and F then fits
//! the model as it was drawn before.
void DWT_ExpectFFits (Program& theProgram, QQuickItem* theView, const QPoint& thePoint)
{
    QQuickWindow* aWindow = theProgram.Window();
    QTest::mouseMove (aWindow, thePoint);
    const QImage aFitted = DWT_Grab (theProgram, theView);
    for (int aStep = 0; aStep < 5; ++aStep) {
        QWheelEvent aWheel (QPointF (thePoint), QPointF (aWindow->mapToGlobal (thePoint)), QPoint(), QPoint (0, 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent (aWindow, &aWheel);
    }
    int aZoomed = 0;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aZoomed = TornavellGuiTest::DifferingPixels (aFitted, DWT_Grab (theProgram, theView))) > 2000; }, 5000))
        << "the wheel does not zoom: " << aZoomed << " pixels changed";
    QTest::keyClick (aWindow, Qt::Key_F);
    int aLeft = aZoomed;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aLeft = TornavellGuiTest::DifferingPixels (aFitted, DWT_Grab (theProgram, theView))) < aZoomed / 20; }, 5000))
        << "F does not fit the model: " << aLeft << " pixels differ from the fitted view, " << aZoomed << " zoomed";
}

} // namespace

// The Structure panel's Filter, in its header: the list of body kinds it
// opens hides the solids of the model from the view and shows them again.
TEST (TornavellGuiGL_DesktopWindowTest, StructureFilterHidesAndShowsTheSolids)
{
    VELTO_REQUIRE_DISPLAY();
    Program     aProgram;
    QString     aModel;
    QQuickItem* aView = DWT_ScrewView (aProgram, false, aModel);
    ASSERT_TRUE (aView);
    // The view's part of the screen, the side panels closed.
    auto aGrab = [&]() { return aProgram.GrabScreen().copy (Program::Rect (aView)); };
    QTest::qWait (500);
    const QImage anEmpty = aGrab();
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle());
    int aDrawn = 0;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aDrawn = TornavellGuiTest::DifferingPixels (anEmpty, aGrab())) > 2000; }))
        << "the screw is drawn: " << aDrawn << " pixels changed";
    QTest::qWait (500);
    aDrawn = TornavellGuiTest::DifferingPixels (anEmpty, aGrab());

    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    // The file's row of the tree.
    QQuickItem* aFileRow = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return (aFileRow = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("structureTree")), QStringLiteral ("screw.step"))) != nullptr;
    }));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("panelOption_Filter"))) << "the panel's header offers its Filter";
    QQuickItem* aSolids = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        for (int aRow = 0; aRow < 8 && !aSolids; ++aRow) {
            QQuickItem* anItem = aProgram.Item (QStringLiteral ("structureFilterRow%1").arg (aRow));
            if (anItem && anItem->isVisible() && TornavellGuiTest::VisibleTexts (anItem).contains (QStringLiteral ("Solid body"))) {
                aSolids = anItem;
            }
        }
        return aSolids != nullptr;
    })) << "the filter lists the solids";
    // The view is narrower with the panel open: the pictures to compare
    // are taken from here on.
    QTest::qWait (500);
    const QImage aShown = aGrab();
    // The tree stands below the filter, its file's row in sight (the filter
    // lay over the tree's first rows).
    QQuickItem* aFilter = aProgram.Item (QStringLiteral ("structureFilter"));
    ASSERT_TRUE (aFilter);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return (aFileRow = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("structureTree")), QStringLiteral ("screw.step"))) != nullptr;
    }));
    const QRect aFileShown =
        aFileRow->mapRectToScene (QRectF (0., 0., aFileRow->property ("paintedWidth").toReal(), aFileRow->height())).toRect();
    EXPECT_GT (aFileShown.top(), Program::Rect (aFilter).bottom()) << "the filter lies over the tree's first row";
    EXPECT_GT (TornavellGuiTest::InkPixels (aProgram.GrabScreen(), aFileShown), 10) << "the file's name is not drawn";
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopWindow_filter.png"));
    // The row's first picture is its visibility switch.
    ASSERT_FALSE (aSolids->childItems().isEmpty());
    const QPoint aSwitch = Program::Rect (aSolids->childItems().front()).center();
    QTest::mouseMove (aProgram.Window(), aSwitch);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aSwitch);
    int aChanged = 0;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aChanged = TornavellGuiTest::DifferingPixels (aShown, aGrab())) > aDrawn / 2; }))
        << "the solids are hidden: " << aChanged << " pixels changed of " << aDrawn << " drawn";
    ASSERT_TRUE (aProgram.WaitIdle());
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aSwitch);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aChanged = TornavellGuiTest::DifferingPixels (aShown, aGrab())) < aDrawn / 10; }, 30000))
        << "the solids are shown again: " << aChanged << " pixels differ";
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// Ctrl+F in the Structure panel opens its search: the name typed unfolds the
// tree down to the first part that bears it, Return goes on to the next
// one, and Escape closes the search, then the panel.
TEST (TornavellGuiGL_DesktopWindowTest, CtrlFSearchesTheStructure)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aModel));
    Program aProgram;
    ASSERT_TRUE (aProgram.StartWithModel (aModel));
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    QQuickItem* aTree = aProgram.Item (QStringLiteral ("structureTree"));
    ASSERT_TRUE (aTree);
    // The rows the tree shows, without the marks of a hit.
    auto aRows = [&]() {
        QStringList aTexts = TornavellGuiTest::VisibleTexts (aTree);
        for (QString& aText : aTexts) {
            aText.remove (QStringLiteral ("<b>")).remove (QStringLiteral ("</b>"));
        }
        return aTexts;
    };
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aRows().contains (QStringLiteral ("as1-oc-214-mat.stp")); }));
    ASSERT_FALSE (aRows().contains (QStringLiteral ("rod"))) << "the tree starts folded";

    QTest::keyClick (aProgram.Window(), Qt::Key_F, Qt::ControlModifier);
    QQuickItem* aField = aProgram.Item (QStringLiteral ("structureSearchField"));
    ASSERT_TRUE (aField);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aField->isVisible() && aField->hasActiveFocus(); }, 5000))
        << "Ctrl+F opens the search with its field ready";
    aProgram.Type (QStringLiteral ("rod"));
    QQuickItem* aCount = aProgram.Item (QStringLiteral ("structureSearchCount"));
    ASSERT_TRUE (aCount);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aRows().contains (QStringLiteral ("rod")) || aRows().contains (QStringLiteral ("rod-assembly")); }))
        << "the first hit is unfolded: " << aRows().join (QStringLiteral (", ")).toStdString();
    const QString aFirst = aCount->property ("text").toString();
    EXPECT_TRUE (aFirst.startsWith (QStringLiteral ("1 of "))) << aFirst.toStdString();
    QTest::keyClick (aProgram.Window(), Qt::Key_Return);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aCount->property ("text").toString().startsWith (QStringLiteral ("2 of ")); }))
        << "Return goes to the next hit: " << aCount->property ("text").toString().toStdString();
    EXPECT_TRUE (aField->hasActiveFocus()) << "the field keeps the keys";
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopWindow_search.png"));

    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aField->isVisible(); }, 5000)) << "Escape closes the search";
    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("pinnedPanel"))->isVisible(); }, 5000))
        << "a second Escape closes the panel";
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// The context menu opens where the user asked for it, with the Structure
// panel open: asked for on a row of the tree, beside the panel (it opened
// under the panel, which took the click on "Manipulate"), and asked for in
// the view, at the pointer (it stood left of it by the panel's width).
// "Manipulate" then asks "Apply transformation?", which its close button
// answers.
TEST (TornavellGuiGL_DesktopWindowTest, ContextMenuOpensWhereAskedWithStructureOpen)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("stl/shape.stl"));
    ASSERT_TRUE (QFileInfo::exists (aModel));
    Program aProgram;
    ASSERT_TRUE (aProgram.StartWithModel (aModel));
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    QQuickItem* aPanel = aProgram.Item (QStringLiteral ("pinnedPanel"));
    QQuickItem* aMenu  = aProgram.Item (QStringLiteral ("contextMenu"));
    QQuickItem* aRow   = nullptr;
    ASSERT_TRUE (aPanel && aMenu);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return (aRow = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("structureTree")), QStringLiteral ("shape.stl"))) != nullptr;
    }));
    const QPoint aRowCentre = Program::Rect (aRow).center();
    QTest::mouseMove (aProgram.Window(), aRowCentre);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aRowCentre);
    QTest::mouseClick (aProgram.Window(), Qt::RightButton, Qt::NoModifier, aRowCentre);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMenu->isVisible(); })) << "a right click on the row opens the menu";
    ASSERT_TRUE (aProgram.WaitDrawn());
    const QRect aMenuRect = Program::Rect (aMenu);
    EXPECT_GE (aMenuRect.left(), Program::Rect (aPanel).right()) << "the menu from the tree opens at " << aMenuRect.left() << ", under the panel ending at "
                                                                 << Program::Rect (aPanel).right();

    QQuickItem* anEntry = TornavellGuiTest::TextItem (aMenu, QStringLiteral ("Manipulate"));
    ASSERT_TRUE (anEntry);
    const QPoint anEntryCentre = Program::Rect (anEntry).center();
    QTest::mouseMove (aProgram.Window(), anEntryCentre);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, anEntryCentre);
    const QString aQuestion = QStringLiteral ("Apply transformation?");
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DWT_Text (aProgram, aQuestion) != nullptr; }, 5000)) << "Manipulate did nothing";
    if (DWT_Text (aProgram, aQuestion)) {
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("manipulatorCancelButton")));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DWT_Text (aProgram, aQuestion) == nullptr; }, 5000)) << "the close button keeps the question";
    }

    // In the view, right of the panel: the menu's corner at the pointer.
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    ASSERT_TRUE (aView);
    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aMenu->isVisible(); }));
    const QRect  aViewRect = Program::Rect (aView);
    const QPoint aPoint (aViewRect.left() + aViewRect.width() / 3, aViewRect.top() + aViewRect.height() / 3);
    QTest::mouseMove (aProgram.Window(), aPoint);
    QTest::mouseClick (aProgram.Window(), Qt::RightButton, Qt::NoModifier, aPoint);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aMenu->isVisible(); })) << "a right click in the view opens the menu";
    const QPoint aCorner = Program::Rect (aMenu).topLeft();
    EXPECT_LE ((aCorner - aPoint).manhattanLength(), 2) << "the menu opens at " << aCorner.x() << "," << aCorner.y() << ", the pointer at "
                                                        << aPoint.x() << "," << aPoint.y();
    QTest::keyClick (aProgram.Window(), Qt::Key_Escape);
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// In the smallest window the Properties panel of a model shows its values
// whole, if need be on two lines: a box corner cut short lost its last
// coordinate. The rows do not run into each other.
TEST (TornavellGuiGL_DesktopWindowTest, SmallestWindowShowsPropertyValuesWhole)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"));
    ASSERT_TRUE (QFileInfo::exists (aModel));
    Program aProgram;
    ASSERT_TRUE (aProgram.StartWithModel (aModel, []() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProgram.Window()->width() == 800; }));
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    QQuickItem* aRow = nullptr;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return (aRow = TornavellGuiTest::TextItem (aProgram.Item (QStringLiteral ("structureTree")), QStringLiteral ("triangle.stl"))) != nullptr;
    }));
    const QPoint aRowCentre = Program::Rect (aRow).center();
    QTest::mouseMove (aProgram.Window(), aRowCentre);
    QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aRowCentre);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_properties")));
    QQuickItem* aPanel = aProgram.Item (QStringLiteral ("rightPinnedPanel"));
    ASSERT_TRUE (aPanel);
    const QString aCorner = QStringLiteral ("(-1.00, -1.00, 0)");
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aPanel->isVisible() && TornavellGuiTest::TextItem (aPanel, aCorner); }))
        << TornavellGuiTest::VisibleTexts (aPanel).join (QStringLiteral (" | ")).toStdString();
    QTest::qWait (300);

    // Every value of the General and Bounding Box rows, and the rows' places.
    const QRect  aPanelRect = Program::Rect (aPanel);
    QList<QRect> aRowRects;
    int          aValues = 0;
    for (const QString& aName : { QStringLiteral ("propertyRow0_0"), QStringLiteral ("propertyRow0_1"), QStringLiteral ("propertyRow2_0"),
                                  QStringLiteral ("propertyRow2_1"), QStringLiteral ("propertyRow2_2") }) {
        const QList<QQuickItem*> aRows = TornavellGuiTest::NamedItems (aPanel, aName);
        ASSERT_EQ (aRows.size(), 1) << aName.toStdString();
        aRowRects << Program::Rect (aRows.front());
        std::function<void (QQuickItem*)> aVisit = [&] (QQuickItem* theItem) {
            for (QQuickItem* aChild : theItem->childItems()) {
                if (!aChild->isVisible()) {
                    continue;
                }
                if (aChild->inherits ("QQuickText") && aChild->property ("text").toString().startsWith (QLatin1Char ('('))) {
                    ++aValues;
                    const QString aText = aChild->property ("text").toString();
                    const QRect   anInk = aChild->mapRectToScene (QRectF (0., 0., aChild->property ("paintedWidth").toReal(),
                                                                          aChild->property ("paintedHeight").toReal())).toRect();
                    EXPECT_FALSE (aChild->property ("truncated").toBool()) << aText.toStdString() << " is cut short";
                    EXPECT_TRUE (aPanelRect.contains (anInk) && aRowRects.back().contains (anInk))
                        << aText.toStdString() << " is drawn outside its row";
                }
                aVisit (aChild);
            }
        };
        aVisit (aRows.front());
    }
    EXPECT_EQ (aValues, 3) << "the box's two corners and its dimensions are shown";
    for (int anIndex = 1; anIndex < aRowRects.size(); ++anIndex) {
        EXPECT_GT (aRowRects[anIndex].top(), aRowRects[anIndex - 1].bottom()) << "row " << anIndex << " runs into the row above";
    }
    ASSERT_TRUE (aProgram.Quit());
}

namespace {

//! The lightness of the darkest pixel of a part of a picture: an enabled
//! button's icon is drawn dark, a disabled one's faded.
int DWT_Darkest (const QImage& theImage, const QRect& theRect)
{
    int         aDarkest = 255;
    const QRect aRect    = theRect.intersected (theImage.rect());
    for (int aY = aRect.top(); aY <= aRect.bottom(); ++aY) {
        for (int aX = aRect.left(); aX <= aRect.right(); ++aX) {
            aDarkest = std::min (aDarkest, QColor (theImage.pixel (aX, aY)).lightness());
        }
    }
    return aDarkest;
}

} // namespace

// The view's button row on a B-rep model: the shading with surface
// boundaries, which such a model cannot show, is drawn disabled (it was
// drawn as the others and a click did nothing), and a click on the display
// mode or the projection already picked keeps it picked (the row then
// showed none picked while the view kept showing it).
TEST (TornavellGuiGL_DesktopWindowTest, ViewButtonsShowWhatTheViewDoes)
{
    VELTO_REQUIRE_DISPLAY();
    Program     aProgram;
    QString     aModel;
    QQuickItem* aView = DWT_ScrewView (aProgram, true, aModel);
    ASSERT_TRUE (aView);
    const QPoint aRest = Program::Rect (aView).bottomRight() - QPoint (20, 20);
    // A button as the screen shows it, the pointer away from the row.
    auto aLook = [&] (const char* theAction) {
        QQuickItem* aButton = aProgram.Item (QLatin1String (theAction) + QLatin1String ("Button"));
        EXPECT_TRUE (aButton) << theAction;
        QTest::mouseMove (aProgram.Window(), aRest);
        QTest::qWait (300);
        return aButton ? aProgram.GrabScreen().copy (Program::Rect (aButton)) : QImage();
    };
    auto aClick = [&] (const char* theAction) {
        EXPECT_TRUE (aProgram.Click (QLatin1String (theAction) + QLatin1String ("Button"))) << theAction;
        QTest::qWait (300);
        EXPECT_TRUE (aProgram.WaitIdle());
    };
    // A B-rep model is drawn shaded with boundaries.
    const QImage aLitMode = aLook ("wireFrameAndFlatModeAction");
    const QImage aFlat    = aLook ("flatModeAction");
    const QImage aSurface = aLook ("boundariesAndFlatModeAction");
    EXPECT_GT (DWT_Darkest (aSurface, aSurface.rect()), DWT_Darkest (aFlat, aFlat.rect()) + 40)
        << "the surface boundaries' button is drawn as enabled as the shading's";
    aClick ("boundariesAndFlatModeAction");
    EXPECT_EQ (aLook ("wireFrameAndFlatModeAction"), aLitMode) << "a click on the disabled mode changes the mode";

    const struct
    {
        const char* myAction;
        const char* myOther;
    } THE_CHOICES[] = { { "wireFrameAndFlatModeAction", nullptr }, { "perspectiveProjectionAction", "isometricProjectionAction" } };
    for (const auto& aChoice : THE_CHOICES) {
        const QImage anOtherBefore = aChoice.myOther ? aLook (aChoice.myOther) : QImage();
        if (aChoice.myOther) {
            // Picked first: it is lit, and the projection lit before is not.
            const QImage anUnlit = aLook (aChoice.myAction);
            aClick (aChoice.myAction);
            EXPECT_NE (aLook (aChoice.myAction), anUnlit) << aChoice.myAction << " is not lit once clicked";
        }
        const QImage aLit = aLook (aChoice.myAction);
        aClick (aChoice.myAction);
        EXPECT_EQ (aLook (aChoice.myAction), aLit) << "a second click on " << aChoice.myAction << " leaves it unlit";
        if (aChoice.myOther) {
            EXPECT_NE (aLook (aChoice.myOther), anOtherBefore) << aChoice.myOther << " stays lit beside " << aChoice.myAction;
        }
    }
    ASSERT_TRUE (aProgram.Quit());
}

// The keyboard on a model, as a person uses it. Once the Import panel has
// closed, keys typed go to the window (they went into the hidden panel's
// path, and Return imported it again). Ctrl+Shift+A switches the
// view's antialiasing: held down (a held key repeats as release and press
// pairs) it switched on and off with every repeat. Both shortcuts work in
// the structure search without spoiling the text typed there. Tab reaches
// the Developers link and the view's buttons, each drawn focused, and Space
// clicks the one focused; Return on a navigation button opens its panel as
// a click does (it did nothing). A shortcut held as another window takes
// the keys acts again at its next press (it did nothing).
TEST (TornavellGuiGL_DesktopWindowTest, KeysDoWhatTheySay)
{
    VELTO_REQUIRE_DISPLAY();
    Program     aProgram;
    QString     aModel;
    QQuickItem* aView = DWT_ScrewView (aProgram, true, aModel);
    ASSERT_TRUE (aView);
    QQuickWindow* aWindow = aProgram.Window();
    const QPoint  aRest   = Program::Rect (aView).bottomRight() - QPoint (20, 20);
    QTest::mouseMove (aWindow, aRest);
    auto aGrab = [&] (QQuickItem* theItem) { return DWT_Grab (aProgram, theItem); };
    const Qt::KeyboardModifiers aCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    // Keys typed once the Import panel has closed go to no hidden field:
    // opened again, the panel shows the path imported.
    aProgram.Type (QStringLiteral ("x"));
    QTest::keyClick (aWindow, Qt::Key_Return);
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("import")));
    EXPECT_EQ (aProgram.Item (QStringLiteral ("importPathField"))->property ("text").toString().toStdString(), aModel.toStdString())
        << "the keys typed after the import went into the closed Import panel";
    // Its path field has the keys again: Escape leaves it, a second one
    // closes the panel.
    QTest::keyClick (aWindow, Qt::Key_Escape);
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    QTest::mouseMove (aWindow, aRest);

    // The name of the item that has the keys.
    auto aFocused = [&]() {
        QQuickItem* aFocus = aWindow->activeFocusItem();
        return aFocus ? aFocus->objectName() : QString();
    };

    const QImage aPlain = aGrab (aView);
    QTest::simulateEvent (aWindow, true, Qt::Key_A, aCtrlShift, QStringLiteral ("A"), false);
    for (int aRepeat = 0; aRepeat < 5; ++aRepeat) {
        QTest::simulateEvent (aWindow, false, Qt::Key_A, aCtrlShift, QStringLiteral ("A"), true);
        QTest::simulateEvent (aWindow, true, Qt::Key_A, aCtrlShift, QStringLiteral ("A"), true);
    }
    QTest::simulateEvent (aWindow, false, Qt::Key_A, aCtrlShift, QStringLiteral ("A"), false);
    // The view is drawn again some time after a switch: on a loaded machine
    // later than one grab's wait, so each state is waited for.
    QImage aSmooth;
    int    aSmoothed = 0;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return (aSmoothed = TornavellGuiTest::DifferingPixels (aPlain, aSmooth = aGrab (aView))) > 1000; }, 5000))
        << "Ctrl+Shift+A held down leaves the screw's edges as they were";
    EXPECT_GT (TornavellGuiTest::ColourCount (aSmooth), TornavellGuiTest::ColourCount (aPlain)) << "no shades along the smoothed edges";
    QTest::keyClick (aWindow, Qt::Key_A, aCtrlShift);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::DifferingPixels (aPlain, aGrab (aView)) < aSmoothed / 10; }, 5000))
        << "pressed again, Ctrl+Shift+A leaves the edges smoothed";

    // The shortcuts typed amid a search of the structure.
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("structure")));
    QTest::keyClick (aWindow, Qt::Key_F, Qt::ControlModifier);
    QQuickItem* aField = aProgram.Item (QStringLiteral ("structureSearchField"));
    ASSERT_TRUE (aField);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aField->isVisible() && aField->hasActiveFocus(); }, 5000));
    aProgram.Type (QStringLiteral ("scr"));
    const QImage aNarrow = aGrab (aView);
    QTest::keyClick (aWindow, Qt::Key_A, aCtrlShift);
    QTest::keyClick (aWindow, Qt::Key_B, aCtrlShift);
    aProgram.Type (QStringLiteral ("ew"));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return TornavellGuiTest::DifferingPixels (aNarrow, aGrab (aView)) > 1000; }, 5000))
        << "Ctrl+Shift+A in the search field leaves the view as it was";
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return TornavellGuiTest::VisibleTexts (aWindow->contentItem()).join (QLatin1Char ('\n')).contains (QStringLiteral ("model browser is not available"));
    }, 5000)) << "Ctrl+Shift+B in the search field tells nothing";
    EXPECT_EQ (aField->property ("text").toString(), QStringLiteral ("screw")) << "the search lost or gained letters";
    EXPECT_TRUE (aField->hasActiveFocus()) << "the search field lost the keys";
    QTest::keyClick (aWindow, Qt::Key_Escape);
    QTest::keyClick (aWindow, Qt::Key_Escape);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("pinnedPanel"))->isVisible(); }, 5000));

    // Tab once round the window: what it reaches, and how the link and a
    // view button look focused beside their look before.
    QQuickItem* aLink        = aProgram.Item (QStringLiteral ("developersLink"));
    QQuickItem* aPerspective = aProgram.Item (QStringLiteral ("perspectiveProjectionActionButton"));
    ASSERT_TRUE (aLink && aPerspective);
    QTest::mouseMove (aWindow, aRest);
    QHash<QString, QImage> aLooks = { { aLink->objectName(), aGrab (aLink) }, { aPerspective->objectName(), aGrab (aPerspective) } };
    QStringList aReached;
    for (int aStep = 0; aStep < 40; ++aStep) {
        QTest::keyClick (aWindow, Qt::Key_Tab);
        const QString aName = aFocused();
        aReached << aName;
        if (aLooks.contains (aName)) {
            EXPECT_NE (aGrab (aWindow->activeFocusItem()), aLooks[aName]) << aName.toStdString() << " looks the same focused";
        }
    }
    for (const char* aName : { "developersLink", "fitAllActionButton", "fitAreaActionButton", "wireframeModeActionButton", "flatModeActionButton",
                               "wireFrameAndFlatModeActionButton", "isometricProjectionActionButton", "perspectiveProjectionActionButton",
                               "navigationButton_structure" }) {
        EXPECT_TRUE (aReached.contains (QLatin1String (aName))) << "Tab never reaches " << aName;
    }
    EXPECT_FALSE (aReached.contains (QStringLiteral ("boundariesAndFlatModeActionButton"))) << "Tab stops at a disabled button";

    // Space on the focused perspective button, Return on the focused
    // Structure button.
    const struct
    {
        const char*                         myButton;
        Qt::Key                             myKey;
        std::function<bool (const QImage&)> myDone;
        const char*                         myWhat;
    } THE_KEYS[] = {
        { "perspectiveProjectionActionButton", Qt::Key_Space,
          [&] (const QImage& theBefore) { return TornavellGuiTest::DifferingPixels (theBefore, aGrab (aView)) > 1000; }, "the view in perspective" },
        { "navigationButton_structure", Qt::Key_Return,
          [&] (const QImage&) { return aProgram.Item (QStringLiteral ("pinnedPanel"))->isVisible(); }, "the Structure panel" },
    };
    for (const auto& aKey : THE_KEYS) {
        SCOPED_TRACE (aKey.myButton);
        for (int aStep = 0; aStep < 40 && aFocused() != QLatin1String (aKey.myButton); ++aStep) {
            QTest::keyClick (aWindow, Qt::Key_Tab);
        }
        ASSERT_EQ (aFocused(), QLatin1String (aKey.myButton));
        const QImage aBefore = aGrab (aView);
        QTest::keyClick (aWindow, aKey.myKey);
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aKey.myDone (aBefore); }, 5000)) << "the key shows no " << aKey.myWhat;
    }
    // Ctrl+Shift+A held while another window takes the keyboard: the key
    // is let go there, and this window never hears of it. Back here, the
    // next press switches the antialiasing again.
    QTest::mouseMove (aWindow, aRest);
    const QImage aBeforeHold = aGrab (aView);
    QTest::simulateEvent (aWindow, true, Qt::Key_A, aCtrlShift, QStringLiteral ("A"), false);
    const int aSwitched = TornavellGuiTest::DifferingPixels (aBeforeHold, aGrab (aView));
    ASSERT_GT (aSwitched, 1000) << "Ctrl+Shift+A leaves the screw's edges as they were";
    {
        QWindow anOther;
        anOther.setGeometry (QRect (40, 40, 200, 150));
        anOther.show();
        anOther.requestActivate();
        ASSERT_TRUE (QTest::qWaitForWindowActive (&anOther)) << "the other window never got the keys";
    }
    aWindow->requestActivate();
    ASSERT_TRUE (QTest::qWaitForWindowActive (aWindow)) << "the program's window never got the keys back";
    QTest::keyClick (aWindow, Qt::Key_A, aCtrlShift);
    EXPECT_LT (TornavellGuiTest::DifferingPixels (aBeforeHold, aGrab (aView)), aSwitched / 10) << "Ctrl+Shift+A pressed again after the hold does nothing";

    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}


// The navigation bar's icons tell their names where the mouse rests on them
// (they told nothing), the menu button "Menu" (it read "Humburger"), and
// Tools and Settings have icons of their own (both had the gear). The keys
// the tooltips name work: Ctrl+O opens the Import panel, F fits the model
// back into the view after a zoom.
TEST (TornavellGuiGL_DesktopWindowTest, NavigationTooltipsAndTheKeysTheyName)
{
    VELTO_REQUIRE_DISPLAY();
    Program     aProgram;
    QString     aModel;
    QQuickItem* aView = DWT_ScrewView (aProgram, true, aModel);
    ASSERT_TRUE (aView);
    QQuickWindow* aWindow = aProgram.Window();
    const QPoint  aRest   = Program::Rect (aView).center();
    const struct
    {
        const char* myButton;
        const char* myTooltip;
    } THE_BUTTONS[] = { { "navigationMenuButton", "Menu" },           { "navigationButton_import", "Import (Ctrl+O)" },
                        { "navigationButton_export", "Export" },      { "navigationButton_structure", "Structure" },
                        { "navigationButton_tools", "Tools" },        { "navigationButton_settings", "Settings" },
                        { "navigationButton_information", "Information" } };
    for (const auto& aButton : THE_BUTTONS) {
        SCOPED_TRACE (aButton.myButton);
        QQuickItem* anItem = aProgram.Item (QLatin1String (aButton.myButton));
        ASSERT_TRUE (anItem && anItem->isVisible());
        QTest::mouseMove (aWindow, aRest);
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !DWT_Text (aProgram, QLatin1String (aButton.myTooltip)); }, 5000));
        QTest::mouseMove (aWindow, Program::Rect (anItem).center());
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DWT_Text (aProgram, QLatin1String (aButton.myTooltip)) != nullptr; }, 5000))
            << "no tooltip; the window shows " << TornavellGuiTest::VisibleTexts (aWindow->contentItem()).join (QStringLiteral (" | ")).toStdString();
    }
    QTest::mouseMove (aWindow, aRest);
    EXPECT_NE (DWT_Grab (aProgram, aProgram.Item (QStringLiteral ("navigationButton_tools"))),
               DWT_Grab (aProgram, aProgram.Item (QStringLiteral ("navigationButton_settings"))))
        << "Tools and Settings show one icon";

    DWT_ExpectCtrlOOpensImport (aProgram);

    // The wheel zooms in; F fits the screw as it was fitted after the import.
    DWT_ExpectFFits (aProgram, aView, aRest);
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// A file that cannot be read, typed into the Import panel with a model
// open (an empty file, words in a file named .step): once its error box is
// closed by a click on its button, the keys work in the window again:
// Ctrl+O opens the Import panel and F fits the model after a zoom. They did
// nothing until the user clicked into the window: no window had the keys.
TEST (TornavellGuiGL_DesktopWindowTest, KeysWorkAfterAnErrorBoxIsClosed)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    const std::pair<const char*, QByteArray> THE_BAD[] = {
        { "DesktopWindow_empty.step", QByteArray() },
        { "DesktopWindow_words.step", QByteArray ("hello\nthis is no model\n") },
    };
    Program     aProgram;
    QString     aModel;
    QQuickItem* aView = DWT_ScrewView (aProgram, true, aModel);
    ASSERT_TRUE (aView);
    const QPoint aRest = Program::Rect (aView).center();
    TornavellGuiTest::MessageAnswerer aBoxes;
    for (const auto& aBad : THE_BAD) {
        SCOPED_TRACE (aBad.first);
        const QString aPath = aFolder + QLatin1Char ('/') + QLatin1String (aBad.first);
        QFile         aFile (aPath);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate));
        aFile.write (aBad.second);
        aFile.close();
        const int aTold = aBoxes.myTexts.size();
        ASSERT_TRUE (aProgram.Import (aPath));
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aBoxes.myTexts.size() > aTold; }, 60000)) << "no error box";
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return QApplication::activeModalWidget() == nullptr; }, 5000));
        ASSERT_TRUE (aProgram.WaitIdle());
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
        // As long as a person takes to look back at the window.
        QTest::qWait (1000);
        DWT_ExpectCtrlOOpensImport (aProgram, aFolder + QStringLiteral ("/DesktopWindow_ctrl_o_after_error_box.png"));
        DWT_ExpectFFits (aProgram, aView, aRest);
    }
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}

// Notifications enough to scroll the Notifications list (Ctrl+Shift+B in a
// build without the model browser tells one each time): every time shown
// stands whole beside the scroll bar (the bar cut its last digit). The
// Export list marks the format chosen in it (no row looked chosen).
TEST (TornavellGuiGL_DesktopWindowTest, ScrolledNotificationTimesAndTheChosenExportFormat)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("stl/shape.stl"));
    Program       aProgram;
    ASSERT_TRUE (aProgram.StartWithModel (aModel, []() { TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (800, 600)); }));
    QQuickWindow* aWindow = aProgram.Window();
    for (int aTime = 0; aTime < 12; ++aTime) {
        QTest::keyClick (aWindow, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    }
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("notifications")));
    QQuickItem* aBar = aProgram.Item (QStringLiteral ("notificationsScrollBar"));
    ASSERT_TRUE (aBar);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aBar->isVisible(); })) << "the list does not scroll";
    ASSERT_TRUE (aProgram.WaitDrawn());
    const QRect aBarRect = Program::Rect (aBar);
    const QList<QQuickItem*> aTimes = TornavellGuiTest::NamedItems (aProgram.Item (QStringLiteral ("notificationsPanel")), QStringLiteral ("notificationTime"));
    ASSERT_GE (aTimes.size(), 3);
    for (QQuickItem* aTime : aTimes) {
        const QRect anInk = aTime->mapRectToScene (QRectF (aTime->width() - aTime->property ("paintedWidth").toReal(), 0.,
                                                           aTime->property ("paintedWidth").toReal(), aTime->height())).toRect();
        EXPECT_LT (anInk.right(), aBarRect.left()) << aTime->property ("text").toString().toStdString() << " ends under the scroll bar";
    }
    aProgram.GrabScreen().save (QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR")) + QStringLiteral ("/DesktopWindow_notifications.png"));

    // The Export list: the row clicked is drawn apart from the others.
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_export")) && aProgram.WaitSettled (QStringLiteral ("exportPanel")));
    QQuickItem* aMode = aProgram.Item (QStringLiteral ("exportViewModeButton"));
    ASSERT_TRUE (aMode);
    if (TornavellGuiTest::VisibleTexts (aMode).contains (QStringLiteral ("List"))) {
        ASSERT_TRUE (aProgram.Click (QStringLiteral ("exportViewModeButton")));
    }
    QList<QQuickItem*> aRows;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aRows = TornavellGuiTest::NamedItems (aProgram.Item (QStringLiteral ("exportFormatsView")), QStringLiteral ("formatText"));
        return aRows.size() >= 3 && TornavellGuiTest::VisibleTexts (aMode).contains (QStringLiteral ("Grid"));
    })) << "the formats are not listed";
    ASSERT_TRUE (aProgram.WaitDrawn());
    QQuickItem*  aChosen = aRows[1]->parentItem();
    QQuickItem*  anOther = aRows[2]->parentItem();
    const QImage aBefore = aProgram.GrabScreen();
    QTest::mouseMove (aWindow, Program::Rect (aChosen).center());
    QTest::mouseClick (aWindow, Qt::LeftButton, Qt::NoModifier, Program::Rect (aChosen).center());
    QTest::mouseMove (aWindow, Program::Rect (aProgram.Item (QStringLiteral ("exportButton"))).center() + QPoint (0, -200));
    int aMarked = 0;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        aMarked = TornavellGuiTest::DifferingPixels (aBefore.copy (Program::Rect (aChosen)), aProgram.GrabScreen().copy (Program::Rect (aChosen)));
        return aMarked > Program::Rect (aChosen).width() * Program::Rect (aChosen).height() / 2;
    })) << "the chosen row looks as before: " << aMarked << " pixels changed";
    EXPECT_EQ (TornavellGuiTest::DifferingPixels (aBefore.copy (Program::Rect (anOther)), aProgram.GrabScreen().copy (Program::Rect (anOther))), 0)
        << "a row not chosen changed its look";
    ASSERT_TRUE (aProgram.WaitIdle());
    ASSERT_TRUE (aProgram.Quit());
}
