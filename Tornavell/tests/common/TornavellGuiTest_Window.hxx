#ifndef _TornavellGuiTest_Window_HeaderFile
#define _TornavellGuiTest_Window_HeaderFile

// The desktop program in the test's process, used only through its window:
// the items found by their names, clicks and keys at the places they have
// on the screen, and what the window then shows (visible texts, pixels).

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Startup.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellLib_Settings.hxx>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>

namespace TornavellGuiTest {

//! The visible texts below an item: those of its text items and the words
//! its rich text edits show.
inline QStringList VisibleTexts (QQuickItem* theItem)
{
    QStringList aTexts;
    std::function<void (QQuickItem*)> aVisit = [&] (QQuickItem* theChild) {
        if (!theChild->isVisible() || theChild->opacity() <= 0.) {
            return;
        }
        if (theChild->inherits ("QQuickText")) {
            const QString aText = theChild->property ("text").toString();
            if (!aText.isEmpty()) {
                aTexts << aText;
            }
        } else if (theChild->inherits ("QQuickTextEdit")) {
            QString aPlain;
            QMetaObject::invokeMethod (theChild, "getText", Q_RETURN_ARG (QString, aPlain), Q_ARG (int, 0),
                                       Q_ARG (int, theChild->property ("length").toInt()));
            if (!aPlain.isEmpty()) {
                aTexts << aPlain;
            }
        }
        for (QQuickItem* aChild : theChild->childItems()) {
            aVisit (aChild);
        }
    };
    if (theItem) {
        aVisit (theItem);
    }
    return aTexts;
}

//! The first visible text item below theRoot that shows theText.
inline QQuickItem* TextItem (QQuickItem* theRoot, const QString& theText)
{
    for (QQuickItem* aChild : theRoot->childItems()) {
        if (!aChild->isVisible()) {
            continue;
        }
        if (aChild->inherits ("QQuickText") && aChild->property ("text").toString() == theText) {
            return aChild;
        }
        if (QQuickItem* aFound = TextItem (aChild, theText)) {
            return aFound;
        }
    }
    return nullptr;
}

//! The visible items below theRoot whose object name is theName, in the
//! order of the visual tree (delegates of views included).
inline QList<QQuickItem*> NamedItems (QQuickItem* theRoot, const QString& theName)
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
    if (theRoot) {
        aVisit (theRoot);
    }
    return aFound;
}

//! The item of the program's window named theName: the objects' tree
//! first, then the visual tree (delegates of repeaters and views live only
//! there).
inline QQuickItem* FindItem (velto::TornavellGui_Application* theApp, const QString& theName)
{
    if (QQuickItem* anItem = qobject_cast<QQuickItem*> (theApp->FindObject (theName))) {
        return anItem;
    }
    std::function<QQuickItem* (QQuickItem*)> aFind = [&] (QQuickItem* theItem) -> QQuickItem* {
        for (QQuickItem* aChild : theItem->childItems()) {
            if (aChild->objectName() == theName) {
                return aChild;
            }
            if (QQuickItem* aFound = aFind (aChild)) {
                return aFound;
            }
        }
        return nullptr;
    };
    return theApp->MainWindow() ? aFind (theApp->MainWindow()->contentItem()) : nullptr;
}

//! How many distinct colours an image has.
inline int ColourCount (const QImage& theImage)
{
    QHash<QRgb, int> aCounts;
    for (int aY = 0; aY < theImage.height(); ++aY) {
        for (int aX = 0; aX < theImage.width(); ++aX) {
            ++aCounts[theImage.pixel (aX, aY) & 0xFFFFFF];
        }
    }
    return aCounts.size();
}

//! How many pixels of two pictures differ (all of them for two sizes).
inline int DifferingPixels (const QImage& theOne, const QImage& theOther)
{
    if (theOne.size() != theOther.size()) {
        return theOne.width() * theOne.height();
    }
    int aCount = 0;
    for (int aY = 0; aY < theOne.height(); ++aY) {
        for (int aX = 0; aX < theOne.width(); ++aX) {
            aCount += (theOne.pixel (aX, aY) & 0xFFFFFF) != (theOther.pixel (aX, aY) & 0xFFFFFF) ? 1 : 0;
        }
    }
    return aCount;
}

