/*
 * Exercises the document holder and the helpers around it: creating, saving and closing documents,
 * listing root labels, walking the shape structure and wrapping labels in typed handles. Several
 * tests start from SmallDocument, whose labels and layers are arranged so that expected counts can
 * be worked out by hand. The walk is also checked on a STEP file, against a call list that a
 * recursive function derives from XCAF queries. Environment variables and the XCAF application are
 * shared by the whole process, so the test that changes TMPDIR does so in a fixed order and unsets
 * it at the end.
 */
#include <XDETest.hxx>

#include <BaseXDE_DocModelHelper.hxx>
#include <BaseXDE_DocumentVisitorApplier.hxx>
#include <BaseXDE_HAssembly.hxx>
#include <BaseXDE_HInstance.hxx>
#include <BaseXDE_HPart.hxx>
#include <BaseXDE_HShapeFactory.hxx>
#include <BaseXDE_OCAFWatcher.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <PCDM_StoreStatus.hxx>
#include <TDocStd_Application.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_Color.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <TDF_LabelMap.hxx>
#include <TDF_Tool.hxx>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace XDE_HolderTest {

using velto::internal::BaseXDE_DocModelHelper;
using velto::internal::BaseXDE_DocModelImpl;
using velto::internal::BaseXDE_DocumentVisitorApplier;

//! A document holding: an assembly of two components of one box, a free box
//! part on a hidden and a visible layer, a free box part without layers.
struct SmallDocument
{
    // Leaves three free shapes: the assembly, myHidden and myPlain. myBox stops being free once
    // the components refer to it.
    SmallDocument()
    {
        myShapes = XCAFDoc_DocumentTool::ShapeTool (myHolder.Document()->Main());
        myLayers = XCAFDoc_DocumentTool::LayerTool (myHolder.Document()->Main());
        // The three boxes have different sizes and are separate shapes, so each gets its own
        // label.
        myBox    = myShapes->AddShape (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), false);
        myAssembly = myShapes->NewShape();
        gp_Trsf aShift;
        aShift.SetTranslation (gp_Vec (5., 0., 0.));
        myFirst  = myShapes->AddComponent (myAssembly, myBox, TopLoc_Location());
        mySecond = myShapes->AddComponent (myAssembly, myBox, TopLoc_Location (aShift));
        myHidden = myShapes->AddShape (BRepPrimAPI_MakeBox (2., 2., 2.).Shape(), false);
        myPlain  = myShapes->AddShape (BRepPrimAPI_MakeBox (3., 3., 3.).Shape(), false);
        const TDF_Label aHiddenLayer = myLayers->AddLayer ("hidden");
        myLayers->SetVisibility (aHiddenLayer, false);
        myLayers->SetLayer (myHidden, aHiddenLayer);
        // The second layer is visible, which lets the tests tell "on a hidden layer" from "on
        // hidden layers only".
        myLayers->SetLayer (myHidden, myLayers->AddLayer ("shown"));
        // Needed after the components were added, so that the assembly's stored compound contains
        // them.
        myShapes->UpdateAssemblies();
    }

    // Declared first and so destroyed last: the tool handles and labels below are gone before the
    // holder closes its document.
    BaseXDE_DocModelImpl        myHolder;
    Handle (XCAFDoc_ShapeTool)  myShapes;
    Handle (XCAFDoc_LayerTool)  myLayers;
    TDF_Label                   myBox, myAssembly, myFirst, mySecond, myHidden, myPlain;
};

// Creating holders must set up the watcher without leaving files in the temporary directory or
// setting CSF_PluginDefaults, and the documents must still be storable.
TEST (XDE_HolderTest, TheWatcherWritesNothingAndDocumentsCanBeSaved)
{
    const std::string aTemp = VeltoTest::TempDir() + "/tmp";
    // Files left by an earlier run would make the emptiness check below fail.
    std::filesystem::remove_all (aTemp);
    std::filesystem::create_directories (aTemp);
    ::setenv ("TMPDIR", aTemp.c_str(), 1);
    ::unsetenv ("CSF_PluginDefaults");
    // TMPDIR was changed just above, so the path has to follow the current environment.
    EXPECT_EQ (velto::internal::TempDirPath(), aTemp);
    {
        // Two holders at once, so the second is created while the first one's document is open.
        BaseXDE_DocModelImpl aFirst, aSecond;
        EXPECT_TRUE (velto::internal::OCAFWatcher::Instance().IsInitialized());
        EXPECT_TRUE (std::filesystem::is_empty (aTemp));
        // The variable was unset before the holders were made, so a value here could only come
        // from their setup.
        EXPECT_EQ (std::getenv ("CSF_PluginDefaults"), nullptr);
        // Clients save what the holders create.
        XCAFDoc_DocumentTool::ShapeTool (aFirst.Document()->Main())->AddShape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
        // Lies beside the tmp directory and not in it, so saving does not mix with the emptiness
        // check.
        const std::string aFile = VeltoTest::TempDir() + "/saved.xml";
        // With an old file removed, the existence check below speaks for this save.
        std::filesystem::remove (aFile);
        EXPECT_EQ (XCAFApp_Application::GetApplication()->SaveAs (aFirst.Document(), TCollection_ExtendedString (aFile.c_str())),
                   PCDM_SS_OK);
        EXPECT_TRUE (std::filesystem::exists (aFile));
    }
    ::setenv ("TMPDIR", "", 1);
    // An empty TMPDIR gives an empty path, with no fallback directory put in its place.
    EXPECT_EQ (velto::internal::TempDirPath(), "");
    ::unsetenv ("TMPDIR");
}

