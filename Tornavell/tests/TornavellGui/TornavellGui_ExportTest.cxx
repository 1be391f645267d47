// The export task: what the checked structure sends to the exporter (the
// document's own model, or a copy of the checked part with its layers), the
// STEP file read back by the kernel, its failures, and the B-rep question
// of the document's export.

#include <TornavellGuiTest.hxx>
#include <TornavellTest_Objects.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ContextMenu.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_ExportPanelModel.hxx>
#include <TornavellGui_ExportTask.hxx>
#include <TornavellGui_Notification.hxx>
#include <TornavellGui_NotificationManager.hxx>
#include <TornavellGui_NotificationsListModel.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_FileData.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

//! Keeps the model it was handed, so a test can tell which one it was.
class ExportTest_Exporter : public TornavellTest::RecordingExporter
{
public:
    // The answer is a plain field, so a test decides for each export whether the document has
    // reason to ask its B-rep question.
    bool CheckBRepRep() const override { return myNeedsBRep; }
    bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus& theStatus) override
    {
        // The address is stored first, then the recording base class does its usual work. Nothing
        // here keeps the model alive, so the tests compare this pointer with another address and
        // do not read through it once the export is over.
        myModel = &theModel;
        return RecordingExporter::Transfer (thePath, theModel, theStatus);
    }

    // Stays null when Transfer was never reached.
    velto::ModelData_Model* myModel     = nullptr;
    // False by default, so an export through this class raises no B-rep question unless a test
    // turns it on.
    bool                    myNeedsBRep = false;
};

// Fetches the STEP exporter from the shared plug-in cache by its identifier. The plug-ins have to
// be loaded before the cache is asked. The cast gives null both for a missing object and for one
// that is not an exporter, so callers assert on the result before using it.
std::shared_ptr<velto::TornavellLib_Exporter> ExportTest_StepExporter()
{
    TornavellGuiTest::LoadTestPlugins();
    return std::dynamic_pointer_cast<velto::TornavellLib_Exporter> (velto::TornavellLib_PluginCache::DefaultCache()->PluginObject (
        QUuid (QStringLiteral ("f22f6a46-2e3b-4493-b85c-adb76ac6b6c9")),
        velto::TornavellLib_Application::Instance()->ListOfPublicSettings(), true));
}

// VolumeProperties works with unit density, so the mass it yields is the volume. The value carries
// a sign: a shape whose faces are turned inwards gives a negative number, which is why the IGES
// test takes the absolute value.
double ExportTest_Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

//! The volumes of the checked bodies, in increasing order.
std::vector<double> ExportTest_CheckedVolumes (const std::vector<velto::TornavellGui_TreeViewBodyItem*>& theBodies)
{
    std::vector<double> aVolumes;
    for (velto::TornavellGui_TreeViewBodyItem* aBody : theBodies) {
        // Compares with Checked alone, so a body in another state, partially checked included,
        // adds nothing.
        if (aBody->state() == velto::UZBase_TreeViewModelItem::Checked) {
            aVolumes.push_back (ExportTest_Volume (aBody->Body()));
        }
    }
    // Sorted here and in ExportTest_KernelSolids, so that two lists can be compared index by index
    // whatever order the tree and the file hold their bodies in.
    std::sort (aVolumes.begin(), aVolumes.end());
    return aVolumes;
}

//! The solids of a STEP file as the kernel reads it, with their volumes in
//! increasing order.
std::vector<double> ExportTest_KernelSolids (const QString& thePath)
{
    // Stays empty when the file cannot be read or transferred. Callers therefore see a failed
    // reading as a wrong count of solids, or through their own check for an empty list.
    std::vector<double>       aVolumes;
    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    // InitDocument sets up the XCAF structure in the new document; the reader's transfer and the
    // shape tool below both work on it.
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    STEPCAFControl_Reader aReader;
    // ReadFile loads the file and Transfer builds the shapes from it. The short-circuit keeps
    // Transfer from running after a failed read.
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return aVolumes;
    }
    Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    TDF_LabelSequence aFree;
    aTool->GetFreeShapes (aFree);
    // Free shapes are the top-level ones that no other shape refers to, so starting from them
    // avoids counting a component once by itself and again within its assembly. Label sequences
    // are numbered from 1, hence the bounds.
    for (Standard_Integer anIndex = 1; anIndex <= aFree.Length(); ++anIndex) {
        // The explorer goes down through assemblies and visits a solid at each place it occurs: a
        // part placed three times gives three equal volumes.
        for (TopExp_Explorer anExp (XCAFDoc_ShapeTool::GetShape (aFree.Value (anIndex)), TopAbs_SOLID); anExp.More(); anExp.Next()) {
            aVolumes.push_back (ExportTest_Volume (anExp.Current()));
        }
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    return aVolumes;
}

//! The desktop document with one file added through an importer.
struct ExportTest_Doc
{
    ExportTest_Doc() : myApp (96, 3)
    {
        // The order matters: the proxy is made first, then the new document, and only then is
        // there an active document to fetch. The tests check myDoc for null before they rely on
        // it.
        myApp.CreateUIProxy();
        myApp.OnFileNew();
        myDoc = myApp.ActiveGuiDocument();
    }

    //! Adds the file and waits until its display has settled the states.
    velto::UZBase_TreeViewModelItem* Add (const std::shared_ptr<velto::TornavellLib_Importer>& theImporter, const QString& thePath)
    {
        velto::Base_ProgressStatus aStatus;
        // Reads the file directly into the library document, within this call and without a GUI
        // task. A null result, from a missing document or a failed import, ends the method before
        // anything is added to the tree.
        const auto aData = myDoc ? myDoc->LibDocument()->Import (theImporter, thePath, aStatus) : nullptr;
        if (!aData) {
            return nullptr;
        }
        myDoc->AddFile (aData, 1);
        // The file just added is the last child of the root item. It is taken at once, before
        // events run in the wait below.
        velto::UZBase_TreeViewModelItem* aFile = myDoc->TreeModel()->RootItem()->Children().back();
        TornavellGuiTest::WaitFor ([this]() { return !myApp.TaskManager()->hasActiveTask(); });
        // The 20 ms keep the event loop turning after the last task has gone, so that signals
        // still queued at that moment are delivered before the caller looks at the states.
        QTest::qWait (20);
        return aFile;
    }

    //! Exports through the document and waits for the result.
    bool Export (const std::shared_ptr<velto::TornavellLib_Exporter>& theExporter, const QString& thePath)
    {
        myDoc->Export (theExporter, thePath);
        // The result says that the tasks have ended, not that the export worked: an export that
        // fails also returns true. Tests learn the outcome from Note or from what the exporter
        // recorded.
        const bool isDone = TornavellGuiTest::WaitFor ([this]() { return !myApp.TaskManager()->hasActiveTask(); });
        QTest::qWait (20);
        return isDone;
    }

