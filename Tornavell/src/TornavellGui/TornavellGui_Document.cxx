/*
 * Keeps one open model's structure tree, PMI tree, 3D view and worker tasks in step. Imports,
 * exports and displays are handed to the task manager; their results come back as events through
 * customEvent, which draws the objects and settles the items' check states. A display marks its
 * items Loading first, and the events turn them Checked or Unchecked, so the state tells whether
 * work is still pending. Selection goes both ways: picks in the view become tree items, and tree
 * changes are mirrored back into the view. The view and the application can both be null, so the
 * handlers test for them.
 */
#include <TornavellGui_Document.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_DesktopTreeViewBodyFilter.hxx>
#include <TornavellGui_AISInteractiveObjectOwner.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_ChangeClippingPositionNotifyer.hxx>
#include <TornavellGui_ComputeMeshFinishedEvent.hxx>
#include <TornavellGui_ContextMenu.hxx>
#include <TornavellGui_AndroidTreeViewModel.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_DisplayCompletedEvent.hxx>
#include <TornavellGui_DisplayErrorEvent.hxx>
#include <TornavellGui_DisplayEvent.hxx>
#include <TornavellGui_DisplayTask.hxx>
#include <TornavellGui_ExportFinishedEvent.hxx>
#include <TornavellGui_ExplodeNotifyer.hxx>
#include <TornavellGui_ExportTask.hxx>
#include <ModelPrs_AssemblyExplodeHelper.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_ImportFinishedEvent.hxx>
#include <TornavellGui_ImportTask.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_DisplayPMITask.hxx>
#include <TornavellGui_PMIDisplayErrorEvent.hxx>
#include <TornavellGui_PMIDisplayEvent.hxx>
#include <TornavellGui_PMIModelViewListView.hxx>
#include <TornavellGui_PMITreeViewModel.hxx>
#include <TornavellGui_TreeViewPMIGraphicalItem.hxx>
#include <TornavellGui_TreeViewPMIModelObjectItem.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_RepDisplayNotifyer.hxx>
#include <TornavellGui_RepresentationCache.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellGui_SceneGraphBrowser.hxx>
#include <TornavellGui_SiteSettings.hxx>
#include <TornavellGui_TakeScreenshotNotifyer.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewSubshapeItem.hxx>
#include <TornavellGui_TreeViewTempSubshapeItem.hxx>
#include <TornavellGui_UIProxy.hxx>
#include <TornavellGui_ValidationPropertiesCache.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_ComputeValPropsFinishedEvent.hxx>

#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZBase_MessageBox.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuick_Action.hxx>
#include <UZQuickOcc_BoundingBox.hxx>
#include <UZQuickOcc_GestureDetector.hxx>
#include <UZQuickOcc_ScreenShotMaker.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>

#include <QAbstractItemModel>
#include <QSignalMapper>
#include <QVector3D>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QQuickItem>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>

#ifndef TORNAVELL_SUPPORT_EMAIL
// A build can define its own value ahead of this point. It has to be a plain string literal,
// because TextWithSupportMail wraps it in QStringLiteral.
#define TORNAVELL_SUPPORT_EMAIL "support@tornavell.example"
#endif

namespace velto {

//! The optional external browser of the model's structure. Its library is
//! taken only from the application's plugins folder, never from the
//! loader's search path.
class TornavellGui_Document::ModelBrowserHelper
{
public:
    // The two signatures have to match what the library exports. Init casts the resolved addresses
    // to these types, so the compiler can't notice a difference between the two sides.
    typedef QWidget* (*CreateFunction) (const ModelData_Model& theModel);
    typedef void (*UpdateFunction) (QWidget* theWidget);

    // Loads nothing: both entry points start null, and that is how Init knows it still has to
    // resolve them. Creating a helper for each document therefore costs no library load.
    explicit ModelBrowserHelper (const ModelData_Model& theModel)
        : myCreate (nullptr),
          myUpdate (nullptr),
          myModel (theModel)
    {}

    // The widget is held by a QPointer, which turns null when something else deletes the widget
    // first. That is why it is tested here before it is hidden and deleted.
    ~ModelBrowserHelper()
    {
        if (myWidget) {
            myWidget->hide();
            VELTO_LOG_DEBUG ("Removing ModelBrowser widget");
            delete myWidget.data();
        }
    }

    //! Resolves the entry points once; false when the library is missing.
    bool Init()
    {
        // The lock covers both the test and the two assignments, so that a second caller can't see
        // one entry point set and the other still null.
        std::lock_guard<std::mutex> aLock (myMutex);
        // One missing entry point is enough to try again. After a failed load both stay null, so
        // each later call repeats the attempt and logs the error again.
        if (!myCreate || !myUpdate) {
            const QString aPath = QDir (TornavellLib_Application::PluginsDirPath())
                                      .absoluteFilePath (QStringLiteral ("VeltoModelXDEBrowser"));
            // The QLibrary object is local, but its destructor doesn't unload the library, so the
            // resolved functions stay callable after this block. QLibrary also adds the platform's
            // file suffix to the path.
            QLibrary aLibrary (aPath);
            if (aLibrary.load()) {
                myCreate = reinterpret_cast<CreateFunction> (aLibrary.resolve ("VeltoModelXDEBrowser_Create"));
                myUpdate = reinterpret_cast<UpdateFunction> (aLibrary.resolve ("VeltoModelXDEBrowser_Update"));
            } else {
                VELTO_LOG_ERROR ("Failed to load the library " << aPath.toUtf8().constData() << "\nError: "
                                                               << aLibrary.errorString().toUtf8().constData());
            }
        }
        // A library that loads but lacks one of the two symbols leaves that pointer null, so this
        // gives false as well, without a log entry.
        return myCreate && myUpdate;
    }

    CreateFunction      myCreate;
    UpdateFunction      myUpdate;
    // Created on the first ShowModelBrowser and reused after that; a QPointer, so a widget deleted
    // elsewhere reads as null and the next show creates a new one.
    QPointer<QWidget>   myWidget;
    // The model given to the create function. The helper is bound to it for life, so AddOpened
    // makes a new helper when the document takes over another library document.
    ModelData_Model     myModel;
    std::mutex          myMutex;
};

namespace {

//! Whether exporting polygons to a B-rep format asks first; the user may
//! turn it off for the rest of the process, never back on.
bool TornavellGui_Document_ExportWarning = true;

//! Whether the rate request was shown in this process; the settings file
//! keeps only the next time to ask.
bool TornavellGui_Document_RateRequestShown = false;

// Numbers the default document names across the process. It is incremented before use, so the
// first document gets 1, and nothing here lowers it, so the number of a closed document doesn't
// come back.
std::atomic<int> THE_TORNAVELLGUI_DOCUMENT_COUNTER (0);

//! The objects of the shape items of a subtree, in walk order.
void TornavellGui_Document_Objects (UZBase_TreeViewModelItem* theItem, UZQuickOcc_View3d::ObjectList& theObjects)
{
    if (!theItem) {
        return;
    }
    // A dynamic_cast rather than a type id comparison, so that types derived from the shape item
    // count too. The check state isn't looked at: objects of hidden items are collected as well,
    // which suits erasing and removing.
    if (auto* aShape = dynamic_cast<TornavellGui_TreeViewShapeItem*> (theItem)) {
        const ModelPrs_View3dObject anObject = aShape->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            theObjects.push_back (anObject);
        }
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        TornavellGui_Document_Objects (aChild, theObjects);
    }
}

//! Parts still loading when their display ended are unchecked, as left out
//! by the view; whether any was.
bool TornavellGui_Document_SettleLoading (UZBase_TreeViewModelItem*                                theItem,
                                          const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    if (!theItem) {
        return false;
    }
    bool isPartlyFailed = false;
    if (auto* anObject = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (theItem)) {
        if (anObject->state() == UZBase_TreeViewModelItem::Loading) {
            // Items other than parts have no shapes of their own to wait for. A childless one is
            // done and becomes Checked; one with children is left alone here, and the recursion
            // below goes on into them.
            if (anObject->TypeId() != TornavellGui_TreeViewPartItem::GetTypeId()) {
                if (anObject->NumberOfChildren() == 0) {
                    anObject->setState (UZBase_TreeViewModelItem::Checked, true);
                }
            } else {
                const ListOfTreeViewModelItems aSaved =
                    static_cast<TornavellGui_TreeViewPartItem*> (anObject)->GetSavedChildren (theSelector);
                // No children saved for this selector means the display produced no shapes for the
                // part. It is unchecked and marked as left out by the view, and the mark stays
                // until the user toggles the row (see onTreeItemStateChangedByUI).
                if (aSaved.isEmpty()) {
                    anObject->setState (UZBase_TreeViewModelItem::Unchecked, true);
                    static_cast<TornavellGui_TreeViewPartItem*> (anObject)->SetLeftOutByView (true);
                    isPartlyFailed = true;
                }
                // The part did get shapes, but those still Loading were not delivered. They are
                // unchecked one by one, so the shapes that arrived keep their state.
                for (UZBase_TreeViewModelItem* aShape : aSaved) {
                    if (aShape->state() == UZBase_TreeViewModelItem::Loading) {
                        aShape->setState (UZBase_TreeViewModelItem::Unchecked, true);
                        isPartlyFailed = true;
                    }
                }
            }
        }
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        // The recursive call stands first on purpose: with the operands swapped, the || would skip
        // it after the first failure and leave the remaining siblings Loading.
        isPartlyFailed = TornavellGui_Document_SettleLoading (aChild, theSelector) || isPartlyFailed;
    }
    return isPartlyFailed;
}

//! Part items below an item (not below parts) that pass the filter and
//! still load become unchecked, as left out by the view.
void TornavellGui_Document_ResetLoadingParts (UZBase_TreeViewModelItem* theItem,
                                              bool (*theFilter) (TornavellGui_TreeViewPartItem*))
{
    if (!theItem) {
        return;
    }
    // A part ends the walk, whether or not it passes the filter. Only the part itself is reset
    // here; its shape items are not visited.
    if (theItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
        auto* aPart = static_cast<TornavellGui_TreeViewPartItem*> (theItem);
        if (theFilter (aPart) && aPart->state() == UZBase_TreeViewModelItem::Loading) {
            aPart->setState (UZBase_TreeViewModelItem::Unchecked, true);
            aPart->SetLeftOutByView (true);
        }
        return;
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        TornavellGui_Document_ResetLoadingParts (aChild, theFilter);
    }
}

// Gives the visibility filter the exact signature that TornavellGui_Document_ResetLoadingParts
// takes as a plain function pointer.
bool TornavellGui_Document_AnyVisible (TornavellGui_TreeViewPartItem* theItem)
{
    return TornavellGui_TreeViewModelHelper::FilterVisibleOnly (theItem);
}

//! Sets the display mode of the shared hover and selection styles.
class TornavellGui_Document_HighlightModes : public internal::NotifyListener
{
public:
    // The mode is copied into the listener, so a queued change keeps the value it was made with
    // even if the document's display mode changes again before Notify runs.
    explicit TornavellGui_Document_HighlightModes (int theMode) : myMode (theMode) {}

    // Static, so that UpdateHighlightMode can call it directly when there is no view to queue a
    // listener on. The styles are shared, so the last mode applied holds for whatever uses them.
    static void Apply (int theMode)
    {
        internal::ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle()->SetDisplayMode (theMode);
        internal::ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle()->SetDisplayMode (theMode);
    }

    void Notify() override { Apply (myMode); }

private:
    int myMode;
};

//! The objects of the shown PMI graphical items of a subtree.
void TornavellGui_Document_ForEachShownPMI (UZBase_TreeViewModelItem*                                   theItem,
                                            const std::function<void (const ModelPrs_View3dObject&)>& theDo)
{
    // Loading counts as shown: an item being displayed again can still have its earlier object,
    // and selection changes must reach that object too. Items without an object are skipped.
    TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (theItem, [&theDo] (TornavellGui_TreeViewPMIGraphicalItem* theGraphical) {
        const ModelPrs_View3dObject anObject = theGraphical->GetAISInteractiveObject();
        if (!anObject.IsNull()
            && (theGraphical->state() == UZBase_TreeViewModelItem::Checked
                || theGraphical->state() == UZBase_TreeViewModelItem::Loading)) {
            theDo (anObject);
        }
    });
}

//! The item as a sub-shape item (picked faces included); null otherwise.
TornavellGui_TreeViewSubshapeItem* TornavellGui_Document_Subshape (UZBase_TreeViewModelItem* theItem)
{
    // The cast at the end relies on both type ids belonging to classes that are, or derive from,
    // the sub-shape item. A type id added to this test has to keep that.
    if (!theItem
        || (theItem->TypeId() != TornavellGui_TreeViewSubshapeItem::GetTypeId()
            && theItem->TypeId() != TornavellGui_TreeViewTempSubshapeItem::GetTypeId())) {
        return nullptr;
    }
    return static_cast<TornavellGui_TreeViewSubshapeItem*> (theItem);
}

//! The shown shape items of a subtree (checked or loading, with an object).
void TornavellGui_Document_ForEachShown (
    UZBase_TreeViewModelItem*                                                                     theItem,
    const std::function<void (TornavellGui_TreeViewShapeItem*, const ModelPrs_View3dObject&)>& theDo)
{
    // Loading items pass as well as checked ones, as long as they already have an object, so a
    // selection made during a redisplay isn't lost on them. The callback gets the object along
    // with the item and needn't test it for null.
    TornavellGui_TreeViewModelHelper::ForEachShapeItem (theItem, [&theDo] (TornavellGui_TreeViewShapeItem* theShape) {
        const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
        if (!anObject.IsNull()
            && (theShape->state() == UZBase_TreeViewModelItem::Checked
                || theShape->state() == UZBase_TreeViewModelItem::Loading)) {
            theDo (theShape, anObject);
        }
    });
}

//! The shapes of the sub-shape items below an item, appended in walk order.
void TornavellGui_Document_SubshapesBelow (UZBase_TreeViewModelItem* theItem, UZQuickOcc_View3d::ShapeList& theShapes)
{
    // The item must not be null, and its own shape isn't added, just those below it. The list
    // isn't cleared, so a caller can gather several items into one list.
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        if (auto* aSub = TornavellGui_Document_Subshape (aChild)) {
            theShapes.push_back (aSub->Shape());
        }
        TornavellGui_Document_SubshapesBelow (aChild, theShapes);
    }
}

} // namespace

