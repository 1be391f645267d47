/*
 * Exercises importing, exporting and clean-up on a document, using importers built from lambdas
 * and exporters that record their calls. Each fixture test starts with a new document wired to a
 * recording proxy, so it can check both the model's roots and the messages shown to the user.
 * Small helpers build box parts, wrap them in importers and read the roots back in model order,
 * and the tests match import records to roots by position in that order. The settings test at the
 * end needs no document and works on the shared default settings.
 */
#include <Base_Settings.hxx>
#include <BaseError_UnexpectedFormat.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Transformation.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Objects.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>
#include <vector>

using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::TornavellLib_Document;
using TornavellTest::FunctionImporter;
using TornavellTest::RecordingExporter;
using TornavellTest::RecordingProxy;

namespace {

// The part starts with a B-rep alone, so a polygonal representation found on it after an import
// was put there by the import.
velto::ModelData_Part TornavellLib_DocumentTest_BoxPart (const char* theName)
{
    return velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()),
                                  velto::Base_UTF16String (theName));
}

//! An importer adding theCount box parts as roots, then answering theResult.
std::shared_ptr<FunctionImporter> TornavellLib_DocumentTest_Adding (int theCount, bool theResult = true)
{
    // Both values are captured by copy because the importer is called after this function has
    // returned. The roots go in before the result is answered, so a failing importer, such as one
    // made with (2, false), leaves two roots behind for Import to take out.
    return std::make_shared<FunctionImporter> ([theCount, theResult] (const QString&, ModelData_Model& theModel,
                                                                       velto::Base_ProgressStatus&) {
        for (int i = 0; i < theCount; ++i) {
            theModel.AddRoot (TornavellLib_DocumentTest_BoxPart ("box"));
        }
        return theResult;
    });
}

// Copies the roots in iteration order. The tests cut this vector into slices by position, so they
// rely on the model listing roots in the order they were added.
std::vector<velto::ModelData_SceneGraphElement> TornavellLib_DocumentTest_Roots (const ModelData_Model& theModel)
{
    std::vector<velto::ModelData_SceneGraphElement> aRoots;
    ModelData_Model::ElementIterator anIt (theModel);
    while (anIt.HasNext()) {
        aRoots.push_back (anIt.Next());
    }
    return aRoots;
}

// Compares type ids, so the B-rep of a part adds nothing: a part with one B-rep and one polygonal
// representation gives 1.
int TornavellLib_DocumentTest_NbPoly (const ModelData_Part& thePart)
{
    int aCount = 0;
    ModelData_Part::RepresentationIterator anIt (thePart);
    while (anIt.HasNext()) {
        aCount += anIt.Next().TypeId() == velto::ModelData_PolyRepresentation::GetTypeId() ? 1 : 0;
    }
    return aCount;
}


} // namespace

//! A document with a recording proxy and an existing file to import.
class TornavellLib_DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myDocument.OnNewDocument();
        myDocument.myUIProxy = &myProxy;
        // The content does not matter, since the lambdas ignore the path they are given. The file
        // only has to exist, because Import turns down a missing path before it calls the
        // importer.
        myFile = myDir.path() + QStringLiteral ("/in.fn");
        ASSERT_TRUE (TornavellTest::WriteText (myFile, QStringLiteral ("x")));
    }

    // Members are destroyed in reverse order of declaration. The proxy stands before the document,
    // which holds its bare address, so the proxy outlives it; the folder stands first and goes
    // last.
    QTemporaryDir         myDir;
    QString               myFile;
    RecordingProxy        myProxy;
    TornavellLib_Document myDocument;
    velto::Base_ProgressStatus myStatus;
};

