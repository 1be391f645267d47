/*
 * Runs the application and document classes without a main window, through small subclasses that
 * record calls and return preset answers. The application creates a document through its factory
 * method, lists it, asks whether it accepts being new, and only then initialises and activates it.
 * Later calls such as actions go to the active document, and document signals come back through
 * the application. Closing asks each document unless it is forced.
 */
#include <UZQuickDesk_Application.hxx>
#include <UZQuickDesk_Document.hxx>

#include <Standard_Failure.hxx>

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The flags below are the answers a test presets, and the counters show which hooks were called.
// An action id of -1 means that none has arrived.
class UZTestDocument : public velto::UZQuickDesk_Document
{
public:
    explicit UZTestDocument (velto::UZQuickDesk_Application* theApp) : velto::UZQuickDesk_Document (theApp) {}
    bool IsModified() const override { return myModified; }
    bool CanClose() override { return myCanClose; }
    bool OnNewDocument() override { return myAcceptNew; }
    void InitDocument() override { ++myInits; }
    void OnCloseDocument() override { ++myCloses; }
    bool OnAction (int theId) override { myLastAction = theId; return true; }
    bool IsUndoAvailable() const override { return myUndoSteps > 0; }
    // Takes back one step without checking for one, so the caller must ask IsUndoAvailable first.
    // Declaring it hides the base class overloads, which the using line brings back.
    void Undo (bool) override { --myUndoSteps; }
    using velto::UZQuickDesk_Document::Undo;

    bool myModified = false, myCanClose = true, myAcceptNew = true;
    int  myInits = 0, myCloses = 0, myLastAction = -1, myUndoSteps = 0;
};

class UZTestApplication : public velto::UZQuickDesk_Application
{
public:
    UZTestDocument* myNext = nullptr;
    bool            myReturnSame = false;

protected:
    QQuickWindow* CreateMainWindow() override { return nullptr; }
    velto::UZQuickDesk_Document* CreateNewDocument() override
    {
        // Handing out the earlier document again lets a test see how the application treats one it
        // already lists.
        if (myReturnSame && myNext) {
            return myNext;
        }
        // myNext only observes the document. It dangles once the application has closed and
        // destroyed it.
        myNext = new UZTestDocument (this);
        return myNext;
    }
};

} // namespace

TEST (UZQuickDesk_ApplicationTest, DocumentsActivationAndActions)
{
    UZTestApplication anApp;
    EXPECT_TRUE (anApp.Init());
    EXPECT_FALSE (anApp.OnAction (3)); // no active document
    QSignalSpy anActivated (&anApp, &velto::UZQuickDesk_Application::DocumentActivated);
    anApp.OnFileNew();
    UZTestDocument* aFirst = anApp.myNext;
    EXPECT_EQ (anApp.ActiveDocument(), aFirst);
    EXPECT_EQ (aFirst->myInits, 1);
    EXPECT_EQ (anActivated.count(), 1);
    EXPECT_EQ (aFirst->Application(), &anApp);

    // The same document again: nothing.
    anApp.myReturnSame = true;
    anApp.OnFileNew();
    EXPECT_EQ (anApp.Documents().size(), 1);
    EXPECT_EQ (anActivated.count(), 1);
    anApp.myReturnSame = false;

    // Actions reach the active document; its changes are relayed.
    EXPECT_TRUE (anApp.OnAction (42));
    EXPECT_EQ (aFirst->myLastAction, 42);
    QSignalSpy aChanged (&anApp, &velto::UZQuickDesk_Application::DocumentChanged);
    // Emitted by hand on the document, so the count below can only come from the application
    // passing it on.
    Q_EMIT aFirst->DocumentChanged (aFirst);
    EXPECT_EQ (aChanged.count(), 1);

    // Re-activating: only a modified document is announced again.
    anApp.SetActiveDocument (aFirst);
    EXPECT_EQ (anActivated.count(), 1);
    // The same call was silent for the unmodified document. With the flag set it announces again,
    // so the count goes from 1 to 2.
    aFirst->myModified = true;
    anApp.SetActiveDocument (aFirst);
    EXPECT_EQ (anActivated.count(), 2);

}