// The view is looked up by object name below the root item and stays null when there is no root
// item or no such child. UI mode 3, as well as a missing application, gets the desktop tree model;
// the other modes get the Android one. The display mode starts at 1 and the content as fresh.
TornavellGui_Document::TornavellGui_Document (TornavellGui_Application* theApplication, QQuickItem* theRootItem)
    : UZQuickDesk_Document (theApplication),
      myLibDocument (std::make_shared<TornavellLib_Document>()),
      myTreeModel (theApplication && theApplication->UIMode() != 3
                       ? static_cast<UZBase_TreeViewModel*> (new TornavellGui_AndroidTreeViewModel (this))
                       : new TornavellGui_DesktopTreeViewModel (this)),
      myRootItem (theRootItem),
      myView (nullptr),
      myRepresentationManager (nullptr),
      myValidationCache (new TornavellGui_ValidationPropertiesCache()),
      myPropertiesManager (nullptr),
      myMeasurementManager (nullptr),
      myPMITreeModel (nullptr),
      myContextMenu (nullptr),
      myExplodeShift (0.0),
      myDisplayMode (1),
      myIsModified (false),
      myIsFreshContent (true)
{
    SetFileName (tr ("Document %1").arg (++THE_TORNAVELLGUI_DOCUMENT_COUNTER));
    if (theApplication) {
        myLibDocument->myUIProxy = theApplication->UIProxy();
    }
    // Made here but not initialised: the browser library is looked for on the first
    // ShowModelBrowser, so opening a document doesn't depend on it.
    myModelBrowser = std::make_shared<ModelBrowserHelper> (myLibDocument->myModel);
    if (theRootItem) {
        myView = theRootItem->findChild<UZQuickOcc_View3d*> (QStringLiteral ("view3d"));
    }
    SetHighlightEnabled();
    if (myView) {
        AddConnection (connect (myView, &UZQuickOcc_View3d::selectionChanged, this, &TornavellGui_Document::onView3dSelectionChanged));
        const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
        myView->ChangeGhostHideModeEnabled (aSettings->ghostHidden);
        myView->setControlMouseButton (aSettings->ViewerMouseButton());
        myView->SetGlobalSelectionMode (0, false);
    }
    // Connections go through AddConnection so that OnCloseDocument can cut them all before the
    // panels are emptied and the view is cleared. One made without it would still fire during the
    // close.
    AddConnection (connect (myTreeModel, &UZBase_TreeViewModel::stateChangedByUI, this,
                            &TornavellGui_Document::onTreeItemStateChangedByUI));
    // These helpers are created before the connections below that name them as sender or receiver.
    // The cache takes the tree model, so the model has to exist by now.
    myRepresentationCache   = std::make_shared<TornavellGui_RepresentationCache> (myTreeModel);
    myRepresentationManager = new TornavellGui_RepresentationManager (this);
    myPropertiesManager     = new TornavellGui_PropertiesManager (this);
    myMeasurementManager    = new TornavellGui_MeasurementManager (this);
    myPMITreeModel          = new TornavellGui_PMITreeViewModel (this);
    myContextMenu           = new TornavellGui_ContextMenu (this);
    // Both listeners point back at this document and may be in use on the render side. The
    // destructor therefore detaches each one and waits for it.
    myExplodeListeners[0]   = std::make_shared<TornavellGui_ExplodeNotifyer> (this);
    myExplodeListeners[1]   = std::make_shared<TornavellGui_ExplodeNotifyer> (this);
    AddConnection (connect (myMeasurementManager, &TornavellGui_MeasurementManager::enabledChanged, this,
                            &TornavellGui_Document::onMeasurementManagerEnabledChanged));
    AddConnection (connect (myContextMenu, &TornavellGui_ContextMenu::stateChangedByUI, this,
                            &TornavellGui_Document::onTreeItemStateChangedByUI));
    AddConnection (connect (myContextMenu, &TornavellGui_ContextMenu::manipulatorEnabledChanged, this,
                            &TornavellGui_Document::onManipulatorEnabledChanged));
    AddConnection (connect (myTreeModel, &UZBase_TreeViewModel::contextMenuRequired, myContextMenu,
                            &TornavellGui_ContextMenu::onContextMenuRequired));
    AddConnection (connect (myTreeModel, &UZBase_TreeViewModel::appearanceChanged, this, &TornavellGui_Document::onAppearanceChanged));
    if (myView) {
        AddConnection (connect (myView, &UZQuickOcc_View3d::contextMenuRequired, myContextMenu,
                                &TornavellGui_ContextMenu::onContextMenuRequired));
        // Qt runs directly connected slots in the order of connection. The document's own slot was
        // connected further up, so the tree's selection is already updated when the context menu
        // hears of a pick.
        AddConnection (connect (myView, &UZQuickOcc_View3d::selectionChanged, myContextMenu, &TornavellGui_ContextMenu::onSelectionChanged));
        AddConnection (connect (myContextMenu, &TornavellGui_ContextMenu::tap, myView->Impl()->myGestureDetector.get(),
                                &internal::UZQuickOcc_GestureDetector::tap));
        AddConnection (connect (myView, &UZQuickOcc_View3d::manipulatorMoved, this, &TornavellGui_Document::onManipulatorMoved));
        AddConnection (connect (myView, &UZQuickOcc_View3d::manipulatorFinished, this, &TornavellGui_Document::onManipulatorMoveFinished));
    }
    AddConnection (connect (myPMITreeModel, &UZBase_TreeViewModel::stateChangedByUI, this,
                            &TornavellGui_Document::onPMITreeItemStateChangedByUI));
    AddConnection (connect (myPMITreeModel, &TornavellGui_PMITreeViewModel::stateChangedByModelView, this,
                            &TornavellGui_Document::onPMITreeItemStateChangedByModelView));
    AddConnection (connect (myPMITreeModel, &TornavellGui_PMITreeViewModel::enabledChanged, this,
                            &TornavellGui_Document::onPMIEnableChanged));
    AddConnection (connect (myPMITreeModel, &UZBase_TreeViewModel::selectionChanged, this,
                            &TornavellGui_Document::onPMISelectionChanged));
    AddConnection (connect (myRepresentationManager, &TornavellGui_RepresentationManager::currentRepresentationChanged, this,
                            &TornavellGui_Document::onCurrentRepresentationChanged));
    AddConnection (connect (myRepresentationManager, &TornavellGui_RepresentationManager::computationalRepresentationAdded, this,
                            &TornavellGui_Document::onRepresentationCountChanged));
    AddConnection (connect (myRepresentationManager, &TornavellGui_RepresentationManager::representationRemoved, this,
                            &TornavellGui_Document::onRepresentationCountChanged));
    AddConnection (connect (myTreeModel, &UZBase_TreeViewModel::selectionChanged, this, &TornavellGui_Document::onSelectionChanged));
    AddConnection (connect (myPropertiesManager, &TornavellGui_PropertiesManager::visualBndBoxChanged, this,
                            &TornavellGui_Document::onBndBoxChanged));
    ActivateGhostStyle (true);
    // SetItemProperties returns the last panel found, or null if there is none. It is kept in a
    // QPointer because the panel belongs to the user interface and can go away before this
    // document does.
    QPointer<QObject> aPropertiesPanel = SetItemProperties (
        QStringLiteral ("propertiesPanel"),
        { qMakePair (QStringLiteral ("pmiTreeModel"), QVariant::fromValue<QObject*> (myPMITreeModel)),
          qMakePair (QStringLiteral ("propertiesManager"), QVariant::fromValue<QObject*> (myPropertiesManager)) });
    // The panel shows values only while something is selected.
    AddConnection (connect (myTreeModel, &UZBase_TreeViewModel::selectionChanged, this, [this, aPropertiesPanel]() {
        // Tested on each call, since the panel may have been deleted since the connection was
        // made.
        if (aPropertiesPanel) {
            aPropertiesPanel->setProperty ("active", !myTreeModel->Selection().empty());
        }
    }));
    // Readers throw their format errors, so that an import can tell why it
    // failed.
    Base_Settings::Default()->SetValue (Base_Settings::Common_UseExceptions, true);
}

// Tasks and explode listeners hold a plain pointer to this document, so both kinds must be
// finished before its members go. The waits block the calling thread; a task must therefore not
// wait for an answer from that thread while it is being cancelled.
TornavellGui_Document::~TornavellGui_Document()
{
    for (const auto& aListener : myExplodeListeners) {
        // Detaching comes before the wait: it cuts the link to the document, and the loop then
        // lets a call already in progress run to its end.
        aListener->Detach();
        while (aListener->IsBusy()) {
            QThread::msleep (1);
        }
    }
    TornavellGui_Application* anApp = Application();
    if (TornavellGui_TaskManager* aManager = anApp ? anApp->TaskManager() : nullptr) {
        // Cancelling is a request; the tasks end in their own time. The count has to reach zero
        // before destruction goes on, or a worker could still post to a deleted document.
        aManager->CancelTasksOf (this);
        while (aManager->NumOfTasksOf (this) != 0) {
            QThread::msleep (2);
        }
    }
}

// The application is this object's parent, checked by type. A document without a parent, or with
// another kind of parent, gives null, and so the callers test the result.
TornavellGui_Application* TornavellGui_Document::Application() const
{
    return qobject_cast<TornavellGui_Application*> (parent());
}

bool TornavellGui_Document::OnNewDocument()
{
    // The base class decides first: if it refuses, the library document isn't touched.
    if (!UZQuickDesk_Document::OnNewDocument()) {
        return false;
    }
    return myLibDocument->OnNewDocument();
}

// Binds the document's models to the panels by object name, so a renamed panel in the user
// interface loses its model without an error. DocumentChanged is emitted last, when listeners can
// rely on the bindings.
void TornavellGui_Document::InitDocument()
{
    UZQuickDesk_Document::InitDocument();
    SetItemProperty (QStringLiteral ("structurePanel"), qMakePair (QStringLiteral ("model"), QVariant::fromValue<QObject*> (myTreeModel)));
    // The Android tree model has no body filter, so the filter panel is bound for the desktop
    // model alone.
    if (auto* aDesktop = dynamic_cast<TornavellGui_DesktopTreeViewModel*> (myTreeModel)) {
        SetItemProperty (QStringLiteral ("structureFilter"),
                         qMakePair (QStringLiteral ("model"), QVariant::fromValue<QObject*> (aDesktop->BodyFilter().get())));
    }
    SetItemProperty (QStringLiteral ("representationPanel"),
                     qMakePair (QStringLiteral ("representationManager"), QVariant::fromValue<QObject*> (myRepresentationManager)));
    // The property names are matched as strings by the panel, and OnCloseDocument resets the same
    // names. Their spelling has to stay the same in all three places.
    SetItemProperties (QStringLiteral ("measurementsPanel"),
                       { qMakePair (QStringLiteral ("represenatationManager"), QVariant::fromValue<QObject*> (myRepresentationManager)),
                         qMakePair (QStringLiteral ("measurementManager"), QVariant::fromValue<QObject*> (myMeasurementManager)) });
    SetItemProperty (QStringLiteral ("contextMenu"), qMakePair (QStringLiteral ("model"), QVariant::fromValue<QObject*> (myContextMenu)));
    const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
    SetItemProperty (QStringLiteral ("angleUnitsComboBox"), qMakePair (QStringLiteral ("currentIndex"), QVariant (aSettings->angleUnitsMeasure)));
    SetItemProperty (QStringLiteral ("lengthUnitsComboBox"), qMakePair (QStringLiteral ("currentIndex"), QVariant (aSettings->lengthUnitsMeasure)));
    if (myRootItem) {
        // The same combo box name can occur in several panels, so each one found is connected. The
        // string-based SIGNAL form is used because updated() is known through the meta-object and
        // not through a C++ class.
        for (const char* aCombo : { "angleUnitsComboBox", "lengthUnitsComboBox" }) {
            for (QObject* aBox : myRootItem->findChildren<QObject*> (QString::fromLatin1 (aCombo))) {
                AddConnection (QObject::connect (aBox, SIGNAL (updated()), this, SLOT (onUnitsChanged())));
            }
        }
    }
    TornavellGui_Application* anApp = Application();
    if (QObject* aSlider = anApp ? anApp->FindObject (QStringLiteral ("explodeViewSlider")) : nullptr) {
        AddConnection (QObject::connect (aSlider, SIGNAL (explodeViewValueChanged (double)), this, SLOT (onExplodeViewValueChanged (double))));
        AddConnection (QObject::connect (aSlider, SIGNAL (explodeFinished()), this, SLOT (onExplodeFinished())));
    }
    if (QObject* aMenu = myRootItem ? myRootItem->findChild<QObject*> (QStringLiteral ("manipulatorMenu")) : nullptr) {
        AddConnection (QObject::connect (aMenu, SIGNAL (transactionEnded (bool)), this, SLOT (onManipulatorTransactionFinished (bool))));
    }
    Q_EMIT DocumentChanged (this);
}

