#ifndef _UZQuickDesk_Document_HeaderFile
#define _UZQuickDesk_Document_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <QObject>
#include <QString>
#include <QStringList>

namespace velto {
class UZQuickDesk_Application;

//! One document of a document-centred desktop program: life-cycle hooks,
//! a modified flag, transactions with undo and redo, and action handling,
//! each with a trivial default.
class UZQUICK_EXPORT UZQuickDesk_Document : public QObject
{
    Q_OBJECT

public:
    explicit UZQuickDesk_Document (UZQuickDesk_Application* theApplication);
    ~UZQuickDesk_Document() override;

    //! The owning application; null when the parent is of another class.
    UZQuickDesk_Application* Application() const;

    const QString& FileName() const { return myFileName; }
    void           SetFileName (const QString& theName) { myFileName = theName; }

    virtual bool        IsModified() const { return false; }
    virtual bool        CanClose() { return true; }
    virtual bool        OnNewDocument() { return true; }
    virtual bool        OnOpenDocument (const QString& thePath);
    virtual void        OnCloseDocument() {}
    virtual bool        OnSaveDocument() { return true; }
    virtual void        NewTransaction() {}
    virtual void        CommitTransaction() {}
    virtual void        AbortTransaction() {}
    virtual bool        IsUndoAvailable() const { return false; }
    virtual bool        IsRedoAvailable() const { return false; }
    virtual QStringList UndoNames() const { return QStringList(); }
    virtual QStringList RedoNames() const { return QStringList(); }
    virtual void        Undo (bool) {}
    virtual void        Undo (int theCount, bool theSilent);
    virtual void        Redo (bool) {}
    virtual void        Redo (int theCount, bool theSilent);
    virtual void        InitDocument() {}

public Q_SLOTS:
    virtual bool OnAction (int theActionID);
    bool         OnFileSave();
    bool         OnFileSaveAs();

Q_SIGNALS:
    void DocumentChanged (velto::UZQuickDesk_Document* theDoc);
    void IsModifiedChanged();

private:
    QString myFileName;
};

} // namespace velto

#endif