//! How many pixels of an image have about a colour (12 levels either side
//! on each channel: the screen's rounding of a kernel colour).
inline int CountColour (const QImage& theImage, const QColor& theColour)
{
    int aCount = 0;
    for (int aY = 0; aY < theImage.height(); ++aY) {
        for (int aX = 0; aX < theImage.width(); ++aX) {
            const QColor aPixel (theImage.pixel (aX, aY));
            aCount += std::abs (aPixel.red() - theColour.red()) <= 12 && std::abs (aPixel.green() - theColour.green()) <= 12
                           && std::abs (aPixel.blue() - theColour.blue()) <= 12
                        ? 1
                        : 0;
        }
    }
    return aCount;
}

//! How many pixels of a part of an image are dark enough to be text on
//! the light panels.
inline int InkPixels (const QImage& theImage, const QRect& theRect)
{
    int         aCount = 0;
    const QRect aRect  = theRect.intersected (theImage.rect());
    for (int aY = aRect.top(); aY <= aRect.bottom(); ++aY) {
        for (int aX = aRect.left(); aX <= aRect.right(); ++aX) {
            aCount += QColor (theImage.pixel (aX, aY)).lightness() < 160 ? 1 : 0;
        }
    }
    return aCount;
}

//! thePath typed into the file dialog that theOpen opens: the dialog runs
//! its own event loop, so a timer types. True once the dialog took it.
inline bool TypeIntoFileDialog (const QString& thePath, const std::function<bool()>& theOpen)
{
    bool   isTyped = false;
    QTimer aTypist;
    QObject::connect (&aTypist, &QTimer::timeout, [&]() {
        auto*    aDialog = qobject_cast<QFileDialog*> (QApplication::activeModalWidget());
        QWidget* aFocus  = QApplication::focusWidget();
        if (isTyped || !aDialog || !aDialog->isVisible() || !qobject_cast<QLineEdit*> (aFocus)) {
            return;
        }
        isTyped = true;
        QTest::keyClick (aFocus, Qt::Key_A, Qt::ControlModifier);
        // Key by key with its text: keyClicks knows ASCII letters only.
        for (const QChar aChar : thePath) {
            QTest::sendKeyEvent (QTest::Click, aFocus, Qt::Key_unknown, QString (aChar), Qt::NoModifier);
        }
        QTest::keyClick (aFocus, Qt::Key_Return);
    });
    aTypist.start (200);
    if (!theOpen()) {
        return false;
    }
    return WaitFor ([&]() { return isTyped; }, 20000);
}

//! The desktop program started as its entry does, for a fresh user who has
//! answered the analytics question, in a 1280 x 800 window, up to its
//! start page. theUserSetUp changes that user before the start.
class Program
{
public:
    bool Start (const std::function<void()>& theUserSetUp = {}) { return StartFresh (true, theUserSetUp); }

    //! Started as Start does, the start page closed, thePath imported
    //! through the Import panel, and the program idle with the panel
    //! closed: the steps before most looks at a model.
    bool StartWithModel (const QString& thePath, const std::function<void()>& theUserSetUp = {})
    {
        if (!Start (theUserSetUp) || !CloseStartPage()) {
            ADD_FAILURE() << "the program did not come up to its start page and close it";
            return false;
        }
        if (!Import (thePath) || !WaitIdle() || !WaitFor ([&]() { return !Item (QStringLiteral ("floatingPanel"))->isVisible(); })) {
            ADD_FAILURE() << "the import of " << thePath.toStdString() << " did not end with the Import panel closed";
            return false;
        }
        return true;
    }

    ~Program()
    {
        // A test that stopped short (a failed assertion) leaves the window
        // open and its render thread drawing: the program ends as a quit
        // ends it, its window hidden before its objects go.
        if (myApp && Window() && Window()->isVisible()) {
            myApp->OnSafeShutdown();
            QCoreApplication::processEvents();
        }
        myApp.reset();
        myStartup.reset();
    }