// Connections are cut first, so that emptying the panels and the view can't call back into the
// document's slots. Then the panels let go of the models, the view drops its objects, and the base
// class closes last.
void TornavellGui_Document::OnCloseDocument()
{
    for (const QMetaObject::Connection& aConnection : myConnections) {
        QObject::disconnect (aConnection);
    }
    ResetItemModels (QStringLiteral ("structurePanel"), { QStringLiteral ("model") });
    ResetItemModels (QStringLiteral ("representationPanel"), { QStringLiteral ("representationManager") });
    ResetItemModels (QStringLiteral ("propertiesPanel"), { QStringLiteral ("propertiesManager"), QStringLiteral ("pmiTreeModel") });
    ResetItemModels (QStringLiteral ("measurementsPanel"),
                     { QStringLiteral ("measurementManager"), QStringLiteral ("represenatationManager") });
    if (myView) {
        myView->RemoveAll();
    }
    myPMITreeModel->Clear();
    // This model was set as a QObject pointer and is reset as one; ResetItemModels would pass a
    // null QAbstractItemModel pointer instead.
    if (QObject* aMenu = myRootItem ? myRootItem->findChild<QObject*> (QStringLiteral ("contextMenu")) : nullptr) {
        aMenu->setProperty ("model", QVariant::fromValue<QObject*> (nullptr));
    }
    UZQuickDesk_Document::OnCloseDocument();
}

// Each action, even one handed on to the base class, first ends a running manipulator transaction
// and clears the selection in tree and view. An action that needs the selection can't read it from
// here on.
bool TornavellGui_Document::OnAction (int theActionID)
{
    onManipulatorTransactionFinished (false);
    myTreeModel->deselectAll();
    if (myView) {
        myView->UnSelectAll();
    }
    switch (theActionID) {
        case 0xE171: ShowModelBrowser(); return true;
        // The display actions don't map one to one onto their digits: 0xE270 to 0xE272 give modes
        // 0 to 2, but 0xE273 gives mode 4. Mode 4 is the one onCurrentRepresentationChanged
        // switches off for B-Rep.
        case 0xE270: SetDisplayMode (0); return true;
        case 0xE271: SetDisplayMode (1); return true;
        case 0xE272: SetDisplayMode (2); return true;
        case 0xE273: SetDisplayMode (4); return true;
        // The objects get selection mode 4 before it becomes the view's global mode, and the
        // exploded objects follow at the end. Objects displayed later receive the global mode in
        // OnDisplayEvent.
        case 0xE370: {
            TornavellGui_TreeViewModelHelper::ForEachShapeItem (myTreeModel->RootItem(), [] (TornavellGui_TreeViewShapeItem* theShape) {
                const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
                if (!anObject.IsNull()) {
                    const_cast<internal::ModelPrs_View3dObjectImpl*> (anObject.Impl())->AddSelectionMode (4);
                }
            });
            if (myView) {
                myView->SetGlobalSelectionMode (4, true);
            }
            UpdateExplodedView3dObjects (4);
            return true;
        }
        // Both ids return to whole-object selection. They are two actions because
        // onCurrentRepresentationChanged triggers the first for B-Rep and the second for other
        // representations.
        case 0xE371:
        case 0xE372:
            if (myView) {
                myView->SetGlobalSelectionMode (0, false);
            }
            UpdateExplodedView3dObjects (0);
            return true;
        default: break;
    }
    return UZQuickDesk_Document::OnAction (theActionID);
}

void TornavellGui_Document::SetHighlightEnabled()
{
    if (myView) {
        myView->setHighlightEnabled (TornavellLib_Settings::Instance()->highlightEnabled);
    }
}

void TornavellGui_Document::UpdateHighlightMode()
{
    // Display mode 4 highlights in mode 3; the others highlight in mode 0. It has to be called
    // after each change of myDisplayMode, since the shared styles don't follow it on their own.
    const int aMode = myDisplayMode == 4 ? 3 : 0;
    if (!myView) {
        TornavellGui_Document_HighlightModes::Apply (aMode);
        return;
    }
    // The styles are read while drawing: they change on the render side.
    myView->Impl()->AddNotifyEvent (std::make_shared<TornavellGui_Document_HighlightModes> (aMode), true);
}

// Drops the B-Rep triangulation and what was built from it, then displays again if a B-Rep is on
// screen. With another representation shown, the view is left alone and the objects are rebuilt
// when the user switches to B-Rep.
void TornavellGui_Document::UpdateBRepTriangulation()
{
    const RepMode aMode   = myRepresentationManager->CurrentRepresentation();
    const bool    isBRep = TornavellGui_Helper::IsBRepSelector (aMode);
    onManipulatorTransactionFinished (false);
    TornavellLib_Document::ClearBRepTriangulation (ShownModel());
    // The shown objects go while the tree still refers to them: RemoveAll finds them through the
    // shape items, and the cache that is cleared next also holds interactive objects.
    if (isBRep) {
        ResetExplodeHelper();
        RemoveAll();
    }
    const auto aBRep = std::make_shared<ModelData_RepresentationMaskSelector> (1);
    // Done whether or not B-Rep is the current representation; otherwise a later switch to it
    // would bring back objects made from the old triangulation.
    myRepresentationCache->ClearInteractiveObjects (aBRep);
    myRepresentationManager->ResetRepresentationInformation (aBRep);
    TornavellGui_TreeViewModelHelper::ForEachPartItem (myTreeModel->RootItem(), [&aMode] (TornavellGui_TreeViewPartItem* thePart) {
        for (UZBase_TreeViewModelItem* aChild : thePart->GetSavedChildren (aMode)) {
            if (auto* aShape = qobject_cast<TornavellGui_TreeViewShapeItem*> (aChild)) {
                aShape->PropertiesShouldBeRecomputed();
            }
        }
    });
    // DisplayModel picks up items that are Checked. RemoveAll didn't change the check states, so
    // the same items come back and hidden ones stay hidden.
    if (isBRep) {
        DisplayModel();
        if (myPMITreeModel->enabled()) {
            DisplayPMI();
        }
        myMeasurementManager->DisplayItems();
    }
}

void TornavellGui_Document::ActivateGhostStyle (bool theIsActive)
{
    if (!myView) {
        return;
    }
    // The ghost colour is black in all components and differs only in alpha: 0.25 when active,
    // 0.07 when not. The shininess is that of a default material.
    const ModelData_Color    aColor (0.f, 0.f, 0.f, theIsActive ? 0.25f : 0.07f);
    const ModelData_Material aDefault;
    const ModelData_Material aGhost (aColor, aColor, aColor, aColor, aDefault.Shininess());
    // The ghost's own mode depends on the document's display mode: 0 for modes 0 and 3, and 1 for
    // the rest, so mode 2 gives 1. SetDisplayMode calls this again for that reason.
    myView->ChangeGhostHideStyle (aGhost, myDisplayMode == 0 || myDisplayMode == 3 ? 0 : 1);
}

void TornavellGui_Document::UpdateCuttingBndBox (const RepMode& theSelector)
{
    const RepMode aCurrent = myRepresentationManager->CurrentRepresentation();
    // Boxes can be announced for a representation that isn't current; those are ignored. The first
    // comparison makes sure that both selectors are null or both are set, so that the second can
    // dereference them. Two null selectors pass.
    if (!myView || bool (theSelector) != bool (aCurrent) || (theSelector && !theSelector->IsEqual (*aCurrent))) {
        return;
    }
    // The tree's root is generic: the box is that of its files together.
    ModelData_Box aBox;
    aBox.Clear();
    bool isAny = false;
    for (UZBase_TreeViewModelItem* aChild : myTreeModel->RootItem()->Children()) {
        if (auto* aFile = dynamic_cast<TornavellGui_TreeViewPropertyProvidedItem*> (aChild)) {
            const ModelData_Box aFileBox = aFile->BndBox (aCurrent);
            // An infinite box here means an empty one. Adding it would make the whole box
            // infinite, so such a file is skipped but still counts in isAny.
            if (!aFileBox.IsInfinite()) {
                aBox.Add (aFileBox);
            }
            isAny = true;
        }
    }
    // No files at all leaves the view's box as it was. Files that have no extent go on to the
    // reset below.
    if (!isAny) {
        return;
    }
    // An empty box has its sides at infinity.
    if (aBox.IsInfinite()) {
        myView->bndBox()->reset();
        return;
    }
    // A margin of five percent of each side is added at both ends. A model from 0 to 200 along X
    // gets a box from -10 to 210; a side of zero length gets no margin.
    const double          aFactor = static_cast<double> (0.05f);
    const ModelData_Point aMin    = aBox.MinCorner();
    const ModelData_Point aMax    = aBox.MaxCorner();
    const double          aDX = (aMax.X() - aMin.X()) * aFactor, aDY = (aMax.Y() - aMin.Y()) * aFactor, aDZ = (aMax.Z() - aMin.Z()) * aFactor;
    myView->bndBox()->setBoundingBox (QVector3D (float (aMin.X() - aDX), float (aMin.Y() - aDY), float (aMin.Z() - aDZ)),
                                      QVector3D (float (aMax.X() + aDX), float (aMax.Y() + aDY), float (aMax.Z() + aDZ)));
}

// Passes the corners of the properties manager's box to the main window as two properties. Their
// names are a contract with the window's user interface, and without a window nothing is done.
void TornavellGui_Document::onBndBoxChanged()
{
    TornavellGui_Application* anApp   = Application();
    QQuickWindow*             aWindow = anApp ? anApp->MainWindow() : nullptr;
    if (!aWindow) {
        return;
    }
    const ModelData_Box   aBox = myPropertiesManager->CurrentBndBox();
    const ModelData_Point aMin = aBox.MinCorner();
    const ModelData_Point aMax = aBox.MaxCorner();
    aWindow->setProperty ("bndBoxMinCorner", QVector3D (float (aMin.X()), float (aMin.Y()), float (aMin.Z())));
    aWindow->setProperty ("bndBoxMaxCorner", QVector3D (float (aMax.X()), float (aMax.Y()), float (aMax.Z())));
}

// Triggers an action by its id so that the user interface shows the same choice as the code. An
// action already selected isn't triggered again, so calling this repeatedly has no further effect.
void TornavellGui_Document::TriggerAction (int theActionID) const
{
    TornavellGui_Application* anApp  = Application();
    auto*                     anAction = anApp && anApp->ActionMapper()
                                           ? qobject_cast<internal::UZQuick_Action*> (anApp->ActionMapper()->mapping (theActionID))
                                           : nullptr;
    if (anAction && !anAction->selected()) {
        anAction->trigger();
    }
}

void TornavellGui_Document::onMeasurementManagerEnabledChanged()
{
    // Measuring takes over the picks (see onView3dSelectionChanged), so the context menu is
    // disabled and a running manipulator ends. When measuring stops, the menu comes back after the
    // selection is restored.
    if (myMeasurementManager->enabled()) {
        myContextMenu->setEnabled (false);
        onManipulatorTransactionFinished (false);
        return;
    }
    // What the tree still selects is selected in the view again.
    const std::list<UZBase_TreeViewModelItem*> aSelected = myTreeModel->Selection();
    // Runs over a copy of the selection. Hidden items stay selected in the tree but not in the
    // view, as in onSelectionChanged.
    for (UZBase_TreeViewModelItem* anItem : aSelected) {
        // Not announced through the model again: that would list the item
        // twice in its selection.
        if (myView && !(anItem->state() == UZBase_TreeViewModelItem::Unchecked)) {
            MirrorSelectionIntoView (anItem);
        }
    }
    myContextMenu->setEnabled (true);
}

void TornavellGui_Document::onRepresentationCountChanged()
{
    myIsModified = true;
    Q_EMIT IsModifiedChanged();
}

