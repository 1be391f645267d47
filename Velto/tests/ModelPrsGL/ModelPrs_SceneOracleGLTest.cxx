// A STEP assembly shown by the scene against the kernel showing the same
// file its own way (its XDE reader, one object per part, a connected copy at
// every placement): as many objects, the same box.

#include <ModelPrsGL_KernelDisplay.hxx>
#include <ModelPrsGL_Scene.hxx>

#include <ModelPrs_SceneNodeFactory.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <STEP_Reader.hxx>

#include <VeltoTest.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_Shape.hxx>
#include <AIS_InteractiveContext.hxx>
#include <Bnd_Box.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>


using namespace velto;
using namespace velto::internal;

namespace {

// Both tests hand this pair to the kernel's display and to our mesher, so both sides are
// triangulated alike and their boxes and picks can be compared. The deflection is an absolute
// length, since the relative flag is switched off wherever our mesher is set up.
const double THE_ORACLE_DEFLECTION = 1.0;
const double THE_ORACLE_ANGLE      = 0.5;

// Joins the boxes of the objects displayed in one context and returns their number through
// theCount. With nothing displayed the count is 0 and the box stays void, so a caller has to
// expect a void box before asking it for corners.
Bnd_Box OracleDisplayedBox (const Handle(AIS_InteractiveContext)& theContext, int& theCount)
{
    AIS_ListOfInteractive aList;
    theContext->DisplayedObjects (aList);
    theCount = aList.Extent();
    Bnd_Box aBox;
    for (AIS_ListOfInteractive::Iterator anIter (aList); anIter.More(); anIter.Next()) {
        Bnd_Box anObjectBox;
        anIter.Value()->BoundingBox (anObjectBox);
        aBox.Add (anObjectBox);
    }
    return aBox;
}

//! Our model of an XDE document, made of the document's own shapes, so that
//! a pick on either side can be told apart only by what was hit.
class OracleMirror
{
public:
    // Only the free shapes, those no assembly refers to, become instances of the root. Everything
    // below them is reached by the recursion in Element.
    explicit OracleMirror (const Handle(TDocStd_Document)& theDoc)
        : myTool (XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())), myRoot (Base_UTF16String ("mirror"))
    {
        TDF_LabelSequence aRoots;
        myTool->GetFreeShapes (aRoots);
        for (TDF_LabelSequence::Iterator anIter (aRoots); anIter.More(); anIter.Next()) {
            myRoot.AddInstance (Element (anIter.Value()), ModelData_Transformation(), Base_UTF16String ("root"));
        }
    }

    const ModelData_Assembly& Root() const { return myRoot; }

private:
    // Builds the element of a label depth first, the components before the assembly that holds
    // them, and remembers it by label. A part referred to by two components is built at the first
    // visit and found in the map at the second, so its shape is wrapped once and only the
    // instances differ.
    ModelData_SceneGraphElement Element (const TDF_Label& theLabel)
    {
        const auto aKnown = myElements.find (theLabel);
        if (aKnown != myElements.end()) {
            return aKnown->second;
        }
        ModelData_SceneGraphElement anElement;
        if (XCAFDoc_ShapeTool::IsAssembly (theLabel)) {
            ModelData_Assembly anAssembly (Base_UTF16String ("assembly"));
            TDF_LabelSequence aComponents;
            XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents);
            for (TDF_LabelSequence::Iterator anIter (aComponents); anIter.More(); anIter.Next()) {
                // A component label holds just a reference and a location. The geometry comes from
                // the referred label, which is therefore the key of the map, while the location
                // goes to the instance.
                TDF_Label aReferred;
                XCAFDoc_ShapeTool::GetReferredShape (anIter.Value(), aReferred);
                anAssembly.AddInstance (Element (aReferred),
                                        ModelData_Transformation (XCAFDoc_ShapeTool::GetLocation (anIter.Value()).Transformation()),
                                        Base_UTF16String ("component"));
            }
            anElement = anAssembly;
        } else {
            // The representation takes the document's own shape, not a new reading of the file.
            // The pick test relies on this when it compares shapes by identity with IsSame.
            anElement = ModelData_Part (ModelData_BRepRepresentation (XCAFDoc_ShapeTool::GetShape (theLabel)),
                                        Base_UTF16String ("part"));
        }
        myElements.emplace (theLabel, anElement);
        return anElement;
    }

    struct LabelLess
    {
        // Orders labels by their own tag first and, when the tags are equal, by their fathers,
        // climbing until something differs. 0:1:1:2 comes before 0:1:1:5 because 2 < 5; for
        // 0:1:1:2 and 0:1:2:2 the tags tie and the fathers decide, 1 < 2. Equal labels have equal
        // fathers, so neither is less, as std::map requires.
        bool operator() (const TDF_Label& theLeft, const TDF_Label& theRight) const
        {
            return theLeft.Tag() != theRight.Tag() ? theLeft.Tag() < theRight.Tag()
                                                   : theLeft.Father() != theRight.Father() && operator() (theLeft.Father(), theRight.Father());
        }
    };

    Handle(XCAFDoc_ShapeTool)                                  myTool;
    ModelData_Assembly                                         myRoot;
    std::map<TDF_Label, ModelData_SceneGraphElement, LabelLess> myElements;
};

