#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <Base_ProgressStatus.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

using namespace velto;

namespace {

int BRepMesherTest_TriangulatedFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        aCount += BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull() ? 0 : 1;
    }
    return aCount;
}

int BRepMesherTest_Triangles (const ModelData_PolyShapeList& theList)
{
    int aCount = 0;
    for (size_t i = 0; i < theList.Size(); ++i) {
        if (theList.Element (i).TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            aCount += static_cast<const ModelData_IndexedTriangleSet&> (theList.Element (i)).NumberOfFaces();
        }
    }
    return aCount;
}

} // namespace

TEST (ModelAlgo_BRepMesherTest, SolidBody)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 20, 30).Shape();
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
    const ModelAlgo_BRepMesher aMesher;
    const ModelData_PolyShapeList aList = aMesher.Compute (aBody);
    EXPECT_EQ (BRepMesherTest_TriangulatedFaces (aBox), 6);
    ASSERT_GE (aList.Size(), 1u);
    EXPECT_EQ (BRepMesherTest_Triangles (aList), 12);

    EXPECT_TRUE (aMesher.Compute (ModelData_Body()).IsNull());
}

TEST (ModelAlgo_BRepMesherTest, SheetOfManyFacesMeshesEveryFace)
{
    BRep_Builder aB;
    TopoDS_Compound aFaces;
    aB.MakeCompound (aFaces);
    for (int i = 0; i < 8; ++i) {
        const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (10. * i, 0., 0.), 1. + i).Shape();
        aB.Add (aFaces, TopExp_Explorer (aSphere, TopAbs_FACE).Current());
    }
    const ModelData_Body aSheet = ModelData_Body::Cast (ModelData_ShapeFactory::CreateRoot (aFaces));
    ASSERT_EQ (aSheet.BodyType(), ModelData_BT_Sheet);
    const ModelAlgo_BRepMesher aMesher;
    const ModelData_PolyShapeList aList = aMesher.Compute (aSheet);
    EXPECT_EQ (BRepMesherTest_TriangulatedFaces (aFaces), 8);
    EXPECT_GT (BRepMesherTest_Triangles (aList), 8);
}

TEST (ModelAlgo_BRepMesherTest, CancelledStatusKeepsTriangulation)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
    const ModelAlgo_BRepMesher aMesher;
    aMesher.ProgressStatus().Cancel();
    aMesher.Compute (aBody);
    EXPECT_EQ (BRepMesherTest_TriangulatedFaces (aBox), 0);
}

TEST (ModelAlgo_BRepMesherTest, ExistingTriangulationReusedOnlyWhenAsked)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const ModelData_Body aBody = ModelData_Body::Create (ModelData_Shape (aBox));
    ModelAlgo_BRepMesher aCoarse (ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Coarse));
    aCoarse.Compute (aBody);
    TopLoc_Location aLoc;
    const Handle (Poly_Triangulation) aFirst = BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), aLoc);
    ASSERT_FALSE (aFirst.IsNull());

    ModelAlgo_BRepMesher aReuse;
    aReuse.Parameters().Impl()->myUseExistingTriangulation = true;
    aReuse.Compute (aBody);
    EXPECT_EQ (BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), aLoc).get(), aFirst.get());

    const ModelAlgo_BRepMesher aDefault;
    aDefault.Compute (aBody);
    EXPECT_NE (BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), aLoc).get(), aFirst.get());
}