// Moves tree, view and panels to another representation. The order matters: old objects are erased
// while the tree still lists them, then the parts get their new children, then the display starts.
// Without an old representation there are no children to swap, and just the starting display mode
// is set.
void TornavellGui_Document::onCurrentRepresentationChanged (bool theNeedDisplay)
{
    const RepMode aNew = myRepresentationManager->CurrentRepresentation();
    // The properties manager still holds the previous representation at this point, and this is
    // where the old one is read from. It has to be read before SetRepresentationMode below
    // overwrites it.
    const RepMode anOld = myPropertiesManager->RepresentationMode();
    if (aNew && anOld && aNew->IsEqual (*anOld)) {
        return;
    }
    onManipulatorTransactionFinished (false);
    myPropertiesManager->SetRepresentationMode (aNew);
    UpdateCuttingBndBox (aNew);
    const bool isBRep = TornavellGui_Helper::IsBRepSelector (aNew);
    SetItemProperty (QStringLiteral ("structurePanel"), qMakePair (QStringLiteral ("isSubshapesEnabled"), QVariant (isBRep)));
    // The parts are collapsed before their children are exchanged below, so no expanded rows refer
    // to children that are about to go.
    TornavellGui_TreeViewModelHelper::ForEachPartItem (myTreeModel->RootItem(), [this] (TornavellGui_TreeViewPartItem* thePart) {
        myTreeModel->CollapseItem (thePart);
    });
    ResetExplodeHelper();
    if (myView) {
        myView->UnSelectAll();
    }
    myTreeModel->deselectAll();
    if (anOld) {
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (myTreeModel->RootItem(), [] (TornavellGui_TreeViewShapeItem* theShape) {
            theShape->ChangeGhostHideEnabled (false);
        });
    }
    // Has to run before ReplaceChildren: the erase finds the objects through the current shape
    // items, and once those are exchanged the old objects could no longer be reached to take them
    // off the view.
    EraseAll();
    if (anOld) {
        TornavellGui_TreeViewModelHelper::ForEachPartItem (myTreeModel->RootItem(), [this, &aNew] (TornavellGui_TreeViewPartItem* thePart) {
            // The rows are taken out of the model before the children change and put back after.
            // Exchanging children under live rows would leave the tree view with indexes to items
            // that are no longer there.
            myTreeModel->RemoveChildrenRows (thePart);
            thePart->ReplaceChildren (aNew);
            myTreeModel->AddChildrenRows (thePart);
        });
        if (auto* aDesktop = dynamic_cast<TornavellGui_DesktopTreeViewModel*> (myTreeModel)) {
            aDesktop->BodyFilter()->Update();
        }
        if (myView && TornavellLib_Settings::Instance()->ghostHidden) {
            myView->ChangeGhostHideModeEnabled (false);
            myView->ChangeGhostHideModeEnabled (true);
        }
        if (aNew) {
            TornavellGui_TreeViewModelHelper::ForEachShapeItem (myTreeModel->RootItem(), [] (TornavellGui_TreeViewShapeItem* theShape) {
                theShape->ChangeGhostHideEnabled (true);
            });
        }
    }
    TornavellGui_Application* anApp = Application();
    auto anAction = [anApp] (int theId) {
        return anApp && anApp->ActionMapper() ? qobject_cast<internal::UZQuick_Action*> (anApp->ActionMapper()->mapping (theId)) : nullptr;
    };
    if (isBRep && anAction (0xE372)) {
        anAction (0xE372)->setSelected (false);
    }
    // Display mode 4 isn't offered for B-Rep; the block below moves a document that is in that
    // mode to mode 2.
    if (anAction (0xE273)) {
        anAction (0xE273)->setEnabled (!isBRep);
    }
    if (anOld) {
        myIsFreshContent = true;
        // The member is set before the action is triggered. When the action comes back as
        // SetDisplayMode (2), the modes are equal and it returns, so the model isn't displayed
        // twice.
        if (isBRep && myDisplayMode == 4) {
            myDisplayMode = 2;
            TriggerAction (0xE272);
        }
        if (theNeedDisplay) {
            DisplayModel();
        }
        if (myPMITreeModel->enabled()) {
            DisplayPMI();
        }
    } else if (isBRep) {
        // The first representation: B-Rep starts in mode 2, others in mode 1. No display starts
        // here, since AddFile displays its own item after adding the representation. The mode is
        // again set before the action, which keeps the action from starting one.
        myDisplayMode = 2;
        TriggerAction (0xE272);
    } else {
        myDisplayMode = 1;
        TriggerAction (0xE271);
    }
    // The mode may have changed directly above without passing through SetDisplayMode, so the
    // highlight styles are brought up to date here.
    UpdateHighlightMode();
    TriggerAction (isBRep ? 0xE371 : 0xE372);
}

// Runs for each item whose selection changed, either way. It updates the properties panel's
// providers, mirrors the change into the view, and looks after the life of the picked face items.
void TornavellGui_Document::onSelectionChanged (UZBase_TreeViewModelItem* theItem)
{
    onManipulatorTransactionFinished (false);
    auto* aProvider = qobject_cast<TornavellGui_TreeViewPropertyProvidedItem*> (theItem);
    // Hidden items are included: their properties can be read even though the next test keeps them
    // from being selected in the view.
    if (aProvider) {
        if (theItem->isSelected()) {
            myPropertiesManager->AddPropertiesProvider (aProvider);
        } else {
            myPropertiesManager->RemovePropertiesProvider (aProvider);
        }
    }
    if (theItem->isSelected() && theItem->state() == UZBase_TreeViewModelItem::Unchecked) {
        // Hidden items are not selected in the view.
        return;
    }
    if (myView) {
        MirrorSelectionIntoView (theItem);
    }
    if (theItem->TypeId() == TornavellGui_TreeViewTempSubshapeItem::GetTypeId()) {
        // A newly picked face returns before the clean-up below. Otherwise picking a second face
        // would drop the first, and several faces could not be selected together.
        if (theItem->isSelected()) {
            return;
        }
        // A picked face lives only while it is selected.
        myTreeModel->DisconnectItemChanges (theItem);
        // Deleted later and not at once, because the item is the subject of the signal being
        // handled and callers further up may still use it. Its changes are disconnected first, so
        // nothing more is reported for it.
        theItem->deleteLater();
        return;
    }
    // Any other change of the tree's selection drops the picked faces.
    const std::list<UZBase_TreeViewModelItem*> aSelected = myTreeModel->Selection();
    // The loop needs its copy of the selection: deselecting a face changes the model's own list
    // and can come back into this slot, which then deletes the face item.
    for (UZBase_TreeViewModelItem* anItem : aSelected) {
        if (anItem->TypeId() == TornavellGui_TreeViewTempSubshapeItem::GetTypeId()) {
            anItem->setSelected (false);
        }
    }
    myPMITreeModel->setPMISelection (myTreeModel->Selection(), {});
}

// The view must not be null; callers test it. An item counts as selected if it or one of its
// ancestors is. After a deselection, what remains selected in the tree is selected in the view
// again, since the item just left may have taken shared objects with it.
void TornavellGui_Document::MirrorSelectionIntoView (UZBase_TreeViewModelItem* theItem)
{
    const bool anIsEffective = theItem->isSelected() || theItem->isSelectedByAncestors();
    if (auto* aSub = TornavellGui_Document_Subshape (theItem)) {
        TornavellGui_TreeViewShapeItem* aBody     = aSub->BodyParent();
        const ModelPrs_View3dObject     anObject  = aBody ? aBody->GetAISInteractiveObject() : ModelPrs_View3dObject();
        // With an ancestor selected, the whole body is already selected in the view, so the face
        // isn't selected on top of it.
        const bool                      anIsByAncestor = aSub->Parent() && aSub->Parent()->isSelectedByAncestors();
        if (!anObject.IsNull()) {
            // Three cases: selected by itself, the face is added; not selected in any way, it is
            // removed; selected through an ancestor, nothing is done, since the ancestor's own
            // change deals with the whole body.
            if (aSub->isSelected() && !anIsByAncestor) {
                myView->Select (anObject, UZQuickOcc_View3d::ShapeList { aSub->Shape() }, false);
            } else if (!anIsEffective) {
                myView->UnSelect (anObject, UZQuickOcc_View3d::ShapeList { aSub->Shape() });
            }
        }
    } else {
        // Selecting a whole item drops the faces picked below it.
        UZQuickOcc_View3d::ShapeList aFaces;
        TornavellGui_Document_ForEachShown (theItem, [&] (TornavellGui_TreeViewShapeItem* theShape, const ModelPrs_View3dObject& theObject) {
            if (anIsEffective) {
                TornavellGui_Document_SubshapesBelow (theShape, aFaces);
                myView->UnSelect (theObject, aFaces);
                myView->Select (UZQuickOcc_View3d::ObjectList { theObject }, false);
            } else {
                // An empty shape list is passed where the object as a whole is meant.
                myView->UnSelect (theObject, UZQuickOcc_View3d::ShapeList());
            }
        });
    }
    if (anIsEffective) {
        return;
    }
    // What stays selected elsewhere in the tree may share objects with the
    // item just left.
    std::vector<std::pair<TornavellGui_TreeViewShapeItem*, UZQuickOcc_View3d::ShapeList>> aToSelect, aToDeselect;
    // Collects faces by body, so that each body gets one call with all its faces. The search is
    // linear, which also keeps the bodies in selection order.
    auto aGroup = [] (std::vector<std::pair<TornavellGui_TreeViewShapeItem*, UZQuickOcc_View3d::ShapeList>>& theGroup,
                      TornavellGui_TreeViewShapeItem* theBody, const ModelData_Shape& theShape) {
        auto aFound = std::find_if (theGroup.begin(), theGroup.end(), [theBody] (const auto& theEntry) { return theEntry.first == theBody; });
        if (aFound == theGroup.end()) {
            theGroup.emplace_back (theBody, UZQuickOcc_View3d::ShapeList());
            // emplace_back may move the vector's storage, so the iterator is taken again and not
            // reused.
            aFound = theGroup.end() - 1;
        }
        aFound->second.push_back (theShape);
    };
    for (UZBase_TreeViewModelItem* aSelected : myTreeModel->Selection()) {
        if (auto* aSub = TornavellGui_Document_Subshape (aSelected)) {
            // Faces below a selected item are covered when that item's objects are selected.
            if (aSub->Parent() && aSub->Parent()->isSelectedByAncestors()) {
                continue;
            }
            if (TornavellGui_TreeViewShapeItem* aBody = aSub->BodyParent()) {
                // The model's list can still hold a face whose own flag is already off, for
                // instance while a change is being announced. Such a face goes to the deselect
                // group.
                aGroup (aSub->isSelected() ? aToSelect : aToDeselect, aBody, aSub->Shape());
            }
            continue;
        }
        TornavellGui_Document_ForEachShown (aSelected, [this] (TornavellGui_TreeViewShapeItem*, const ModelPrs_View3dObject& theObject) {
            myView->Select (UZQuickOcc_View3d::ObjectList { theObject }, false);
        });
    }
    // Deselecting goes first, so that a selection made afterwards isn't undone by it.
    for (const auto& anEntry : aToDeselect) {
        const ModelPrs_View3dObject anObject = anEntry.first->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            myView->UnSelect (anObject, anEntry.second);
        }
    }
    for (const auto& anEntry : aToSelect) {
        const ModelPrs_View3dObject anObject = anEntry.first->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            myView->Select (anObject, anEntry.second, false);
        }
    }
}

// Turns a pick in the view into tree and PMI selections. The object's owner leads back to its
// item; faces picked on a body become temporary sub-shape items, and anything else selects the
// body, or its part when that is the part's only child.
void TornavellGui_Document::onView3dSelectionChanged (const SelectionType& theSelection)
{
    if (myMeasurementManager->enabled()) {
        // While measuring, picks are the measurement's shapes.
        myMeasurementManager->onSelectionChanged (theSelection);
        return;
    }
    std::list<UZBase_TreeViewModelItem*> anItems, aPMIItems;
    for (const auto& anEntry : theSelection) {
        const ModelPrs_View3dObject& anObject = anEntry.first;
        if (anObject.IsNull() || anObject.Impl()->Object().IsNull()) {
            continue;
        }
        // Objects that carry no owner of this type don't belong to the trees, and the null handle
        // from DownCast leaves them out.
        Handle (TornavellGui_AISInteractiveObjectOwner) anOwner =
            Handle (TornavellGui_AISInteractiveObjectOwner)::DownCast (anObject.Impl()->Object()->GetOwner());
        if (anOwner.IsNull()) {
            continue;
        }
        // An owner refers to a tree item or a PMI item. PMI picks are kept in a list of their own,
        // because the PMI model handles them in setPMISelection.
        if (!anOwner->TreeItem()) {
            if (anOwner->PMIItem()) {
                aPMIItems.push_back (anOwner->PMIItem());
            }
            continue;
        }
        UZBase_TreeViewModelItem*      anItem = anOwner->TreeItem();
        auto*                          aShape = qobject_cast<TornavellGui_TreeViewShapeItem*> (anItem);
        TornavellGui_TreeViewPartItem* aPart  = aShape ? aShape->PartParent() : nullptr;
        bool                           anIsFace = false;
        if (auto* aBody = qobject_cast<TornavellGui_TreeViewBodyItem*> (anItem)) {
            // The part's combined placement is kept beside the face. The face itself is stored
            // without its location, so the item needs the placement to know where the face lies in
            // the model.
            const TopLoc_Location aPlacement = aPart ? aPart->GetCombinedTrsf() : TopLoc_Location();
            for (const ModelData_Shape& aPicked : anEntry.second) {
                if (aPicked.Type() != ModelData_ST_Face) {
                    continue;
                }
                // The face as the body holds it: the representation knows
                // its name and colour under that location.
                const ModelData_Shape aFace =
                    ModelData_ShapeFactory::Create (static_cast<const TopoDS_Shape&> (aPicked).Located (TopLoc_Location()));
                auto* aTemp = new TornavellGui_TreeViewTempSubshapeItem (aFace, aPlacement, aBody->Representation());
                aTemp->SetBody (aBody);
                // Connected before setSelection, so that the item's later deselection reaches
                // onSelectionChanged, which is where it is deleted. Without the connection, each
                // picked face would stay allocated.
                myTreeModel->ConnectItemChanges (aTemp);
                anItems.push_back (aTemp);
                anIsFace = true;
            }
        }
        // Applies if no face was taken from the entry. A part with one body is selected as the
        // part; with two bodies, the row of the picked body is selected instead.
        if (!anIsFace) {
            anItems.push_back (aPart && aPart->NumberOfChildren() == 1 ? static_cast<UZBase_TreeViewModelItem*> (aPart) : anItem);
        }
    }
    myTreeModel->setSelection (anItems);
    myPMITreeModel->setPMISelection (anItems, aPMIItems);
    if (myView) {
        myView->Update (false);
    }
}

