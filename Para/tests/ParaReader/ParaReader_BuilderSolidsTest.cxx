// Solids made by the kernel, written as XT nodes by the test builder and read
// back: the same volume, area and surface kinds, and a valid body, from text
// and binary, with and without the text header.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

using namespace ParaReaderTest;

namespace {

//! The number of faces of each surface kind.
std::map<int, int> SurfaceKinds (const TopoDS_Shape& theShape)
{
    // The map counts a face once even if it is reached by several paths, so two shapes can be
    // compared by their plain counts; a box gives one entry with 6.
    std::map<int, int>         aKinds;
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        ++aKinds[static_cast<int> (BRepAdaptor_Surface (TopoDS::Face (aFaces (i))).GetType())];
    }
    return aKinds;
}

//! The profile of a vase: a B-spline through a few points in the XZ plane.
TopoDS_Shape Revolved()
{
    // The first and last points are repeated as ends of the straight edges below and have to be
    // changed together with them, or the wire no longer closes.
    TColgp_Array1OfPnt aPoints (1, 5);
    aPoints (1) = gp_Pnt (10, 0, 0);
    aPoints (2) = gp_Pnt (14, 0, 10);
    aPoints (3) = gp_Pnt (9, 0, 20);
    aPoints (4) = gp_Pnt (12, 0, 30);
    aPoints (5) = gp_Pnt (8, 0, 40);
    const opencascade::handle<Geom_BSplineCurve> aProfile = GeomAPI_PointsToBSpline (aPoints).Curve();
    BRepBuilderAPI_MakeWire                      aWire;
    // Edges are added in the order they meet, because MakeWire takes an edge only if it connects
    // to what it already holds.
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0)));
    aWire.Add (BRepBuilderAPI_MakeEdge (aProfile));
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (8, 0, 40), gp_Pnt (0, 0, 40)));
    // This edge lies on the axis of revolution and sweeps no face. The solid gets two flat ends
    // and the curved side.
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 40), gp_Pnt (0, 0, 0)));
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aWire.Wire(), true);
    return BRepPrimAPI_MakeRevol (aFace, gp_Ax1 (gp::Origin(), gp::DZ())).Shape();
}

//! A prism over a face bounded by a B-spline and two lines.
TopoDS_Shape Extruded()
{
    TColgp_Array1OfPnt aPoints (1, 4);
    aPoints (1) = gp_Pnt (0, 0, 0);
    aPoints (2) = gp_Pnt (10, 8, 0);
    aPoints (3) = gp_Pnt (20, -4, 0);
    aPoints (4) = gp_Pnt (30, 0, 0);
    const opencascade::handle<Geom_BSplineCurve> aCurve = GeomAPI_PointsToBSpline (aPoints).Curve();
    BRepBuilderAPI_MakeWire                      aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (aCurve));
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (30, 0, 0), gp_Pnt (15, -20, 0)));
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (15, -20, 0), gp_Pnt (0, 0, 0)));
    // The flag asks for a plane face only; all the points have z = 0, so the wire qualifies. The
    // prism then has three sides and two ends.
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aWire.Wire(), true);
    return BRepPrimAPI_MakePrism (aFace, gp_Vec (0, 0, 15)).Shape();
}

TopoDS_Shape Offset()
{
    BRepOffsetAPI_MakeOffsetShape anOffset;
    // The offset of 2 takes the radius from 10 to 12, and the default arc join rounds the rims, so
    // torus faces are read back beside the planes and the cylinder.
    anOffset.PerformByJoin (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5, 5, 5), gp::DZ()), 10, 20).Shape(), 2.0, 1e-7);
    return anOffset.Shape();
}

// Make is a function and not a finished shape, so the kernel runs inside the test and not while
// the static table is being set up.
struct Solid
{
    const char*                   Name;
    std::function<TopoDS_Shape()> Make;
    // The entries of the table leave this out and so run both with and without parameter curves.
    // Set it to false for a solid that cannot be written with them.
    bool                          WithPCurves = true;
};