    //! The short description of the newest export notification of a file.
    QString Note (const QString& theFileName) const
    {
        velto::TornavellGui_NotificationsListModel* aList = myApp.NotificationManager()->StaticList();
        for (int aRow = 0; aRow < aList->rowCount(); ++aRow) {
            velto::TornavellGui_Notification* aNote = aList->Notification (aRow);
            // Notifications of level Display can carry the same title, the file's name, so they
            // are passed over to find the one about the export. The scan starts at row 0 and stops
            // at the first match.
            if (aNote->title() == theFileName && aNote->level() != velto::TornavellGui_Notification::Display) {
                // Both texts are joined with a bar so that one comparison covers them. A success
                // without further description reads "Export completed.|", while a failure has its
                // reason after the bar.
                return aNote->shortDescription() + QStringLiteral ("|") + aNote->description();
            }
        }
        // An empty string means no such notification yet; tests that poll this method go on until
        // the expected text turns up.
        return QString();
    }

    velto::TornavellGui_Application myApp;
    // Borrowed from myApp and not deleted here; it stays null if no document became active.
    velto::TornavellGui_Document*   myDoc = nullptr;
};

//! An assembly "asm" of parts "a" (a box) and "b" (a larger box) with a
//! layer for each part and one for the assembly.
bool ExportTest_Build (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&)
{
    using velto::Base_UTF16String;
    // The volumes are 1 and 8, so the two parts differ in size as well as in name.
    velto::ModelData_Part     aPartA (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()),
                                      Base_UTF16String ("a"));
    velto::ModelData_Part     aPartB (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (2., 2., 2.).Shape()),
                                      Base_UTF16String ("b"));
    velto::ModelData_Assembly anAsm (Base_UTF16String ("asm"));
    // The order of the instances becomes the order of the items in the tree: child 0 of the
    // assembly is "a" and child 1 is "b". Tests pick "b" by that index, so swapping these two
    // lines would change what they uncheck.
    anAsm.AddInstance (aPartA, Base_UTF16String ("ia"));
    anAsm.AddInstance (aPartB, Base_UTF16String ("ib"));
    theModel.AddRoot (anAsm);
    // Names and members are paired by index: "LA" holds part "a", "LB" part "b", and "LAsm" the
    // assembly itself rather than its parts.
    const char* const THE_NAMES[] = { "LA", "LB", "LAsm" };
    const velto::ModelData_SceneGraphElement THE_MEMBERS[] = { aPartA, aPartB, anAsm };
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        // The extra parentheses around the argument keep the line from being parsed as the
        // declaration of a function.
        velto::ModelData_Layer aLayer ((Base_UTF16String (THE_NAMES[anIndex])));
        aLayer.Add (THE_MEMBERS[anIndex]);
        theModel.AddLayer (aLayer);
    }
    return true;
}

//! The assembly of ExportTest_Build read from a file in theDir and fully
//! checked; null when it could not be added.
velto::UZBase_TreeViewModelItem* ExportTest_AddAssembly (ExportTest_Doc& theFixture, const QTemporaryDir& theDir)
{
    const QString aSource = theDir.path() + QStringLiteral ("/asm.fn");
    // Without a document, or when the source file cannot be written, the result is null and the
    // fixture is left as it was. The text in the file plays no part, since ExportTest_Build
    // ignores the path and builds its model in memory.
    velto::UZBase_TreeViewModelItem* aFile =
        theFixture.myDoc && TornavellTest::WriteText (aSource, QStringLiteral ("x\n"))
            ? theFixture.Add (std::make_shared<TornavellTest::FunctionImporter> (&ExportTest_Build), aSource)
            : nullptr;
    if (aFile) {
        aFile->setState (velto::UZBase_TreeViewModelItem::Checked, true);
    }
    return aFile;
}

//! "name: member names" for every layer of a model.
QStringList ExportTest_Layers (const velto::ModelData_Model& theModel)
{
    // Layers are listed in the model's own order and only the member names are sorted, so an
    // expected list has to name the layers as they were added. A layer without members comes out
    // as "LB: ", with the blank after the colon.
    QStringList                             aLayers;
    velto::ModelData_Model::LayerIterator   anIt (theModel);
    while (anIt.HasNext()) {
        const velto::ModelData_Layer& aLayer = anIt.Next();
        QStringList                   aNames;
        velto::ModelData_Model::ElementIterator aMembers (aLayer);
        while (aMembers.HasNext()) {
            aNames << QString::fromStdString (aMembers.Next().Name().ToUTF8().Data());
        }
        aNames.sort();
        aLayers << QString::fromStdString (aLayer.Name().ToUTF8().Data()) + QStringLiteral (": ") + aNames.join (QLatin1Char (','));
    }
    return aLayers;
}

} // namespace

