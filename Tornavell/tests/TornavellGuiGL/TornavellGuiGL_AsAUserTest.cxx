// The desktop program in this process, driven as a person would: its own
// start-up, then events and drops sent to its window, its QML objects read
// by name.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_BlockingNotification.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_RepDisplayNotifyer.hxx>
#include <TornavellGui_MeasurementCurrentItem.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_RecentFileModel.hxx>
#include <TornavellGui_DesktopTreeViewBodyFilter.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellLib_Settings.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>
#include <TornavellGui_Startup.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <ModelPrs_View3dDimensionObjectImpl.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

namespace {

//! Records where and after what it ran.
class TornavellGuiGL_Fence : public velto::internal::NotifyListener
{
public:
    explicit TornavellGuiGL_Fence (const Handle (AIS_InteractiveObject) & theObject) : myObject (theObject) {}

    // The two plain members are written first and the atomic myIsDone last. A test thread that has
    // read myIsDone as true may therefore read mySawObject and myThread without a lock; before
    // that they must not be touched.
    void Notify() override
    {
        // An object gets its context when it is displayed, so true here means that the display
        // queued earlier has already run.
        mySawObject = myObject->HasInteractiveContext();
        myThread    = QThread::currentThread();
        myIsDone    = true;
    }

    Handle (AIS_InteractiveObject) myObject;
    std::atomic<bool>              myIsDone { false };
    bool                           mySawObject = false;
    QThread*                       myThread    = nullptr;
};

//! Counts, on the render side, the shown objects of the shape items that
//! have one.
class TornavellGuiGL_ShownCounter : public velto::internal::NotifyListener
{
public:
    explicit TornavellGuiGL_ShownCounter (const std::vector<Handle (AIS_InteractiveObject)>& theObjects) : myObjects (theObjects) {}

    void Notify() override
    {
        // Counted in a local and stored once, so the other thread never reads a half-finished
        // count.
        int aShown = 0;
        for (const Handle (AIS_InteractiveObject) & anObject : myObjects) {
            aShown += anObject->HasInteractiveContext() ? 1 : 0;
        }
        myShown  = aShown;
        myIsDone = true;
    }

    // The handles are copies, which keeps the objects alive until the listener has run, whatever
    // the caller does with its own vector.
    std::vector<Handle (AIS_InteractiveObject)> myObjects;
    // Stays -1 until Notify has run, which tells "not run yet" from a count of 0.
    std::atomic<int>                            myShown { -1 };
    std::atomic<bool>                           myIsDone { false };
};

//! Reads, on the render side, whether an object is selected in its context.
class TornavellGuiGL_SelectedProbe : public velto::internal::NotifyListener
{
public:
    explicit TornavellGuiGL_SelectedProbe (const Handle (AIS_InteractiveObject) & theObject) : myObject (theObject) {}

    void Notify() override
    {
        AIS_InteractiveContext* aContext = myObject->InteractiveContext();
        // An object that was never displayed, or was removed, has a null context. It counts as not
        // selected and IsSelected is not called.
        myIsSelected = aContext && aContext->IsSelected (myObject);
        myIsDone     = true;
    }

