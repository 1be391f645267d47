// Parts of a model picked by left clicks where the window draws them, as
// a person picks them: the Properties panel then names the part.

#include <TornavellGuiTest.hxx>
#include <TornavellGuiTest_Window.hxx>

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <iostream>

namespace {

//! The most frequent colour of an image: the background of the view.
QRgb DPT_Background (const QImage& theImage)
{
    QHash<QRgb, int> aCounts;
    for (int aY = 0; aY < theImage.height(); ++aY) {
        for (int aX = 0; aX < theImage.width(); ++aX) {
            ++aCounts[theImage.pixel (aX, aY) & 0xFFFFFF];
        }
    }
    QRgb aLargest = 0;
    int  aMost    = 0;
    for (auto anIt = aCounts.cbegin(); anIt != aCounts.cend(); ++anIt) {
        if (anIt.value() > aMost) {
            aMost    = anIt.value();
            aLargest = anIt.key();
        }
    }
    return aLargest;
}

//! Whether every pixel within theMargin of a point differs from the
//! background: well inside a drawn part, not on its silhouette.
bool DPT_IsInside (const QImage& theImage, QRgb theBackground, int theX, int theY, int theMargin)
{
    for (int aDY = -theMargin; aDY <= theMargin; ++aDY) {
        for (int aDX = -theMargin; aDX <= theMargin; ++aDX) {
            const QPoint aPoint (theX + aDX, theY + aDY);
            if (!theImage.rect().contains (aPoint) || (theImage.pixel (aPoint) & 0xFFFFFF) == theBackground) {
                return false;
            }
        }
    }
    return true;
}

//! The value the Properties panel shows in its name row (after the
//! row's label).
QString DPT_ShownName (TornavellGuiTest::Program& theProgram)
{
    QQuickItem* aRow = theProgram.Item (QStringLiteral ("propertyRow0_0"));
    if (!aRow || !aRow->isVisible()) {
        return QString();
    }
    const QStringList aTexts = TornavellGuiTest::VisibleTexts (aRow);
    return aTexts.size() < 2 ? QString() : aTexts.last();
}

} // namespace

// Every pixel well inside the drawn connecting rods, on a grid over the
// view, picks a part when clicked: the Properties panel leaves "n/a" for
// the part's name. A click on the background gives the selection up.
TEST (TornavellGuiGL_DesktopPickTest, EveryDrawnPixelOfAJtModelPicksItsPart)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt"));
    if (!QFileInfo::exists (aModel)) {
        GTEST_SKIP() << "no shared test data";
    }
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);
    TornavellGuiTest::Program aProgram;
    ASSERT_TRUE (aProgram.Start());
    ASSERT_TRUE (aProgram.CloseStartPage());
    ASSERT_TRUE (aProgram.OpenPanel (QStringLiteral ("properties")));
    ASSERT_TRUE (aProgram.Import (aModel));
    ASSERT_TRUE (aProgram.WaitIdle());
    QQuickItem* aView = aProgram.Item (QStringLiteral ("view3d"));
    ASSERT_TRUE (aView);
    const QRect aViewRect = TornavellGuiTest::Program::Rect (aView);
    // The view has settled once two grabs a moment apart agree and show a model.
    QImage aFrame;
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        QTest::qWait (300);
        const QImage aNext = aProgram.GrabScreen().copy (aViewRect);
        const bool   isSame = aNext == aFrame && TornavellGuiTest::ColourCount (aNext) > 64;
        aFrame              = aNext;
        return isSame;
    }, 60000)) << "the model is never drawn still";
    aFrame.save (aFolder + QStringLiteral ("/DesktopPick_conrod.png"));
    const QRgb aBackground = DPT_Background (aFrame);
    ASSERT_EQ (DPT_ShownName (aProgram), QStringLiteral ("n/a")) << "nothing is picked yet";

    // An empty pixel to give the selection up: background all around it.
    QPoint anEmpty (-1, -1);
    for (int aY = aFrame.height() - 30; aY > 30 && anEmpty.x() < 0; aY -= 10) {
        for (int aX = 30; aX < aFrame.width() / 2 && anEmpty.x() < 0; aX += 10) {
            bool isEmpty = true;
            for (int aD = -10; aD <= 10 && isEmpty; ++aD) {
                isEmpty = (aFrame.pixel (aX + aD, aY) & 0xFFFFFF) == aBackground && (aFrame.pixel (aX, aY + aD) & 0xFFFFFF) == aBackground;
            }
            if (isEmpty) {
                anEmpty = QPoint (aX, aY);
            }
        }
    }
    ASSERT_GE (anEmpty.x(), 0);

    // The grid: every 40th pixel each way, well inside the drawing. The
    // view's tool bar, its view cube and the notifications that pop up
    // over it are no part of the model.
    const int   aStep  = 40;
    QQuickItem* aPopups    = aProgram.Item (QStringLiteral ("notificationPopupArea"));
    const QRect aPopupRect = aPopups && aPopups->isVisible() ? TornavellGuiTest::Program::Rect (aPopups).translated (-aViewRect.topLeft())
                                                             : QRect();
    const auto  isCovered  = [&] (const QPoint& thePoint) {
        return thePoint.y() < 70 || (thePoint.x() > aFrame.width() - 160 && thePoint.y() < 160)
            || aPopupRect.adjusted (-4, -4, 4, 4).contains (thePoint);
    };
    QStringList aMissed;
    int         aTried = 0;
    for (int aY = aStep; aY < aFrame.height() - aStep; aY += aStep) {
        for (int aX = aStep; aX < aFrame.width() - aStep; aX += aStep) {
            if (isCovered (QPoint (aX, aY)) || !DPT_IsInside (aFrame, aBackground, aX, aY, 3)) {
                continue;
            }
            ++aTried;
            const QPoint aPoint = aViewRect.topLeft() + QPoint (aX, aY);
            QTest::mouseMove (aProgram.Window(), aPoint);
            QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, aPoint);
            QString aName;
            const bool isPicked = TornavellGuiTest::WaitFor ([&]() {
                aName = DPT_ShownName (aProgram);
                return !aName.isEmpty() && aName != QLatin1String ("n/a");
            }, 2000);
            if (!isPicked) {
                aMissed << QStringLiteral ("(%1, %2)").arg (aX).arg (aY);
                aFrame.setPixel (aX, aY, 0xFF0000);
                continue;
            }
            const QPoint anOff = aViewRect.topLeft() + anEmpty;
            QTest::mouseMove (aProgram.Window(), anOff);
            QTest::mouseClick (aProgram.Window(), Qt::LeftButton, Qt::NoModifier, anOff);
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return DPT_ShownName (aProgram) == QLatin1String ("n/a"); }, 5000))
                << "a click on the background gives the selection up";
        }
    }
    aFrame.save (aFolder + QStringLiteral ("/DesktopPick_conrod_missed.png"));
    std::cout << "picked " << (aTried - aMissed.size()) << " of " << aTried << " grid pixels" << std::endl;
    EXPECT_GT (aTried, 20) << "the model covers too little of the view to test";
    EXPECT_TRUE (aMissed.isEmpty()) << aMissed.size() << " of " << aTried
                                    << " drawn pixels pick nothing: " << aMissed.join (QLatin1Char (' ')).toStdString();
    ASSERT_TRUE (aProgram.Quit());
}
