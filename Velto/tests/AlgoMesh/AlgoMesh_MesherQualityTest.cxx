#include <AlgoMeshTestTools.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct AlgoMeshQualityCase
{
    const char*                   Name;
    std::function<TopoDS_Shape()> Make;
    //! Lowest triangle count against the kernel's: the kernel cuts a cone
    //! along its lines as well, which no deflection asks for.
    double MinRatio;
};

TopoDS_Shape AlgoMeshQuality_FilletedBox()
{
    const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (20., 10., 8.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aFillet.Add (1.5, TopoDS::Edge (anExp.Current()));
    }
    return aFillet.Shape();
}

TopoDS_Shape AlgoMeshQuality_PlateWithHoles()
{
    TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (30., 20., 2.).Shape();
    for (double x : { 8., 22. }) {
        const TopoDS_Shape aHole = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (x, 10., -1.), gp_Dir (0, 0, 1)), 3., 4.).Shape();
        aPlate                   = BRepAlgoAPI_Cut (aPlate, aHole).Shape();
    }
    return aPlate;
}

const AlgoMeshQualityCase THE_ALGOMESH_QUALITY_CASES[] = {
    { "box", [] { return BRepPrimAPI_MakeBox (10., 20., 30.).Shape(); }, 0.5 },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (10.).Shape(); }, 0.5 },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (5., 12.).Shape(); }, 0.5 },
    { "cone", [] { return BRepPrimAPI_MakeCone (6., 0., 10.).Shape(); }, 0.15 },
    { "torus", [] { return BRepPrimAPI_MakeTorus (10., 3.).Shape(); }, 0.5 },
    { "filleted box", AlgoMeshQuality_FilletedBox, 0.5 },
    { "plate with holes", AlgoMeshQuality_PlateWithHoles, 0.5 },
};

} // namespace

TEST (AlgoMesh_MesherQualityTest, PrimitivesAgainstKernelMesher)
{
    for (const AlgoMeshQualityCase& aCase : THE_ALGOMESH_QUALITY_CASES) {
        SCOPED_TRACE (aCase.Name);
        const TopoDS_Shape aShape = aCase.Make();
        Bnd_Box            aBox;
        BRepBndLib::Add (aShape, aBox);
        const double aDefl  = 0.004 * std::sqrt (aBox.SquareExtent());
        const double anAngle = 0.5;

        const TopoDS_Shape aPeer = aCase.Make();
        BRepMesh_IncrementalMesh (aPeer, aDefl, false, anAngle, true);
        const int aPeerTriangles = AlgoMeshTestTools::TriangleCount (aPeer);

        EXPECT_TRUE (AlgoMeshTestTools::Mesh (aShape, aDefl, anAngle));
        const AlgoMeshTestTools::Report aReport = AlgoMeshTestTools::Check (aShape);
        EXPECT_EQ (aReport.MeshedFaces, aReport.Faces);
        EXPECT_LE (aReport.MaxDistance, aDefl * 1.01);
        EXPECT_EQ (aReport.EdgeMismatches, 0);
        EXPECT_EQ (aReport.FreeMeshEdges, 0);
        EXPECT_EQ (aReport.Inverted, 0);
        EXPECT_EQ (aReport.ZeroArea, 0);
        EXPECT_GE (aReport.Triangles, aPeerTriangles * aCase.MinRatio);
        EXPECT_LE (aReport.Triangles, aPeerTriangles * 2);
        const double anArea = AlgoMeshTestTools::Area (aShape);
        EXPECT_NEAR (aReport.MeshArea, anArea, 0.03 * anArea);
        // Chords cut inside convex parts by at most the deflection.
        EXPECT_NEAR (aReport.MeshVolume, AlgoMeshTestTools::Volume (aShape), anArea * aDefl);
    }
}

TEST (AlgoMesh_MesherQualityTest, FinerDeflectionShrinksTheError)
{
    for (const AlgoMeshQualityCase& aCase : THE_ALGOMESH_QUALITY_CASES) {
        SCOPED_TRACE (aCase.Name);
        const double anArea  = AlgoMeshTestTools::Area (aCase.Make());
        const double aVolume = AlgoMeshTestTools::Volume (aCase.Make());
        double       aLastArea = -1., aLastVolume = -1.;
        for (const double aDefl : { 0.5, 0.1, 0.02 }) {
            const TopoDS_Shape aShape = aCase.Make();
            ASSERT_TRUE (AlgoMeshTestTools::Mesh (aShape, aDefl, 0.5));
            const AlgoMeshTestTools::Report aReport = AlgoMeshTestTools::Check (aShape, 20);
            const double anAreaError   = std::fabs (aReport.MeshArea - anArea);
            const double aVolumeError  = std::fabs (aReport.MeshVolume - aVolume);
            if (aLastArea >= 0.) {
                EXPECT_LE (anAreaError, aLastArea + 1e-9 * anArea) << aDefl;
                EXPECT_LE (aVolumeError, aLastVolume + 1e-9 * aVolume) << aDefl;
            }
            aLastArea   = anAreaError;
            aLastVolume = aVolumeError;
        }
    }
}
