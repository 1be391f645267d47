#ifndef _TornavellGui_Document_HeaderFile
#define _TornavellGui_Document_HeaderFile

#include <UZQuickDesk_Document.hxx>

#include <Base_Macro.hxx>

#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <QQuickItem>

#include <TopLoc_Location.hxx>

#include <UZQuickOcc_SelectionType.hxx>

#include <ModelData_Transformation.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <vector>

namespace velto {

class ModelData_Model;
class ModelData_RepresentationSelector;
class ModelPrs_View3dObject;
class TornavellGui_Application;
class ModelData_SceneGraphElement;
namespace internal {
class ModelPrs_AssemblyExplodeHelper;
}
class TornavellGui_ContextMenu;
class TornavellGui_DisplayTask;
class TornavellGui_ExplodeNotifyer;
class TornavellGui_ImportFinishedEvent;
class TornavellGui_TreeViewShapeItem;
class TornavellGui_MeasurementManager;
class TornavellGui_PMITreeViewModel;
class TornavellGui_PropertiesManager;
class TornavellGui_RepresentationCache;
class TornavellGui_RepresentationManager;
class TornavellGui_ValidationPropertiesCache;
class UZBase_TreeViewModel;
class UZBase_TreeViewModelItem;
class TornavellLib_Document;
class TornavellLib_Exporter;
class TornavellLib_Importer;
struct TornavellLib_FileData;
class UZQuickOcc_View3d;

//! The open document of the desktop program, made over the main window's
//! QML item "document" (every panel of the workspace lies below it) and
//! driving the 3D view item "view3d" found there. Long work runs as tasks
//! of the application's task manager, whose results come back as events.
class VELTO_EXPORT TornavellGui_Document : public UZQuickDesk_Document
{
    Q_OBJECT

public:
    typedef QList<QPair<QString, QVariant>> PropertyList;
    typedef std::shared_ptr<ModelData_RepresentationSelector> RepMode;

    //! The files of one open: they are read into a model of their own,
    //! which takes the place of the document's only once the last of them
    //! has ended and one of them was read. An open that reads nothing
    //! leaves the document as it was.
    struct Opening
    {
        std::shared_ptr<TornavellLib_Document>                                myLibDocument;
        int                                                                   myPending = 0;
        std::vector<std::pair<std::shared_ptr<TornavellLib_FileData>, int>> myRead;
    };

    TornavellGui_Document (TornavellGui_Application* theApplication, QQuickItem* theRootItem);
    //! Cancels this document's tasks and waits for them: they post their
    //! results to the document.
    ~TornavellGui_Document() override;

    QQuickItem*        RootItem() const { return myRootItem; }
    UZQuickOcc_View3d* View3d() const { return myView; }

    //! The parent application; null when the parent is of another class.
    TornavellGui_Application* Application() const;

    const std::shared_ptr<TornavellLib_Document>&            LibDocument() const { return myLibDocument; }
    //! The structure tree of the imported files (owned by the document).
    UZBase_TreeViewModel*                                    TreeModel() const { return myTreeModel; }
    const std::list<std::shared_ptr<TornavellLib_FileData>>& Files() const { return myFiles; }
    //! The roots of the files shown, as a model of their own (GUI thread):
    //! what the desktop walks, the GUI thread and tasks that take it along.
    //! The library document's model may be growing meanwhile, on the worker
    //! that reads another file into it.
    ModelData_Model                                          ShownModel() const;
    const QString&                                           LastImportPath() const { return myLastImportPath; }
    int                                                      DisplayMode() const { return myDisplayMode; }
    TornavellGui_RepresentationManager*                      RepresentationManager() const { return myRepresentationManager; }
    const std::shared_ptr<TornavellGui_RepresentationCache>& RepresentationCache() const { return myRepresentationCache; }
    //! The validation properties of the shown bodies, computed as they are
    //! displayed.
    TornavellGui_ValidationPropertiesCache*                  ValidationCache() const { return myValidationCache.get(); }

