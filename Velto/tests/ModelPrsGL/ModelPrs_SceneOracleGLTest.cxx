// A STEP assembly shown by the scene against the kernel showing the same
// file its own way (its XDE reader, one object per part, a connected copy at
// every placement): as many objects, the same box.

#include <ModelPrsGL_Scene.hxx>

#include <ModelPrs_SceneNodeFactory.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <STEP_Reader.hxx>

#include <VeltoTest.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Bnd_Box.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <NCollection_DataMap.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <V3d_Viewer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_AISObject.hxx>

#include <gtest/gtest.h>


using namespace velto;
using namespace velto::internal;

namespace {

const double THE_ORACLE_DEFLECTION = 1.0;
const double THE_ORACLE_ANGLE      = 0.5;

//! The kernel's own display of an XDE document: one object per part, shown
//! through a connected copy at each placement.
class OracleKernelDisplay
{
public:
    OracleKernelDisplay (const Handle(TDocStd_Document)& theDoc, const Handle(AIS_InteractiveContext)& theContext)
        : myTool (XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())), myContext (theContext)
    {
        TDF_LabelSequence aRoots;
        myTool->GetFreeShapes (aRoots);
        for (TDF_LabelSequence::Iterator anIter (aRoots); anIter.More(); anIter.Next()) {
            Show (anIter.Value(), TopLoc_Location());
        }
    }

private:
    void Show (const TDF_Label& theLabel, const TopLoc_Location& theLocation)
    {
        TDF_Label aLabel = theLabel;
        TopLoc_Location aLocation = theLocation;
        if (XCAFDoc_ShapeTool::IsReference (theLabel)) {
            XCAFDoc_ShapeTool::GetReferredShape (theLabel, aLabel);
            aLocation = theLocation * XCAFDoc_ShapeTool::GetLocation (theLabel);
        }
        if (XCAFDoc_ShapeTool::IsAssembly (aLabel)) {
            TDF_LabelSequence aComponents;
            XCAFDoc_ShapeTool::GetComponents (aLabel, aComponents);
            for (TDF_LabelSequence::Iterator anIter (aComponents); anIter.More(); anIter.Next()) {
                Show (anIter.Value(), aLocation);
            }
            return;
        }
        if (!myMasters.IsBound (aLabel)) {
            BRepMesh_IncrementalMesh (XCAFDoc_ShapeTool::GetShape (aLabel), THE_ORACLE_DEFLECTION, false, THE_ORACLE_ANGLE);
            Handle(XCAFPrs_AISObject) aNew = new XCAFPrs_AISObject (aLabel);
            aNew->Attributes()->SetAutoTriangulation (false);
            myMasters.Bind (aLabel, aNew);
        }
        const Handle(XCAFPrs_AISObject)& aMaster = myMasters.Find (aLabel);
        Handle(AIS_ConnectedInteractive) aCopy = new AIS_ConnectedInteractive();
        aCopy->Connect (aMaster, aLocation.Transformation());
        myContext->Display (aCopy, AIS_Shaded, -1, false);
    }

    Handle(XCAFDoc_ShapeTool)                                  myTool;
    Handle(AIS_InteractiveContext)                             myContext;
    NCollection_DataMap<TDF_Label, Handle(XCAFPrs_AISObject), TDF_LabelMapHasher> myMasters;
};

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

class ModelPrs_SceneOracleGLTest : public testing::TestWithParam<const char*>
{};

}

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
    Handle(AIS_InteractiveContext) aKernelContext = new AIS_InteractiveContext (aScene.Backend().Viewer());
    const OracleKernelDisplay aKernelDisplay (aDoc, aKernelContext);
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
    aScene.myScene.Update();
    aScene.myScene.Wait();

    EXPECT_EQ (aScene.DisplayedCount(), aKernelCount);
    ModelData_Box aBox;
    {
        std::lock_guard<std::recursive_mutex> aLock (aScene.Backend().Mutex());
        aBox = aScene.Backend().BoundingBox();
    }
    double aKernelMin[3], aKernelMax[3];
    aKernelBox.Get (aKernelMin[0], aKernelMin[1], aKernelMin[2], aKernelMax[0], aKernelMax[1], aKernelMax[2]);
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

INSTANTIATE_TEST_SUITE_P (StepAssemblies,
                          ModelPrs_SceneOracleGLTest,
                          testing::Values ("as1-oc-214-mat.stp", "as1_motor.step"));