// InitStatic has to stand being entered by several threads at the same moment.
TEST (XDE_HolderTest, InitStaticFromEightThreads)
{
    // Start gate: each thread counts itself in and waits until all eight have arrived, so the
    // calls overlap as much as possible.
    std::atomic<int>         aReady (0);
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 8; ++i) {
        aThreads.emplace_back ([&aReady]() {
            ++aReady;
            // This 8 must match the number of threads started. With fewer threads the wait would
            // never end.
            while (aReady < 8) {
                std::this_thread::yield();
            }
            velto::internal::BaseXDE_Helper::InitStatic();
        });
    }
    for (std::thread& aThread : aThreads) {
        // Joining also keeps aReady alive for as long as the threads use it by reference.
        aThread.join();
    }
    EXPECT_EQ (XCAFDoc::ShapeRefGUID(), XCAFDoc::ShapeRefGUID());
    // A null label and a null document must be accepted without an exception.
    velto::internal::BaseXDE_Helper::InitStatic (TDF_Label());
    velto::internal::BaseXDE_Helper::InitStatic (Handle (TDocStd_Document)());
}

// A holder closes the document it created itself and leaves open one that was handed to it.
TEST (XDE_HolderTest, OwnedDocumentsAreClosed)
{
    // Held outside the block, so the document object outlives the holder and can still be asked
    // whether it is open.
    Handle (TDocStd_Document) anOwned;
    {
        BaseXDE_DocModelImpl aHolder;
        anOwned = aHolder.Document();
        EXPECT_TRUE (aHolder.IsOwner());
        EXPECT_TRUE (anOwned->IsOpened());
        EXPECT_EQ (anOwned->StorageFormat(), TCollection_ExtendedString ("XmlXCAF"));
    }
    EXPECT_FALSE (anOwned->IsOpened());

    Handle (TDocStd_Document) aGiven;
    BaseXDE_DocModelImpl::CreateDocument (aGiven);
    {
        // Wrapping an existing document makes the holder a guest: IsOwner is false and its
        // destructor leaves the document open.
        BaseXDE_DocModelImpl aHolder (aGiven);
        EXPECT_FALSE (aHolder.IsOwner());
        EXPECT_TRUE (XCAFDoc_DocumentTool::IsXCAFDocument (aGiven));
    }
    EXPECT_TRUE (aGiven->IsOpened());
    // No holder owns this document, so the test closes it itself.
    XCAFApp_Application::GetApplication()->Close (aGiven);
}