    //! The model of the properties panel, made with the document.
    TornavellGui_PropertiesManager*                          PropertiesManager() const { return myPropertiesManager; }
    //! The model of the pop-up menu of the view and the structure tree.
    TornavellGui_ContextMenu*                                ContextMenu() const { return myContextMenu; }
    //! The product of the drags of the open manipulation (identity when
    //! none is open).
    const ModelData_Transformation&                          ManipulatorTransformation() const { return myManipulatorTrsf; }
    bool                                                     IsManipulating() const { return !myManipulatorObjects.empty(); }
    //! The items that stand for the same part (or the same body of it) in
    //! every place of the assembly, the item's own included.
    QList<UZBase_TreeViewModelItem*>                         GetSimilarItems (UZBase_TreeViewModelItem* theItem) const;
    //! The PMI tab's tree, made with the document.
    TornavellGui_PMITreeViewModel*                           PMITreeModel() const { return myPMITreeModel; }
    //! The model of the measurements panel, made with the document.
    TornavellGui_MeasurementManager*                         MeasurementManager() const { return myMeasurementManager; }

    bool IsModified() const override { return myIsModified; }
    //! Whether the document may close without asking.
    bool CanClose() override { return !myIsModified; }
    bool OnNewDocument() override;
    void OnCloseDocument() override;
    void InitDocument() override;
    //! Handles an action id of the QML action set; false when it did not.
    bool OnAction (int theActionID) override;

    //! The shift of the exploded view last asked for (0: together).
    double ExplodeShift() const { return myExplodeShift; }
    //! Moves the exploded parts to the current shift (render side when an
    //! explode listener runs it).
    void DoExplode();
    //! Puts the parts back together and forgets the exploded view.
    void ResetExplodeHelper();
    //! While exploded, the moved objects' selection data for that mode.
    void UpdateExplodedView3dObjects (int theMode);
    //! Measuring is available (or not) while the model is together.
    void ChangeMeasuremenstEnabled (bool theIsEnabled);

