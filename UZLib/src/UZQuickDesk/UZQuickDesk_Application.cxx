/*
 * Keeps a list of open documents and one active document, and passes signals between them, the
 * action mapper and outside listeners. The constructor leaves the main window null; Init registers
 * the QML types and then has the subclass create the window. A new document is listed, prepared by
 * its own hooks and made active, while closing runs its hook, unlists it and deletes it. Action
 * ids coming through the mapper end in whichever document is active.
 */
#include <UZQuickDesk_Application.hxx>

#include <UZQuickDesk_Document.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuick_Action.hxx>
#include <UZQuick_ActionSwitcher.hxx>
#include <UZQuick_ImageProvider.hxx>

#include <Standard_NotImplemented.hxx>

#include <QSignalMapper>
#include <QtQml>

namespace velto {

UZQuickDesk_Application::UZQuickDesk_Application (QObject* theParent)
    : QObject (theParent), myMainWindow (nullptr), myActionMapper (new QSignalMapper (this)), myActiveDocument (nullptr)
{
    // OnAction is virtual, so ids mapped here reach a subclass's override; the bool it returns is
    // dropped.
    connect (myActionMapper, &QSignalMapper::mappedInt, this, &UZQuickDesk_Application::OnAction);
}

UZQuickDesk_Application::~UZQuickDesk_Application() = default;

bool UZQuickDesk_Application::Init()
{
    // Registration comes before CreateMainWindow, since QML loaded for the window can import these
    // types only once they are registered.
    UZQuickOcc_View3d::RegisterQtTypes();
    qmlRegisterType<internal::UZQuick_Action> ("UZQuickLib.Internal", 1, 2, "UZQuick_Action");
    qmlRegisterType<internal::UZQuick_ActionSwitcher> ("UZQuickLib.Internal", 1, 2, "UZQuick_ActionSwitcher");
    myMainWindow = CreateMainWindow();
    return true;
}

void UZQuickDesk_Application::SetActiveDocument (UZQuickDesk_Document* theDoc)
{
    // Null is accepted and leaves no document active. Setting the active document again emits only
    // while it is modified.
    if (theDoc != myActiveDocument) {
        myActiveDocument = theDoc;
        Q_EMIT DocumentActivated (theDoc);
    } else if (theDoc && theDoc->IsModified()) {
        Q_EMIT DocumentActivated (theDoc);
    }
}

bool UZQuickDesk_Application::OnAction (int theActionID)
{
    return myActiveDocument ? myActiveDocument->OnAction (theActionID) : false;
}

void UZQuickDesk_Application::OnFileNew()
{
    UZQuickDesk_Document* aDoc = CreateNewDocument();
    // Skipping a document already listed prevents a second DocumentChanged connection.
    if (!aDoc || myDocuments.contains (aDoc)) {
        return;
    }
    connect (aDoc, &UZQuickDesk_Document::DocumentChanged, this, &UZQuickDesk_Application::DocumentChanged);
    myDocuments.append (aDoc);
    if (aDoc->OnNewDocument()) {
        aDoc->InitDocument();
        SetActiveDocument (aDoc);
    }
}

void UZQuickDesk_Application::OnFileOpen()
{
    throw Standard_NotImplemented ("UZQuickDesk_Application::OnFileOpen()");
}

void UZQuickDesk_Application::OnCloseDocument (UZQuickDesk_Document* theDoc, bool theEnforce)
{
    if (!theDoc) {
        return;
    }
    if (!theEnforce && !theDoc->CanClose()) {
        return;
    }
    theDoc->OnCloseDocument();
    myDocuments.removeOne (theDoc);
    // The base keeps no dangling reference to a deleted document.
    if (myActiveDocument == theDoc) {
        myActiveDocument = nullptr;
    }
    delete theDoc;
}

bool UZQuickDesk_Application::CanClose() const
{
    const QList<UZQuickDesk_Document*> aCopy = myDocuments;
    for (UZQuickDesk_Document* aDoc : aCopy) {
        if (!aDoc->CanClose()) {
            return false;
        }
    }
    return true;
}

void UZQuickDesk_Application::Close()
{
    // OnCloseDocument removes entries from myDocuments, so the loop walks a copy.
    const QList<UZQuickDesk_Document*> aCopy = myDocuments;
    for (UZQuickDesk_Document* aDoc : aCopy) {
        OnCloseDocument (aDoc, true);
    }
}

QQuickImageProvider* UZQuickDesk_Application::CreateImageProvider() const
{
    return new internal::UZQuick_ImageProvider (internal::UZQuick_ImageProvider::Low);
}

} // namespace velto