const Solid THE_SOLIDS[] = {
    {"box", [] { return BRepPrimAPI_MakeBox (gp_Pnt (-5, 2, 1), 40, 30, 20).Shape(); }},
    {"cylinder", [] { return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (1, 2, 3), gp_Dir (1, 1, 0)), 7, 25).Shape(); }},
    {"cone", [] { return BRepPrimAPI_MakeCone (gp_Ax2 (gp_Pnt (0, 0, 0), gp::DZ()), 10, 4, 12).Shape(); }},
    {"sphere", [] { return BRepPrimAPI_MakeSphere (gp_Pnt (3, 4, 5), 9).Shape(); }},
    {"torus", [] { return BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (0, 0, 2), gp::DX()), 20, 6).Shape(); }},
    {"prism", Extruded},
    {"revolution", Revolved},
    {"offset", Offset},
};

// An ASSERT here leaves just this function; the loops of the caller go on with the next
// combination.
void CheckSame (const TopoDS_Shape& theExpected, const TopoDS_Shape& theRead, const std::string& theWhat)
{
    ASSERT_FALSE (theRead.IsNull()) << theWhat;
    // The source shape is checked before the one read back, so that a bad kernel result is not
    // taken for an error of the reader.
    ASSERT_TRUE (IsValid (theExpected)) << theWhat << " made by the kernel: " << Problems (theExpected);
    EXPECT_TRUE (IsValid (theRead)) << theWhat << ": " << Problems (theRead);
    EXPECT_EQ (Count (theRead, TopAbs_SOLID), Count (theExpected, TopAbs_SOLID)) << theWhat;
    const double aVolume = Volume (theExpected);
    const double anArea  = Area (theExpected);
    // The tolerance is relative: the box has a volume of 24000 and an area of 5200, which allows
    // 0.024 and 0.0052.
    EXPECT_NEAR (Volume (theRead), aVolume, std::fabs (aVolume) * 1e-6) << theWhat;
    EXPECT_NEAR (Area (theRead), anArea, anArea * 1e-6) << theWhat;
    // Volume and area would still agree if a cylinder came back as a B-spline of the same form;
    // the kinds would not.
    EXPECT_EQ (SurfaceKinds (theRead), SurfaceKinds (theExpected)) << theWhat;
}

} // namespace

// Eight solids, two settings of the parameter curves and four ways of writing make 64 files. The
// four files of one setting come from the same builder, so they hold the same graph.
TEST (ParaReader_BuilderSolids, KernelSolidsReadBackToTheirMeasures)
{
    for (const Solid& aSolid : THE_SOLIDS) {
        const TopoDS_Shape aShape = aSolid.Make();
        for (const bool isPCurves : {false, true}) {
            if (isPCurves && !aSolid.WithPCurves) {
                continue;
            }
            ParaTestBuilder::Options anOptions;
            anOptions.PCurves = isPCurves;
            ParaTestBuilder::Builder aBuilder;
            aBuilder.Body (aShape, anOptions);
            for (const bool isBinary : {false, true}) {
                for (const bool isSkipped : {false, true}) {
                    const std::string aWhat = std::string (aSolid.Name) + (isPCurves ? " pcurves" : "") + (isBinary ? " binary" : " text")
                                            + (isSkipped ? " without header" : "");
                    const std::string aFile = aBuilder.File (isBinary, isSkipped);
                    ASSERT_FALSE (aFile.empty()) << aWhat;
                    // The graphs are the fuzz target's seeds.
                    if (const char* aSeeds = std::getenv ("VELTO_XT_SEED_DIR")) {
                        std::string aName = aWhat;
                        std::replace (aName.begin(), aName.end(), ' ', '_');
                        // Blanks become underscores, as in box_pcurves_binary.x_b. Binary mode
                        // keeps line ends as they are, and the temporary stream closes at the end
                        // of the statement. A directory that cannot be written to does not fail
                        // the test.
                        std::ofstream (std::string (aSeeds) + "/" + aName + (isBinary ? ".x_b" : ".x_t"), std::ios::binary) << aFile;
                    }
                    // Each file gets an empty model, so the count of one part below belongs to
                    // this file alone.
                    velto::ModelData_Model aModel;
                    ASSERT_TRUE (ReadAndTransfer (aFile, aModel)) << aWhat;
                    const std::vector<velto::ModelData_Part> aParts = Parts (aModel);
                    ASSERT_EQ (aParts.size(), 1u) << aWhat;
                    CheckSame (aShape, ShapeOf (aParts[0]), aWhat);
                }
            }
        }
    }
}