TEST_F (TornavellLib_DocumentTest, ImportsRecordTheRootsTheyAdded)
{
    // The import without roots sits between two others to show that it shifts neither neighbour:
    // with 2, 0 and 3 roots added, the first record owns positions 0 to 1 and the third owns 2 to
    // 4.
    const auto aFirst = myDocument.Import (TornavellLib_DocumentTest_Adding (2), myFile, myStatus);
    const auto anEmpty = myDocument.Import (TornavellLib_DocumentTest_Adding (0), myFile, myStatus);
    const auto aThird = myDocument.Import (TornavellLib_DocumentTest_Adding (3), myFile, myStatus);
    ASSERT_TRUE (aFirst && anEmpty && aThird);
    const auto aRoots = TornavellLib_DocumentTest_Roots (myDocument.myModel);
    // Has to stop the test on failure, as the iterator arithmetic below would run past the end of
    // a shorter vector.
    ASSERT_EQ (aRoots.size(), 5u);
    EXPECT_EQ (aFirst->myRoots, std::vector<velto::ModelData_SceneGraphElement> (aRoots.begin(), aRoots.begin() + 2));
    EXPECT_TRUE (anEmpty->myRoots.empty());
    EXPECT_EQ (aThird->myRoots, std::vector<velto::ModelData_SceneGraphElement> (aRoots.begin() + 2, aRoots.end()));
    EXPECT_EQ (aFirst->myPath, myFile);
    EXPECT_EQ (aFirst->myFormatName, QStringLiteral ("Function"));
    EXPECT_EQ (myDocument.myFileList.size(), 3u);
    EXPECT_TRUE (myProxy.myMessages.isEmpty());

    // Each new B-rep part can be shown: it got a polygonal representation.
    const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aRoots.front());
    // The cast is unchecked and holds because the importer adds nothing but parts as roots.
    EXPECT_EQ (TornavellLib_DocumentTest_NbPoly (aPart), 1);
    // The count above would also accept a representation without content, so this asks for actual
    // triangles.
    EXPECT_GT (velto::TornavellLib_Helper::GetNumOfTriangles (velto::TornavellLib_Helper::CollectPolyRepresentations (myDocument.myModel).front()), 0);
}