// Three exports run on one document, with everything checked, then part "b" left out, then nothing
// checked. Each step starts from the states the one before it left behind, so their order counts.
// A new exporter is made for each, so a record left by an earlier export cannot satisfy a later
// check.
TEST (TornavellGui_ExportTaskTest, CheckedStructureChoosesWhatGoesOut)
{
    TornavellGuiTest::ResetUser();
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/asm.fn");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QStringLiteral ("x\n")));
    ExportTest_Doc aFixture;
    ASSERT_NE (aFixture.myDoc, nullptr);
    auto anImporter = std::make_shared<TornavellTest::FunctionImporter> (&ExportTest_Build);
    velto::UZBase_TreeViewModelItem* aFile = aFixture.Add (anImporter, aSource);
    ASSERT_NE (aFile, nullptr);
    // A reference to the document's live model, not a copy: its address is what the exporter's
    // pointer is compared with below.
    velto::ModelData_Model& aModel = aFixture.myDoc->LibDocument()->myModel;

    // Everything checked: the document's own model, untouched.
    aFile->setState (velto::UZBase_TreeViewModelItem::Checked, true);
    auto anExporter = std::make_shared<ExportTest_Exporter>();
    ASSERT_TRUE (aFixture.Export (anExporter, aDir.path() + QStringLiteral ("/all.rec")));
    // Equal addresses show that a full export makes no copy. The exporter works on the very model
    // that imports add to, which is why exports and imports have to take turns.
    EXPECT_EQ (anExporter->myModel, &aModel);
    EXPECT_EQ (aFixture.Note (QStringLiteral ("all.rec")), QStringLiteral ("Export completed.|"));

    // Part "b" left out: a copy of the assembly with the instance of "a"
    // itself; the layer of "b" stays, empty; the assembly's layer names
    // the copy.
    velto::UZBase_TreeViewModelItem* anAsmItem = aFile->GetChild (0);
    ASSERT_NE (anAsmItem, nullptr);
    // The asserted count makes the access to child 1 below valid; child 1 is part "b".
    ASSERT_EQ (anAsmItem->NumberOfChildren(), 2);
    anAsmItem->GetChild (1)->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
    // Unchecking one part must also reach upwards: the file's item, two levels above, turns to
    // partially checked.
    ASSERT_EQ (aFile->state(), velto::UZBase_TreeViewModelItem::PartiallyChecked);
    velto::ModelData_Model aCopy;
    // Called directly, without an exporter, so that the filtered model can be examined in full;
    // the exporter keeps no more than an address and a count of roots.
    velto::TornavellGui_ExportTask::FillChecked (aFixture.myDoc->TreeModel(), aModel, aCopy);
    ASSERT_EQ (aCopy.NumberOfRoots(), 1u);
    velto::ModelData_Model::ElementIterator aRoots (aCopy);
    // Next is called without HasNext because the count of roots has just been asserted to be 1.
    const velto::ModelData_SceneGraphElement aRoot = aRoots.Next();
    velto::ModelData_Model::ElementIterator aSourceRoots (aModel);
    const velto::ModelData_SceneGraphElement aSourceRoot = aSourceRoots.Next();
    // Root and source root have the same name and still compare unequal, so equality of elements
    // does not go by name. That gives weight to the check below that the instances are equal.
    EXPECT_NE (aRoot, aSourceRoot) << "a partly checked assembly is a new one";
    EXPECT_EQ (aRoot.Name(), aSourceRoot.Name());
    ASSERT_EQ (aRoot.TypeId(), velto::ModelData_Assembly::GetTypeId());
    // The cast is valid because the type was asserted on the line before. One instance of the
    // original two is left, the one of "a".
    ASSERT_EQ (static_cast<const velto::ModelData_Assembly&> (aRoot).NumberOfInstances(), 1u);
    velto::ModelData_Model::ElementIterator anInstances (aRoot);
    velto::ModelData_Model::ElementIterator aSourceInstances (aSourceRoot);
    EXPECT_EQ (anInstances.Next(), aSourceInstances.Next()) << "a checked instance is shared, not copied";
    // "LA" keeps the shared part "a". "LB" loses its one member but not its place. In "LAsm" the
    // copied assembly stands for the original under the same name, so this text alone would not
    // tell the two apart.
    EXPECT_EQ (ExportTest_Layers (aCopy), QStringList ({ "LA: a", "LB: ", "LAsm: asm" }));
    // Filling the copy must not take members out of the document's own layers: "LB" still holds
    // "b" here while it is empty in the copy.
    EXPECT_EQ (ExportTest_Layers (aModel), QStringList ({ "LA: a", "LB: b", "LAsm: asm" })) << "the source keeps its layers";
    EXPECT_EQ (aModel.NumberOfRoots(), 1u);

    anExporter = std::make_shared<ExportTest_Exporter>();
    ASSERT_TRUE (aFixture.Export (anExporter, aDir.path() + QStringLiteral ("/part.rec")));
    ASSERT_NE (anExporter->myModel, nullptr);
    // With a part left out the exporter is given another model than the document's. Only the
    // address is compared.
    EXPECT_NE (anExporter->myModel, &aModel);
    EXPECT_EQ (anExporter->myRoots, 1u);

    // Nothing checked: nothing reaches the exporter and the user is told.
    TornavellGuiTest::MessageBoxes aBoxes;
    // Unchecking the file's item reaches down to all parts, so no element is left to send.
    aFile->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
    anExporter = std::make_shared<ExportTest_Exporter>();
    const QString aNested = aDir.path() + QStringLiteral ("/new/deeper/none.rec");
    // Passes although this export fails, since Export reports no more than the end of the tasks.
    ASSERT_TRUE (aFixture.Export (anExporter, aNested));
    // No recorded path means that Transfer was never called.
    EXPECT_TRUE (anExporter->myPaths.isEmpty());
    EXPECT_EQ (aFixture.Note (QStringLiteral ("none.rec")),
               QStringLiteral ("Cannot export this document.|There is no elements to export. Please import the model and "
                               "select items to be exported."));
    // Two levels of folders were missing. They exist now although the export was refused, so the
    // folders are made whether or not there is anything to write.
    EXPECT_TRUE (QFileInfo (aDir.path() + QStringLiteral ("/new/deeper")).isDir()) << "the folders along the path are made";
    // The box may come after the task has ended, hence a wait of its own. It is an ASSERT because
    // front() below needs a list that is not empty.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&aBoxes]() { return !aBoxes.myTexts.isEmpty(); }));
    EXPECT_TRUE (aBoxes.myTexts.front().startsWith (QStringLiteral ("Tornavell Error: An error occurred during export operation.")))
        << aBoxes.myTexts.front().toStdString();
}

TEST (TornavellGui_ExportTaskTest, UnwritableFolderFailsBeforeTheExporter)
{
    TornavellGuiTest::ResetUser();
    QTemporaryDir  aDir;
    ExportTest_Doc aFixture;
    // The assembly is fully checked, so the failure expected below can come from the folder alone
    // and not from an empty selection.
    ASSERT_NE (ExportTest_AddAssembly (aFixture, aDir), nullptr);
    // A file where the folder should be: the folder can be neither made
    // nor written.
    const QString aBlocker = aDir.path() + QStringLiteral ("/blocker");
    ASSERT_TRUE (TornavellTest::WriteText (aBlocker, QStringLiteral ("x")));
    TornavellGuiTest::MessageBoxes aBoxes;
    auto             anExporter = std::make_shared<ExportTest_Exporter>();
    const QString    aTarget    = aBlocker + QStringLiteral ("/out.rec");
    ASSERT_TRUE (aFixture.Export (anExporter, aTarget));
    // The exporter must not be called at all: the target is tested for access before any writing
    // starts.
    EXPECT_TRUE (anExporter->myPaths.isEmpty());
    // The short text differs from that of an export with nothing checked, and the reason names the
    // full target path as it was passed in.
    EXPECT_EQ (aFixture.Note (QStringLiteral ("out.rec")),
               QStringLiteral ("Export failed.|CAD Tornavell does not have access to %1 for writing.").arg (aTarget));
}