    QQuickWindow*                    Window() const { return myApp ? myApp->MainWindow() : nullptr; }
    velto::TornavellGui_Application* App() const { return myApp.get(); }

    //! The window's item named theName.
    QQuickItem* Item (const QString& theName) const { return myApp ? FindItem (myApp.get(), theName) : nullptr; }

    //! The item's place in the window.
    static QRect Rect (QQuickItem* theItem)
    {
        return theItem->mapRectToScene (QRectF (0., 0., theItem->width(), theItem->height())).toRect();
    }

    //! A click in the middle of the named item, the mouse moved there first;
    //! false when it is not on the screen.
    bool Click (const QString& theName, Qt::MouseButton theButton = Qt::LeftButton)
    {
        QQuickItem* anItem = Item (theName);
        if (!anItem || !anItem->isVisible() || anItem->width() <= 0.) {
            return false;
        }
        const QPoint aCentre = Rect (anItem).center();
        QTest::mouseMove (Window(), aCentre);
        QTest::mouseClick (Window(), theButton, Qt::NoModifier, aCentre);
        return true;
    }

    //! Types a text into the focused item, key by key.
    void Type (const QString& theText)
    {
        for (const QChar aChar : theText) {
            QTest::sendKeyEvent (QTest::Click, Window(), Qt::Key_unknown, aChar, Qt::NoModifier);
        }
    }

    //! Escape closes the start page.
    bool CloseStartPage()
    {
        QTest::keyClick (Window(), Qt::Key_Escape);
        return WaitFor ([&]() { return !Item (QStringLiteral ("startPage"))->isVisible(); });
    }

    //! The path typed into the Import panel, then its Import button.
    bool Import (const QString& thePath)
    {
        // The panel's pages fade into each other and take no clicks
        // meanwhile: the field is clicked once its page is settled.
        if (!Activate() || !Click (QStringLiteral ("navigationButton_import")) || !WaitSettled (QStringLiteral ("importPanel"))
            || !Click (QStringLiteral ("importPathField"))) {
            return false;
        }
        QTest::keyClick (Window(), Qt::Key_A, Qt::ControlModifier);
        Type (thePath);
        return Click (QStringLiteral ("importButton"));
    }

    //! The Import panel opened by its button, the path typed as it stands
    //! and Return: a person who opens the panel types at once.
    bool ImportByKeys (const QString& thePath)
    {
        if (!Activate() || !Click (QStringLiteral ("navigationButton_import")) || !WaitSettled (QStringLiteral ("importPanel"))) {
            return false;
        }
        Type (thePath);
        QTest::keyClick (Window(), Qt::Key_Return);
        return true;
    }

    //! The Export panel opened by its button, the tile of the format whose
    //! name starts with theFormat clicked, then Export, and thePath typed
    //! into the save dialog. True once the dialog took the path.
    bool Export (const QString& theFormat, const QString& thePath)
    {
        if (!Activate() || !Click (QStringLiteral ("navigationButton_export")) || !WaitSettled (QStringLiteral ("exportPanel"))) {
            return false;
        }
        QQuickItem* aFormats = Item (QStringLiteral ("exportFormatsView"));
        QQuickItem* aTile    = nullptr;
        std::function<QQuickItem* (QQuickItem*)> aFind = [&] (QQuickItem* theItem) -> QQuickItem* {
            for (QQuickItem* aChild : theItem->childItems()) {
                if (aChild->isVisible() && aChild->objectName() == QLatin1String ("formatText")
                    && aChild->property ("text").toString().startsWith (theFormat)) {
                    return aChild;
                }
                if (QQuickItem* aFound = aFind (aChild)) {
                    return aFound;
                }
            }
            return nullptr;
        };
        if (!aFormats || !WaitFor ([&]() { return (aTile = aFind (aFormats)) != nullptr; })) {
            return false;
        }
        const QPoint aCentre = Rect (aTile).center();
        QTest::mouseMove (Window(), aCentre);
        QTest::mouseClick (Window(), Qt::LeftButton, Qt::NoModifier, aCentre);
        return TypeIntoFileDialog (thePath, [&]() { return Click (QStringLiteral ("exportButton")); });
    }

