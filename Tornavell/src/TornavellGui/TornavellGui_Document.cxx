#include <TornavellGui_Document.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_DesktopTreeViewBodyFilter.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_ImportFinishedEvent.hxx>
#include <TornavellGui_ImportTask.hxx>
#include <TornavellGui_SceneGraphBrowser.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_UIProxy.hxx>

#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZBase_MessageBox.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QAbstractItemModel>
#include <QDir>
#include <QLibrary>
#include <QQuickItem>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <mutex>

#ifndef TORNAVELL_SUPPORT_EMAIL
#define TORNAVELL_SUPPORT_EMAIL "support@tornavell.example"
#endif

namespace velto {

//! The optional external browser of the model's structure. Its library is
//! taken only from the application's plugins folder, never from the
//! loader's search path.
class TornavellGui_Document::ModelBrowserHelper
{
public:
    typedef QWidget* (*CreateFunction) (const ModelData_Model& theModel);
    typedef void (*UpdateFunction) (QWidget* theWidget);

    explicit ModelBrowserHelper (const ModelData_Model& theModel)
        : myCreate (nullptr),
          myUpdate (nullptr),
          myModel (theModel)
    {}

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
        std::lock_guard<std::mutex> aLock (myMutex);
        if (!myCreate || !myUpdate) {
            const QString aPath = QDir (TornavellLib_Application::PluginsDirPath())
                                      .absoluteFilePath (QStringLiteral ("VeltoModelXDEBrowser"));
            QLibrary aLibrary (aPath);
            if (aLibrary.load()) {
                myCreate = reinterpret_cast<CreateFunction> (aLibrary.resolve ("VeltoModelXDEBrowser_Create"));
                myUpdate = reinterpret_cast<UpdateFunction> (aLibrary.resolve ("VeltoModelXDEBrowser_Update"));
            } else {
                VELTO_LOG_ERROR ("Failed to load the library " << aPath.toUtf8().constData() << "\nError: "
                                                               << aLibrary.errorString().toUtf8().constData());
            }
        }
        return myCreate && myUpdate;
    }

    CreateFunction      myCreate;
    UpdateFunction      myUpdate;
    QPointer<QWidget>   myWidget;
    ModelData_Model     myModel;
    std::mutex          myMutex;
};

namespace {

std::atomic<int> THE_TORNAVELLGUI_DOCUMENT_COUNTER (0);

} // namespace

TornavellGui_Document::TornavellGui_Document (TornavellGui_Application* theApplication, QQuickItem* theRootItem)
    : UZQuickDesk_Document (theApplication),
      myLibDocument (std::make_shared<TornavellLib_Document>()),
      myTreeModel (new TornavellGui_DesktopTreeViewModel (this)),
      myRootItem (theRootItem),
      myView (nullptr),
      myDisplayMode (1),
      myIsModified (false),
      myIsFreshContent (true)
{
    SetFileName (tr ("Document %1").arg (++THE_TORNAVELLGUI_DOCUMENT_COUNTER));
    if (theApplication) {
        myLibDocument->myUIProxy = theApplication->UIProxy();
    }
    myModelBrowser = std::make_shared<ModelBrowserHelper> (myLibDocument->myModel);
    if (theRootItem) {
        myView = theRootItem->findChild<UZQuickOcc_View3d*> (QStringLiteral ("view3d"));
    }
    SetHighlightEnabled();
    if (myView) {
        const std::shared_ptr<TornavellLib_Settings>& aSettings = TornavellLib_Settings::Instance();
        myView->ChangeGhostHideModeEnabled (aSettings->ghostHidden);
        myView->setControlMouseButton (aSettings->viewerMouseButton);
        myView->SetGlobalSelectionMode (0, false);
    }
    // Readers throw their format errors, so that an import can tell why it
    // failed.
    Base_Settings::Default()->SetValue (Base_Settings::Common_UseExceptions, true);
}

TornavellGui_Document::~TornavellGui_Document()
{
    TornavellGui_Application* anApp = Application();
    if (TornavellGui_TaskManager* aManager = anApp ? anApp->TaskManager() : nullptr) {
        aManager->CancelTasksOf (this);
        while (aManager->NumOfTasksOf (this) != 0) {
            QThread::msleep (2);
        }
    }
}

TornavellGui_Application* TornavellGui_Document::Application() const
{
    return qobject_cast<TornavellGui_Application*> (parent());
}

bool TornavellGui_Document::OnNewDocument()
{
    if (!UZQuickDesk_Document::OnNewDocument()) {
        return false;
    }
    return myLibDocument->OnNewDocument();
}