// Checks which free labels Roots returns, in which order, and how hidden layers filter them.
TEST (XDE_HolderTest, RootsOnHiddenLayers)
{
    SmallDocument aDocument;
    // A free reference without layers of its own, to a part on the hidden layer.
    const TDF_Label aReferred = aDocument.myShapes->AddShape (BRepPrimAPI_MakeBox (4., 4., 4.).Shape(), false);
    // The name finds the layer that SmallDocument has already made invisible.
    aDocument.myLayers->SetLayer (aReferred, "hidden");
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (0., 9., 0.));
    // The moved shape shares its geometry with aReferred and differs in location, so AddShape
    // stores a reference to that label instead of a second part.
    const TDF_Label aReference = aDocument.myShapes->AddShape (aDocument.myShapes->GetShape (aReferred).Moved (aShift), false);
    ASSERT_TRUE (XCAFDoc_ShapeTool::IsReference (aReference));

    NCollection_Sequence<TDF_Label> anAll, aVisible;
    // The four are the assembly, myHidden, myPlain and the reference. myBox and aReferred are
    // missing because other labels refer to them.
    EXPECT_EQ (BaseXDE_DocModelImpl::Roots (aDocument.myHolder.Document(), anAll, false), 4);
    // Two drop out: myHidden, for which one hidden layer is enough despite "shown", and the
    // reference, which has no layer itself but refers to a part on a hidden one.
    EXPECT_EQ (BaseXDE_DocModelImpl::Roots (aDocument.myHolder.Document(), aVisible, true), 2);
    ASSERT_EQ (anAll.Length(), 4);
    EXPECT_TRUE (anAll (1).IsEqual (aDocument.myAssembly));
    EXPECT_TRUE (anAll (2).IsEqual (aDocument.myHidden));
    EXPECT_TRUE (anAll (3).IsEqual (aDocument.myPlain));
    EXPECT_TRUE (anAll (4).IsEqual (aReference));
    ASSERT_EQ (aVisible.Length(), 2);
    EXPECT_TRUE (aVisible (1).IsEqual (aDocument.myAssembly));
    EXPECT_TRUE (aVisible (2).IsEqual (aDocument.myPlain));
    NCollection_Sequence<TDF_Label> aNone;
    // A null document counts as having no roots and leaves the sequence empty.
    EXPECT_EQ (BaseXDE_DocModelImpl::Roots (Handle (TDocStd_Document)(), aNone, true), 0);
    EXPECT_EQ (aNone.Length(), 0);
}

//! Writes down every call, and answers false to the enter operations of
//! the labels it is told to refuse.
class Recorder : public BaseXDE_DocumentVisitorApplier::ShapeVisitor
{
public:
    void VisitPart (const TDF_Label& theLabel) override { Record ("part", theLabel); }
    bool VisitAssemblyEnter (const TDF_Label& theLabel) override { return Record ("assembly enter", theLabel); }
    void VisitAssemblyLeave (const TDF_Label& theLabel) override { Record ("assembly leave", theLabel); }
    bool VisitAssemblyComponentEnter (const TDF_Label& theLabel) override { return Record ("component enter", theLabel); }
    void VisitAssemblyComponentLeave (const TDF_Label& theLabel) override { Record ("component leave", theLabel); }
    bool VisitInstanceEnter (const TDF_Label& theLabel) override { return Record ("instance enter", theLabel); }
    void VisitInstanceLeave (const TDF_Label& theLabel) override { Record ("instance leave", theLabel); }

    // Logs the call as text and a label entry, such as "part 0:1:1:1", and returns whether the
    // label may be entered. The call is logged before the refusal is looked up, so refused enters
    // appear too. Leave and part calls ignore the result.
    bool Record (const char* theWhat, const TDF_Label& theLabel)
    {
        TCollection_AsciiString anEntry;
        TDF_Tool::Entry (theLabel, anEntry);
        myCalls.push_back (std::string (theWhat) + " " + anEntry.ToCString());
        return !myRefused.Contains (theLabel);
    }

    std::vector<std::string> myCalls;
    // Applies to each kind of enter: a refused component label would be refused as component and
    // as instance.
    TDF_LabelMap             myRefused;
};

//! The calls the walk should make, from the kernel's own queries.
void Expected (const TDF_Label& theLabel, Recorder& theExpected)
{
    TDF_Label         aReferred;
    TDF_LabelSequence aComponents;
    // Comes before the component query because a component label is itself a reference; it is
    // logged as an instance and the recursion goes on with the shape it refers to.
    if (XCAFDoc_ShapeTool::GetReferredShape (theLabel, aReferred)) {
        if (theExpected.Record ("instance enter", theLabel)) {
            Expected (aReferred, theExpected);
        }
        // Outside the if, since a leave follows even a refused enter.
        theExpected.Record ("instance leave", theLabel);
    } else if (XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents)) {
        if (theExpected.Record ("assembly enter", theLabel)) {
            // GetComponents lists direct components only by default; deeper levels are reached
            // through the recursion.
            for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
                if (theExpected.Record ("component enter", anIt.Value())) {
                    // Passes the component label itself, so an instance pair for the same label
                    // sits inside the component pair.
                    Expected (anIt.Value(), theExpected);
                }
                theExpected.Record ("component leave", anIt.Value());
            }
        }
        theExpected.Record ("assembly leave", theLabel);
    } else {
        theExpected.Record ("part", theLabel);
    }
}