// A file dropped on the window while an export writes is read into the
// model once the writer is done with it: the writer's model keeps its roots
// from start to end. The import appended to the list of roots the writer
// walked, and the file got half of the dropped one.
TEST (TornavellGui_ExportTaskTest, AFileDroppedWhileExportingWaitsForTheWriter)
{
    TornavellGuiTest::ResetUser();
    QTemporaryDir aDir;
    const QString aSource  = aDir.path() + QStringLiteral ("/asm.fn");
    const QString aDropped = aDir.path() + QStringLiteral ("/dropped.fn");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QStringLiteral ("x\n")));
    ASSERT_TRUE (TornavellTest::WriteText (aDropped, QStringLiteral ("x\n")));
    ExportTest_Doc aFixture;
    ASSERT_NE (aFixture.myDoc, nullptr);
    ASSERT_NE (aFixture.Add (std::make_shared<TornavellTest::FunctionImporter> (&ExportTest_Build), aSource), nullptr);

    // The writer holds on until the dropped file's reader has begun, or a
    // while when it does not begin.
    std::atomic<bool>   isWriting (false), isReading (false);
    // Atomics, because the export, the import and the test's own thread share these values without
    // another lock.
    std::atomic<size_t> aRootsAtStart (0), aRootsAtEnd (0);
    class Writer : public ExportTest_Exporter
    {
    public:
        Writer (std::atomic<bool>& theIsWriting, std::atomic<bool>& theIsReading, std::atomic<size_t>& theStart,
                std::atomic<size_t>& theEnd)
            : myIsWriting (theIsWriting), myIsReading (theIsReading), myStart (theStart), myEnd (theEnd) {}

        bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus& theStatus) override
        {
            // The count is stored before isWriting is raised. The test starts the import as soon
            // as it sees the flag, so the first count cannot include the dropped file.
            myStart     = theModel.NumberOfRoots();
            myIsWriting = true;
            QElapsedTimer aTimer;
            aTimer.start();
            // When the import waits its turn, isReading stays false for as long as Transfer runs,
            // and the loop ends by its limit of 1500 ms. An early end means that the reader
            // started while the writer was still at work.
            while (!myIsReading && aTimer.elapsed() < 1500) {
                QThread::msleep (1);
            }
            // The reader raises its flag just before it adds its root. This pause gives such an
            // overlapping reader time to do so, and the second count would then be 2 instead of 1.
            QThread::msleep (20);
            myEnd = theModel.NumberOfRoots();
            return ExportTest_Exporter::Transfer (thePath, theModel, theStatus);
        }

        // References to locals of the test, which is why it waits for the tasks to end before it
        // looks at the values and returns.
        std::atomic<bool>&   myIsWriting;
        std::atomic<bool>&   myIsReading;
        std::atomic<size_t>& myStart;
        std::atomic<size_t>& myEnd;
    };
    const auto aWriter = std::make_shared<Writer> (isWriting, isReading, aRootsAtStart, aRootsAtEnd);
    // The document is called directly, since the fixture's Export would wait for the end and the
    // import could not be started meanwhile.
    aFixture.myDoc->Export (aWriter, aDir.path() + QStringLiteral ("/out.rec"));
    // Makes sure that Transfer is under way before the import is requested; otherwise the import
    // could come first and nothing would be shown.
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return isWriting.load(); }));
    // Goes through the document's own Import, which leaves this thread free to wait, and not
    // through the fixture's Add, which reads the file at once in the calling thread.
    aFixture.myDoc->Import (std::make_shared<TornavellTest::FunctionImporter> (
                                [&] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
                                    // Raised before the root is added, so the writer's loop is
                                    // released as early as possible if the two overlap.
                                    isReading = true;
                                    theModel.AddRoot (velto::ModelData_Part (
                                        velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (3., 3., 3.).Shape()),
                                        velto::Base_UTF16String ("dropped")));
                                    return true;
                                }),
                            aDropped);
    // Both conditions are needed: idle tasks alone would not show that the dropped file has
    // arrived as the second file of the document.
    ASSERT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aFixture.myDoc->Files().size() == 2u && !aFixture.myApp.TaskManager()->hasActiveTask(); }));
    EXPECT_EQ (aRootsAtStart.load(), 1u);
    EXPECT_EQ (aRootsAtEnd.load(), 1u);
    // The notification may appear after the task is gone, so it is polled for rather than read
    // once.
    EXPECT_TRUE (TornavellGuiTest::WaitFor (
        [&]() { return aFixture.Note (QStringLiteral ("out.rec")) == QStringLiteral ("Export completed.|"); }, 2000))
        << aFixture.Note (QStringLiteral ("out.rec")).toStdString();
    // The assembly and the dropped part: the import was put off, not lost.
    EXPECT_EQ (aFixture.myDoc->LibDocument()->myModel.NumberOfRoots(), 2u);
}

// The check marks go out as they were when the user pressed Export: the
// writer's worker read the structure tree itself, and a mark changed or a
// file shown meanwhile (the tree then changing under the worker's walk)
// decided what was written. The export waits for its turn here, so the
// change comes before the worker's first step.
TEST (TornavellGui_ExportTaskTest, WhatIsCheckedWhenExportIsPressedGoesOut)
{
    //! The names of the parts in the model the writer was handed.
    class Names : public ExportTest_Exporter
    {
    public:
        // The names are read inside Transfer, while the model is certain to exist; a filtered
        // model need not outlast the export. Sorting makes the result independent of the order of
        // the walk, so "a,b" is the one spelling for both parts.
        bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus& theStatus) override
        {
            struct Visitor : public velto::ModelData_Model::VoidElementVisitor
            {
                // Handles parts alone; the visitor adds nothing for assemblies or instances, so
                // "asm" never shows up among the names.
                void operator() (const velto::ModelData_Part& thePart) override
                {
                    myNames << QString::fromStdString (thePart.Name().ToUTF8().Data());
                }
                QStringList myNames;
            } aVisitor;
            theModel.Accept (aVisitor);
            aVisitor.myNames.sort();
            myNames = aVisitor.myNames.join (QLatin1Char (','));
            return ExportTest_Exporter::Transfer (thePath, theModel, theStatus);
        }
        QString myNames;
    };
    enum Change
    {
        UncheckB,  //!< part "b" unchecked right after Export
        CheckB,    //!< part "b" checked right after Export
        ShowAFile  //!< a file read meanwhile is shown right after Export
    };
    struct Case
    {
        const char* myName;
        // The state of part "b" before Export; myChange is applied afterwards, and myWritten lists
        // the parts expected in the model the writer gets.
        bool        myIsBChecked;
        Change      myChange;
        const char* myWritten;
    };
    // The expected names follow the state before the change. In the first case a late reading of
    // the tree would give "a" instead of "a,b", and in the second "a,b" instead of "a", so each
    // case tells the two moments apart.
    const Case THE_CASES[] = {
        { "all checked, b unchecked after", true, UncheckB, "a,b" },
        { "b unchecked, b checked after", false, CheckB, "a" },
        { "all checked, a file shown after", true, ShowAFile, "a,b" },
    };
    for (const Case& aCase : THE_CASES) {
        // User settings, folder and document are set up anew for each case, so a changed mark or
        // an added file does not carry over to the next.
        TornavellGuiTest::ResetUser();
        QTemporaryDir                    aDir;
        ExportTest_Doc                   aFixture;
        velto::UZBase_TreeViewModelItem* aFile = ExportTest_AddAssembly (aFixture, aDir);
        ASSERT_NE (aFile, nullptr);
        // The way down is file, assembly, then its second child, which is part "b".
        velto::UZBase_TreeViewModelItem* aPartB = aFile->GetChild (0) ? aFile->GetChild (0)->GetChild (1) : nullptr;
        ASSERT_NE (aPartB, nullptr);
        if (!aCase.myIsBChecked) {
            aPartB->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
        }
        // Read, not yet shown: what a file dropped a moment before Export is.
        std::shared_ptr<velto::TornavellLib_FileData> aRead;
        if (aCase.myChange == ShowAFile) {
            velto::Base_ProgressStatus aStatus;
            // The library's import puts the part "dropped" into the model, but the tree has no
            // item for it yet. All items are checked and still the whole model must not go out: it
            // holds "a", "b" and "dropped", and "a,b" is expected.
            aRead = aFixture.myDoc->LibDocument()->Import (
                std::make_shared<TornavellTest::FunctionImporter> (
                    [] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
                        theModel.AddRoot (velto::ModelData_Part (
                            velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (3., 3., 3.).Shape()),
                            velto::Base_UTF16String ("dropped")));
                        return true;
                    }),
                aDir.path() + QStringLiteral ("/asm.fn"), aStatus);
            ASSERT_TRUE (aRead);
        }

        const auto aWriter = std::make_shared<Names>();
        {
            // Holding the document's turn keeps the export's worker from its first step until this
            // scope closes. The lock is on a std::mutex, which is not recursive, so nothing called
            // here in this thread may take the turn again. It has to be released before the wait
            // below, as the export cannot finish without it.
            std::unique_lock<std::mutex> aTurn = aFixture.myDoc->LibDocument()->TakeTurn();
            aFixture.myDoc->Export (aWriter, aDir.path() + QStringLiteral ("/out.rec"));
            switch (aCase.myChange) {
                case UncheckB:
                    aPartB->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
                    break;
                case CheckB:
                    aPartB->setState (velto::UZBase_TreeViewModelItem::Checked, true);
                    break;
                case ShowAFile:
                    // The file read earlier gets its item in the tree now, after Export was
                    // pressed but before the worker runs.
                    aFixture.myDoc->AddFile (aRead, 1);
                    break;
            }
        }
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !aFixture.myApp.TaskManager()->hasActiveTask(); }))
            << aCase.myName;
        EXPECT_EQ (aWriter->myNames.toStdString(), aCase.myWritten) << aCase.myName;
        EXPECT_TRUE (TornavellGuiTest::WaitFor (
            [&]() { return aFixture.Note (QStringLiteral ("out.rec")) == QStringLiteral ("Export completed.|"); }, 2000))
            << aCase.myName << ": " << aFixture.Note (QStringLiteral ("out.rec")).toStdString();
    }
}

