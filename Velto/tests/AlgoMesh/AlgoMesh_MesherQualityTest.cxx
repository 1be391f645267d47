/*
 * Meshes analytic solids and B-spline faces with AlgoMesh and holds the result to bounds drawn
 * from the deflection, from the kernel's mesher and from coarser meshes of the same shape. The
 * shapes come from factories in case tables, so a test can build the same geometry as often as it
 * needs. That matters because a triangulation is stored in the shape's shared faces, where a
 * second mesher would meet the first one's result. Each shape is meshed first, and only then read
 * back by the measuring tools.
 */
#include <AlgoMeshTestTools.hxx>
#include <Velto/tests/common/VeltoMeshDeviation.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <BRepLib.hxx>
#include <Geom2d_Circle.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct AlgoMeshQualityCase
{
    const char*                   Name;
    // Called again for every mesh: copying a TopoDS_Shape shares its faces, and with them any
    // triangulation they already hold.
    std::function<TopoDS_Shape()> Make;
    //! Lowest triangle count against the kernel's: the kernel cuts a cone
    //! along its lines as well, which no deflection asks for.
    double MinRatio;
};

TopoDS_Shape AlgoMeshQuality_FilletedBox()
{
    const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (20., 10., 8.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    // The explorer reaches each of the 12 edges twice, once from either adjoining face; the second
    // visit names the same edge with the same radius. Opposite roundings take 2 x 1.5 = 3 of the
    // smallest side, 8, so flat parts remain between them.
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aFillet.Add (1.5, TopoDS::Edge (anExp.Current()));
    }
    return aFillet.Shape();
}

TopoDS_Shape AlgoMeshQuality_PlateWithHoles()
{
    TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (30., 20., 2.).Shape();
    for (double x : { 8., 22. }) {
        // The tool runs from z = -1 to 3 through a plate lying between 0 and 2, so neither cap is
        // coplanar with a plate face. The holes span x = 5 to 11 and 19 to 25 and stay apart.
        const TopoDS_Shape aHole = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (x, 10., -1.), gp_Dir (0, 0, 1)), 3., 4.).Shape();
        aPlate                   = BRepAlgoAPI_Cut (aPlate, aHole).Shape();
    }
    return aPlate;
}

// Every entry must be a closed solid: the comparison with the kernel expects no free mesh edges,
// and both tests that use the table compare volumes.
const AlgoMeshQualityCase THE_ALGOMESH_QUALITY_CASES[] = {
    { "box", [] { return BRepPrimAPI_MakeBox (10., 20., 30.).Shape(); }, 0.5 },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (10.).Shape(); }, 0.5 },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (5., 12.).Shape(); }, 0.5 },
    { "cone", [] { return BRepPrimAPI_MakeCone (6., 0., 10.).Shape(); }, 0.15 },
    { "torus", [] { return BRepPrimAPI_MakeTorus (10., 3.).Shape(); }, 0.5 },
    { "filleted box", AlgoMeshQuality_FilletedBox, 0.5 },
    { "plate with holes", AlgoMeshQuality_PlateWithHoles, 0.5 },
};

//! A wavy B-spline sheet over [0, 20] x [0, 20]: z = 2 sin (x / 3) cos (y / 4).
opencascade::handle<Geom_Surface> AlgoMeshQuality_WavySurface()
{
    TColgp_Array2OfPnt aPoints (1, 21, 1, 21);
    for (int i = 1; i <= 21; ++i) {
        for (int j = 1; j <= 21; ++j) {
            const double x = i - 1., y = j - 1.;
            aPoints (i, j) = gp_Pnt (x, y, 2. * std::sin (x / 3.) * std::cos (y / 4.));
        }
    }
    // This constructor approximates the points within a tolerance, so the formula gives the
    // sheet's form but not its exact position.
    const opencascade::handle<Geom_BSplineSurface> aSurface = GeomAPI_PointsToBSplineSurface (aPoints).Surface();
    // Handles count references inside the object, so a second handle made from the raw pointer
    // shares ownership and the surface outlives the local one.
    return opencascade::handle<Geom_Surface> (aSurface.get());
}

//! The wavy sheet bounded by its own parameter range.
TopoDS_Shape AlgoMeshQuality_WavySheet()
{
    return BRepBuilderAPI_MakeFace (AlgoMeshQuality_WavySurface(), 1e-7).Shape();
}