    //! The panel of thePage ("structure", "properties", ...) opened by its
    //! navigation button and settled.
    bool OpenPanel (const QString& thePage)
    {
        return Click (QStringLiteral ("navigationButton_") + thePage) && WaitSettled (thePage + QStringLiteral ("Panel"));
    }

    //! The row of the Structure panel's tree that names theName as the
    //! panel's search shows it (Ctrl+F, the name): the tree unfolded and
    //! moved to it, the name in bold, the search still open; null when none
    //! shows it within theMs.
    QQuickItem* SearchInStructure (const QString& theName, int theMs = 20000)
    {
        if (!OpenPanel (QStringLiteral ("structure"))) {
            return nullptr;
        }
        QQuickItem* aTree  = Item (QStringLiteral ("structureTree"));
        QQuickItem* aField = Item (QStringLiteral ("structureSearchField"));
        if (!aTree || !aField) {
            return nullptr;
        }
        QTest::keyClick (Window(), Qt::Key_F, Qt::ControlModifier);
        if (!WaitFor ([&]() { return aField->isVisible() && aField->hasActiveFocus(); }, 5000)) {
            return nullptr;
        }
        Type (theName);
        QQuickItem* aRow = nullptr;
        WaitFor ([&]() {
            aRow = TextItem (aTree, QStringLiteral ("<b>") + theName + QStringLiteral ("</b>"));
            return aRow != nullptr;
        }, theMs);
        return aRow;
    }

    //! The row of the Structure panel's tree that names theName, the tree
    //! unfolded to it by the panel's search (Ctrl+F, the name, Escape); null
    //! when none shows it.
    QQuickItem* FindInStructure (const QString& theName)
    {
        if (!SearchInStructure (theName)) {
            return nullptr;
        }
        QQuickItem* aTree  = Item (QStringLiteral ("structureTree"));
        QQuickItem* aField = Item (QStringLiteral ("structureSearchField"));
        QQuickItem* aRow   = nullptr;
        QTest::keyClick (Window(), Qt::Key_Escape);
        WaitFor ([&]() {
            aRow = TextItem (aTree, theName);
            return !aField->isVisible() && aRow != nullptr;
        });
        return aRow;
    }

    //! The named page is shown whole and its stack no longer moves pages.
    bool WaitSettled (const QString& theName)
    {
        return WaitFor ([&]() {
            QQuickItem* aPage = Item (theName);
            if (!aPage || !aPage->isVisible() || !aPage->isEnabled() || aPage->opacity() < 1.) {
                return false;
            }
            for (QQuickItem* aParent = aPage->parentItem(); aParent; aParent = aParent->parentItem()) {
                if (aParent->property ("busy").toBool()) {
                    return false;
                }
            }
            return true;
        });
    }

    //! Nothing is computed any more.
    bool WaitIdle (int theMs = 120000)
    {
        return WaitFor ([&]() { return !myApp->TaskManager()->hasActiveTask(); }, theMs);
    }

    //! Two frames drawn since the call: what was asked before it is laid
    //! out and on the screen, as a person sees it before they click. (A
    //! frame already on its way when the call came is the first.)
    bool WaitDrawn (int theMs = 5000)
    {
        // Counted on the render thread, which may still be in the call as
        // the connection goes: the count outlives this frame.
        const auto                    aFrames = std::make_shared<std::atomic<int>> (0);
        const QMetaObject::Connection aConnection =
            QObject::connect (Window(), &QQuickWindow::frameSwapped, [aFrames]() { ++*aFrames; });
        const bool isDrawn = WaitFor ([&]() {
            Window()->update();
            return aFrames->load() >= 2;
        }, theMs);
        QObject::disconnect (aConnection);
        return isDrawn;
    }

    //! What the screen shows of the window (the X server's pixels).
    QImage GrabScreen() const { return Window()->screen()->grabWindow (Window()->winId()).toImage(); }

    //! Ctrl+Q; true once the window has closed.
    bool Quit()
    {
        QTest::keyClick (Window(), Qt::Key_Q, Qt::ControlModifier);
        return WaitFor ([&]() { return !Window()->isVisible(); }, 30000);
    }