// Files dropped together are read on threads of their own into the one
// model: the imports take turns, and each file's record holds the roots it
// added, all of them and only them. Two transfers at once broke the model's
// list of roots (the desktop crashed showing the first of two files).
TEST_F (TornavellLib_DocumentTest, ImportsOnSeveralThreadsTakeTurns)
{
    // Gives 4 * 25 = 100 imports and 100 * 40 = 4000 roots in total.
    const int                THE_THREADS = 4, THE_IMPORTS = 25, THE_ROOTS = 40;
    std::vector<std::thread> aThreads;
    // Sized before the threads start and not resized afterwards. Each thread appends to the inner
    // vector at its own index, so the test itself needs no lock here.
    std::vector<std::vector<std::shared_ptr<velto::TornavellLib_FileData>>> aRecords (THE_THREADS);
    for (int t = 0; t < THE_THREADS; ++t) {
        // The index is captured by value because the loop changes it while the thread is already
        // running. The rest is taken by reference, which holds since the threads are joined before
        // these variables go out of scope.
        aThreads.emplace_back ([&, t]() {
            // One status per thread, so the only object the threads share through Import is the
            // document.
            velto::Base_ProgressStatus aStatus;
            for (int i = 0; i < THE_IMPORTS; ++i) {
                aRecords[t].push_back (myDocument.Import (TornavellLib_DocumentTest_Adding (THE_ROOTS), myFile, aStatus));
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        // The checks below read the model and the records without a lock, so every thread must
        // have finished first.
        aThread.join();
    }
    const auto aRoots = TornavellLib_DocumentTest_Roots (myDocument.myModel);
    ASSERT_EQ (aRoots.size(), size_t (THE_THREADS * THE_IMPORTS * THE_ROOTS));
    EXPECT_EQ (myDocument.myFileList.size(), size_t (THE_THREADS * THE_IMPORTS));
    // The records, in the order of the file list, cut the roots into runs.
    size_t aNext = 0;
    // Record n must own the roots from 40n up to, but not including, 40n + 40; the third one, for
    // instance, owns 80 to 119. This holds only if an import adds its roots and its file list
    // entry within the same turn. If two imports interleaved, a run would contain a root of
    // another record.
    for (const std::shared_ptr<velto::TornavellLib_FileData>& aRecord : myDocument.myFileList) {
        ASSERT_EQ (aRecord->myRoots.size(), size_t (THE_ROOTS));
        EXPECT_EQ (aRecord->myRoots, std::vector<velto::ModelData_SceneGraphElement> (aRoots.begin() + aNext, aRoots.begin() + aNext + THE_ROOTS));
        aNext += THE_ROOTS;
    }
    for (const auto& aList : aRecords) {
        for (const auto& aRecord : aList) {
            // A null record would mean that this import had failed.
            EXPECT_TRUE (aRecord);
        }
    }
}

TEST_F (TornavellLib_DocumentTest, PartsWithAPolygonalRepresentationGetNoSecond)
{
    // The doubled parentheses make this an object definition; with a single pair it could be read
    // as the declaration of a function.
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    const velto::ModelData_Point aPoints[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. } };
    aSet.AddCoordinates (aPoints, 3);
    // Capturing the set by reference is enough, because the importer runs inside the Import call
    // below, while the set is still alive.
    auto anImporter = std::make_shared<FunctionImporter> ([&aSet] (const QString&, ModelData_Model& theModel, velto::Base_ProgressStatus&) {
        ModelData_Part aPart = TornavellLib_DocumentTest_BoxPart ("both");
        // Added before the part becomes a root, so Import meets a part that already has both
        // representations.
        aPart.AddRepresentation (velto::ModelData_PolyRepresentation (aSet));
        theModel.AddRoot (aPart);
        return true;
    });
    ASSERT_TRUE (myDocument.Import (anImporter, myFile, myStatus));
    // A count of 2 would mean that Import had meshed the B-rep although the part could already be
    // shown.
    EXPECT_EQ (TornavellLib_DocumentTest_NbPoly (static_cast<const ModelData_Part&> (TornavellLib_DocumentTest_Roots (myDocument.myModel).front())), 1);
}

TEST_F (TornavellLib_DocumentTest, FailedImportsLeaveTheModelAsItWas)
{
    // One good import comes first, so that the later checks for one root tell a model that was
    // restored from one that was emptied.
    ASSERT_TRUE (myDocument.Import (TornavellLib_DocumentTest_Adding (1), myFile, myStatus));

    // A missing file: the importer is not even called.
    auto anUncalled = TornavellLib_DocumentTest_Adding (1);
    EXPECT_FALSE (myDocument.Import (anUncalled, myDir.path() + QStringLiteral ("/missing.fn"), myStatus));
    EXPECT_EQ (anUncalled->myCalls, 0);
    // Stops the test when there is no message, since last() needs a list that is not empty.
    ASSERT_EQ (myProxy.myMessages.size(), 1);
    EXPECT_EQ (myProxy.myMessages.last(),
               QStringLiteral ("box 3 2097152 Internal error: This file does not exist. Please enter a valid path to file."));

    // A transfer that fails half-way: what it added goes again.
    EXPECT_FALSE (myDocument.Import (TornavellLib_DocumentTest_Adding (2, false), myFile, myStatus));
    // The importer added two roots before it failed: both are gone and the one from the first
    // import is still there.
    EXPECT_EQ (myDocument.myModel.NumberOfRoots(), 1u);
    ASSERT_EQ (myProxy.myMessages.size(), 2);
    EXPECT_EQ (myProxy.myMessages.last(),
               QStringLiteral ("box 3 2097152 Internal error: Cannot import this document. Please send the file to us for "
                               "further analysis at <a href=\"mailto:support@tornavell.example\">support@tornavell.example</a>"));

    // So does a throwing one, and the exception reaches the caller.
    auto aThrowing = std::make_shared<FunctionImporter> ([] (const QString&, ModelData_Model& theModel, velto::Base_ProgressStatus&) -> bool {
        // A body that only throws would have its return type deduced as void, so the lambda spells
        // out bool to fit the signature the importer expects.
        theModel.AddRoot (TornavellLib_DocumentTest_BoxPart ("half"));
        throw velto::BaseError_UnexpectedFormat (velto::Base_UTF16String ("Function"));
    });
    EXPECT_THROW (myDocument.Import (aThrowing, myFile, myStatus), velto::BaseError_UnexpectedFormat);
    EXPECT_EQ (myDocument.myModel.NumberOfRoots(), 1u);

    // A cancelled one says nothing.
    auto aCancelled = std::make_shared<FunctionImporter> ([] (const QString&, ModelData_Model& theModel, velto::Base_ProgressStatus& theStatus) {
        theModel.AddRoot (TornavellLib_DocumentTest_BoxPart ("cancelled"));
        // This cancels the fixture's own status, which Import passes through to the lambda. Later
        // imports in this test therefore need another status object.
        theStatus.Cancel();
        return false;
    });
    EXPECT_FALSE (myDocument.Import (aCancelled, myFile, myStatus));
    // Still the two messages from the missing file and the failed transfer, so neither the
    // exception nor the cancellation added one.
    EXPECT_EQ (myProxy.myMessages.size(), 2);
    EXPECT_EQ (myDocument.myModel.NumberOfRoots(), 1u);

    // The next import's record claims its own root alone.
    velto::Base_ProgressStatus aFresh;
    const auto aRecord = myDocument.Import (TornavellLib_DocumentTest_Adding (1), myFile, aFresh);
    ASSERT_TRUE (aRecord);
    ASSERT_EQ (aRecord->myRoots.size(), 1u);
    // The new root is the last in the model. If the record had counted from a state before the
    // roll-backs, it would claim other roots or a different number of them.
    EXPECT_EQ (aRecord->myRoots.front(), TornavellLib_DocumentTest_Roots (myDocument.myModel).back());
}

TEST_F (TornavellLib_DocumentTest, ExportCreatesTheTargetFolder)
{
    ASSERT_TRUE (myDocument.Import (TornavellLib_DocumentTest_Adding (2), myFile, myStatus));
    auto anExporter = std::make_shared<RecordingExporter>();
    // Neither "new" nor "deeper" exists yet, so Export has to create two levels.
    const QString aTarget = myDir.path() + QStringLiteral ("/new/deeper/out.rec");
    EXPECT_TRUE (myDocument.Export (anExporter, aTarget, myStatus));
    EXPECT_TRUE (QFileInfo (myDir.path() + QStringLiteral ("/new/deeper")).isDir());
    // The exporter writes under the target's name in a folder of its own
    // beside the target, removed again.
    ASSERT_EQ (anExporter->myPaths.size(), 1);
    const QFileInfo aStaged (anExporter->myPaths.first());
    EXPECT_EQ (aStaged.fileName(), QStringLiteral ("out.rec"));
    // The exporter was given a path of the form target folder, own folder, out.rec. Going up two
    // levels from it must therefore lead to the folder of the target.
    EXPECT_EQ (QFileInfo (aStaged.absolutePath()).absolutePath(), QFileInfo (aTarget).absolutePath());
    EXPECT_FALSE (QFileInfo::exists (aStaged.absolutePath()));
    EXPECT_EQ (anExporter->myRoots, 2u);
    // Export hands the document's proxy on to the exporter, so both report to the same place.
    EXPECT_EQ (anExporter->UIProxy(), &myProxy);

    // With this set the exporter itself reports failure. Export passes the false on and shows no
    // message for it.
    anExporter->myResult = false;
    EXPECT_FALSE (myDocument.Export (anExporter, aTarget, myStatus));
    EXPECT_TRUE (myProxy.myMessages.isEmpty());

    // A folder that cannot be made, and one without write permission (which
    // the superuser does not lack).
    const QString aLocked = myDir.path() + QStringLiteral ("/locked");
    QDir().mkpath (aLocked);
    // Read and execute permission let the folder be entered and listed, but nothing can be created
    // in it.
    QFile (aLocked).setPermissions (QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The fixture's input is a plain file, so no folder can be made beneath it, whoever runs the
    // test.
    QStringList aBadPaths (myFile + QStringLiteral ("/sub/out.rec"));
    if (::geteuid() != 0) {
        aBadPaths.append (aLocked + QStringLiteral ("/out.rec"));
    }
    const int aBoxes = myProxy.myMessages.size();
    for (const QString& aBad : aBadPaths) {
        // A new exporter for each path, so an empty path list proves that it was not called for
        // this one.
        auto aFresh = std::make_shared<RecordingExporter>();
        EXPECT_FALSE (myDocument.Export (aFresh, aBad, myStatus)) << aBad.toStdString();
        EXPECT_TRUE (aFresh->myPaths.isEmpty());
        // Said once, as the system says it, in the export's records.
        const QString aFolder = QFileInfo (aBad).path();
        // The texts in brackets are the system's own for ENOTDIR and EACCES. For a target
        // in.fn/sub/out.rec the folder named is in.fn/sub, the one that could not be made, and not
        // the file in.fn that stands in its way.
        const QString aWhy = aBad.endsWith (QStringLiteral ("/sub/out.rec")) ? QStringLiteral ("cannot be made (Not a directory)")
                                                                             : QStringLiteral ("cannot be written (Permission denied)");
        // Passing the three strings in one arg() call replaces the markers in a single pass, so a
        // percent sign inside a path is not taken for another marker.
        EXPECT_EQ (QString::fromStdString (myDocument.WriteFailure()),
                   QStringLiteral ("Cannot write %1: the folder %2 %3").arg (aBad, aFolder, aWhy));
    }
    EXPECT_EQ (myProxy.myMessages.size(), aBoxes);
    // Gives the owner write permission back before the temporary folder is removed with its
    // content.
    QFile (aLocked).setPermissions (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F (TornavellLib_DocumentTest, CleanUpsVisitEachPartOnce)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    // The constructor meshes at once and stores the triangles in the faces of the box. Copies of a
    // TopoDS_Shape share those faces, so the part built next sees the mesh too.
    BRepMesh_IncrementalMesh aMesher (aBox, 0.1);
    ModelData_Part aPart (velto::ModelData_BRepRepresentation (aBox), velto::Base_UTF16String ("part"));
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("assembly"));
    for (int i = 0; i < 3; ++i) {
        // The same part goes in three times, so one B-rep can be reached along three paths through
        // the assembly.
        anAssembly.AddInstance (aPart, velto::ModelData_Transformation(), velto::Base_UTF16String ("instance"));
    }
    myDocument.myModel.AddRoot (anAssembly);
    // Shows that there is something to clear; without it the zero below would also hold for a box
    // that was never meshed.
    EXPECT_GT (velto::TornavellLib_Helper::GetNumOfTriangles (aPart.BRepRepresentation()), 0);
    velto::TornavellLib_Document::ClearBRepTriangulation (myDocument.myModel);
    EXPECT_EQ (velto::TornavellLib_Helper::GetNumOfTriangles (aPart.BRepRepresentation()), 0);

    myDocument.RemoveRepresentation (std::make_shared<velto::ModelData_RepresentationMaskSelector> (1));
    // Mask 1 covers the B-rep. The local handle sees the removal because it shares its data with
    // the part inside the assembly.
    EXPECT_TRUE (aPart.BRepRepresentation().IsNull());
}

TEST_F (TornavellLib_DocumentTest, ClearingLeavesUnloadedBRepsUnloaded)
{
    // A native file's B-rep is converted on first access.
    ModelData_Model aSaved;
    aSaved.AddRoot (TornavellLib_DocumentTest_BoxPart ("saved"));
    const QString aNative = myDir.path() + QStringLiteral ("/saved.xml");
    ASSERT_TRUE (aSaved.Save (velto::Base_UTF16String (aNative.toUtf8().constData())));
    ASSERT_TRUE (myDocument.myModel.Open (velto::Base_UTF16String (aNative.toUtf8().constData()), true));
    const ModelData_Part aPart = static_cast<const ModelData_Part&> (TornavellLib_DocumentTest_Roots (myDocument.myModel).front());
    // Asks the implementation directly, because HasShape tells whether the conversion has
    // happened. The cast is unchecked and relies on the B-rep having this implementation type.
    auto* anImpl = static_cast<velto::internal::ModelData_BRepRepresentationImpl*> (aPart.BRepRepresentation().Impl());
    // The precondition of the test: if opening had already converted the B-rep, the last check
    // would prove nothing.
    ASSERT_FALSE (anImpl->HasShape());
    velto::TornavellLib_Document::ClearBRepTriangulation (myDocument.myModel);
    // Clearing must pass over a B-rep that has no shape yet, as fetching the shape just to clear
    // it would trigger the conversion.
    EXPECT_FALSE (anImpl->HasShape());
}

TEST (TornavellLib_DocumentSettingsTest, ApplicationSwitchDecidesDelayedConversion)
{
    const std::shared_ptr<velto::Base_Settings>& aSettings = velto::Base_Settings::Default();
    // Both values are tried, so a copy that always stored the same one would fail in one of the
    // rounds.
    for (bool aValue : { false, true }) {
        aSettings->SetValue (velto::Base_Settings::GUI_DelayedConversion, aValue);
        // Worker threads of the desktop copy it at once.
        std::vector<std::thread> aThreads;
        for (int i = 0; i < 8; ++i) {
            aThreads.emplace_back ([] { TornavellLib_Document::SynchupSettings(); });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        // The fallback is the opposite of the expected value, so a setting that was never written
        // cannot pass: for true the fallback is false, and the comparison fails.
        EXPECT_EQ (aSettings->BoolValue (velto::Base_Settings::Reader_DelayedConversion, !aValue), aValue);
    }
}