//! The shape a pick detected, placed where it was drawn; null when nothing
//! was detected. A connected copy owns its picks itself (the kernel's copies)
//! or through shape owners (ours).
TopoDS_Shape OracleDetectedShape (const Handle(AIS_InteractiveContext)& theContext)
{
    if (!theContext->HasDetected()) {
        return TopoDS_Shape();
    }
    const Handle(SelectMgr_EntityOwner) anOwner = theContext->DetectedOwner();
    TopoDS_Shape aShape;
    // An owner that carries a shape is asked first, as it knows what was hit. Only without one is
    // the shape taken from the master of a connected copy.
    const Handle(StdSelect_BRepOwner) aBRepOwner = Handle(StdSelect_BRepOwner)::DownCast (anOwner);
    if (!aBRepOwner.IsNull() && aBRepOwner->HasShape()) {
        aShape = aBRepOwner->Shape();
    } else if (const Handle(AIS_ConnectedInteractive) aCopy = Handle(AIS_ConnectedInteractive)::DownCast (anOwner->Selectable())) {
        if (const Handle(AIS_Shape) aMaster = Handle(AIS_Shape)::DownCast (aCopy->ConnectedTo())) {
            aShape = aMaster->Shape();
        }
    }
    // Without a shape there is nothing to place, and without a selectable there is no
    // transformation to place it by.
    if (aShape.IsNull() || !anOwner->HasSelectable()) {
        return aShape;
    }
    // Located replaces a location instead of adding to it, so the shape's own location has to be
    // multiplied in. The object's transformation stands on the left and is applied last: a shape
    // at x = 2 in an object moved by 10 ends at x = 12.
    return aShape.Located (TopLoc_Location (anOwner->Selectable()->Transformation()) * aShape.Location());
}

// Compares the 3 x 4 matrices entry by entry. Columns 1 to 3 are free of units and get the bare
// 1e-9; column 4 is a translation, so its tolerance grows with the model: at a size of 200 it is
// 2e-7.
bool OracleSamePlacement (const gp_Trsf& theLeft, const gp_Trsf& theRight, double theSize)
{
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const double aScale = c == 4 ? theSize : 1.;
            if (std::abs (theLeft.Value (r, c) - theRight.Value (r, c)) > 1e-9 * aScale) {
                return false;
            }
        }
    }
    return true;
}

class ModelPrs_SceneOracleGLTest : public testing::TestWithParam<const char*>
{};