void TornavellGui_Document::onPMISelectionChanged (UZBase_TreeViewModelItem* theItem)
{
    if (!myView || !theItem) {
        return;
    }
    // Works like MirrorSelectionIntoView but without faces: PMI objects are selected whole. After
    // a deselection, the other selected PMI items are selected again in case they share objects
    // with this one.
    const bool anIsEffective = theItem->isSelected() || theItem->isSelectedByAncestors();
    TornavellGui_Document_ForEachShownPMI (theItem, [&] (const ModelPrs_View3dObject& theObject) {
        if (anIsEffective) {
            myView->Select (UZQuickOcc_View3d::ObjectList { theObject }, false);
        } else {
            myView->UnSelect (theObject, UZQuickOcc_View3d::ShapeList());
        }
    });
    if (anIsEffective) {
        return;
    }
    for (UZBase_TreeViewModelItem* aSelected : myPMITreeModel->Selection()) {
        TornavellGui_Document_ForEachShownPMI (aSelected, [this] (const ModelPrs_View3dObject& theObject) {
            myView->Select (UZQuickOcc_View3d::ObjectList { theObject }, false);
        });
    }
}

// Shows or hides the PMI objects in the view without touching their check states, so enabling PMI
// again brings back the same items. Items without an object are skipped, as are those the
// visibility filter rejects.
void TornavellGui_Document::onPMIEnableChanged()
{
    if (!myView) {
        return;
    }
    const bool anIsEnabled = myPMITreeModel->enabled();
    for (TornavellGui_TreeViewPMIModelObjectItem* aRoot : myPMITreeModel->Roots()) {
        TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (aRoot, [&] (TornavellGui_TreeViewPMIGraphicalItem* theItem) {
            const ModelPrs_View3dObject anObject = theItem->GetAISInteractiveObject();
            if (anObject.IsNull() || !TornavellGui_TreeViewModelHelper::FilterGraphicalPMIVisibleOnly (theItem)) {
                return;
            }
            if (anIsEnabled) {
                myView->Display (anObject, 1, 0);
                // Erasing took the object out of the view's selection, while the tree's selection
                // stayed. It is restored here.
                if (theItem->isSelectedByAncestors()) {
                    myView->Select (anObject, UZQuickOcc_View3d::ShapeList(), true);
                }
            } else {
                // Unselected before it is erased, so that no hidden object stays in the view's
                // selection.
                myView->UnSelect (anObject, UZQuickOcc_View3d::ShapeList());
                myView->Erase (anObject);
            }
        });
    }
}

void TornavellGui_Document::DisplayPMI()
{
    std::list<TornavellGui_TreeViewPMIItem*> anItems;
    TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (myPMITreeModel->RootItem(), [&anItems] (TornavellGui_TreeViewPMIGraphicalItem* theItem) {
        // Hidden items are left out. The others go to Loading before the task is appended, because
        // OnPMIDisplayError resets just the items that are still Loading.
        if (theItem->state() == UZBase_TreeViewModelItem::Checked) {
            theItem->setState (UZBase_TreeViewModelItem::Loading, true);
            anItems.push_back (theItem);
        }
    });
    TornavellGui_Application* anApp = Application();
    if (anApp && anApp->TaskManager()) {
        anApp->TaskManager()->Append (std::make_shared<TornavellGui_DisplayPMITask> (this, anItems, 1, false));
    }
}

// Displays a PMI item with all graphical items below it. If there are none, there is nothing to
// draw, so no task is started and the item becomes Checked at once, after a root has been updated
// in the model.
void TornavellGui_Document::DisplayPMITreeItem (UZBase_TreeViewModelItem* theItem, bool theIsFitAll)
{
    auto* aPMIItem = dynamic_cast<TornavellGui_TreeViewPMIItem*> (theItem);
    if (!aPMIItem) {
        return;
    }
    int aCount = 0;
    TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (theItem, [&aCount] (TornavellGui_TreeViewPMIGraphicalItem* theGraphical) {
        theGraphical->setState (UZBase_TreeViewModelItem::Loading, true);
        ++aCount;
    });
    if (aCount > 0) {
        TornavellGui_Application* anApp = Application();
        if (anApp && anApp->TaskManager()) {
            anApp->TaskManager()->Append (std::make_shared<TornavellGui_DisplayPMITask> (this, aPMIItem, 1, theIsFitAll));
        }
        return;
    }
    if (auto* aRoot = dynamic_cast<TornavellGui_TreeViewPMIModelObjectItem*> (theItem)) {
        myPMITreeModel->Update (aRoot);
    }
    theItem->setState (UZBase_TreeViewModelItem::Checked, true);
}

// Takes the objects of all graphical items below off the view, selection first, and then unchecks
// the item. Objects are kept by their items, so showing them again can reuse them.
void TornavellGui_Document::HidePMITreeItem (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    UZQuickOcc_View3d::ObjectList anObjects;
    TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (theItem, [&anObjects] (TornavellGui_TreeViewPMIGraphicalItem* theGraphical) {
        const ModelPrs_View3dObject anObject = theGraphical->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            anObjects.push_back (anObject);
        }
    });
    if (myView && !anObjects.empty()) {
        myView->UnSelect (anObjects);
        myView->Erase (anObjects);
    }
    theItem->setState (UZBase_TreeViewModelItem::Unchecked, true);
}

void TornavellGui_Document::onPMITreeItemStateChangedByUI (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    if (theItem->state() == UZBase_TreeViewModelItem::Unchecked) {
        HidePMITreeItem (theItem);
    } else if (theItem->state() == UZBase_TreeViewModelItem::Loading) {
        // A root whose PMI hasn't been read yet can't be displayed. Flushing its providers starts
        // the reading, and the early return leaves the chosen model view as it is.
        auto* aRoot = dynamic_cast<TornavellGui_TreeViewPMIModelObjectItem*> (theItem);
        if (aRoot && aRoot->GetComputingState() == TornavellGui_TreeViewPMIModelObjectItem::NotComputed) {
            // Shown when read (the model shows a root checked meanwhile).
            myPMITreeModel->FlushPMIProviders (aRoot);
            return;
        }
        DisplayPMITreeItem (theItem, false);
    } else {
        return;
    }
    // A change by hand means the tree no longer matches the chosen model view, so none is marked
    // current. onPMITreeItemStateChangedByModelView leaves this out, since there the change comes
    // from the model view itself.
    myPMITreeModel->ModelViews()->setCurrentIndex (-1);
}

void TornavellGui_Document::onPMITreeItemStateChangedByModelView (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    if (theItem->state() == UZBase_TreeViewModelItem::Unchecked) {
        HidePMITreeItem (theItem);
    } else if (theItem->state() == UZBase_TreeViewModelItem::Loading) {
        DisplayPMITreeItem (theItem, false);
    }
}

void TornavellGui_Document::onUnitsChanged()
{
    // A unit chosen in one panel is the choice of every panel.
    const QObject* aSender = sender();
    // Called without a sender, or by some other object, the slot just refreshes the units from the
    // settings.
    const QString  aName   = aSender ? aSender->objectName() : QString();
    if (aName == QLatin1String ("lengthUnitsComboBox") || aName == QLatin1String ("angleUnitsComboBox")) {
        const int                                     anIndex   = aSender->property ("currentIndex").toInt();
        const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
        (aName == QLatin1String ("lengthUnitsComboBox") ? aSettings->lengthUnitsMeasure : aSettings->angleUnitsMeasure) = anIndex;
        // Writes the index into each combo box of that name, the sender included, which is how the
        // other panels follow.
        SetItemProperty (aName, qMakePair (QStringLiteral ("currentIndex"), QVariant (anIndex)));
    }
    myMeasurementManager->UpdateUnits();
    myPropertiesManager->UpdateUnits();
}

void TornavellGui_Document::SetDisplayMode (int theMode)
{
    // Besides saving work, this return lets code set myDisplayMode first and then trigger the
    // matching action without starting a second display.
    if (theMode == myDisplayMode) {
        return;
    }
    // Stored before DisplayModel, which hands the mode to its task. From here on, OnDisplayEvent
    // turns away shape batches built for the earlier mode.
    myDisplayMode = theMode;
    UpdateHighlightMode();
    DisplayModel();
    ActivateGhostStyle (true);
}

void TornavellGui_Document::DisplayTreeItem (UZBase_TreeViewModelItem* theItem, bool theIsAfterImport)
{
    if (!theItem) {
        return;
    }
    const std::shared_ptr<ModelData_RepresentationSelector> aMode = myRepresentationManager->CurrentRepresentation();
    // Without a representation there is nothing to build, so the item becomes Checked at once.
    // Left Loading, it would wait for an event that no task sends.
    if (!aMode) {
        theItem->setState (UZBase_TreeViewModelItem::Checked, true);
        return;
    }
    auto* aProvided = dynamic_cast<TornavellGui_TreeViewPropertyProvidedItem*> (theItem);
    // The first time an item is shown counts as a display after import even if the user started it
    // by hand, for instance with delayed display. It then gets the fit to view and the import
    // messages.
    if (aProvided && !aProvided->WasShownOnce()) {
        theIsAfterImport = true;
    }
    theItem->setState (UZBase_TreeViewModelItem::Loading, true);
    auto aTask = std::make_shared<TornavellGui_DisplayTask> (this, theItem, aMode, myDisplayMode, theIsAfterImport);
    TornavellGui_Application* anApp = Application();
    // On the desktop (mode 3), a notification appears just for a display after import; toggling
    // rows there stays quiet. The other modes get one for each display.
    if (anApp && (anApp->UIMode() != 3 || theIsAfterImport)) {
        auto* aNote = new TornavellGui_BlockingNotification (theItem->Label(), QStringLiteral ("Displaying..."),
                                                             aTask->ProgressStatus());
        aNote->setLevel (TornavellGui_Notification::Display);
        aTask->SetNotification (aNote);
    }
    AppendDisplayTask (aTask);
}

void TornavellGui_Document::DisplayTreeItems (const std::list<UZBase_TreeViewModelItem*>& theItems, bool theIsAfterImport)
{
    const std::shared_ptr<ModelData_RepresentationSelector> aMode = myRepresentationManager->CurrentRepresentation();
    // The states are set before the null test below, so items are Checked and not left Loading
    // when there is no representation.
    for (UZBase_TreeViewModelItem* anItem : theItems) {
        anItem->setState (aMode ? UZBase_TreeViewModelItem::Loading : UZBase_TreeViewModelItem::Checked, true);
    }
    if (!aMode || theItems.empty()) {
        return;
    }
    AppendDisplayTask (std::make_shared<TornavellGui_DisplayTask> (this, theItems, aMode, myDisplayMode, false, theIsAfterImport));
}

void TornavellGui_Document::DisplayAllTreeItems (bool theIsAfterImport)
{
    DisplayTreeItem (myTreeModel->RootItem(), theIsAfterImport);
}