TEST (XDE_HolderTest, WalkOrder)
{
    BaseXDE_DocModelImpl aHolder;
    ASSERT_TRUE (XDETest::ReadStep ("as1-oc-214-mat.stp", aHolder));
    NCollection_Sequence<TDF_Label> aRoots;
    BaseXDE_DocModelImpl::Roots (aHolder.Document(), aRoots, false);
    Recorder aWalk, anExpected;
    // Uses the same false as Roots above, so both call lists cover hidden roots too.
    BaseXDE_DocumentVisitorApplier::Accept (aWalk, aHolder.Document(), false);
    for (NCollection_Sequence<TDF_Label>::Iterator anIt (aRoots); anIt.More(); anIt.Next()) {
        Expected (anIt.Value(), anExpected);
    }
    // Guards against two empty or nearly empty lists passing as equal.
    EXPECT_GT (aWalk.myCalls.size(), 20u);
    EXPECT_EQ (aWalk.myCalls, anExpected.myCalls);

    // Refused enters still get their leaves, and nothing below them.
    SmallDocument aSmall;
    Recorder      aRefusing;
    aRefusing.myRefused.Add (aSmall.myAssembly);
    BaseXDE_DocumentVisitorApplier::Accept (aRefusing, aSmall.myAssembly);
    ASSERT_EQ (aRefusing.myCalls.size(), 2u);
    // rfind with position 0 tests for a prefix, which leaves the label entry out of the
    // comparison.
    EXPECT_EQ (aRefusing.myCalls[0].rfind ("assembly enter", 0), 0u);
    EXPECT_EQ (aRefusing.myCalls[1].rfind ("assembly leave", 0), 0u);
    Recorder aComponentRefused;
    aComponentRefused.myRefused.Add (aSmall.myFirst);
    BaseXDE_DocumentVisitorApplier::Accept (aComponentRefused, aSmall.myAssembly);
    // Nine calls: assembly enter, enter and leave of the refused component, five for the second
    // one (component enter, instance enter, part, instance leave, component leave) and assembly
    // leave.
    ASSERT_EQ (aComponentRefused.myCalls.size(), 9u);
    EXPECT_EQ (aComponentRefused.myCalls[1].rfind ("component enter", 0), 0u);
    EXPECT_EQ (aComponentRefused.myCalls[2].rfind ("component leave", 0), 0u);
}

// The factory picks the handle type from the kind of label, and Color prefers the surface colour.
TEST (XDE_HolderTest, HandlesAndColours)
{
    SmallDocument aDocument;
    using velto::internal::BaseXDE_HShapeFactory;
    EXPECT_TRUE (BaseXDE_HShapeFactory::New (aDocument.myAssembly)->IsKind (STANDARD_TYPE (velto::internal::BaseXDE_HAssembly)));
    // A component is a reference to a part, hence an instance and not a part.
    EXPECT_TRUE (BaseXDE_HShapeFactory::New (aDocument.myFirst)->IsKind (STANDARD_TYPE (velto::internal::BaseXDE_HInstance)));
    const Handle (velto::internal::BaseXDE_HShape) aPart = BaseXDE_HShapeFactory::New (aDocument.myBox);
    EXPECT_TRUE (aPart->IsKind (STANDARD_TYPE (velto::internal::BaseXDE_HPart)));
    EXPECT_TRUE (aPart->Label().IsEqual (aDocument.myBox));
    // The type names carry no namespace, and code that compares them as strings depends on that.
    EXPECT_STREQ (aPart->DynamicType()->Name(), "BaseXDE_HPart");
    EXPECT_STREQ (aPart->DynamicType()->Parent()->Name(), "BaseXDE_HShape");

    const Handle (XCAFDoc_ColorTool) aColors = XCAFDoc_DocumentTool::ColorTool (aDocument.myHolder.Document()->Main());
    // A label without a colour gives a null pointer, so callers have to test the result.
    EXPECT_EQ (BaseXDE_DocModelHelper::Color (aDocument.myBox), nullptr);
    aColors->SetColor (aDocument.myBox, Quantity_Color (0., 0., 1., Quantity_TOC_RGB), XCAFDoc_ColorCurv);
    // Set after the blue curve colour. Both stay on the label, and the lookup below must return
    // this red one.
    aColors->SetColor (aDocument.myBox, Quantity_Color (1., 0., 0., Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    const XCAFDoc_Color* aColor = BaseXDE_DocModelHelper::Color (aDocument.myBox);
    ASSERT_NE (aColor, nullptr);
    EXPECT_TRUE (aColor->GetColor().IsEqual (Quantity_Color (1., 0., 0., Quantity_TOC_RGB)));
}

} // namespace XDE_HolderTest