TEST (TornavellGui_ExportTaskTest, StepOfTheCheckedSolidsReadsBack)
{
    TornavellGuiTest::ResetUser();
    const auto anImporter = TornavellGuiTest::StepImporter();
    const auto anExporter = ExportTest_StepExporter();
    ASSERT_TRUE (anImporter && anExporter) << "the STEP plug-in is missing from the test program";
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();
    QTemporaryDir aDir;

    ExportTest_Doc aFixture;
    ASSERT_NE (aFixture.myDoc, nullptr);
    velto::UZBase_TreeViewModelItem* aFile = aFixture.Add (anImporter, aPath);
    ASSERT_NE (aFile, nullptr);
    aFile->setState (velto::UZBase_TreeViewModelItem::Checked, true);
    // The reference is the kernel's own reading of the source file, so an error shared by the
    // application's importer and exporter would not cancel out.
    const std::vector<double> aSourceSolids = ExportTest_KernelSolids (aPath);
    ASSERT_FALSE (aSourceSolids.empty());

    // Everything: the kernel reads as many solids of the same volumes.
    const QString anAll = aDir.path() + QStringLiteral ("/all.stp");
    ASSERT_TRUE (aFixture.Export (anExporter, anAll));
    EXPECT_EQ (aFixture.Note (QStringLiteral ("all.stp")), QStringLiteral ("Export completed.|"));
    const std::vector<double> anAllSolids = ExportTest_KernelSolids (anAll);
    // Has to be an ASSERT, because the loop below uses one index for both lists.
    ASSERT_EQ (anAllSolids.size(), aSourceSolids.size());
    for (size_t anIndex = 0; anIndex < anAllSolids.size(); ++anIndex) {
        // The tolerance is relative: a solid of volume 1000 may differ by 0.001.
        EXPECT_NEAR (anAllSolids[anIndex], aSourceSolids[anIndex], 1e-6 * aSourceSolids[anIndex]);
    }

    // One body left out: exactly the other bodies go out.
    const std::vector<velto::TornavellGui_TreeViewBodyItem*> aBodies = TornavellGuiTest::BodiesOf (aFile);
    // At least two bodies, so that something can be left out.
    ASSERT_GE (aBodies.size(), 2u);
    // The part's item is above the body: uncheck the whole part.
    velto::UZBase_TreeViewModelItem* aLeftOut = aBodies.front()->Parent();
    ASSERT_NE (aLeftOut, nullptr);
    aLeftOut->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
    // Computed after the unchecking, from the same body items with their new states. The part may
    // own more than one body, so the test asks for fewer volumes than bodies and not for exactly
    // one less.
    const std::vector<double> anExpected = ExportTest_CheckedVolumes (aBodies);
    ASSERT_LT (anExpected.size(), aBodies.size());
    ASSERT_FALSE (anExpected.empty());
    const QString aPart = aDir.path() + QStringLiteral ("/part.stp");
    ASSERT_TRUE (aFixture.Export (anExporter, aPart));
    const std::vector<double> aPartSolids = ExportTest_KernelSolids (aPart);
    ASSERT_EQ (aPartSolids.size(), anExpected.size());
    for (size_t anIndex = 0; anIndex < aPartSolids.size(); ++anIndex) {
        EXPECT_NEAR (aPartSolids[anIndex], anExpected[anIndex], 1e-6 * anExpected[anIndex]);
    }
}