// Displays again what is checked now, for a new display mode or representation. Hidden items are
// skipped, and the states themselves tell what to show, so they have to be right before the call.
void TornavellGui_Document::DisplayModel()
{
    const std::shared_ptr<ModelData_RepresentationSelector> aMode = myRepresentationManager->CurrentRepresentation();
    if (!aMode) {
        return;
    }
    std::list<UZBase_TreeViewModelItem*>                 anItems;
    std::function<void (UZBase_TreeViewModelItem*)> aWalk = [&] (UZBase_TreeViewModelItem* theItem) {
        for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            if (dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (aChild)
                && aChild->state() == UZBase_TreeViewModelItem::Checked) {
                aChild->setState (UZBase_TreeViewModelItem::Loading, true);
                anItems.push_back (aChild);
            } else if (aChild->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()
                       && aChild->state() == UZBase_TreeViewModelItem::PartiallyChecked) {
                // For a partly checked part, its shown shapes are passed on singly: with two of
                // three bodies checked, two items go to the task and the third body stays hidden.
                // The continue keeps the walk from going into the part as well.
                TornavellGui_TreeViewModelHelper::ForEachShapeItem (aChild, [&anItems] (TornavellGui_TreeViewShapeItem* theShape) {
                    if (theShape->state() == UZBase_TreeViewModelItem::Checked
                        || theShape->state() == UZBase_TreeViewModelItem::Loading) {
                        anItems.push_back (theShape);
                    }
                });
                continue;
            }
            aWalk (aChild);
        }
    };
    aWalk (myTreeModel->RootItem());
    if (anItems.empty()) {
        return;
    }
    AppendDisplayTask (std::make_shared<TornavellGui_DisplayTask> (this, anItems, aMode, myDisplayMode, false, false));
}

void TornavellGui_Document::AppendDisplayTask (const std::shared_ptr<TornavellGui_DisplayTask>& theTask)
{
    TornavellGui_Application* anApp    = Application();
    TornavellGui_TaskManager* aManager = anApp ? anApp->TaskManager() : nullptr;
    // The task can be refused, or there may be no manager at all. The items were already set to
    // Loading, so they are unchecked here.
    if (!aManager || !aManager->Append (theTask)) {
        // Nothing will ever settle the items.
        for (UZBase_TreeViewModelItem* anItem : theTask->Items()) {
            anItem->setState (UZBase_TreeViewModelItem::Unchecked, true);
        }
    }
}

// Hides the objects of the items and of all below them. The check states aren't changed; the hide
// methods do that themselves, and EraseAll relies on them staying.
void TornavellGui_Document::Erase (const std::list<UZBase_TreeViewModelItem*>& theItems)
{
    UZQuickOcc_View3d::ObjectList anObjects;
    for (UZBase_TreeViewModelItem* anItem : theItems) {
        TornavellGui_Document_Objects (anItem, anObjects);
    }
    if (myView && !anObjects.empty()) {
        myView->UnSelect (anObjects);
        myView->Erase (anObjects);
    }
}

void TornavellGui_Document::HideTreeItem (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    Erase ({ theItem });
    theItem->setState (UZBase_TreeViewModelItem::Unchecked, true);
}

void TornavellGui_Document::HideTreeItems (const std::list<UZBase_TreeViewModelItem*>& theItems)
{
    Erase (theItems);
    for (UZBase_TreeViewModelItem* anItem : theItems) {
        anItem->setState (UZBase_TreeViewModelItem::Unchecked, true);
    }
}

// Clears the model from the view but keeps the check states, so that a DisplayModel afterwards
// knows what to show again.
void TornavellGui_Document::EraseAll()
{
    Erase ({ myTreeModel->RootItem() });
}

// Unlike EraseAll, this removes the objects from the view and doesn't just hide them. It is for
// the case where they are about to be rebuilt, as in UpdateBRepTriangulation.
void TornavellGui_Document::RemoveAll()
{
    UZQuickOcc_View3d::ObjectList anObjects;
    TornavellGui_Document_Objects (myTreeModel->RootItem(), anObjects);
    if (myView && !anObjects.empty()) {
        myView->UnSelect (anObjects);
        myView->Remove (anObjects);
    }
}

void TornavellGui_Document::onTreeItemStateChangedByUI (UZBase_TreeViewModelItem* theItem)
{
    if (!theItem) {
        return;
    }
    // The user's own choice for the row and all below it: what the view
    // left out there before is no longer its doing.
    TornavellGui_TreeViewModelHelper::ForEachPartItem (theItem, [] (TornavellGui_TreeViewPartItem* thePart) {
        thePart->SetLeftOutByView (false);
    });
    // The user's click arrives with the state already changed: Unchecked asks to hide and Loading
    // asks to show. Other states need no work.
    if (theItem->state() == UZBase_TreeViewModelItem::Unchecked) {
        HideTreeItem (theItem);
        const std::list<UZBase_TreeViewModelItem*>& aSelected = myTreeModel->Selection();
        // The manipulator acts on the selected item. If that item has just been hidden, its
        // transaction ends, so that an invisible object isn't moved.
        if (myContextMenu->manipulatorEnabled() && !aSelected.empty()
            && aSelected.front()->state() == UZBase_TreeViewModelItem::Unchecked) {
            onManipulatorTransactionFinished (false);
        }
    } else if (theItem->state() == UZBase_TreeViewModelItem::Loading) {
        DisplayTreeItem (theItem, false);
    }
}

// The title is the file name of the last import started, which is empty before the first one.
// Without a notification manager nothing is created, so no notification is left without an owner.
void TornavellGui_Document::PushNotification (int theLevel, const QString& theText) const
{
    TornavellGui_Application* anApp = Application();
    if (!anApp || !anApp->NotificationManager()) {
        return;
    }
    auto* aNote = new TornavellGui_Notification (static_cast<TornavellGui_Notification::LevelType> (theLevel),
                                                 QFileInfo (myLastImportPath).fileName(), theText, QString(),
                                                 QDateTime::currentDateTime(), false);
    anApp->NotificationManager()->pushNotification (aNote);
}

// Puts the roots of all files into one new model: files with one and three roots give a model with
// four. It is built on each call, so the result doesn't follow files added later.
ModelData_Model TornavellGui_Document::ShownModel() const
{
    ModelData_Model aShown;
    for (const std::shared_ptr<TornavellLib_FileData>& aFile : myFiles) {
        for (const ModelData_SceneGraphElement& aRoot : aFile->myRoots) {
            aShown.AddRoot (aRoot);
        }
    }
    return aShown;
}

// Sets the properties on each item of that name, since a panel may exist more than once. Returns
// the last one found, or null if there is no root item or no match.
QObject* TornavellGui_Document::SetItemProperties (const QString& theObjectName, const PropertyList& theProperties)
{
    if (!myRootItem) {
        return nullptr;
    }
    QObject* aLast = nullptr;
    for (QObject* anItem : myRootItem->findChildren<QObject*> (theObjectName)) {
        for (const QPair<QString, QVariant>& aProperty : theProperties) {
            anItem->setProperty (aProperty.first.toUtf8().constData(), aProperty.second);
        }
        aLast = anItem;
    }
    return aLast;
}

QObject* TornavellGui_Document::SetItemProperty (const QString& theObjectName, const QPair<QString, QVariant>& theProperty)
{
    return SetItemProperties (theObjectName, PropertyList { theProperty });
}

void TornavellGui_Document::ResetItemModels (const QString& theObjectName, const QStringList& theProperties)
{
    QObject* anItem = myRootItem ? myRootItem->findChild<QObject*> (theObjectName) : nullptr;
    if (!anItem) {
        return;
    }
    for (const QString& aName : theProperties) {
        anItem->setProperty (aName.toUtf8().constData(), QVariant::fromValue<QAbstractItemModel*> (nullptr));
    }
}

// Starts reading a file on a worker. With an opening, the file is read into that opening's library
// document and shown later by the document that replaces this one; without it, the file is added
// here. OnImportFinished continues in both cases.
void TornavellGui_Document::Import (const std::shared_ptr<TornavellLib_Importer>& theImporter, const QString& thePath,
                                    const std::shared_ptr<Opening>& theOpening)
{
    if (!theImporter) {
        return;
    }
    VELTO_LOG_TRACE ("Importing " << thePath.toUtf8().constData() << " using plugin "
                                  << theImporter->DisplayName().toUtf8().constData());
    TornavellGui_Application* anApp = Application();
    if (anApp) {
        theImporter->SetUIProxy (anApp->UIProxy());
    }
    // The file shows as loading until its import ends.
    auto aPlaceholderData          = std::make_shared<TornavellLib_FileData>();
    aPlaceholderData->myPath       = thePath;
    aPlaceholderData->myFormatName = theImporter->DisplayName();
    auto* aPlaceholder             = new TornavellGui_TreeViewFileItem (aPlaceholderData);
    aPlaceholder->setState (UZBase_TreeViewModelItem::Loading, true);
    myTreeModel->AddItem (aPlaceholder);

    TornavellGui_TaskManager* aManager = anApp ? anApp->TaskManager() : nullptr;
    // The placeholder goes along with the task and comes back in the finished event, which uses it
    // to remove the row and to find the opening.
    const auto aTask = std::make_shared<TornavellGui_ImportTask> (
        this, theImporter, thePath, aPlaceholder,
        theOpening ? theOpening->myLibDocument : std::shared_ptr<TornavellLib_Document>());
    if (!aManager || !aManager->Append (aTask)) {
        // No task will ever report on this file.
        myTreeModel->RemoveItem (aPlaceholder);
        return;
    }
    // Counted once the task is accepted, since a refused task sends no event to count it down. The
    // event is handled by this thread's event loop, so the entry is in place before
    // OnImportFinished looks for it.
    if (theOpening) {
        ++theOpening->myPending;
        myOpenings[aPlaceholder] = theOpening;
    }
    if (anApp->UIMode() != 3 && anApp->UIProxy()) {
        anApp->UIProxy()->ShowToast (tr ("Starting import..."));
    }
    myLastImportPath = thePath;
}

void TornavellGui_Document::Export (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath)
{
    if (!theExporter) {
        return;
    }
    TornavellGui_Application* anApp = Application();
    if (anApp) {
        theExporter->SetUIProxy (anApp->UIProxy());
    }
    // A model without any shape has no polygons to convert either: the
    // writer's refusal tells the user why, not a question about converting.
    ModelData_Model aShown = ShownModel();
    // The question is asked only when the format needs B-Rep, the model has shapes but no B-Rep,
    // the user hasn't turned the warning off, and there is a user interface to ask with. In all
    // other cases the export starts at once.
    if (!theExporter->CheckBRepRep() || TornavellLib_Exporter::HasBRepRep (aShown)
        || !internal::ModelG_WriterHelper::HasPartWithShape (aShown) || !TornavellGui_Document_ExportWarning
        || !anApp || !anApp->UIProxy()) {
        StartExport (theExporter, thePath);
        return;
    }
    QString aSite = TornavellGui_SiteSettings::SiteUrl();
    if (aSite.startsWith (QStringLiteral ("http://"))) {
        aSite.replace (0, 4, QStringLiteral ("https"));
    }
    const QString aText =
        QStringLiteral ("<b>") + tr ("Document does not contain B-Rep representations.") + QStringLiteral ("</b><p>")
        + tr ("The polygonal representations will be automatically converted to B-Rep (required for the %1 format). Note "
              "that this B-Rep will have limited usability for further modeling operations.\n")
              .arg (theExporter->Format())
        + QStringLiteral ("</p><p><a href=\"%1/blog/204-The-Challenge-of-the-Polygonal-to-BRep-Conversion\">").arg (aSite)
        + tr ("More info...") + QStringLiteral ("</a></p>") + tr ("Do you want to proceed?");
    // The answer can come after the document is closed, so the callback holds a QPointer and drops
    // the export if the document is gone.
    QPointer<TornavellGui_Document> aSelf (this);
    anApp->UIProxy()->ExecMessageBox (
        UZBase_MessageBox::Warning, tr ("CAD Tornavell Warning"), aText,
        [aSelf, theExporter, thePath] (int theButton, Qt::CheckState theState) {
            if (theButton != UZBase_MessageBox::Yes || !aSelf) {
                return;
            }
            // Reached on Yes alone: ticking the box and answering No leaves the warning on.
            TornavellGui_Document_ExportWarning = theState != Qt::Checked;
            aSelf->StartExport (theExporter, thePath);
        },
        UZBase_MessageBox::Yes | UZBase_MessageBox::No, tr ("Don't show this again in current session."));
}

void TornavellGui_Document::StartExport (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath)
{
    TornavellGui_Application* anApp    = Application();
    TornavellGui_TaskManager* aManager = anApp ? anApp->TaskManager() : nullptr;
    if (!aManager || !aManager->Append (std::make_shared<TornavellGui_ExportTask> (this, theExporter, thePath))) {
        return;
    }
    if (anApp->UIMode() != 3 && anApp->UIProxy()) {
        anApp->UIProxy()->ShowToast (tr ("Starting export..."));
    }
}

// Asks for a rating if it is time, and tells whether it did. While tasks are running it puts
// itself off by 15 seconds, as often as needed, and returns false meanwhile.
bool TornavellGui_Document::CheckRateRequest()
{
    TornavellGui_Application* anApp = Application();
    if (anApp && anApp->TaskManager() && anApp->TaskManager()->NumOfTasks() > 0) {
        // Never ask while the user still waits for work to end.
        QTimer::singleShot (15000, this, &TornavellGui_Document::CheckRateRequest);
        return false;
    }
    const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
    const QDateTime&                              aNext     = aSettings->nextRateUsRequestTime;
    // An invalid time means the user isn't asked. Once the time is reached, the request is due.
    // Before that it comes at exactly ten imports, and then only if it hasn't been shown in this
    // process: with nine or eleven imports the answer is false.
    if (!aNext.isValid()
        || (QDateTime::currentDateTime() < aNext && (TornavellGui_Document_RateRequestShown || aSettings->numOfImports != 10))) {
        return false;
    }
    TornavellGui_Document_RateRequestShown = true;
    if (anApp && anApp->MainWindow()) {
        QMetaObject::invokeMethod (anApp->MainWindow(), "showRateUsRequest");
    }
    return true;
}