    //! The highlight setting of the library settings applied to the view.
    void SetHighlightEnabled();
    //! Highlights draw face boundaries when the display mode does (4), else
    //! they follow the object's mode.
    void UpdateHighlightMode();
    //! Drops the display triangulation of the B-reps so that they are meshed
    //! again with the new granularity.
    void UpdateBRepTriangulation();
    //! The look of hidden objects drawn as ghosts (stronger when active).
    void ActivateGhostStyle (bool theIsActive);
    //! The sectioning box follows the shown model's box, 5 % larger on every
    //! side; boxes of another representation are ignored.
    void UpdateCuttingBndBox (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

    //! Stores the display mode (0 wireframe, 1 shading, 2 and 4 shading with
    //! boundaries) and shows what is shown in it; the same mode again does
    //! nothing.
    void SetDisplayMode (int theMode);

    //! Shows an item in the current rep mode through a display task; the
    //! item is loading until its result arrives. Without a rep mode the item
    //! is only checked. A first display fits the view and announces its end.
    void DisplayTreeItem (UZBase_TreeViewModelItem* theItem, bool theIsAfterImport);
    void DisplayTreeItems (const std::list<UZBase_TreeViewModelItem*>& theItems, bool theIsAfterImport);
    void DisplayAllTreeItems (bool theIsAfterImport);
    //! Shows again everything that is shown (after a change of display mode).
    void DisplayModel();
    //! Erases the item's objects from the view and unchecks it.
    void HideTreeItem (UZBase_TreeViewModelItem* theItem);
    void HideTreeItems (const std::list<UZBase_TreeViewModelItem*>& theItems);
    //! Unselects and erases the objects of the items' subtrees.
    void Erase (const std::list<UZBase_TreeViewModelItem*>& theItems);
    //! Hides every object of the tree; RemoveAll drops them from the view.
    void EraseAll();
    void RemoveAll();

    //! Shows every checked PMI item again (one task, even for none).
    void DisplayPMI();
    //! Shows the PMI graphical items below the item (it included); an
    //! element without any is refreshed and checked.
    void DisplayPMITreeItem (UZBase_TreeViewModelItem* theItem, bool theIsFitAll);
    //! Erases the presentations of the PMI items below the item and unchecks
    //! it.
    void HidePMITreeItem (UZBase_TreeViewModelItem* theItem);

    //! Queues the import of a file with an importer; the document reports
    //! the outcome when the task's result arrives. With an opening the file
    //! is read into the opening's model, not added to this document.
    void Import (const std::shared_ptr<TornavellLib_Importer>& theImporter, const QString& thePath,
                 const std::shared_ptr<Opening>& theOpening = std::shared_ptr<Opening>());
    //! Queues the export to a file with an exporter; the document reports
    //! the outcome. Exporting a model without B-rep data to a format that
    //! needs it asks the user first, until the user turns the question off.
    void Export (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath);

    //! Whether the B-rep question is still asked in this process.
    static bool IsExportWarningShown();
    static void SetExportWarningShown (bool theIsShown);

    //! Off the desktop, asks the window to show the rate request once the
    //! next request time has come, or at the tenth import; answers whether it
    //! asked. While tasks run it tries again later.
    bool        CheckRateRequest();
    static bool IsRateRequestShown();
    static void SetRateRequestShown (bool theIsShown);

    //! Adds an imported file to the document.
    void AddFile (const std::shared_ptr<TornavellLib_FileData>& theFileData, int theMask);
    //! Shows the files an opening read, in a document that has none yet:
    //! their model becomes this document's.
    void AddOpened (const Opening& theOpening);

    //! Shows the external model browser when its library is in the
    //! application's plugins folder; otherwise logs an error and tells the
    //! user by a notification.
    void ShowModelBrowser();
    void UpdateModelBrowser();

    //! Sets the properties on every item of that object name below the root
    //! item; the last item found, or null.
    QObject* SetItemProperties (const QString& theObjectName, const PropertyList& theProperties);
    QObject* SetItemProperty (const QString& theObjectName, const QPair<QString, QVariant>& theProperty);
    //! Sets the named model properties of the first such item to null.
    void ResetItemModels (const QString& theObjectName, const QStringList& theProperties);
    //! Kept to be disconnected when the document closes.
    void AddConnection (const QMetaObject::Connection& theConnection) { myConnections.append (theConnection); }

public Q_SLOTS:
    //! The length and angle units of the library settings applied.
    void onUnitsChanged();

    //! The explode slider moved (0 to 10).
    void onExplodeViewValueChanged (double theValue);
    //! The explode slider was let go: the boxes follow the moved parts.
    void onExplodeFinished();

    //! The manipulator is attached to the selection (opening a manipulation)
    //! or detached.
    void onManipulatorEnabledChanged (bool theIsEnabled);
    //! During a drag: every other place of the moved data follows.
    void onManipulatorMoved();
    //! The end of one drag with its transformation.
    void onManipulatorMoveFinished (velto::ModelData_Transformation theTransformation);
    //! Keeps the manipulation in the model, or puts everything back.
    void onManipulatorTransactionFinished (bool theApplyTrsf);

    //! Mirrors a structure-tree selection change into the properties panel
    //! and the view.
    void onSelectionChanged (velto::UZBase_TreeViewModelItem* theItem);
    //! Selects in the structure tree the items of the objects picked in the
    //! view: a part with a single shape by its part row.
    void onView3dSelectionChanged (const velto::SelectionType& theSelection);

private Q_SLOTS:
    //! The structure below every part follows the new representation, and
    //! the view's modes with it.
    void onCurrentRepresentationChanged (bool theNeedDisplay);
    //! A computed representation came or went.
    void onRepresentationCountChanged();
    //! Measuring and the context menu with its manipulator exclude each
    //! other.
    void onMeasurementManagerEnabledChanged();
    //! An appearance edit repaints every place of that part or body.
    void onAppearanceChanged (velto::UZBase_TreeViewModelItem* theItem);
    //! A check box of the structure tree: unchecked hides, loading shows.
    void onTreeItemStateChangedByUI (velto::UZBase_TreeViewModelItem* theItem);
    //! A check box of the PMI tree; an element not read yet is read first.
    void onPMITreeItemStateChangedByUI (velto::UZBase_TreeViewModelItem* theItem);
    //! An item the model views shown or hidden.
    void onPMITreeItemStateChangedByModelView (velto::UZBase_TreeViewModelItem* theItem);
    //! The view follows the PMI tree's selection.
    void onPMISelectionChanged (velto::UZBase_TreeViewModelItem* theItem);
    //! The PMI display switch: the shown annotations leave or come back.
    void onPMIEnableChanged();
    //! The selection's box as the window's two corners, for the panels that
    //! place tools on it.
    void onBndBoxChanged();

protected:
    //! The results of the background tasks, on the GUI thread.
    void customEvent (QEvent* theEvent) override;

private:
    class ModelBrowserHelper;

    //! A message box with one Close button.
    void ShowMessage (int theIcon, const QString& theTitle, const QString& theText) const;
    //! The text followed by the plea to send the file, with the address.
    static QString TextWithSupportMail (const QString& theText);

    //! Queues the task; its items are unchecked when it cannot be queued.
    void AppendDisplayTask (const std::shared_ptr<TornavellGui_DisplayTask>& theTask);
    //! The results of the display tasks.
    void OnDisplayEvent (QEvent* theEvent);
    void OnImportFinished (TornavellGui_ImportFinishedEvent* theEvent);
    void OnExportFinished (QEvent* theEvent);
    void StartExport (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath);
    void OnDisplayCompleted (QEvent* theEvent);
    void OnDisplayError (QEvent* theEvent);
    void OnPMIDisplay (QEvent* theEvent);
    void OnPMIDisplayError (QEvent* theEvent);
    //! Writes an accepted manipulation of a selected item into the model.
    void StoreManipulation (UZBase_TreeViewModelItem* theItem, const TopLoc_Location* theMove);
    //! Gives every part item of that element the changed location, the first
    //! one the flag that bakes it.
    void StorePartMove (const ModelData_SceneGraphElement& thePart, const TopLoc_Location& theMove);
    //! Triggers the action of the main window unless it is selected.
    void TriggerAction (int theActionID) const;
    //! The view's selection follows a change of the tree's selection.
    void MirrorSelectionIntoView (UZBase_TreeViewModelItem* theItem);
    //! A notification of the imported file's name, not kept.
    void PushNotification (int theLevel, const QString& theText) const;

private:
    std::shared_ptr<TornavellLib_Document>            myLibDocument;
    UZBase_TreeViewModel*                             myTreeModel;
    QPointer<QQuickItem>                              myRootItem;
    UZQuickOcc_View3d*                                myView;
    std::list<std::shared_ptr<TornavellLib_FileData>> myFiles;
    std::shared_ptr<ModelBrowserHelper>               myModelBrowser;
    TornavellGui_RepresentationManager*               myRepresentationManager;
    std::shared_ptr<TornavellGui_RepresentationCache> myRepresentationCache;
    std::unique_ptr<TornavellGui_ValidationPropertiesCache> myValidationCache;
    TornavellGui_PropertiesManager*                   myPropertiesManager;
    TornavellGui_MeasurementManager*                  myMeasurementManager;
    TornavellGui_PMITreeViewModel*                    myPMITreeModel;
    TornavellGui_ContextMenu*                         myContextMenu;
    std::list<ModelPrs_View3dObject>                  myManipulatorObjects;
    std::vector<TornavellGui_TreeViewShapeItem*>      myManipulatorItems;
    ModelData_Transformation                          myManipulatorTrsf;
    std::shared_ptr<internal::ModelPrs_AssemblyExplodeHelper> myExplodeHelper;
    //! Guards the helper between the render side's moves and its reset.
    mutable std::mutex                                myExplodeMutex;
    std::atomic<double>                               myExplodeShift;
    std::array<std::shared_ptr<TornavellGui_ExplodeNotifyer>, 2> myExplodeListeners;
    QString                                           myLastImportPath;
    //! The openings of the imports under way, by their placeholder items.
    std::map<UZBase_TreeViewModelItem*, std::shared_ptr<Opening>> myOpenings;
    int                                               myDisplayMode;
    bool                                              myIsModified;
    bool                                              myIsFreshContent;
    QList<QMetaObject::Connection>                    myConnections;
};

} // namespace velto

#endif