    //! Ctrl+Q while the program works, and "Yes" clicked on the question it
    //! asks first; true once the window has closed. theIsAsked: the question
    //! came (the program was busy).
    bool QuitAnswered (bool& theIsAsked)
    {
        theIsAsked = false;
        QTest::keyClick (Window(), Qt::Key_Q, Qt::ControlModifier);
        QQuickItem* aYes = nullptr;
        WaitFor ([&]() {
            const QList<QQuickItem*> aButtons = NamedItems (Window()->contentItem(), QStringLiteral ("messageBoxButton_Yes"));
            aYes = aButtons.isEmpty() ? nullptr : aButtons.front();
            return aYes || !Window()->isVisible();
        }, 10000);
        if (aYes && Window()->isVisible()) {
            theIsAsked = true;
            // Clicked once the question has opened where it stands.
            WaitFor ([&]() { return aYes->opacity() >= 1.; }, 5000);
            const QPoint aCentre = Rect (aYes).center();
            QTest::mouseMove (Window(), aCentre);
            QTest::mouseClick (Window(), Qt::LeftButton, Qt::NoModifier, aCentre);
        }
        return WaitFor ([&]() { return !Window()->isVisible(); }, 60000);
    }

    //! The program started again by the user it ended for, up to its start
    //! page: what it keeps of them is what it stored.
    bool StartAgain()
    {
        myApp.reset();
        myStartup.reset();
        *velto::TornavellLib_Settings::Instance() = velto::TornavellLib_Settings();
        return StartProgram();
    }

protected:
    //! Started as the entry starts, for a fresh user in a 1280 x 800 window,
    //! up to the start page; isAnswered: the user has answered the analytics
    //! question (with no), else the program asks it.
    bool StartFresh (bool isAnswered, const std::function<void()>& theUserSetUp)
    {
        ResetUser();
        // The settings read at a start only overlay those in memory: an
        // earlier program of this process (its user's answer to the
        // analytics question, say) would show through the fresh files.
        *velto::TornavellLib_Settings::Instance() = velto::TornavellLib_Settings();
        SetPrivate (QStringLiteral ("main window/size"), QSize (1280, 800));
        SetPrivate (QStringLiteral ("main window/pos"), QPoint (0, 0));
        if (isAnswered) {
            velto::TornavellLib_Settings::Instance()->isCollectStatistic = 0;
        }
        if (theUserSetUp) {
            theUserSetUp();
        }
        return StartProgram();
    }

    //! The program made as its entry makes it, up to its start page.
    bool StartProgram()
    {
        myStartup.reset (new velto::TornavellGui_Startup (false));
        myApp = myStartup->CreateApplication();
        return myApp && WaitFor ([&]() {
            QQuickItem* aPage = Item (QStringLiteral ("startPage"));
            return Window() && Window()->isExposed() && aPage && aPage->isVisible();
        }, 60000);
    }

private:
    //! A message box closed leaves no window active on a display without a
    //! window manager: the click a person makes would activate it.
    bool Activate()
    {
        Window()->requestActivate();
        if (!QTest::qWaitForWindowActive (Window())) {
            ADD_FAILURE() << "the program's window never became active: the keys typed into it would go nowhere";
            return false;
        }
        return true;
    }

    std::unique_ptr<velto::TornavellGui_Startup>     myStartup;
    std::unique_ptr<velto::TornavellGui_Application> myApp;
};

//! Answers the message boxes the program opens with a click on their first
//! button, and keeps their texts as they showed them.
class MessageAnswerer
{
public:
    MessageAnswerer()
    {
        QObject::connect (&myTimer, &QTimer::timeout, [this]() {
            auto* aBox = qobject_cast<QMessageBox*> (QApplication::activeModalWidget());
            if (aBox && aBox->isVisible() && !aBox->buttons().isEmpty()) {
                myTexts << aBox->text();
                QTest::mouseClick (aBox->buttons().front(), Qt::LeftButton);
            }
        });
        myTimer.start (100);
    }

    QStringList myTexts;

private:
    QTimer myTimer;
};

} // namespace TornavellGuiTest

#endif