bool TornavellGui_Document::IsRateRequestShown()
{
    return TornavellGui_Document_RateRequestShown;
}

void TornavellGui_Document::SetRateRequestShown (bool theIsShown)
{
    TornavellGui_Document_RateRequestShown = theIsShown;
}

bool TornavellGui_Document::IsExportWarningShown()
{
    return TornavellGui_Document_ExportWarning;
}

void TornavellGui_Document::SetExportWarningShown (bool theIsShown)
{
    TornavellGui_Document_ExportWarning = theIsShown;
}

// Adds a read file to the trees and the representations and starts its display. The tree item has
// to be in the model before the representation is added, because a change of representation walks
// the tree, and the representation has to be there before the display, which needs a current one.
void TornavellGui_Document::AddFile (const std::shared_ptr<TornavellLib_FileData>& theFileData, int theMask)
{
    if (!theFileData) {
        return;
    }
    myIsFreshContent = true;
    if (myFiles.empty() && myView) {
        // The view is the program's one view: a new document's model was
        // seen from the direction the last one was left in.
        myView->resetOrientation();
    }
    auto* aFileItem  = new TornavellGui_TreeViewFileItem (theFileData);
    {
        // The browser fills the file item while visiting the roots. Its scope ends before the item
        // joins the model, so the model receives a finished subtree.
        TornavellGui_SceneGraphBrowser aBrowser (aFileItem);
        for (const ModelData_SceneGraphElement& aRoot : theFileData->myRoots) {
            aRoot.Accept (aBrowser);
        }
    }
    myFiles.push_back (theFileData);
    myTreeModel->AddItem (aFileItem);
    myPMITreeModel->AddRootItems (TornavellGui_PMITreeViewModelHelper::CreatePMIRoots (aFileItem));
    AddConnection (connect (aFileItem, &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged, this,
                            &TornavellGui_Document::UpdateCuttingBndBox));
    // This can make a representation current and so run onCurrentRepresentationChanged, which
    // picks the starting display mode used by DisplayTreeItem below.
    myRepresentationManager->Add (theFileData, std::make_shared<ModelData_RepresentationMaskSelector> (theMask));
    // One opened file counts as unmodified; a second file makes the document differ from any
    // single file, so it counts as modified. The signal is sent just when the value changes.
    const bool isModified = myFiles.size() >= 2;
    if (isModified != myIsModified) {
        myIsModified = isModified;
        Q_EMIT IsModifiedChanged();
    }
    if (TornavellLib_Settings::Instance()->delayedDisplayEnabled) {
        PushNotification (TornavellGui_Notification::Display,
                          tr ("Product structure is loaded. <br> To display the model check tree nodes in 'Structure' "
                              "panel. You can always disable delayed display in 'General' settings."));
    } else {
        DisplayTreeItem (aFileItem, true);
    }
    UpdateModelBrowser();
}

void TornavellGui_Document::ShowModelBrowser()
{
    if (!myModelBrowser || !myModelBrowser->Init()) {
        // The shortcut is there in every build: a build without the plug-in
        // says so instead of doing nothing.
        PushNotification (TornavellGui_Notification::Warning,
                          tr ("The model browser is not available: its plug-in is not installed."));
        return;
    }
    // Created once and then shown again. A create function that returns null leaves the pointer
    // empty, and the next call tries again.
    if (!myModelBrowser->myWidget) {
        myModelBrowser->myWidget = myModelBrowser->myCreate (myModelBrowser->myModel);
    }
    if (myModelBrowser->myWidget) {
        myModelBrowser->myWidget->show();
    }
}

void TornavellGui_Document::UpdateModelBrowser()
{
    // A hidden browser isn't refreshed.
    if (myModelBrowser && myModelBrowser->myWidget && !myModelBrowser->myWidget->isHidden() && myModelBrowser->myUpdate) {
        myModelBrowser->myUpdate (myModelBrowser->myWidget);
    }
}

QString TornavellGui_Document::TextWithSupportMail (const QString& theText)
{
    return TornavellLib_Helper::NotificationTextWithMail (
        theText + tr ("<br>Please send the file to us for further analysis at "), QString(),
        QStringLiteral (TORNAVELL_SUPPORT_EMAIL));
}

// Shows a message with a Close button and no callback, so the caller goes on without an answer.
// Without a user interface the message is dropped.
void TornavellGui_Document::ShowMessage (int theIcon, const QString& theTitle, const QString& theText) const
{
    TornavellGui_Application* anApp = Application();
    if (anApp && anApp->UIProxy()) {
        anApp->UIProxy()->ExecMessageBox (static_cast<UZBase_MessageBox::Icon> (theIcon), theTitle, theText, {},
                                          UZBase_MessageBox::Close, QString());
    }
}

// Where the workers' results arrive. Events are handled in the thread the document lives in, so
// the handlers may change tree items and call the view, which the tasks themselves leave alone.
// Types not listed go to the base class.
void TornavellGui_Document::customEvent (QEvent* theEvent)
{
    if (theEvent->type() == TornavellGui_ImportFinishedEvent::TheType) {
        OnImportFinished (static_cast<TornavellGui_ImportFinishedEvent*> (theEvent));
        return;
    }
    if (theEvent->type() == TornavellGui_ExportFinishedEvent::TheType) {
        OnExportFinished (theEvent);
        return;
    }
    if (theEvent->type() == TornavellGui_DisplayEvent::TheType) {
        OnDisplayEvent (theEvent);
        return;
    }
    if (theEvent->type() == TornavellGui_DisplayCompletedEvent::TheType) {
        OnDisplayCompleted (theEvent);
        return;
    }
    if (theEvent->type() == TornavellGui_DisplayErrorEvent::TheType) {
        OnDisplayError (theEvent);
        return;
    }
    if (theEvent->type() == TornavellGui_PMIDisplayEvent::TheType) {
        OnPMIDisplay (theEvent);
        return;
    }
    if (theEvent->type() == TornavellGui_PMIDisplayErrorEvent::TheType) {
        OnPMIDisplayError (theEvent);
        return;
    }
    if (theEvent->type() == TornavellGui_ComputeValPropsFinishedEvent::TheType) {
        myPropertiesManager->Update();
        return;
    }
    if (theEvent->type() == TornavellGui_ComputeMeshFinishedEvent::TheType) {
        // Visible parts still Loading when the meshing ends won't be settled by a display, so they
        // are unchecked and marked as left out by the view.
        for (UZBase_TreeViewModelItem* aChild : myTreeModel->RootItem()->Children()) {
            TornavellGui_Document_ResetLoadingParts (aChild, &TornavellGui_Document_AnyVisible);
        }
        return;
    }
    UZQuickDesk_Document::customEvent (theEvent);
}

// Ends one import: removes the placeholder, then adds the file, or keeps it for the opening, or
// tells the user what failed. When the last file of an opening arrives, the document's replacement
// is queued.
void TornavellGui_Document::OnImportFinished (TornavellGui_ImportFinishedEvent* theEvent)
{
    std::shared_ptr<Opening> anOpening;
    if (theEvent->myItem) {
        theEvent->myItem->setState (UZBase_TreeViewModelItem::Unchecked, true);
        myTreeModel->RemoveItem (theEvent->myItem);
        // The pointer serves here as a key and isn't dereferenced, so the lookup doesn't depend on
        // what RemoveItem did with the item.
        const auto aFound = myOpenings.find (theEvent->myItem);
        if (aFound != myOpenings.end()) {
            anOpening = aFound->second;
            myOpenings.erase (aFound);
        }
    }
    TornavellGui_Application* anApp = Application();
    if (theEvent->myFileData) {
        // Only a file that was read and shown whole is worth opening again:
        // not one whose import or display was cut short (by a quit, say).
        // The display's end puts a shown file into the recent files; a file
        // whose display waits for the user goes in once it is read.
        if (anApp && !theEvent->myIsCanceled && TornavellLib_Settings::Instance()->delayedDisplayEnabled) {
            anApp->AddRecentFile (theEvent->myFileData->myPath);
        }
        // Files of an opening aren't shown in this document. They are collected with their
        // representation masks, and AddOpened adds them in the order their imports finished.
        if (anOpening) {
            anOpening->myRead.emplace_back (theEvent->myFileData, int (theEvent->myMask));
        } else {
            AddFile (theEvent->myFileData, theEvent->myMask);
        }
        if (anApp && anApp->UIMode() != 3) {
            ++TornavellLib_Settings::Instance()->numOfImports;
        }
    } else if (!theEvent->myIsCanceled && !theEvent->myIsReported) {
        if (theEvent->myErrorText.empty()) {
            ShowMessage (UZBase_MessageBox::Critical, tr ("Tornavell Error"),
                         TextWithSupportMail (tr ("An error occurred during import operation.")));
        } else {
            ShowMessage (UZBase_MessageBox::Critical, tr ("Import Failed"), QString::fromStdString (theEvent->myErrorText));
        }
    }
    // True for the last outstanding file, and only if at least one was read. With three files of
    // which one fails, the count goes from 3 to 0 and the two read ones are opened; if all three
    // fail, this document stays.
    if (anOpening && --anOpening->myPending == 0 && !anOpening->myRead.empty() && anApp) {
        // The application replaces this document, which must not be deleted
        // while it handles its own event. The import's task may have left the
        // manager already: the open stays active until the new document
        // shows its files (and has started their display).
        QPointer<TornavellGui_Application> anAppGuard (anApp);
        // Paired with the ReleaseActive in the queued call below. A change to one has to keep the
        // other, or the manager stays marked as active.
        if (anApp->TaskManager()) {
            anApp->TaskManager()->HoldActive();
        }
        QMetaObject::invokeMethod (
            anApp, [anAppGuard, anOpening]() {
                // The application may have gone before the queued call runs. The opening is held
                // by a shared pointer in the lambda, so it outlives this document.
                if (anAppGuard) {
                    anAppGuard->ReplaceDocument (*anOpening);
                    if (anAppGuard->TaskManager()) {
                        anAppGuard->TaskManager()->ReleaseActive();
                    }
                }
            },
            Qt::QueuedConnection);
    }
}

void TornavellGui_Document::AddOpened (const Opening& theOpening)
{
    if (!theOpening.myLibDocument) {
        return;
    }
    // The files were read into the opening's library document, so this document takes it over in
    // place of its own empty one. The proxy is set again, and the browser helper is made anew
    // because it is bound to a model.
    myLibDocument = theOpening.myLibDocument;
    if (TornavellGui_Application* anApp = Application()) {
        myLibDocument->myUIProxy = anApp->UIProxy();
    }
    myModelBrowser = std::make_shared<ModelBrowserHelper> (myLibDocument->myModel);
    for (const auto& aRead : theOpening.myRead) {
        AddFile (aRead.first, aRead.second);
    }
}

void TornavellGui_Document::OnExportFinished (QEvent* theEvent)
{
    const auto*               anEvent   = static_cast<TornavellGui_ExportFinishedEvent*> (theEvent);
    TornavellGui_Application* anApp     = Application();
    // A missing application counts as desktop. That is why the branches below that test for not
    // desktop can use anApp without a null check.
    const bool                isDesktop = !anApp || anApp->UIMode() == 3;
    if (anEvent->myIsSucceeded && !anEvent->myLosses.isEmpty()) {
        // The file is there, but not as the model is here: told as a
        // failure is, with the writer's words.
        ShowMessage (UZBase_MessageBox::Warning, tr ("CAD Tornavell Warning"),
                     tr ("%1 was written, but it does not hold the model as it is:")
                             .arg (QFileInfo (anEvent->myFilePath).fileName().toHtmlEscaped())
                         + QStringLiteral ("<br>") + anEvent->myLosses);
    } else if (anEvent->myIsSucceeded) {
        if (!isDesktop && anApp->UIProxy()) {
            anApp->UIProxy()->ShowToast (tr ("Export finished"));
        }
    } else if (!anEvent->myReason.isEmpty()) {
        // A known reason is the model's, not a fault to report to us.
        ShowMessage (UZBase_MessageBox::Critical, tr ("Tornavell Error"), anEvent->myReason);
    } else {
        ShowMessage (UZBase_MessageBox::Critical, tr ("Tornavell Error"),
                     TextWithSupportMail (tr ("An error occurred during export operation.")));
    }
    // The window hears of failures as well as successes, with the path and the result, after any
    // message has been raised.
    if (!isDesktop && anApp->MainWindow()) {
        QMetaObject::invokeMethod (anApp->MainWindow(), "fileExported",
                                   Q_ARG (QVariant, QVariant (QUrl::fromLocalFile (anEvent->myFilePath))),
                                   Q_ARG (QVariant, QVariant (anEvent->myIsSucceeded)));
    }
}