// The five cases run in order on one document and share one setting, whether the question is still
// asked. The fourth case switches it off and the fifth relies on that, so they cannot be reordered
// or run alone.
TEST (TornavellGui_ExportTaskTest, BRepQuestionForAModelWithoutBRep)
{
    TornavellGuiTest::ResetUser();
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/empty.fn");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QStringLiteral ("x\n")));
    ExportTest_Doc aFixture;
    ASSERT_NE (aFixture.myDoc, nullptr);
    // A part of polygons alone, no B-rep: a model without any shape has
    // nothing to convert, and is not asked about.
    auto anImporter = std::make_shared<TornavellTest::FunctionImporter> (
        [] (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) {
            // One triangle is enough to give the part a shape without any B-rep.
            const velto::ModelData_Point        aPoints[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. } };
            // The doubled parentheses make this an object; with a single pair it could be read as
            // a function declaration.
            velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
            aSet.AddCoordinates (aPoints, 3);
            theModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("p")));
            return true;
        });
    velto::UZBase_TreeViewModelItem* aFile = aFixture.Add (anImporter, aSource);
    ASSERT_NE (aFile, nullptr);
    aFile->setState (velto::UZBase_TreeViewModelItem::Checked, true);
    // The setting belongs to the class, not to this document. It is put into a known state here
    // and restored at the end, so that other tests find the question switched on.
    velto::TornavellGui_Document::SetExportWarningShown (true);

    struct Case
    {
        bool        myNeedsBRep;
        // Set even where no question is expected, and then to No: a question that came up after
        // all would be declined, and the missing export would make the case fail.
        int         myButton;
        // Whether the box "do not ask again" is ticked along with the answer.
        bool        myIsTicking;
        // The last three fields are expectations: whether the question appears, whether the
        // exporter is called, and whether the question remains switched on afterwards. Ticking
        // counts with Yes alone; with No the setting stays as it was.
        bool        myIsAsked;
        bool        myIsExported;
        bool        myIsStillAsking;
    } THE_CASES[] = {
        { false, QMessageBox::No, false, false, true, true },  // the format takes polygons
        { true, QMessageBox::No, true, true, false, true },    // no: nothing, whatever the box
        { true, QMessageBox::Yes, false, true, true, true },   // yes, box left: asked again next time
        { true, QMessageBox::Yes, true, true, true, false },   // yes, box ticked: never again
        { true, QMessageBox::No, false, false, true, false },  // and so no question any more
    };
    int aCaseIndex = 0;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCaseIndex++);
        TornavellGuiTest::MessageBoxes aBoxes;
        aBoxes.myButton    = aCase.myButton;
        aBoxes.myIsTicking = aCase.myIsTicking;
        auto anExporter          = std::make_shared<ExportTest_Exporter>();
        anExporter->myNeedsBRep  = aCase.myNeedsBRep;
        // Called on the document directly, because the question has to be waited for before the
        // end of the tasks means anything.
        aFixture.myDoc->Export (anExporter, aDir.path() + QStringLiteral ("/out.rec"));
        if (aCase.myIsAsked) {
            ASSERT_TRUE (TornavellGuiTest::WaitFor ([&aBoxes]() { return !aBoxes.myTexts.isEmpty(); }));
            EXPECT_TRUE (aBoxes.myTexts.front().startsWith (
                QStringLiteral ("CAD Tornavell Warning: <b>Document does not contain B-Rep representations.</b>")))
                << aBoxes.myTexts.front().toStdString();
            // The question names the format it concerns, here the one of the recording exporter.
            EXPECT_TRUE (aBoxes.myTexts.front().contains (QStringLiteral ("required for the Recording format")));
            EXPECT_TRUE (aBoxes.myTexts.front().contains (QStringLiteral ("https://")));
        }
        // Lets the export start after the answer. Without this pause the wait that follows could
        // find no active task simply because none had begun.
        QTest::qWait (30);
        TornavellGuiTest::WaitFor ([&aFixture]() { return !aFixture.myApp.TaskManager()->hasActiveTask(); });
        QTest::qWait (20);
        if (!aCase.myIsAsked) {
            // Looks for warnings alone, so that a box of another kind is not mistaken for the
            // question.
            EXPECT_TRUE (aBoxes.myTexts.filter (QStringLiteral ("Warning")).isEmpty()) << aBoxes.myTexts.join ('|').toStdString();
        }
        // The exporter is new in each case, so its paths count the calls of this one export: 1
        // when it went out, 0 when it was declined.
        EXPECT_EQ (anExporter->myPaths.size(), aCase.myIsExported ? 1 : 0);
        EXPECT_EQ (velto::TornavellGui_Document::IsExportWarningShown(), aCase.myIsStillAsking);
    }
    velto::TornavellGui_Document::SetExportWarningShown (true);
}

namespace {

//! Part "a" (a unit box) placed at the origin and 10 along x, and part "b"
//! (a box of 2) in an assembly "asm".
bool ExportTest_BuildTwice (const QString&, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&)
{
    using velto::Base_UTF16String;
    velto::ModelData_Part     aPartA (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), Base_UTF16String ("a"));
    velto::ModelData_Part     aPartB (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (2., 2., 2.).Shape()), Base_UTF16String ("b"));
    velto::ModelData_Assembly anAsm (Base_UTF16String ("asm"));
    // Both instances refer to the same part, so its shape exists once and only the placement
    // differs. The move tested below depends on this sharing.
    anAsm.AddInstance (aPartA, velto::ModelData_Transformation(), Base_UTF16String ("ia1"));
    anAsm.AddInstance (aPartA, velto::ModelData_Transformation (velto::ModelData_Vector (10., 0., 0.)), Base_UTF16String ("ia2"));
    // With b's lower corner at 0,-5,0 the three solids have different corners and can be told
    // apart in the written file.
    anAsm.AddInstance (aPartB, velto::ModelData_Transformation (velto::ModelData_Vector (0., -5., 0.)), Base_UTF16String ("ib"));
    theModel.AddRoot (anAsm);
    return true;
}

//! The lower corners of the solids of a STEP file as the kernel reads it,
//! "x,y,z" rounded to 1e-3 and sorted.
QStringList ExportTest_Corners (const QString& thePath)
{
    QStringList               aCorners;
    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    STEPCAFControl_Reader aReader;
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return aCorners;
    }
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
    for (Standard_Integer anIndex = 1; anIndex <= aFree.Length(); ++anIndex) {
        for (TopExp_Explorer anExp (XCAFDoc_ShapeTool::GetShape (aFree.Value (anIndex)), TopAbs_SOLID); anExp.More(); anExp.Next()) {
            Bnd_Box aBox;
            // The two flags leave out triangulation and shape tolerance. The box then fits the
            // geometry closely, without the margin that would shift each corner outwards.
            BRepBndLib::AddOptimal (anExp.Current(), aBox, false, false);
            double aX0, aY0, aZ0, aX1, aY1, aZ1;
            aBox.Get (aX0, aY0, aZ0, aX1, aY1, aZ1);
            // Rounding hides the noise of writing and reading: 9.99999996 becomes 9999.99996, then
            // 10000, and is printed as "10".
            aCorners << QStringLiteral ("%1,%2,%3").arg (std::round (aX0 * 1e3) / 1e3).arg (std::round (aY0 * 1e3) / 1e3).arg (std::round (aZ0 * 1e3) / 1e3);
        }
    }
    // Sorted as text, not as numbers. The minus sign comes before the digits, so "0,-5,0" stands
    // before "0,0,0"; expected lists have to be written in that order.
    aCorners.sort();
    return aCorners;
}

} // namespace

