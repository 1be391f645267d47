#include <Base_IncrementalMeshTriangulator.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

using velto::internal::Base_IncrementalMeshTriangulator;

namespace {

bool Base_IncrementalMeshTriangulatorTest_AllMeshed (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        if (BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull()) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST (Base_IncrementalMeshTriangulatorTest, DeflectionUsesLargestSide)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (100, 50, 10).Shape();
    EXPECT_NEAR (Base_IncrementalMeshTriangulator::Deflection (aBox, 0.004), 0.4, 1e-5);
    EXPECT_EQ (Base_IncrementalMeshTriangulator::Deflection (TopoDS_Compound(), 0.004), 0.004);
    EXPECT_NEAR (Base_IncrementalMeshTriangulator::BBDiag (aBox), std::sqrt (100. * 100 + 50 * 50 + 10 * 10), 1e-3);
    EXPECT_EQ (Base_IncrementalMeshTriangulator::BBDiag (TopoDS_Shape()), -1.);
    EXPECT_DOUBLE_EQ (Base_IncrementalMeshTriangulator::DefaultAngularDeflection(), M_PI / 9);
}

TEST (Base_IncrementalMeshTriangulatorTest, EveryVersionMeshes)
{
    for (auto aVersion : { Base_IncrementalMeshTriangulator::V1, Base_IncrementalMeshTriangulator::V2,
                           Base_IncrementalMeshTriangulator::V3, Base_IncrementalMeshTriangulator::VersionType (0) }) {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10, 5, 1).Shape();
        Base_IncrementalMeshTriangulator aT (aBox, 0.01, true, 0.5, 1e-7, true, aVersion);
        aT.Perform();
        EXPECT_TRUE (Base_IncrementalMeshTriangulatorTest_AllMeshed (aBox)) << aVersion;
    }
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    Base_IncrementalMeshTriangulator aDefault (aBox);
    aDefault.Perform();
    EXPECT_TRUE (Base_IncrementalMeshTriangulatorTest_AllMeshed (aBox));

    // Nothing to mesh: no crash, no triangulation.
    Base_IncrementalMeshTriangulator aNull { TopoDS_Shape() };
    aNull.Perform();
    const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge();
    Base_IncrementalMeshTriangulator aWire (anEdge);
    EXPECT_NO_THROW (aWire.Perform());
}