TEST (UZQuickDesk_ApplicationTest, RefusedNewDocumentAndClosing)
{
    class Refusing : public UZTestApplication
    {
    protected:
        velto::UZQuickDesk_Document* CreateNewDocument() override
        {
            myNext = new UZTestDocument (this);
            myNext->myAcceptNew = false;
            return myNext;
        }
    };
    Refusing anApp;
    anApp.OnFileNew();
    // A refused document stays listed, but is neither activated nor initialised.
    EXPECT_EQ (anApp.Documents().size(), 1);
    EXPECT_EQ (anApp.ActiveDocument(), nullptr);
    EXPECT_EQ (anApp.myNext->myInits, 0);

    UZTestApplication aClosing;
    EXPECT_TRUE (aClosing.CanClose()); // empty list
    // Closing with no documents must leave the application usable, as new ones are created next.
    aClosing.Close();
    aClosing.OnFileNew();
    // QPointer turns null when its object is destroyed, which is how the test sees deletion. No
    // event loop runs here, so the documents must be gone when Close returns.
    QPointer<UZTestDocument> aFirst = aClosing.myNext;
    aClosing.OnFileNew();
    QPointer<UZTestDocument> aSecond = aClosing.myNext;
    aSecond->myCanClose = false;
    // One refusing document is enough, even though the first would agree.
    EXPECT_FALSE (aClosing.CanClose());
    aClosing.OnCloseDocument (aSecond, false); // refused
    EXPECT_FALSE (aSecond.isNull());
    // A null document is ignored, even when forced.
    aClosing.OnCloseDocument (nullptr, true);
    aClosing.Close(); // forced: every document goes
    EXPECT_TRUE (aFirst.isNull() && aSecond.isNull());
    EXPECT_TRUE (aClosing.Documents().isEmpty());
    EXPECT_EQ (aClosing.ActiveDocument(), nullptr);
    EXPECT_THROW (aClosing.OnFileOpen(), Standard_Failure);
}

TEST (UZQuickDesk_ApplicationTest, UndoStepsAndSaving)
{
    UZTestApplication anApp;
    anApp.OnFileNew();
    UZTestDocument& aDoc = *anApp.myNext;
    QSignalSpy aChanged (&aDoc, &velto::UZQuickDesk_Document::DocumentChanged);
    aDoc.Undo (0, false);
    EXPECT_EQ (aChanged.count(), 0);
    aDoc.myUndoSteps = 1;
    // Three steps are asked for but one exists. The loop must stop when none is available, leaving
    // 0 and not -2, with one signal sent.
    aDoc.Undo (3, false);
    EXPECT_EQ (aDoc.myUndoSteps, 0);
    EXPECT_EQ (aChanged.count(), 1);
    aDoc.myUndoSteps = 2;
    // Passing true holds the change signal back, so the count stays at 1.
    aDoc.Undo (3, true);
    EXPECT_EQ (aChanged.count(), 1);

    EXPECT_TRUE (aDoc.OnOpenDocument (QStringLiteral ("/tmp/a.step")));
    EXPECT_EQ (aDoc.FileName(), QStringLiteral ("/tmp/a.step"));
    EXPECT_TRUE (aDoc.OnFileSave());
    EXPECT_EQ (aDoc.FileName(), QStringLiteral ("/tmp/a.step"));
    // Saving keeps the name, whereas saving as without giving one leaves it empty.
    EXPECT_TRUE (aDoc.OnFileSaveAs());
    EXPECT_TRUE (aDoc.FileName().isEmpty());

    QObject aStranger;
    velto::UZQuickDesk_Document* anOrphan = new velto::UZQuickDesk_Document (nullptr);
    // The parent is a plain QObject, so no application is found. The parent also owns the orphan
    // and deletes it when the test ends.
    anOrphan->setParent (&aStranger);
    EXPECT_EQ (anOrphan->Application(), nullptr);
}