TEST (TornavellGui_ExportTaskTest, MovedPartsGoOutMovedAndTheModelStays)
{
    TornavellGuiTest::ResetUser();
    const auto aStep = ExportTest_StepExporter();
    ASSERT_TRUE (aStep) << "the STEP exporter plug-in is missing from the test program";
    QTemporaryDir                    aDir;
    velto::TornavellGui_Application anApp (96, 3);
    anApp.CreateUIProxy();
    QQuickItem aRoot;
    // The view is created under aRoot and named before the document is built over the same root
    // item.
    auto*      aView = new velto::UZQuickOcc_View3d (&aRoot);
    aView->setObjectName (QStringLiteral ("view3d"));
    // Declared after the application and the root item, so it is destroyed before both of them.
    std::unique_ptr<velto::TornavellGui_Document> aDoc (new velto::TornavellGui_Document (&anApp, &aRoot));
    TornavellGuiTest::MessageBoxes aBoxes;
    const QString                  aSource = aDir.path() + QStringLiteral ("/twice.fn");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QStringLiteral ("x\n")));
    auto                       anImporter = std::make_shared<TornavellTest::FunctionImporter> (&ExportTest_BuildTwice);
    velto::Base_ProgressStatus aStatus;
    const auto                 aData = aDoc->LibDocument()->Import (anImporter, aSource, aStatus);
    ASSERT_TRUE (aData);
    aDoc->AddFile (aData, 1);
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&]() { return !anApp.TaskManager()->hasActiveTask(); }));
    QTest::qWait (20);
    std::vector<velto::TornavellGui_TreeViewPartItem*> aParts;
    velto::TornavellGui_TreeViewModelHelper::ForEachPartItem (aDoc->TreeModel()->RootItem(), [&aParts] (velto::TornavellGui_TreeViewPartItem* thePart) {
        aParts.push_back (thePart);
    });
    // One item for each placement and not for each part: index 0 and 1 are the two places of "a",
    // index 2 is "b". The checks below rely on these indices.
    ASSERT_EQ (aParts.size(), 3u);
    const QString aBefore = aDir.path() + QStringLiteral ("/before.stp");
    // Counts as done when the tasks have ended and the file has some content; QFileInfo gives size
    // 0 for a file that does not exist.
    auto          anExport = [&] (const QString& thePath) {
        aDoc->Export (aStep, thePath);
        return TornavellGuiTest::WaitFor ([&]() { return !anApp.TaskManager()->hasActiveTask(); }) && QFileInfo (thePath).size() > 0;
    };
    ASSERT_TRUE (anExport (aBefore));
    EXPECT_EQ (ExportTest_Corners (aBefore), QStringList ({ "0,-5,0", "0,0,0", "10,0,0" }));

    // The first place of "a" moved in two drags: both places of the part
    // follow, and accepting keeps the move on both part items, the first
    // one baking it.
    aDoc->TreeModel()->setSelection ({ aParts[0] });
    // The manipulator works on the current selection, so the item is selected first.
    aDoc->ContextMenu()->setManipulatorEnabled (true);
    ASSERT_TRUE (aDoc->IsManipulating());
    // Each finished drag passes its own step, not the total: 5 along y, then 3 along z, which add
    // up to 0,5,3.
    aDoc->onManipulatorMoveFinished (velto::ModelData_Transformation (velto::ModelData_Vector (0., 5., 0.)));
    aDoc->onManipulatorMoveFinished (velto::ModelData_Transformation (velto::ModelData_Vector (0., 0., 3.)));
    const gp_XYZ aMoved = static_cast<const gp_Trsf&> (aDoc->ManipulatorTransformation()).TranslationPart();
    EXPECT_NEAR ((aMoved - gp_XYZ (0., 5., 3.)).Modulus(), 0., 1e-12) << "the drags add up";
    aDoc->onManipulatorMoved();
    // True accepts the move. This also closes the manipulation and switches off the manipulator in
    // the context menu.
    aDoc->onManipulatorTransactionFinished (true);
    EXPECT_FALSE (aDoc->IsManipulating());
    EXPECT_FALSE (aDoc->ContextMenu()->manipulatorEnabled());
    // The pair holds the changed location and the flag for baking it. Both items of "a" carry the
    // same move, but only the first has the flag, since they share one part and the move must go
    // into it once.
    EXPECT_TRUE (aParts[0]->GetChangedLoc().second);
    EXPECT_FALSE (aParts[1]->GetChangedLoc().second);
    EXPECT_NEAR ((aParts[1]->GetChangedLoc().first.Transformation().TranslationPart() - gp_XYZ (0., 5., 3.)).Modulus(), 0., 1e-12);
    EXPECT_TRUE (aParts[2]->GetChangedLoc().first.IsIdentity()) << "part b did not move";

    // The export writes both places of "a" moved; the model in memory is as
    // it was.
    const QString anAfter = aDir.path() + QStringLiteral ("/after.stp");
    ASSERT_TRUE (anExport (anAfter));
    // Both places are shifted by 0,5,3 exactly once: 0,0,0 becomes 0,5,3 and 10,0,0 becomes
    // 10,5,3. Baking for each item would have given 10,10,6. Part "b" keeps its corner.
    EXPECT_EQ (ExportTest_Corners (anAfter), QStringList ({ "0,-5,0", "0,5,3", "10,5,3" }));
    ASSERT_TRUE (anExport (aBefore));
    const velto::ModelData_SceneGraphElement aPartA = aParts[0]->GetReferenceOrSGE();
    Bnd_Box                                  aShared;
    // Looks at the part's own shape in memory, without any placement. Its lowest y is still 0; it
    // would be 5 had an export written the move into the shared shape.
    BRepBndLib::AddOptimal (static_cast<const velto::ModelData_Part&> (aPartA).BRepRepresentation().Get().First(), aShared, false, false);
    EXPECT_NEAR (aShared.CornerMin().Y(), 0., 1e-7) << "the shared part's shape is not moved";

    // A manipulation rejected changes nothing.
    aDoc->TreeModel()->setSelection ({ aParts[2] });
    aDoc->ContextMenu()->setManipulatorEnabled (true);
    ASSERT_TRUE (aDoc->IsManipulating());
    aDoc->onManipulatorMoveFinished (velto::ModelData_Transformation (velto::ModelData_Vector (7., 0., 0.)));
    // False rejects: the 7 along x already dragged are dropped and the item's changed location
    // stays the identity.
    aDoc->onManipulatorTransactionFinished (false);
    EXPECT_FALSE (aDoc->IsManipulating());
    EXPECT_TRUE (aParts[2]->GetChangedLoc().first.IsIdentity());
    // Another selection cancels an open manipulation.
    aDoc->TreeModel()->setSelection ({ aParts[2] });
    aDoc->ContextMenu()->setManipulatorEnabled (true);
    aDoc->onManipulatorMoveFinished (velto::ModelData_Transformation (velto::ModelData_Vector (7., 0., 0.)));
    // No call ends the manipulation here; the change of selection alone has to close it and
    // discard the drag.
    aDoc->TreeModel()->setSelection ({ aParts[1] });
    EXPECT_FALSE (aDoc->IsManipulating());
    EXPECT_TRUE (aParts[2]->GetChangedLoc().first.IsIdentity());

    // An assembly moved: its instances in the model carry the move, no
    // changed location is kept.
    velto::UZBase_TreeViewModelItem* anAsmItem = aParts[0]->Parent();
    ASSERT_TRUE (anAsmItem);
    aDoc->TreeModel()->setSelection ({ anAsmItem });
    aDoc->ContextMenu()->setManipulatorEnabled (true);
    ASSERT_TRUE (aDoc->IsManipulating());
    aDoc->onManipulatorMoveFinished (velto::ModelData_Transformation (velto::ModelData_Vector (0., 0., 100.)));
    aDoc->onManipulatorTransactionFinished (true);
    // The element of a part's item is the instance that places it, whereas GetReferenceOrSGE, used
    // above, leads to the part itself. The 100 along z are found in the instance, and the changed
    // location therefore stays the identity.
    const auto& anInstance = static_cast<const velto::ModelData_Instance&> (aParts[2]->Element());
    EXPECT_NEAR (static_cast<const gp_Trsf&> (anInstance.Transformation()).TranslationPart().Z(), 100., 1e-12);
    EXPECT_TRUE (aParts[2]->GetChangedLoc().first.IsIdentity());
    aDoc->TreeModel()->deselectAll();
    // Checked last, so it covers the whole test: none of the exports or manipulations may have
    // raised a message box.
    EXPECT_TRUE (aBoxes.myTexts.isEmpty()) << aBoxes.myTexts.join (QLatin1Char ('\n')).toStdString();
}