    Handle (AIS_InteractiveObject) myObject;
    std::atomic<bool>              myIsSelected { false };
    std::atomic<bool>              myIsDone { false };
};

//! The first item below theItem, by its visual children, named theName.
QQuickItem* TornavellGuiGL_ItemNamed (QQuickItem* theItem, const QString& theName)
{
    // Depth first: a child is tested before its own subtree, and that subtree before the next
    // sibling. theItem itself is not tested, and null comes back when nothing matches. Visual
    // children are walked because items made by a Repeater or a view need not be QObject children
    // of the item they appear in.
    for (QQuickItem* aChild : theItem->childItems()) {
        if (aChild->objectName() == theName) {
            return aChild;
        }
        if (QQuickItem* aFound = TornavellGuiGL_ItemNamed (aChild, theName)) {
            return aFound;
        }
    }
    return nullptr;
}

//! Drags files over an item of the window and drops them there.
void TornavellGuiGL_Drop (QQuickWindow* theWindow, QQuickItem* theItem, const QList<QUrl>& theUrls)
{
    // The item's centre in scene coordinates, which are the window's own. The events go to the
    // window, which finds the item under the point itself, so anything lying above theItem at its
    // centre would get the drag instead.
    const QPoint aPoint = theItem->mapToScene (QPointF (theItem->width() / 2., theItem->height() / 2.)).toPoint();
    // The events keep only a pointer to this local. That is enough because sendEvent delivers
    // before it returns; posted events would outlive it.
    QMimeData    aData;
    aData.setUrls (theUrls);
    QDragEnterEvent anEnter (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    // Enter, move and drop must come in this order: Qt Quick hands a drop to the item that took
    // the drag on entering, so a lone drop event would reach no drop area.
    QCoreApplication::sendEvent (theWindow, &anEnter);
    QDragMoveEvent aMove (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (theWindow, &aMove);
    QDropEvent aDrop (aPoint, Qt::CopyAction, &aData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent (theWindow, &aDrop);
}

//! The solids the kernel reads from a STEP file; -1 when it cannot read it.
int TornavellGuiGL_Solids (const QString& thePath)
{
    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    STEPCAFControl_Reader aReader;
    // Transfer runs only after a successful read. Either failure gives -1, which cannot be
    // mistaken for a file that was read and holds no solid (0).
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return -1;
    }
    // Free shapes are the top-level ones, not used as a component of another. Starting from them
    // alone keeps a part from being counted once inside its assembly and again by itself.
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
    int aCount = 0;
    // OCCT sequences count from 1, so the last valid index is Length() itself.
    for (Standard_Integer anIndex = 1; anIndex <= aFree.Length(); ++anIndex) {
        // The explorer visits each placed occurrence, not each distinct shape: a bolt used six
        // times in an assembly adds six.
        for (TopExp_Explorer anExp (XCAFDoc_ShapeTool::GetShape (aFree.Value (anIndex)), TopAbs_SOLID); anExp.More(); anExp.Next()) {
            ++aCount;
        }
    }
    return aCount;
}

} // namespace

// One long scenario whose steps feed each other: step 3 finds aFileItem, step 4 fills aBodies,
// aRect and aViewed, step 5 picks pixels from that image, and step 6 compares with aBodies. Steps
// cannot be moved or dropped on their own. ASSERT guards what later lines dereference; EXPECT lets
// the run go on and take its remaining screenshots.
TEST (TornavellGuiGL_AsAUserTest, StartPageDropAndClose)
{
    VELTO_REQUIRE_DISPLAY();
    const QString aModel = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    // Checked first, so that missing test data is reported as such and not as a time-out in a
    // later wait.
    ASSERT_TRUE (QFileInfo::exists (aModel)) << aModel.toStdString();
    TornavellGuiTest::ResetUser();
    // Stored before CreateApplication, so that the values are there for start-up to read. The
    // window's size bears on the pixel searches further down.
    TornavellGuiTest::SetPrivate (QStringLiteral ("main window/size"), QSize (1280, 800));
    TornavellGuiTest::SetPrivate (QStringLiteral ("main window/pos"), QPoint (0, 0));
    // The screenshots and the export of step 6a go below this folder. It is made first because
    // QImage::save does not create missing directories.
    const QString aFolder = QString::fromLocal8Bit (qgetenv ("VELTO_TEST_TMPDIR"));
    QDir().mkpath (aFolder);

    // The entry's own set-up makes the application.
    velto::TornavellGui_Startup                      aStartup (false);
    // aStartup is declared before the application, so it is destroyed after it even when a failed
    // ASSERT leaves the test early.
    std::unique_ptr<velto::TornavellGui_Application> anApp = aStartup.CreateApplication();
    ASSERT_TRUE (anApp);
    QQuickItem* aStartPage = nullptr;
    // 1. The start page shows.
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() {
            // Looked up again on each poll, since the QML object may not exist at first. The
            // pointer from the last poll stays in aStartPage for the steps below.
            aStartPage = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("startPage")));
            return anApp->MainWindow() && anApp->MainWindow()->isExposed() && aStartPage && aStartPage->isVisible();
        },
        60000));
    QQuickWindow* aWindow = anApp->MainWindow();
    // An exposed window and a visible page do not prove that a finished frame was drawn, so events
    // are processed for another second before the screenshot.
    QTest::qWait (1000);
    aWindow->grabWindow().save (aFolder + QStringLiteral ("/TornavellGuiGL_AsAUser_1_start.png"));

    // 2. The file dropped on the page: the page closes, the file goes to its
    // importer and, once read, into the recent files.
    QQuickItem* aDropArea = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("dropArea")));
    ASSERT_TRUE (aDropArea);
    TornavellGuiGL_Drop (aWindow, aDropArea, { QUrl::fromLocalFile (QStringLiteral ("/nowhere/notes.txt")) });
    // That nothing happens cannot be waited for as a condition, so the page gets a fixed time in
    // which it could close. This has to come before the real drop, after which the page is gone.
    QTest::qWait (200);
    EXPECT_TRUE (aStartPage->isVisible()) << "a file no importer reads is refused";
    TornavellGuiGL_Drop (aWindow, aDropArea, { QUrl::fromLocalFile (aModel) });
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aStartPage->isVisible(); }));
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        return anApp->RecentFileModel()->data (anApp->RecentFileModel()->index (0), velto::TornavellGui_RecentFileModel::FileUrlRole).toUrl()
            == QUrl::fromLocalFile (aModel);
    }, 60000));
    QTest::qWait (1000);
    aWindow->grabWindow().save (aFolder + QStringLiteral ("/TornavellGuiGL_AsAUser_2_dropped.png"));

    // 3. The file heads its assemblies and parts in the structure tree.
    velto::TornavellGui_Document* aDoc = anApp->ActiveGuiDocument();
    ASSERT_TRUE (aDoc && aDoc->TreeModel());
    velto::UZBase_TreeViewModelItem* aFileItem = nullptr;
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        // The tree has no file item until the import adds one, so an empty list gives null and
        // another poll. After that the item must have left Loading and have children, because it
        // can be in the tree before its content is.
        const auto& aFiles = aDoc->TreeModel()->RootItem()->Children();
        aFileItem          = aFiles.isEmpty() ? nullptr : aFiles.front();
        return aFileItem && aFileItem->state() != velto::UZBase_TreeViewModelItem::Loading && aFileItem->NumberOfChildren() > 0;
    }, 60000));
    ASSERT_TRUE (aFileItem);
    EXPECT_EQ (aFileItem->Label(), QStringLiteral ("as1-oc-214-mat.stp"));

    // 4. The file's model shows in the view: every body has its object in
    // the view, the view is fitted to it (the model fills much of it), the
    // representation row counts the faces and the recent file got its
    // preview.
    velto::UZQuickOcc_View3d* aView = aDoc->View3d();
    ASSERT_TRUE (aView);
    // The bodies are collected only after this wait: an item that has no object yet would be
    // passed over by the null test below and be missing from aBodies.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFileItem->state() == velto::UZBase_TreeViewModelItem::Checked; }, 120000))
        << "state " << aFileItem->state();
    std::vector<Handle (AIS_InteractiveObject)> aBodies;
    velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aFileItem, [&aBodies] (velto::TornavellGui_TreeViewShapeItem* theShape) {
        const velto::ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            aBodies.push_back (anObject.Impl()->Object());
        }
    });
    EXPECT_GE (aBodies.size(), 10u);
    // Shared ownership lets the listener outlive this scope, should the wait fail and the test
    // return while the listener is still queued.
    const auto aCounter = std::make_shared<TornavellGuiGL_ShownCounter> (aBodies);
    aView->Impl()->AddNotifyEvent (aCounter, true);
    // Asks for a frame, so that the render side comes round to the listener just queued.
    aView->update();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aCounter->myIsDone.load(); }, 60000));
    // Both sides come from the same list: equality means that each object collected from the tree
    // has reached the context.
    EXPECT_EQ (aCounter->myShown.load(), static_cast<int> (aBodies.size()));
    velto::TornavellGui_RepresentationManager* aReps = aDoc->RepresentationManager();
    QStringList aRowNames;
    for (int aRow = 0; aRow < aReps->rowCount(); ++aRow) {
        aRowNames << aReps->data (aReps->index (aRow), velto::TornavellGui_RepresentationManager::NameRole).toString();
    }
    // The library document gives every B-rep an unnamed polygonal twin.
    EXPECT_EQ (aRowNames, QStringList ({ QStringLiteral ("BRep"), QStringLiteral ("Polygonal 1") }));
    EXPECT_EQ (aReps->currentIndex(), 0);
    EXPECT_GT (aReps->data (aReps->index (0), velto::TornavellGui_RepresentationManager::NumOfFacesRole).toInt(), 0);
    // The tools page's representation panel shows the manager's rows: the
    // B-rep counts its faces, a row not counted yet says so.
    {
        QQuickItem* aPanel = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("representationPanel")));
        ASSERT_TRUE (aPanel);
        EXPECT_EQ (aPanel->property ("representationManager").value<QObject*>(), aReps);
        for (int aRow = 0; aRow < aReps->rowCount(); ++aRow) {
            QQuickItem* aRowItem = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("representationRow%1").arg (aRow));
            ASSERT_TRUE (aRowItem) << "row " << aRow;
            const int aFaces = aReps->data (aReps->index (aRow), velto::TornavellGui_RepresentationManager::NumOfFacesRole).toInt();
            const int aTriangles =
                aReps->data (aReps->index (aRow), velto::TornavellGui_RepresentationManager::NumOfTrianglesRole).toInt();
            // Faces win over triangles, and a negative number means not counted. With 53 faces the
            // text is "53 faces"; with -1 faces and 1200 triangles it is "1200 triangles"; with -1
            // for both it is "(not yet computed)". A count of 0 is still a count and gives "0
            // faces".
            const QString anInfo = aFaces >= 0       ? QStringLiteral ("%1 faces").arg (aFaces)
                                 : aTriangles >= 0 ? QStringLiteral ("%1 triangles").arg (aTriangles)
                                                   : QStringLiteral ("(not yet computed)");
            EXPECT_EQ (aRowItem->property ("info").toString(), anInfo) << "row " << aRow;
            // Checked on every row, so a second row marked as current fails as well as a missing
            // mark on the right one.
            EXPECT_EQ (aRowItem->property ("isCurrent").toBool(), aRow == aReps->currentIndex()) << "row " << aRow;
        }
        QQuickItem* aMeshers = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("mesherArea"));
        ASSERT_TRUE (aMeshers);
        EXPECT_TRUE (aMeshers->isEnabled()) << "the document has a B-rep to mesh";
        QQuickItem* aBox = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("mesherComboBox"));
        ASSERT_TRUE (aBox);
        EXPECT_EQ (aBox->property ("count").toInt(), aReps->property ("availableMeshers").toStringList().size());
    }
    // The objects are in the context, but on a loaded machine the render
    // thread may not have drawn them yet: grab until a frame shows the model
    // (many colours, the background at most 85 % of the view) or time runs out.
    const QRectF aRect = aView->mapRectToScene (QRectF (0., 0., aView->width(), aView->height()));
    QImage aWhole, aViewed;
    int aColours = 0;
    double aBackgroundShare = 1.;
    // More than a test: each call leaves its grab in aWhole and aViewed and its figures in
    // aColours and aBackgroundShare. The failure text, the screenshot and the pixel searches of
    // step 5 use what the last call left.
    auto aModelShows = [&]() {
        aView->update();
        QTest::qWait (100);
        aWhole  = aWindow->grabWindow();
        aViewed = aWhole.copy (aRect.toRect());
        // The background is the one colour that fills most of an empty view.
        QHash<QRgb, int> aCounts;
        for (int aY = 0; aY < aViewed.height(); ++aY) {
            for (int aX = 0; aX < aViewed.width(); ++aX) {
                // The mask drops the alpha byte, so pixels of one colour count together whatever
                // their opacity.
                ++aCounts[aViewed.pixel (aX, aY) & 0xFFFFFF];
            }
        }
        int aLargest = 0;
        for (int aCount : aCounts) {
            aLargest = qMax (aLargest, aCount);
        }
        aColours = aCounts.size();
        // For a crop of 1000 by 600 pixels whose commonest colour covers 480000, the share is
        // 480000 / 600000 = 0.8, which passes; 540000 would give 0.9 and another poll. The
        // products are taken in double, so there is no integer division.
        aBackgroundShare = double (aLargest) / (double (aViewed.width()) * aViewed.height());
        return aColours >= 64 && aBackgroundShare <= 0.85;
    };
    EXPECT_TRUE (TornavellGuiTest::WaitFor (aModelShows, 60000))
        << aColours << " colours, background " << aBackgroundShare << " of the view";
    aWhole.save (aFolder + QStringLiteral ("/TornavellGuiGL_AsAUser_3_shown.png"));
    // 5. A click on a part in the view selects its row and shows its
    // properties; choosing a row selects its part in the view.
    {
        QHash<QRgb, int> aCounts;
        for (int aY = 0; aY < aViewed.height(); ++aY) {
            for (int aX = 0; aX < aViewed.width(); ++aX) {
                ++aCounts[aViewed.pixel (aX, aY) & 0xFFFFFF];
            }
        }
        // Finds the commonest colour. The start value 0 needs no entry of its own, because value()
        // gives 0 for a missing key and the first colour met then replaces it. With 10 black, 900
        // grey and 50 red pixels the result is grey; on a tie the colour met first stays.
        QRgb aBackground = 0;
        for (auto aCount = aCounts.cbegin(); aCount != aCounts.cend(); ++aCount) {
            if (aCount.value() > aCounts.value (aBackground)) {
                aBackground = aCount.key();
            }
        }
        // The model pixel nearest the centre with model all around it.
        auto isModel = [&] (int theX, int theY) {
            // The whole 7 by 7 patch must differ from the background, so that rounding to a window
            // point cannot slip the click off an edge. The bounds are tested before pixel() is
            // called, so a patch reaching over the border is simply refused.
            for (int aDY = -3; aDY <= 3; ++aDY) {
                for (int aDX = -3; aDX <= 3; ++aDX) {
                    const int aX = theX + aDX, aY = theY + aDY;
                    if (aX < 0 || aY < 0 || aX >= aViewed.width() || aY >= aViewed.height()
                        || (aViewed.pixel (aX, aY) & 0xFFFFFF) == aBackground) {
                        return false;
                    }
                }
            }
            return true;
        };
        // A negative x means "not found yet"; both loops below stop as soon as it turns
        // non-negative.
        QPoint aTarget (-1, -1);
        const QPoint aCentre (aViewed.width() / 2, aViewed.height() / 2);
        // Searches growing circles around the centre, 2 pixels apart with 36 directions each.
        // Radius 10 at angle 0 tests the point 10 pixels right of the centre. The first hit is
        // thus the nearest one to within the step of the search.
        for (int aRadius = 0; aRadius < aViewed.width() / 2 && aTarget.x() < 0; aRadius += 2) {
            for (int anAngle = 0; anAngle < 360 && aTarget.x() < 0; anAngle += 10) {
                const QPoint aPoint = aCentre + QPoint (int (aRadius * std::cos (anAngle * 3.14159265358979 / 180.)),
                                                        int (aRadius * std::sin (anAngle * 3.14159265358979 / 180.)));
                if (isModel (aPoint.x(), aPoint.y())) {
                    aTarget = aPoint;
                }
            }
        }
        ASSERT_GE (aTarget.x(), 0) << "no model pixel in the view";
        velto::TornavellGui_PropertiesManager* aProperties = aDoc->PropertiesManager();
        // Switched on before the click, as the checks on the providers and on the volume below
        // need an active manager when the selection changes.
        aProperties->SetActive (true);
        aProperties->SetPropertiesActive (true);
        // From the crop back to the window: with the view's corner at (300, 60), pixel (400, 300)
        // becomes (700, 360).
        const QPointF aScene = aRect.topLeft() + QPointF (aTarget);
        // The move has to come before the press, as with a real pointer: AIS selects what a
        // preceding move has detected.
        QTest::mouseMove (aWindow, aScene.toPoint());
        QTest::mousePress (aWindow, Qt::LeftButton, Qt::NoModifier, aScene.toPoint());
        QTest::mouseRelease (aWindow, Qt::LeftButton, Qt::NoModifier, aScene.toPoint());
        // The pick comes back from the view some time after the click, so the tree's selection is
        // awaited and not read at once.
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aDoc->TreeModel()->Selection().size() == 1u; }, 60000));
        velto::UZBase_TreeViewModelItem* aPicked = aDoc->TreeModel()->Selection().front();
        EXPECT_TRUE (velto::TornavellGui_TreeViewModelHelper::IsParent (aFileItem, aPicked));
        ASSERT_EQ (aProperties->Providers().size(), 1u);
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            // The first row under the Validation category holds the volume. The wait ends only
            // when that row has become text and the figure behind it is positive, so a placeholder
            // or a zero does not pass.
            const QModelIndex aVolume = aProperties->index (0, 0, aProperties->index (velto::TornavellGui_PropertiesManager::Validation, 0));
            return aProperties->data (aVolume, velto::TornavellGui_PropertiesManager::ValueTypeRole).toInt()
                    == velto::TornavellGui_PropertiesManager::StringType
                && aProperties->GetProperties().first.myVolume > 0.;
        }, 60000)) << "the picked part's volume shows";
        // The properties panel's rows show the manager's values, the unit of
        // a volume as a power.
        {
            QQuickItem* aPanel = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("propertiesPanel")));
            ASSERT_TRUE (aPanel);
            // The number in the object name is the category's, and in "propertyRow3_0" the row's
            // follows it. The label check ties 3 to Validation before the row is looked up.
            QQuickItem* aCategory = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("propertyCategory3"));
            ASSERT_TRUE (aCategory);
            EXPECT_EQ (aCategory->property ("label").toString(), QStringLiteral ("Validation"));
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aCategory->property ("expanded").toBool(); }, 60000))
                << "categories open once the model is set";
            QQuickItem* aVolumeRow = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("propertyRow3_0"));
            ASSERT_TRUE (aVolumeRow);
            const QModelIndex aVolume = aProperties->index (0, 0, aProperties->index (velto::TornavellGui_PropertiesManager::Validation, 0));
            const QString aUnit = aProperties->data (aVolume, velto::TornavellGui_PropertiesManager::MeasureRole).toString();
            // Guards the next check, where chopped(1) takes off the last character and must remove
            // the digit. For the unit "mm3" it leaves "mm", and the row's name has to end in
            // "(mm<sup>3</sup>)".
            ASSERT_TRUE (aUnit.endsWith (QLatin1Char ('3'))) << aUnit.toStdString();
            EXPECT_TRUE (aVolumeRow->property ("name").toString().endsWith (QStringLiteral ("(%1<sup>3</sup>)").arg (aUnit.chopped (1))))
                << aVolumeRow->property ("name").toString().toStdString();
            EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
                return aVolumeRow->property ("value").toString()
                    == aProperties->data (aVolume, velto::TornavellGui_PropertiesManager::ValueRole).toString();
            }, 60000)) << aVolumeRow->property ("value").toString().toStdString();
            EXPECT_EQ (aVolumeRow->property ("valueType").toString(), QStringLiteral ("text"));
            // A name typed into the Name row renames the picked item.
            QQuickItem* aNameRow = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("propertyRow0_0"));
            ASSERT_TRUE (aNameRow);
            EXPECT_EQ (aNameRow->property ("name").toString(), QStringLiteral ("Name"));
            EXPECT_TRUE (aNameRow->property ("editable").toBool()) << "one item is selected";
            const QString aName = aPicked->Label();
            // Emits the row's signal as its editor would on applying a value. The argument is
            // wrapped in a QVariant to match the untyped QML parameter; with another signature
            // invokeMethod finds nothing and returns false. The new label is checked without a
            // wait, so renaming must be done within the call.
            ASSERT_TRUE (QMetaObject::invokeMethod (aNameRow, "valueApplied", Q_ARG (QVariant, QStringLiteral ("Renamed part"))));
            EXPECT_EQ (aPicked->Label(), QStringLiteral ("Renamed part"));
            EXPECT_EQ (aNameRow->property ("value").toString(), QStringLiteral ("Renamed part"));
            // Puts the old name back, so that the later steps work on an unchanged tree.
            ASSERT_TRUE (QMetaObject::invokeMethod (aNameRow, "valueApplied", Q_ARG (QVariant, aName)));
            EXPECT_EQ (aPicked->Label(), aName);
            QQuickItem* aUnits = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("lengthUnitsComboBox"));
            ASSERT_TRUE (aUnits);
            EXPECT_EQ (aUnits->property ("currentIndex").toInt(), velto::TornavellLib_Settings::Instance()->lengthUnitsMeasure);
        }
        aWindow->grabWindow().save (aFolder + QStringLiteral ("/TornavellGuiGL_AsAUser_4_picked.png"));

        velto::TornavellGui_TreeViewShapeItem* aLast = nullptr;
        velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aFileItem, [&aLast] (velto::TornavellGui_TreeViewShapeItem* theShape) {
            // Overwritten at each visit, so the last shape item visited remains.
            aLast = theShape;
        });
        ASSERT_TRUE (aLast);
        aDoc->TreeModel()->setSelection ({ aLast });
        const auto aProbe = std::make_shared<TornavellGuiGL_SelectedProbe> (aLast->GetAISInteractiveObject().Impl()->Object());
        // Queued after the selection was set, so the probe looks at the context when that change
        // has been carried out.
        aView->Impl()->AddNotifyEvent (aProbe, false);
        aView->update();
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aProbe->myIsDone.load(); }, 60000));
        EXPECT_TRUE (aProbe->myIsSelected.load()) << "the chosen row's part is selected in the view";
        // Measuring starts from an empty selection. Without this the later check that picks leave
        // the tree alone would prove nothing.
        aDoc->TreeModel()->deselectAll();
        EXPECT_TRUE (aProperties->Providers().empty());

        // 5a. Measuring two faces: the distance of the two picked faces is
        // the kernel's, and it is drawn.
        velto::TornavellGui_MeasurementManager*     aMeasuring = aDoc->MeasurementManager();
        velto::TornavellGui_MeasurementCurrentItem* aMeasure   = aMeasuring->CurrentItem();
        aMeasuring->setEnabled (true);
        aMeasure->setMeasurementMode (velto::TornavellGui_MeasurementCurrentItem::Distance);
        // In AIS_Shape's numbering mode 4 picks faces and mode 0 whole shapes, which is the mode
        // expected again once measuring is off.
        EXPECT_EQ (aView->GetGlobalSelectionMode(), 4);
        // The second face: the model pixel farthest from the first in the
        // middle of the view (the view cube and the trihedron sit in its
        // corners).
        QPoint aFar (-1, -1);
        // Scans the middle half of each direction in steps of 6: for a view of 1000 by 600, x from
        // 250 and y from 150, staying below 750 and 450. The first model pixel is taken as it is,
        // and later ones replace it only when they lie farther from aTarget.
        for (int aY = aViewed.height() / 4; aY < 3 * aViewed.height() / 4; aY += 6) {
            for (int aX = aViewed.width() / 4; aX < 3 * aViewed.width() / 4; aX += 6) {
                if (isModel (aX, aY)
                    && (aFar.x() < 0 || (QPoint (aX, aY) - aTarget).manhattanLength() > (aFar - aTarget).manhattanLength())) {
                    aFar = QPoint (aX, aY);
                }
            }
        }
        ASSERT_GE (aFar.x(), 0);
        int aRow = 0;
        for (const QPoint& aPixel : { aTarget, aFar }) {
            const QPoint aPoint = (aRect.topLeft() + QPointF (aPixel)).toPoint();
            QTest::mouseMove (aWindow, aPoint);
            QTest::mousePress (aWindow, Qt::LeftButton, Qt::NoModifier, aPoint);
            QTest::mouseRelease (aWindow, Qt::LeftButton, Qt::NoModifier, aPoint);
            // Each click waits until its own face has arrived, so the pixel of aTarget fills shape
            // 0 and that of aFar shape 1. The loop advances aRow only after the wait, whose lambda
            // reads it by reference.
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aMeasure->Shape (aRow).IsNull(); }, 60000)) << "face " << aRow;
            EXPECT_EQ (aMeasure->Shape (aRow).Type(), velto::ModelData_ST_Face);
            ++aRow;
        }
        ASSERT_TRUE (aMeasure->isReady());
        EXPECT_TRUE (aDoc->TreeModel()->Selection().empty()) << "picks while measuring leave the tree alone";
        // The measurements panel names both faces and shows the result with
        // its unit.
        {
            QQuickItem* aPanel = qobject_cast<QQuickItem*> (anApp->FindObject (QStringLiteral ("measurementsPanel")));
            ASSERT_TRUE (aPanel);
            for (int aShape = 0; aShape < 2; ++aShape) {
                QQuickItem* aShapeRow = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("measurementShape%1").arg (aShape));
                ASSERT_TRUE (aShapeRow) << aShape;
                EXPECT_EQ (aShapeRow->property ("text").toString(),
                           aMeasure->data (aMeasure->index (aShape), Qt::UserRole + 1).toString());
                // Searched from the row and not from the panel: both rows use this object name,
                // and a search from the panel would find the first row's box both times.
                QQuickItem* aBox = TornavellGuiGL_ItemNamed (aShapeRow, QStringLiteral ("selectionModeBox"));
                ASSERT_TRUE (aBox);
                EXPECT_EQ (aBox->property ("currentText").toString(), QStringLiteral ("Face")) << "a distance between faces";
            }
            QQuickItem* aResult = TornavellGuiGL_ItemNamed (aPanel, QStringLiteral ("measurementResult"));
            ASSERT_TRUE (aResult);
            EXPECT_EQ (aResult->property ("text").toString(), aMeasure->result() + QLatin1Char (' ') + aMeasuring->lengthUnits());
        }
        BRepExtrema_DistShapeShape aKernel (aMeasure->Shape (0), aMeasure->Shape (1));
        ASSERT_TRUE (aKernel.IsDone());
        // The tolerance is relative for large distances and absolute for small ones: a distance of
        // 200 allows 2e-4, while 0.5 allows 1e-6.
        EXPECT_NEAR (aMeasure->ResultValue(), aKernel.Value(), 1e-6 * std::max (1., aKernel.Value()));
        // Faces that touch or cross have distance 0 and leave no dimension line to draw, so a
        // presentation is demanded only above this limit.
        if (aKernel.Value() > 1e-6) {
            ASSERT_FALSE (aMeasure->Presentation().IsNull());
            const auto aShown = std::make_shared<TornavellGuiGL_ShownCounter> (
                std::vector<Handle (AIS_InteractiveObject)> { aMeasure->Presentation().Impl()->Object() });
            aView->Impl()->AddNotifyEvent (aShown, true);
            aView->update();
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aShown->myIsDone.load(); }, 60000));
            EXPECT_EQ (aShown->myShown.load(), 1) << "the distance is drawn";
        }
        aWindow->grabWindow().save (aFolder + QStringLiteral ("/TornavellGuiGL_AsAUser_5_measured.png"));
        aMeasuring->saveItem();
        EXPECT_EQ (aMeasuring->rowCount(), 1);
        // The mode is cleared and measuring switched off, so that the steps below find the view
        // picking whole shapes again.
        aMeasure->setMeasurementMode (velto::TornavellGui_MeasurementCurrentItem::Undefined);
        aMeasuring->setEnabled (false);
        EXPECT_EQ (aView->GetGlobalSelectionMode(), 0);
    }

    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
        const QUrl aPreview = anApp->RecentFileModel()->data (anApp->RecentFileModel()->index (0),
                                                              velto::TornavellGui_RecentFileModel::FilePreviewUrlRole).toUrl();
        // QFileInfo gives size 0 for a missing file, so this one test covers a preview that is
        // absent and one that is still empty.
        return aPreview.isLocalFile() && QFileInfo (aPreview.toLocalFile()).size() > 0;
    }, 60000));

    // 6. Unchecking the file's check box in the structure panel erases its
    // objects; checking it shows them again from the cache.
    QObject* aStructure = anApp->FindObject (QStringLiteral ("structurePanel"));
    ASSERT_TRUE (aStructure);
    EXPECT_TRUE (aStructure->property ("isSubshapesEnabled").toBool()) << "picked faces may be used in the B-rep";
    const QModelIndex aFileIndex = aDoc->TreeModel()->GetModelIndex (aFileItem);
    // ASSERT inside a lambda returns from the lambda only, which also has to return void. A failed
    // call is recorded, but the test goes on to the state checks after it.
    auto aClickCheckBox = [&]() {
        ASSERT_TRUE (QMetaObject::invokeMethod (aStructure, "toggleItem", Q_ARG (QVariant, QVariant::fromValue (aFileIndex))));
    };
    aClickCheckBox();
    EXPECT_EQ (aFileItem->state(), velto::UZBase_TreeViewModelItem::Unchecked);
    // An erased object keeps its context, a removed one loses it. The full count therefore shows
    // that unchecking only hid the objects.
    const auto aHidden = std::make_shared<TornavellGuiGL_ShownCounter> (aBodies);
    aView->Impl()->AddNotifyEvent (aHidden, true);
    aView->update();
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aHidden->myIsDone.load(); }, 60000));
    EXPECT_EQ (aHidden->myShown.load(), static_cast<int> (aBodies.size())) << "erased objects stay in the context";
    aClickCheckBox();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFileItem->state() == velto::UZBase_TreeViewModelItem::Checked; }, 60000));
    std::vector<Handle (AIS_InteractiveObject)> aAgain;
    velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aFileItem, [&aAgain] (velto::TornavellGui_TreeViewShapeItem* theShape) {
        const velto::ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            aAgain.push_back (anObject.Impl()->Object());
        }
    });
    // Handles compare by the object they point to, so equal vectors mean the very same objects in
    // the same order, not equal copies.
    EXPECT_EQ (aAgain, aBodies) << "the second display reuses the objects";
    // The filter's first kind of body: its check box hides every body of
    // that kind and shows them again.
    {
        auto* aDesktop = dynamic_cast<velto::TornavellGui_DesktopTreeViewModel*> (aDoc->TreeModel());
        ASSERT_TRUE (aDesktop);
        const auto aFilter = aDesktop->BodyFilter();
        int aKindRow = 0;
        // Skips the kinds that are not enabled. If none is, the row number ends at rowCount() and
        // the assertion below stops the test before an index is made from it.
        while (aKindRow < aFilter->rowCount()
               && !aFilter->data (aFilter->index (aKindRow), velto::TornavellGui_DesktopTreeViewBodyFilter::ItemEnabledRole).toBool()) {
            ++aKindRow;
        }
        ASSERT_LT (aKindRow, aFilter->rowCount()) << "a kind of body the file has";
        const QModelIndex aKind = aFilter->index (aKindRow);
        const int aRole = velto::TornavellGui_DesktopTreeViewBodyFilter::ItemStateRole;
        ASSERT_EQ (aFilter->data (aKind, aRole).toInt(), int (velto::UZBase_TreeViewModelItem::Checked));
        ASSERT_TRUE (QMetaObject::invokeMethod (aStructure, "toggleFilterRow", Q_ARG (QVariant, aKindRow)));
        EXPECT_EQ (aFilter->data (aKind, aRole).toInt(), int (velto::UZBase_TreeViewModelItem::Unchecked));
        // Only Checked is ruled out, since the file may have bodies of other kinds that are still
        // shown.
        EXPECT_NE (aFileItem->state(), velto::UZBase_TreeViewModelItem::Checked);
        ASSERT_TRUE (QMetaObject::invokeMethod (aStructure, "toggleFilterRow", Q_ARG (QVariant, aKindRow)));
        EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() {
            return aFilter->data (aKind, aRole).toInt() == int (velto::UZBase_TreeViewModelItem::Checked)
                && aFileItem->state() == velto::UZBase_TreeViewModelItem::Checked;
        }, 60000)) << "the kind shown again";
    }

    // 6a. The window's export to a STEP file: the kernel reads back as many
    // solids as it reads from the file that was opened.
    const QString anExported = aFolder + QStringLiteral ("/asauser-export/as1.stp");
    // A file left by an earlier run would satisfy the size test below before anything had been
    // written.
    QFile::remove (anExported);
    ASSERT_TRUE (QMetaObject::invokeMethod (aWindow, "exportToFile", Q_ARG (QVariant, QVariant (QUrl::fromLocalFile (anExported)))));
    // The size alone is not enough, as a file grows while it is being written; no task may be
    // active either. A new QFileInfo is made for each poll because an existing one may answer from
    // its cache.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return QFileInfo (anExported).size() > 0 && !anApp->TaskManager()->hasActiveTask(); }, 60000));
    EXPECT_EQ (TornavellGuiGL_Solids (anExported), TornavellGuiGL_Solids (aModel));
    // Equal counts would also come out if both reads failed, -1 against -1, so the source must
    // give at least one solid.
    EXPECT_GT (TornavellGuiGL_Solids (aModel), 0);

    // 7. A listener queued behind a view command runs after it, on the render
    // side; a display's notification hears of the end on the GUI thread.
    Handle (AIS_Shape) aBox = new AIS_Shape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    aView->Display (velto::ModelPrs_View3dObject (aBox), 1, 0);
    // Queued straight after the display of the same box: mySawObject is true only if the display
    // was carried out first.
    const auto aFence = std::make_shared<TornavellGuiGL_Fence> (aBox);
    aView->Impl()->AddNotifyEvent (aFence, false);
    velto::Base_ProgressStatus              aStatus;
    velto::TornavellGui_BlockingNotification aNote (QStringLiteral ("t"), QStringLiteral ("d"), aStatus);
    QThread*                                aFinishedOn = nullptr;
    // The note is also the receiver, so a signal emitted on another thread is queued to the note's
    // thread. aFinishedOn is therefore written on the GUI thread, while the wait below processes
    // events.
    QObject::connect (&aNote, &velto::TornavellGui_BlockingNotification::finished, &aNote, [&]() { aFinishedOn = QThread::currentThread(); });
    aView->Impl()->AddNotifyEvent (std::make_shared<velto::TornavellGui_RepDisplayNotifyer> (&aNote), false);
    aView->update();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFence->myIsDone.load() && aFinishedOn; }));
    EXPECT_TRUE (aFence->mySawObject);
    // Holds only when Qt Quick renders on a thread of its own; the basic render loop would run the
    // listener on the GUI thread.
    EXPECT_NE (aFence->myThread, QThread::currentThread());
    EXPECT_EQ (aFinishedOn, QThread::currentThread());
    // Takes the box out again, so the view is left with what the document put there.
    aView->Remove (velto::ModelPrs_View3dObject (aBox));

    // 7a. While the explode slider is off zero the context menu offers no
    // manipulation.
    {
        QObject* aSlider = anApp->FindObject (QStringLiteral ("explodeViewSlider"));
        QObject* aMenu   = anApp->FindObject (QStringLiteral ("contextMenu"));
        ASSERT_TRUE (aSlider && aMenu);
        EXPECT_FALSE (aMenu->property ("explodeActive").toBool());
        // Writing a QML property updates its bindings before setProperty returns, so the menu is
        // read at once, without a wait.
        aSlider->setProperty ("value", 20.);
        EXPECT_TRUE (aMenu->property ("explodeActive").toBool());
        aSlider->setProperty ("value", 0.);
        EXPECT_FALSE (aMenu->property ("explodeActive").toBool());
        EXPECT_EQ (aDoc->ExplodeShift(), 0.);
    }

    // 8. Closing the window shuts the program down and keeps the recent file.
    aWindow->close();
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aWindow->isVisible(); }, 20000));
    // Opened only after the window has closed, and read from the settings file itself, so it shows
    // what was stored and not what the program holds in memory.
    QSettings aPrivate (TornavellGuiTest::PrivateFile(), QSettings::IniFormat);
    EXPECT_EQ (QUrl (aPrivate.value (QStringLiteral ("common/recent file 0")).toString()).toLocalFile(), aModel);
    // Ends the program while aStartup still exists. The raw pointers obtained from it, such as
    // aWindow, aDoc, aView and aFileItem, must not be used after this.
    anApp.reset();
}