//! The wavy sheet cut by a circle about the middle of its parameter range:
//! a face of general domain.
TopoDS_Shape AlgoMeshQuality_WavyDisc()
{
    const opencascade::handle<Geom_Surface> aSurface = AlgoMeshQuality_WavySurface();
    // The boundary drawn in the parameter plane and lifted onto the surface.
    double aU0, aU1, aV0, aV1;
    aSurface->Bounds (aU0, aU1, aV0, aV1);
    // With 0.4 of the shorter range as radius, the circle covers 0.1 to 0.9 of that range and
    // keeps clear of the surface's natural bounds.
    const opencascade::handle<Geom2d_Circle> aCircle = new Geom2d_Circle (
        gp_Ax2d (gp_Pnt2d ((aU0 + aU1) / 2., (aV0 + aV1) / 2.), gp_Dir2d (1., 0.)), 0.4 * std::min (aU1 - aU0, aV1 - aV0));
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (aCircle, aSurface).Edge();
    // An edge made from a 2D curve and a surface has no 3D curve yet. It is built here, before the
    // wire and the face take the edge in.
    BRepLib::BuildCurves3d (anEdge);
    return BRepBuilderAPI_MakeFace (aSurface, BRepBuilderAPI_MakeWire (anEdge).Wire()).Shape();
}

} // namespace

// Every side and every centroid of the mesh lies within the chordal
// deflection of the surface, not only the sides along the parameter lines:
// a cell flat enough along each parameter alone still bends across its
// diagonal.
TEST (AlgoMesh_MesherQualityTest, EveryTriangleWithinTheDeflection)
{
    // On the sphere of radius 10 a sagitta of 0.05 allows arcs of about 0.2 rad, while 0.5 allows
    // about 0.64, more than the 0.5 rad angle passed below. The two sphere cases thus put
    // different limits to work.
    const struct
    {
        const char*                   Name;
        std::function<TopoDS_Shape()> Make;
        double                        Deflection;
    } THE_CASES[] = {
        { "sphere", [] { return BRepPrimAPI_MakeSphere (10.).Shape(); }, 0.05 },
        { "sphere, coarse", [] { return BRepPrimAPI_MakeSphere (10.).Shape(); }, 0.5 },
        { "torus", [] { return BRepPrimAPI_MakeTorus (10., 3.).Shape(); }, 0.02 },
        { "cylinder", [] { return BRepPrimAPI_MakeCylinder (5., 12.).Shape(); }, 0.01 },
        { "B-spline sheet", AlgoMeshQuality_WavySheet, 0.02 },
        { "B-spline disc", AlgoMeshQuality_WavyDisc, 0.02 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        const TopoDS_Shape aShape = aCase.Make();
        ASSERT_TRUE (AlgoMeshTestTools::Mesh (aShape, aCase.Deflection, 0.5));
        // Every face has to carry triangles, or the deviation bound would not speak for the whole
        // shape.
        EXPECT_EQ (AlgoMeshTestTools::TriangulatedFaces (aShape), AlgoMeshTestTools::Check (aShape, 1).Faces);
        EXPECT_LE (VeltoTest::LargestMeshDeviation (aShape), aCase.Deflection * (1. + 1e-6));
    }
}

TEST (AlgoMesh_MesherQualityTest, PrimitivesAgainstKernelMesher)
{
    for (const AlgoMeshQualityCase& aCase : THE_ALGOMESH_QUALITY_CASES) {
        SCOPED_TRACE (aCase.Name);
        const TopoDS_Shape aShape = aCase.Make();
        Bnd_Box            aBox;
        // The box is taken before meshing, since BRepBndLib uses a triangulation where it finds
        // one.
        BRepBndLib::Add (aShape, aBox);
        const double aDefl  = 0.004 * std::sqrt (aBox.SquareExtent());
        const double anAngle = 0.5;

        const TopoDS_Shape aPeer = aCase.Make();
        // The false keeps the deflection absolute, so both meshers get the same length and the
        // triangle counts can be compared.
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
        // For 100 kernel triangles a ratio of 0.5 admits 50 to 200, and the cone's 0.15 admits 15
        // to 200.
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
        // Errors are absolute values, so -1 can only mean that no coarser mesh has been measured
        // yet.
        double       aLastArea = -1., aLastVolume = -1.;
        // The order must run from coarse to fine, as each error is compared with the one just
        // before it.
        for (const double aDefl : { 0.5, 0.1, 0.02 }) {
            const TopoDS_Shape aShape = aCase.Make();
            ASSERT_TRUE (AlgoMeshTestTools::Mesh (aShape, aDefl, 0.5));
            const AlgoMeshTestTools::Report aReport = AlgoMeshTestTools::Check (aShape, 20);
            const double anAreaError   = std::fabs (aReport.MeshArea - anArea);
            const double aVolumeError  = std::fabs (aReport.MeshVolume - aVolume);
            if (aLastArea >= 0.) {
                // Flat-sided shapes such as the box have only rounding error at every deflection,
                // which may grow slightly from step to step; the relative slack absorbs that.
                EXPECT_LE (anAreaError, aLastArea + 1e-9 * anArea) << aDefl;
                EXPECT_LE (aVolumeError, aLastVolume + 1e-9 * aVolume) << aDefl;
            }
            aLastArea   = anAreaError;
            aLastVolume = aVolumeError;
        }
    }
}