TEST (TornavellGui_ExportTaskTest, ExportPanelModelNamesAndChoosesFormats)
{
    // The second argument is the text that separates name from pattern. "Foo files (*.foo)" is
    // split at " files (" into "Foo" and "*.foo)", and shown as "Foo (*.foo)"; for STL a longer
    // name takes the place of the short one.
    velto::TornavellGui_ExportPanelModel aModel ({ QStringLiteral ("STL files (*.stl)"), QStringLiteral ("Foo files (*.foo)"),
                                                   QStringLiteral ("CAD Tornavell native files (*.xml)") },
                                                 QStringLiteral (" files ("), nullptr);
    // Stays attached to the model for the rest of the test and aborts at once when a change breaks
    // the rules of Qt's item models.
    QAbstractItemModelTester aTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    typedef velto::TornavellGui_ExportPanelModel Model;
    EXPECT_EQ (aModel.rowCount(), 3);
    EXPECT_EQ (aModel.Items()[0].FullName(), QStringLiteral ("Stereolithography (*.stl)"));
    EXPECT_EQ (aModel.data (aModel.index (0), Model::IconTextRole).toString(), QStringLiteral ("STL"));
    EXPECT_EQ (aModel.data (aModel.index (1), Model::FullNameRole).toString(), QStringLiteral ("Foo (*.foo)"));
    // A format the model does not know still gets an icon text, "Undef", while its name comes from
    // the filter.
    EXPECT_EQ (aModel.data (aModel.index (1), Model::IconTextRole).toString(), QStringLiteral ("Undef"));
    EXPECT_EQ (aModel.data (aModel.index (2), Model::IconTextRole).toString(), QStringLiteral ("XML"));
    EXPECT_EQ (aModel.roleNames().size(), 3);
    // Nothing is selected at first, and both names are then empty rather than taken from some
    // default row.
    EXPECT_TRUE (aModel.selectedFormatsFilterNames().isEmpty());
    EXPECT_TRUE (aModel.selectedFormatExporterName().isEmpty());
    QSignalSpy anIndexSpy (&aModel, &Model::selectedFormatIndexChanged);
    // The index is already -1, so setting it again must not signal.
    aModel.setSelectedFormatIndex (-1);
    EXPECT_EQ (anIndexSpy.size(), 0);
    aModel.setSelectedFormatIndex (2);
    EXPECT_EQ (anIndexSpy.size(), 1);
    // The exporter's name is the part of the filter before the separator, without the pattern.
    EXPECT_EQ (aModel.selectedFormatExporterName(), QStringLiteral ("CAD Tornavell native"));
    // The role moves the selection without a signal of the index, and tells
    // the view both rows changed (a list kept the old row marked); other
    // roles are not written.
    QSignalSpy aRowSpy (&aModel, &Model::dataChanged);
    // Selecting row 0 through the role takes the selection away from row 2, as one row at most is
    // selected. The count of index signals stays at 1 from the call above.
    EXPECT_TRUE (aModel.setData (aModel.index (0), true, Model::SelectedRole));
    EXPECT_EQ (anIndexSpy.size(), 1);
    ASSERT_EQ (aRowSpy.size(), 2);
    // The first argument of dataChanged is the top left index: the row that lost the selection is
    // reported first, then the one that gained it.
    EXPECT_EQ (aRowSpy[0][0].toModelIndex().row(), 2);
    EXPECT_EQ (aRowSpy[1][0].toModelIndex().row(), 0);
    EXPECT_TRUE (aModel.data (aModel.index (0), Model::SelectedRole).toBool());
    EXPECT_EQ (aModel.selectedFormatIndex(), 0);
    EXPECT_FALSE (aModel.data (aModel.index (2), Model::SelectedRole).toBool());
    EXPECT_FALSE (aModel.setData (aModel.index (1), QStringLiteral ("x"), Model::FullNameRole));
    // The filter comes back whole, exactly as it was given to the constructor, not in its display
    // form.
    EXPECT_EQ (aModel.selectedFormatsFilterNames(), QStringList ({ QStringLiteral ("STL files (*.stl)") }));
    QSignalSpy aModeSpy (&aModel, &Model::viewModeChanged);
    aModel.setViewMode (Model::GridViewMode);
    // The same mode again; a single signal for both calls shows that an unchanged mode is not
    // reported.
    aModel.setViewMode (Model::GridViewMode);
    EXPECT_EQ (aModeSpy.size(), 1);
}

TEST (TornavellGui_ExportTaskTest, IgesOfTheCheckedSolidsReadsBack)
{
    TornavellGuiTest::ResetUser();
    const auto anImporter = TornavellGuiTest::StepImporter();
    const auto anExporter = TornavellGuiTest::PluginObject<velto::TornavellLib_Exporter> ("212ba5d0-1b69-4aaf-9509-44f406db9301");
    ASSERT_TRUE (anImporter && anExporter) << "the STEP and IGES plug-ins are missing from the test program";
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    QTemporaryDir aDir;
    ExportTest_Doc aFixture;
    velto::UZBase_TreeViewModelItem* aFile = aFixture.Add (anImporter, aPath);
    ASSERT_NE (aFile, nullptr);
    aFile->setState (velto::UZBase_TreeViewModelItem::Checked, true);
    const std::vector<velto::TornavellGui_TreeViewBodyItem*> aBodies = TornavellGuiTest::BodiesOf (aFile);
    ASSERT_GE (aBodies.size(), 2u);
    // The part above the first body is unchecked, so its bodies must be absent from the file; the
    // expected volumes are taken after that.
    aBodies.front()->Parent()->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
    const std::vector<double> anExpected = ExportTest_CheckedVolumes (aBodies);
    ASSERT_LT (anExpected.size(), aBodies.size());
    const QString aTarget = aDir.path() + QStringLiteral ("/part.igs");
    ASSERT_TRUE (aFixture.Export (anExporter, aTarget));
    ASSERT_GT (QFileInfo (aTarget).size(), 0);

    // The kernel's reading: the solids (or the closed shells IGES keeps of
    // them) of the checked parts.
    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    IGESCAFControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aTarget.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aDoc));
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
    std::vector<double> aRead;
    for (Standard_Integer anIndex = 1; anIndex <= aFree.Length(); ++anIndex) {
        const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (aFree.Value (anIndex));
        // Kept for each free shape. Shells are counted only when the shape has no solid, because a
        // solid contains its shell and would otherwise be counted twice.
        bool               isSolid = false;
        for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
            // A shape read back with reversed orientation has a negative volume, so the size alone
            // is compared.
            aRead.push_back (std::abs (ExportTest_Volume (anExp.Current())));
            isSolid = true;
        }
        if (!isSolid) {
            for (TopExp_Explorer anExp (aShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
                // The volume of a shell is meaningful because it is closed here, as the boundary
                // of a former solid.
                aRead.push_back (std::abs (ExportTest_Volume (anExp.Current())));
            }
        }
    }
    std::sort (aRead.begin(), aRead.end());
    ASSERT_EQ (aRead.size(), anExpected.size());
    for (size_t anIndex = 0; anIndex < aRead.size(); ++anIndex) {
        // A wider tolerance than for STEP: a volume of 1000 may be off by 0.1 here and by 0.001
        // there.
        EXPECT_NEAR (aRead[anIndex], anExpected[anIndex], 1e-4 * anExpected[anIndex]);
    }
}