void TornavellGui_Document::InitDocument()
{
    UZQuickDesk_Document::InitDocument();
    SetItemProperty (QStringLiteral ("structurePanel"), qMakePair (QStringLiteral ("model"), QVariant::fromValue<QObject*> (myTreeModel)));
    if (auto* aDesktop = dynamic_cast<TornavellGui_DesktopTreeViewModel*> (myTreeModel)) {
        SetItemProperty (QStringLiteral ("structureFilter"),
                         qMakePair (QStringLiteral ("model"), QVariant::fromValue<QObject*> (aDesktop->BodyFilter().get())));
    }
    Q_EMIT DocumentChanged (this);
}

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
    UZQuickDesk_Document::OnCloseDocument();
}

bool TornavellGui_Document::OnAction (int theActionID)
{
    if (myView) {
        myView->UnSelectAll();
    }
    switch (theActionID) {
        case 0xE171: ShowModelBrowser(); return true;
        case 0xE270: SetDisplayMode (0); return true;
        case 0xE271: SetDisplayMode (1); return true;
        case 0xE272: SetDisplayMode (2); return true;
        case 0xE273: SetDisplayMode (4); return true;
        case 0xE371:
        case 0xE372:
            if (myView) {
                myView->SetGlobalSelectionMode (0, false);
            }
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

void TornavellGui_Document::UpdateBRepTriangulation() {}

void TornavellGui_Document::onUnitsChanged() {}

void TornavellGui_Document::SetDisplayMode (int theMode)
{
    if (theMode == myDisplayMode) {
        return;
    }
    myDisplayMode = theMode;
}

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

void TornavellGui_Document::Import (const std::shared_ptr<TornavellLib_Importer>& theImporter, const QString& thePath)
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
    const auto aTask = std::make_shared<TornavellGui_ImportTask> (this, theImporter, thePath, aPlaceholder);
    if (!aManager || !aManager->Append (aTask)) {
        // No task will ever report on this file.
        myTreeModel->RemoveItem (aPlaceholder);
        return;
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
    VELTO_LOG_DEBUG ("Exporting " << thePath.toUtf8().constData());
}

void TornavellGui_Document::AddFile (const std::shared_ptr<TornavellLib_FileData>& theFileData, int)
{
    if (!theFileData) {
        return;
    }
    myIsFreshContent = true;
    auto* aFileItem  = new TornavellGui_TreeViewFileItem (theFileData);
    {
        TornavellGui_SceneGraphBrowser aBrowser (aFileItem);
        for (const ModelData_SceneGraphElement& aRoot : theFileData->myRoots) {
            aRoot.Accept (aBrowser);
        }
    }
    myFiles.push_back (theFileData);
    myTreeModel->AddItem (aFileItem);
    const bool isModified = myFiles.size() >= 2;
    if (isModified != myIsModified) {
        myIsModified = isModified;
        Q_EMIT IsModifiedChanged();
    }
    UpdateModelBrowser();
}

void TornavellGui_Document::ShowModelBrowser()
{
    if (!myModelBrowser || !myModelBrowser->Init()) {
        return;
    }
    if (!myModelBrowser->myWidget) {
        myModelBrowser->myWidget = myModelBrowser->myCreate (myModelBrowser->myModel);
    }
    if (myModelBrowser->myWidget) {
        myModelBrowser->myWidget->show();
    }
}

void TornavellGui_Document::UpdateModelBrowser()
{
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

void TornavellGui_Document::ShowMessage (int theIcon, const QString& theTitle, const QString& theText) const
{
    TornavellGui_Application* anApp = Application();
    if (anApp && anApp->UIProxy()) {
        anApp->UIProxy()->ExecMessageBox (static_cast<UZBase_MessageBox::Icon> (theIcon), theTitle, theText, {},
                                          UZBase_MessageBox::Close, QString());
    }
}

void TornavellGui_Document::customEvent (QEvent* theEvent)
{
    if (theEvent->type() == TornavellGui_ImportFinishedEvent::TheType) {
        TornavellGui_ImportFinishedEvent* anEvent = static_cast<TornavellGui_ImportFinishedEvent*> (theEvent);
        if (anEvent->myItem) {
            anEvent->myItem->setState (UZBase_TreeViewModelItem::Unchecked, true);
            myTreeModel->RemoveItem (anEvent->myItem);
        }
        if (anEvent->myIsCanceled) {
            return;
        }
        if (anEvent->myFileData) {
            AddFile (anEvent->myFileData, anEvent->myMask);
            TornavellGui_Application* anApp = Application();
            if (anApp && anApp->UIMode() != 3) {
                ++TornavellLib_Settings::Instance()->numOfImports;
            }
        } else if (anEvent->myErrorText.empty()) {
            ShowMessage (UZBase_MessageBox::Critical, tr ("Tornavell Error"),
                         TextWithSupportMail (tr ("An error occurred during import operation.")));
        } else {
            ShowMessage (UZBase_MessageBox::Critical, tr ("Import Failed"), QString::fromStdString (anEvent->myErrorText));
        }
        return;
    }
    UZQuickDesk_Document::customEvent (theEvent);
}

} // namespace velto
