/*
 * Supplies the working defaults of a document: its file name, repeated undo and redo, and saving.
 * The counted Undo and Redo call the single-step overloads that a subclass overrides, and both
 * save slots end in OnSaveDocument.
 */
#include <UZQuickDesk_Document.hxx>

#include <UZQuickDesk_Application.hxx>

namespace velto {

UZQuickDesk_Document::UZQuickDesk_Document (UZQuickDesk_Application* theApplication) : QObject (theApplication) {}

UZQuickDesk_Document::~UZQuickDesk_Document() = default;

UZQuickDesk_Application* UZQuickDesk_Document::Application() const
{
    return qobject_cast<UZQuickDesk_Application*> (parent());
}

bool UZQuickDesk_Document::OnOpenDocument (const QString& thePath)
{
    myFileName = thePath;
    return true;
}

void UZQuickDesk_Document::Undo (int theCount, bool theSilent)
{
    if (theCount < 1) {
        return;
    }
    // Availability is asked before each step: a count of 5 with two steps stored makes two, and
    // one DocumentChanged follows the loop.
    for (int i = 0; i < theCount && IsUndoAvailable(); ++i) {
        Undo (theSilent);
    }
    if (!theSilent) {
        Q_EMIT DocumentChanged (this);
    }
}

void UZQuickDesk_Document::Redo (int theCount, bool theSilent)
{
    if (theCount < 1) {
        return;
    }
    for (int i = 0; i < theCount && IsRedoAvailable(); ++i) {
        Redo (theSilent);
    }
    if (!theSilent) {
        Q_EMIT DocumentChanged (this);
    }
}

bool UZQuickDesk_Document::OnAction (int)
{
    return false;
}

bool UZQuickDesk_Document::OnFileSave()
{
    return myFileName.isEmpty() ? OnFileSaveAs() : OnSaveDocument();
}

bool UZQuickDesk_Document::OnFileSaveAs()
{
    // Cleared first, so an override of OnSaveDocument sees an empty FileName() here.
    myFileName.clear();
    return OnSaveDocument();
}

} // namespace velto
