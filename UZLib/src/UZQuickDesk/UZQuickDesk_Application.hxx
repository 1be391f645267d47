#ifndef _UZQuickDesk_Application_HeaderFile
#define _UZQuickDesk_Application_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <QList>
#include <QObject>

class QQuickImageProvider;
class QQuickWindow;
class QSignalMapper;

namespace velto {
class UZQuickDesk_Document;

//! The base of a document-centred Qt Quick desktop program: keeps the open
//! documents and the active one, routes QML action ids to the active
//! document, registers the QML types of the view and the action layer.
class UZQUICK_EXPORT UZQuickDesk_Application : public QObject
{
    Q_OBJECT

public:
    explicit UZQuickDesk_Application (QObject* theParent = nullptr);
    ~UZQuickDesk_Application() override;

    bool Init();
    void SetActiveDocument (UZQuickDesk_Document* theDoc);

    QQuickWindow*                      MainWindow() const { return myMainWindow; }
    const QList<UZQuickDesk_Document*>& Documents() const { return myDocuments; }
    UZQuickDesk_Document*              ActiveDocument() const { return myActiveDocument; }
    QSignalMapper*                     ActionMapper() const { return myActionMapper; }

    virtual bool                 CanClose() const;
    virtual void                 Close();
    //! A new provider the caller owns.
    virtual QQuickImageProvider* CreateImageProvider() const;

public Q_SLOTS:
    virtual bool OnAction (int theActionID);
    virtual void OnFileNew();
    virtual void OnFileOpen();
    void         OnCloseDocument (velto::UZQuickDesk_Document* theDoc, bool theEnforce);

Q_SIGNALS:
    void DocumentActivated (velto::UZQuickDesk_Document* theDoc);
    void DocumentChanged (velto::UZQuickDesk_Document* theDoc);

protected:
    virtual QQuickWindow*         CreateMainWindow()  = 0;
    virtual UZQuickDesk_Document* CreateNewDocument() = 0;

private:
    QQuickWindow*                myMainWindow;
    QList<UZQuickDesk_Document*> myDocuments;
    QSignalMapper*               myActionMapper;
    UZQuickDesk_Document*        myActiveDocument;
};

} // namespace velto

#endif
