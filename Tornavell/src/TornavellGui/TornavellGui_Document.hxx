#ifndef _TornavellGui_Document_HeaderFile
#define _TornavellGui_Document_HeaderFile

#include <UZQuickDesk_Document.hxx>

#include <Base_Macro.hxx>

#include <QPointer>
#include <QString>

#include <memory>

#include <QQuickItem>

namespace velto {

class TornavellGui_Application;
class TornavellLib_Exporter;
class TornavellLib_Importer;
class UZQuickOcc_View3d;

//! The open document of the desktop program, made over the main window's
//! QML item "document" (every panel of the workspace lies below it) and
//! driving the 3D view item "view3d" found there.
class VELTO_EXPORT TornavellGui_Document : public UZQuickDesk_Document
{
    Q_OBJECT

public:
    TornavellGui_Document (TornavellGui_Application* theApplication, QQuickItem* theRootItem);
    ~TornavellGui_Document() override;

    QQuickItem*        RootItem() const { return myRootItem; }
    UZQuickOcc_View3d* View3d() const { return myView; }

    //! Whether the document may close without asking.
    bool CanClose() override;
    //! Handles an action id of the QML action set; false when it did not.
    bool OnAction (int theActionID) override;

    //! The highlight setting of the library settings applied to the view.
    void SetHighlightEnabled();
    //! Drops the display triangulation of the B-reps so that they are meshed
    //! again with the new granularity.
    void UpdateBRepTriangulation();

    //! Queues the import of a file with an importer; the document reports
    //! the outcome.
    void Import (const std::shared_ptr<TornavellLib_Importer>& theImporter, const QString& thePath);
    //! Queues the export to a file with an exporter; the document reports
    //! the outcome.
    void Export (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath);

public Q_SLOTS:
    //! The length and angle units of the library settings applied.
    void onUnitsChanged();

private:
    QPointer<QQuickItem> myRootItem;
    UZQuickOcc_View3d*   myView;
};

} // namespace velto

#endif
