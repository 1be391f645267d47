// The desktop program's window as a person meets it: keys that close what
// they opened, judged by what the window then shows.

#include <TornavellGuiTest_Window.hxx>

#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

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
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.Import (aFirst));
    ASSERT_TRUE (aProgram.WaitIdle());
    // The second file added to the first: the document now asks before it
    // is closed.
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_import")));
    ASSERT_TRUE (aProgram.WaitSettled (QStringLiteral ("importPanel")));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importPathField")));
    QTest::keyClick (aProgram.Window(), Qt::Key_A, Qt::ControlModifier);
    aProgram.Type (aSecond);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("mergeBox")));
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("importButton")));
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aProgram.Item (QStringLiteral ("floatingPanel"))->isVisible(); }));
    ASSERT_TRUE (aProgram.WaitIdle());

    QQuickItem* aPinned = aProgram.Item (QStringLiteral ("pinnedPanel"));
    ASSERT_TRUE (aPinned);
    ASSERT_TRUE (aProgram.Click (QStringLiteral ("navigationButton_structure")));
    ASSERT_TRUE (aProgram.WaitSettled (QStringLiteral ("structurePanel")));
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