// Shows one batch of objects from a display task. Batches can outlive what they were built for, so
// the items, the display mode and the representation are checked before anything is drawn. The
// items turn Checked here, not when the task ends.
void TornavellGui_Document::OnDisplayEvent (QEvent* theEvent)
{
    auto* anEvent = static_cast<TornavellGui_DisplayEvent*> (theEvent);
    anEvent->accept();
    if (anEvent->myItems.isEmpty() || !anEvent->AreItemsAlive()) {
        // A batch for items gone meanwhile is stale.
        return;
    }
    UZQuickOcc_View3d::ObjectList anObjects;
    UZBase_TreeViewModelItem*     aFirst = anEvent->myItems.front();
    // The first item decides for the whole batch, so a batch must not mix shape items with other
    // kinds. Other kinds are displayed without the mode and representation test.
    if (aFirst->TypeId() == TornavellGui_TreeViewShapeItem::GetTypeId()) {
        const std::shared_ptr<ModelData_RepresentationSelector> aMode = myRepresentationManager->CurrentRepresentation();
        if (anEvent->myDisplayMode != myDisplayMode || !aMode || !anEvent->mySelector
            || !aMode->IsEqual (*anEvent->mySelector)) {
            // Built for a display mode or representation no longer shown.
            return;
        }
        const bool isBRep = TornavellGui_Helper::IsBRepSelector (aMode);
        for (const ModelPrs_View3dObject& anObject : anEvent->myObjects) {
            if (anObject.IsNull()) {
                continue;
            }
            // The display task computed it already; what it could not is done here.
            TornavellGui_Helper::PrepareSelection (anObject, isBRep);
            auto* anImpl = const_cast<internal::ModelPrs_View3dObjectImpl*> (anObject.Impl());
            Handle (TornavellGui_AISInteractiveObjectOwner) anOwner =
                Handle (TornavellGui_AISInteractiveObjectOwner)::DownCast (anImpl->Object()->GetOwner());
            // The tree may have been selected while the object was still being built, so the
            // selection is passed on now.
            if (myView && !anOwner.IsNull() && anOwner->TreeItem() && anOwner->TreeItem()->isSelectedByAncestors()) {
                myView->Select (UZQuickOcc_View3d::ObjectList { anObject }, false);
            }
            anObjects.push_back (anObject);
        }
        UZBase_TreeViewModelItem* aParent = aFirst->Parent();
        // A batch with all children of a part sets the part itself: four objects for a part with
        // four shapes check the part. With three of four, each of the three items is checked on
        // its own.
        if (aParent && anEvent->myItems.size() == aParent->NumberOfChildren()) {
            aParent->setState (UZBase_TreeViewModelItem::Checked, true);
        } else {
            for (UZBase_TreeViewModelItem* anItem : anEvent->myItems) {
                anItem->setState (UZBase_TreeViewModelItem::Checked, true);
            }
        }
    } else {
        for (const ModelPrs_View3dObject& anObject : anEvent->myObjects) {
            if (!anObject.IsNull()) {
                anObjects.push_back (anObject);
            }
        }
    }
    if (myView) {
        // The batch's fit goes with it, done in the step that shows it.
        const bool isFitBox = anEvent->myIsFitAll && !anEvent->myFitBox.IsInfinite();
        myView->Display (anObjects, anEvent->myDisplayMode, myView->GetGlobalSelectionMode(),
                         isFitBox ? anEvent->myFitBox : ModelData_Box());
        // A fit was asked for, but the batch has no finite box to fit to, so the view fits
        // everything.
        if (anEvent->myIsFitAll && !isFitBox) {
            myView->fitAll (false);
        }
    }
}

// Ends a display: items still Loading are settled, the recent files and the preview are looked
// after, the notification gets its final text, and the view is fitted or refreshed.
void TornavellGui_Document::OnDisplayCompleted (QEvent* theEvent)
{
    auto*                     anEvent = static_cast<TornavellGui_DisplayCompletedEvent*> (theEvent);
    // Comes first because the code below dereferences the items, and some may have been deleted
    // while the task ran.
    anEvent->DropDeadItems();
    TornavellGui_Application* anApp   = Application();
    const bool                isDesktop = !anApp || anApp->UIMode() == 3;
    if (anApp && anApp->MainWindow() && !anApp->MainWindow()->isVisible()) {
        // The program is ending (its window hidden, the view's and the
        // preview maker's graphics released): a display that ended meanwhile
        // draws nothing more.
        return;
    }
    if (myView && myFiles.size() == 1) {
        myView->Impl()->AddNotifyEvent (std::make_shared<TornavellGui_ChangeClippingPositionNotifyer> (this), false);
    }
    if (!isDesktop) {
        QTimer::singleShot (10000, this, &TornavellGui_Document::CheckRateRequest);
    }
    bool isPartlyFailed = false;
    for (UZBase_TreeViewModelItem* anItem : anEvent->myItems) {
        isPartlyFailed = TornavellGui_Document_SettleLoading (anItem, anEvent->mySelector) || isPartlyFailed;
    }
    // After a cancellation the loading items are still unchecked above, but the user isn't told
    // that parts failed.
    if (isPartlyFailed && !anEvent->myIsCanceled) {
        if (!isDesktop && anApp->UIProxy()) {
            anApp->UIProxy()->ShowToast (tr ("One or more parts could not be imported."));
        }
        PushNotification (TornavellGui_Notification::Warning, tr ("One or more parts could not be imported."));
    }
    auto* aFileItem = anEvent->myItems.size() == 1 ? dynamic_cast<TornavellGui_TreeViewFileItem*> (anEvent->myItems.front())
                                                   : nullptr;
    // A file shown whole after its import goes into the recent files, with
    // its picture when one is taken.
    bool isRecent = anEvent->myIsAfterImport && !anEvent->myIsCanceled && aFileItem && anApp;
    // The selection is cleared so that highlighted items don't show up in the picture taken for
    // the recent files.
    if (myIsFreshContent && aFileItem) {
        myTreeModel->deselectAll();
        if (myView) {
            myView->UnSelectAll();
            internal::UZQuickOcc_ScreenShotMaker* aMaker = anApp ? anApp->ScreenShotMaker() : nullptr;
            if (isRecent && aMaker && aMaker->IsValid()) {
                myView->Impl()->AddNotifyEvent (
                    std::make_shared<TornavellGui_TakeScreenshotNotifyer> (this, aFileItem, anEvent->mySelector), false);
                // The file and its picture are now left to the notifyer, so the plain entry below
                // isn't made as well.
                isRecent = false;
            }
        }
    }
    if (isRecent) {
        anApp->AddRecentFile (aFileItem->FileUrl().toLocalFile());
    }
    // One text is chosen, the most serious first: lost faces, then unmeshed faces, then warnings
    // from the reader, then plain completion. A cancelled display keeps the description it had.
    if (anEvent->myNotification) {
        if (!anEvent->myIsCanceled && !anEvent->myLostFaces.empty()) {
            // What was lost comes first: how many faces of which parts.
            size_t      aFaces = 0;
            QStringList aParts;
            for (const auto& aPart : anEvent->myLostFaces) {
                // With 2 faces lost in part A and 3 in part B, the sum is 5 and the list reads "A
                // (2), B (3)", so the text speaks of 5 faces of 2 parts. Part names are escaped
                // because the description is shown as rich text.
                aFaces += aPart.second;
                aParts << QStringLiteral ("%1 (%2)").arg (QString::fromStdString (aPart.first).toHtmlEscaped()).arg (aPart.second);
            }
            anEvent->myNotification->setLevel (TornavellGui_Notification::Warning);
            const QString aFaceText = aFaces == 1 ? tr ("1 face") : tr ("%1 faces").arg (aFaces);
            const QString aPartText = aParts.size() == 1 ? tr ("1 part") : tr ("%1 parts").arg (aParts.size());
            anEvent->myNotification->setShortDescription (tr ("%1 of %2 could not be converted and are not shown: %3.")
                                                              .arg (aFaceText, aPartText, aParts.join (QStringLiteral (", "))));
        } else if (!anEvent->myIsCanceled && anEvent->myUnmeshedFaces > 0) {
            // Those faces are holes in the drawing: the user is told how many.
            anEvent->myNotification->setLevel (TornavellGui_Notification::Warning);
            anEvent->myNotification->setShortDescription (
                anEvent->myUnmeshedFaces == 1
                    ? tr ("Display completed; 1 face could not be meshed and is not shown.")
                    : tr ("Display completed; %1 faces could not be meshed and are not shown.").arg (anEvent->myUnmeshedFaces));
        } else if (!anEvent->myIsCanceled && !anEvent->myTold.isEmpty()) {
            // Shapes are read as the display asks for them: what their
            // reader told meanwhile (an IFC bed's faces of no area left out)
            // was in the log only.
            anEvent->myNotification->setLevel (TornavellGui_Notification::Warning);
            anEvent->myNotification->setShortDescription (tr ("Display completed with warnings.") + QStringLiteral ("<br>")
                                                          + anEvent->myTold);
        } else if (!anEvent->myIsCanceled) {
            anEvent->myNotification->setShortDescription (tr ("Display completed."));
        }
        if (myView) {
            // Queued on the view, so that the notification is dealt with when the view handles it
            // and not while this event is still running.
            myView->Impl()->AddNotifyEvent (std::make_shared<TornavellGui_RepDisplayNotifyer> (anEvent->myNotification), false);
        }
    }
    if (anEvent->myIsAfterImport) {
        if (!isDesktop && anApp->UIProxy()) {
            anApp->UIProxy()->ShowToast (tr ("Import finished"));
        }
        if (myView) {
            myView->fitAllAfterDisplay();
        }
    } else if (myView) {
        myView->Update (false);
    }
    // Reads the flag before it is cleared just below; in the other order the information would not
    // be updated for new content.
    if (myIsFreshContent) {
        myRepresentationManager->UpdateRepresentationInformation (ShownModel());
    }
    // Displaying a single file item ends the fresh state. A display of parts or shapes, or of
    // several items together, leaves the flag set for a later file.
    if (aFileItem) {
        myIsFreshContent = false;
    }
    myPropertiesManager->Update();
}

void TornavellGui_Document::OnPMIDisplay (QEvent* theEvent)
{
    auto* anEvent = static_cast<TornavellGui_PMIDisplayEvent*> (theEvent);
    anEvent->accept();
    if (!anEvent->myPMIItem) {
        return;
    }
    // Items other than graphical ones, or without an object, have nothing to draw and just become
    // Checked below. An object whose item was selected meanwhile is selected as it appears.
    if (myView && anEvent->myPMIItem->TypeId() == TornavellGui_TreeViewPMIGraphicalItem::GetTypeId() && !anEvent->myObject.IsNull()) {
        myView->Display (anEvent->myObject, anEvent->myDisplayMode, 0);
        Handle (TornavellGui_AISInteractiveObjectOwner) anOwner =
            Handle (TornavellGui_AISInteractiveObjectOwner)::DownCast (anEvent->myObject.Impl()->Object()->GetOwner());
        if (!anOwner.IsNull() && anOwner->PMIItem() && anOwner->PMIItem()->isSelectedByAncestors()) {
            myView->Select (anEvent->myObject, UZQuickOcc_View3d::ShapeList(), true);
        }
    }
    anEvent->myPMIItem->setState (UZBase_TreeViewModelItem::Checked, true);
    if (anEvent->myIsFitAll && myView) {
        myView->fitAll (false);
    }
}

void TornavellGui_Document::OnPMIDisplayError (QEvent* theEvent)
{
    auto* anEvent = static_cast<TornavellGui_PMIDisplayErrorEvent*> (theEvent);
    anEvent->accept();
    for (TornavellGui_TreeViewPMIItem* anItem : anEvent->myPMIItems) {
        TornavellGui_TreeViewModelHelper::ApplyToAllPMIGraphicalItems (anItem, [] (TornavellGui_TreeViewPMIGraphicalItem* theGraphical) {
            // Items displayed before the error are Checked by now and stay on screen; just those
            // still waiting are unchecked.
            if (theGraphical->state() == UZBase_TreeViewModelItem::Loading) {
                theGraphical->setState (UZBase_TreeViewModelItem::Unchecked, true);
            }
        });
    }
    ShowMessage (UZBase_MessageBox::Information, tr ("PMI displaying error"),
                 TextWithSupportMail (tr ("An error occurred during displaying PMI.")));
}

void TornavellGui_Document::OnDisplayError (QEvent* theEvent)
{
    auto* anEvent = static_cast<TornavellGui_DisplayErrorEvent*> (theEvent);
    // Parts that are still loading and pass the filter are unchecked, since no further batch will
    // come for them. Parts already shown keep their state.
    for (UZBase_TreeViewModelItem* anItem : anEvent->myItems) {
        TornavellGui_Document_ResetLoadingParts (anItem, &TornavellGui_TreeViewModelHelper::FilterPartVisibleOnly);
    }
    ShowMessage (UZBase_MessageBox::Information, tr ("Model displaying error"),
                 TextWithSupportMail (tr ("An error occurred while displaying model.")));
}

} // namespace velto