TEST_P (ModelPrs_SceneOracleGLTest, CountsAndBoxesMatchTheKernel)
{
    VELTO_REQUIRE_DISPLAY();
    const std::string aPath = VeltoTest::DataPath (std::string ("step/") + GetParam());

    // The kernel's display.
    STEPCAFControl_Reader aKernelReader;
    ASSERT_EQ (aKernelReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
    Handle(TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    ASSERT_TRUE (aKernelReader.Transfer (aDoc));
    VeltoTest::ModelPrsGLScene aScene;
    // A context of its own on the shared viewer keeps the kernel's objects out of our count.
    Handle(AIS_InteractiveContext) aKernelContext = new AIS_InteractiveContext (aScene.Backend().Viewer());
    const VeltoTest::ModelPrsGLKernelDisplay aKernelDisplay (aDoc, aKernelContext, THE_ORACLE_DEFLECTION, THE_ORACLE_ANGLE);
    int aKernelCount = 0;
    const Bnd_Box aKernelBox = OracleDisplayedBox (aKernelContext, aKernelCount);

    // Ours, meshed by the same mesher with the same deflection.
    STEP_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
    ModelData_Model aModel (Base_UTF16String ("oracle"));
    ASSERT_TRUE (aReader.Transfer (aModel));
    ModelAlgo_BRepMesherParameters aMesher;
    aMesher.SetTriangulatorVersion (ModelAlgo_BRepMesherParameters::V2);
    aMesher.SetChordalDeflection (THE_ORACLE_DEFLECTION);
    aMesher.SetIsRelativeChordalDeflection (false);
    aMesher.SetAngularDeflection (THE_ORACLE_ANGLE);
    const ModelPrs_SceneNodeFactory aFactory (ModelPrs_SceneNodeFactoryParameters (
        std::make_shared<ModelData_RepresentationMaskSelector> (1), false, aMesher));
    ModelPrs_SceneNode aRoot = aFactory.Create (aModel);
    aScene.myScene.AddRoot (aRoot);
    // Update only queues the work for the back-end's thread; without Wait the count and the box
    // could be read before the nodes are displayed.
    aScene.myScene.Update();
    aScene.myScene.Wait();

    EXPECT_EQ (aScene.DisplayedCount(), aKernelCount);
    ModelData_Box aBox;
    {
        // The back-end's thread works on the same box, so it is copied under the lock and compared
        // afterwards.
        std::lock_guard<std::recursive_mutex> aLock (aScene.Backend().Mutex());
        aBox = aScene.Backend().BoundingBox();
    }
    double aKernelMin[3], aKernelMax[3];
    aKernelBox.Get (aKernelMin[0], aKernelMin[1], aKernelMin[2], aKernelMax[0], aKernelMax[1], aKernelMax[2]);
    // The diagonal of the kernel's box makes the tolerance below relative: a diagonal of 300
    // allows 3e-4 per coordinate.
    const double aSize = gp_Pnt (aKernelMin[0], aKernelMin[1], aKernelMin[2])
                             .Distance (gp_Pnt (aKernelMax[0], aKernelMax[1], aKernelMax[2]));
    const double aMin[3] = { aBox.MinCorner().X(), aBox.MinCorner().Y(), aBox.MinCorner().Z() };
    const double aMax[3] = { aBox.MaxCorner().X(), aBox.MaxCorner().Y(), aBox.MaxCorner().Z() };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR (aMin[i], aKernelMin[i], 1e-6 * aSize) << "axis " << i;
        EXPECT_NEAR (aMax[i], aKernelMax[i], 1e-6 * aSize) << "axis " << i;
    }

    aScene.myScene.Clear();
    aScene.myScene.Update();
    aScene.myScene.Wait();
    EXPECT_EQ (aScene.DisplayedCount(), 0);
}

// The same picks through our scene and through the kernel's own display of
// the same shapes: at every point of a grid over the view, both detect the
// same shape placed the same way, or both nothing.
TEST (ModelPrs_ScenePickOracleGLTest, PicksMatchTheKernelOnAGrid)
{
    VELTO_REQUIRE_DISPLAY();
    const std::string aPath = VeltoTest::DataPath ("step/as1-oc-214-mat.stp");
    STEPCAFControl_Reader aKernelReader;
    ASSERT_EQ (aKernelReader.ReadFile (aPath.c_str()), IFSelect_RetDone);
    Handle(TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    ASSERT_TRUE (aKernelReader.Transfer (aDoc));

    VeltoTest::ModelPrsGLScene aScene;
    Handle(AIS_InteractiveContext) aKernelContext = new AIS_InteractiveContext (aScene.Backend().Viewer());
    // Picks are read from the detected owner, so the kernel's context need not draw any highlight
    // as the cursor moves.
    aKernelContext->SetAutomaticHilight (false);
    const VeltoTest::ModelPrsGLKernelDisplay aKernelDisplay (aDoc, aKernelContext, THE_ORACLE_DEFLECTION, THE_ORACLE_ANGLE, 0);

    ModelAlgo_BRepMesherParameters aMesher;
    aMesher.SetTriangulatorVersion (ModelAlgo_BRepMesherParameters::V2);
    aMesher.SetChordalDeflection (THE_ORACLE_DEFLECTION);
    aMesher.SetIsRelativeChordalDeflection (false);
    aMesher.SetAngularDeflection (THE_ORACLE_ANGLE);
    const ModelPrs_SceneNodeFactory aFactory (ModelPrs_SceneNodeFactoryParameters (
        std::make_shared<ModelData_RepresentationMaskSelector> (1), false, aMesher));
    // Mirroring the document instead of reading the file again lets both displays share the same
    // underlying shapes.
    const OracleMirror aMirror (aDoc);
    ModelPrs_SceneNode aRoot = aFactory.Create (aMirror.Root());
    // A root without selection modes is not selectable, so this is set before the update that
    // displays it.
    aRoot.SetSelectionMode (ModelPrs_SM_Node);
    aScene.myScene.AddRoot (aRoot);
    aScene.myScene.Update();
    aScene.myScene.Wait();

    // Held to the end of the test, so the back-end's thread cannot change the context between two
    // picks.
    std::lock_guard<std::recursive_mutex> aLock (aScene.Backend().Mutex());
    const Handle(AIS_InteractiveContext)& aContext = aScene.Context();
    // Both contexts pick through this one view, so a pixel means the same line of sight for both.
    // The camera has to be settled before the first MoveTo.
    aScene.myView->SetProj (V3d_XposYnegZpos);
    aScene.myView->FitAll (0.05, false);
    aScene.myView->Redraw();
    Standard_Integer aWidth = 0, aHeight = 0;
    aScene.myView->Window()->Size (aWidth, aHeight);
    const double aSize = aScene.Backend().BoundingBox().MinCorner().Distance (aScene.Backend().BoundingBox().MaxCorner());

    int aHits = 0, aPoints = 0;
    std::set<const TopoDS_TShape*> aParts;
    // Runs over the 15 x 15 inner crossings, 225 points, leaving out the window's border. At a
    // width of 400 the columns go from 25 to 375.
    for (int i = 1; i < 16; ++i) {
        for (int j = 1; j < 16; ++j) {
            const int aX = aWidth * i / 16, aY = aHeight * j / 16;
            SCOPED_TRACE (testing::Message() << "pixel " << aX << ", " << aY);
            ++aPoints;
            aContext->MoveTo (aX, aY, aScene.myView, false);
            aKernelContext->MoveTo (aX, aY, aScene.myView, false);
            const TopoDS_Shape aOurs   = OracleDetectedShape (aContext);
            const TopoDS_Shape aKernel = OracleDetectedShape (aKernelContext);
            // Stops at the first point where only one side hit something, as the comparisons below
            // need two shapes.
            ASSERT_EQ (aOurs.IsNull(), aKernel.IsNull());
            if (aOurs.IsNull()) {
                continue;
            }
            ++aHits;
            // The underlying shape is stored without its location, so several placements of one
            // part count once.
            aParts.insert (aKernel.TShape().get());
            // IsSame compares locations too, and by how they are composed, not by their matrices.
            // They are stripped here, and the placements are compared with a tolerance in the next
            // check.
            EXPECT_TRUE (aOurs.Located (TopLoc_Location()).IsSame (aKernel.Located (TopLoc_Location())));
            EXPECT_TRUE (OracleSamePlacement (aOurs.Location().Transformation(), aKernel.Location().Transformation(), aSize));
        }
    }
    // The grid crosses the model: many hits, on several parts, and misses.
    EXPECT_GT (aHits, aPoints / 10);
    // Keeps the test from passing on an empty or overfilled view, where both sides would agree
    // trivially: of 225 points more than 22 have to hit, and at least one has to miss.
    EXPECT_LT (aHits, aPoints);
    EXPECT_GT (aParts.size(), 2u);
}

// Each name is a file in the step data folder and runs as a test of its own.
INSTANTIATE_TEST_SUITE_P (StepAssemblies,
                          ModelPrs_SceneOracleGLTest,
                          testing::Values ("as1-oc-214-mat.stp", "as1_motor.step"));

} // namespace
