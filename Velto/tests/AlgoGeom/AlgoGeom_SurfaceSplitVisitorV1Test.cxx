/*
 * Checks the yes-or-no decision, separately for U and V, whether one parameter cell of a face
 * needs a further cut. Each visitor is built from a face, a chordal and an angular deflection, and
 * a helper then runs it on a cell: set the domain, apply it to the face's surface, read both
 * flags. The cells are chosen so that one criterion at a time decides the answer.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_SurfaceSplitVisitorV1.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>
#include <ModelData_Box2d.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>

using velto::internal::AlgoGeom_SurfaceSplitVisitorV1;
using velto::internal::AlgoGeom_SurfaceVisitorApplier;

namespace {

TopoDS_Face AlgoGeom_SplitV1Test_Face (const Handle (Geom_Surface)& theSurface, double theU1, double theU2, double theV1, double theV2)
{
    // Converting the builder to a TopoDS_Face raises if the face was not built. The last argument
    // is the tolerance for edges that collapse to a point, as at the poles of a sphere.
    return BRepBuilderAPI_MakeFace (theSurface, theU1, theU2, theV1, theV2, 1e-7);
}

// Applies the visitor to the face's surface for one cell: (split U, split V).
std::pair<bool, bool> AlgoGeom_SplitV1Test_Cell (AlgoGeom_SurfaceSplitVisitorV1& theVisitor, const TopoDS_Face& theFace, double theU1,
                                                 double theU2, double theV1, double theV2)
{
    // The domain has to be set before Apply, and the flags are valid only for this cell. theFace
    // is expected to be the one the visitor was built with.
    theVisitor.SetCurrentDomain (velto::ModelData_Box2d (velto::ModelData_Point2d (theU1, theV1), velto::ModelData_Point2d (theU2, theV2)));
    AlgoGeom_SurfaceVisitorApplier::Apply (*BRep_Tool::Surface (theFace), theVisitor);
    return { theVisitor.ToSplitU(), theVisitor.ToSplitV() };
}

// S = v C(u) with C a planar quadratic: flat, U lines fanning out from the
// point the boundary v = 0 collapses to.
Handle (Geom_BezierSurface) AlgoGeom_SplitV1Test_Fan()
{
    TColgp_Array2OfPnt aPoles (1, 3, 1, 2);
    // The tangent of C turns from (0, 2) at u = 0 to (-2, 1) at u = 1, about 1.11 radians, far
    // more than the angle of 0.3 used with this patch.
    const gp_Pnt aC[3] = { gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1.5, 0.) };
    for (int i = 1; i <= 3; ++i) {
        aPoles.SetValue (i, 1, gp_Pnt (0., 0., 0.));
        aPoles.SetValue (i, 2, aC[i - 1]);
    }
    return new Geom_BezierSurface (aPoles);
}

} // namespace

TEST (AlgoGeom_SurfaceSplitVisitorV1Test, ElementaryCells)
{
    const TopoDS_Face aPlane = AlgoGeom_SplitV1Test_Face (new Geom_Plane (gp_Ax3()), 0., 100., 0., 100.);
    AlgoGeom_SurfaceSplitVisitorV1 aPlaneVisitor (aPlane, 1e-3, 0.1);
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aPlaneVisitor, aPlane, 0., 100., 0., 100.), std::make_pair (false, false));

    const TopoDS_Face aCylinder = AlgoGeom_SplitV1Test_Face (new Geom_CylindricalSurface (gp_Ax3(), 2.), 0., 2. * M_PI, 0., 10.);
    // A chordal deflection of 10 cannot be exceeded on a circle of radius 2, so the angle of 0.5
    // alone decides: a width of 1 is cut, 0.4 is not.
    AlgoGeom_SurfaceSplitVisitorV1 aCylVisitor (aCylinder, 10., 0.5);
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aCylVisitor, aCylinder, 0., 1., 0., 10.), std::make_pair (true, false));
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aCylVisitor, aCylinder, 0., 0.4, 0., 10.), std::make_pair (false, false));

    // Near a pole the derivatives vanish, but the sphere's rules use radii only.
    const TopoDS_Face aSphere = AlgoGeom_SplitV1Test_Face (new Geom_SphericalSurface (gp_Ax3(), 2.), 0., 2. * M_PI, -M_PI / 2., M_PI / 2.);
    AlgoGeom_SurfaceSplitVisitorV1 aSphereVisitor (aSphere, 1e-3, 0.3);
    // V is only 0.2 wide, under the angle of 0.3, but its sagitta 2 (1 - cos 0.1) = 0.01 exceeds
    // 1e-3, so the chord cuts it.
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aSphereVisitor, aSphere, 0., 1., M_PI / 2. - 0.2, M_PI / 2.), std::make_pair (true, true));
    // At the cell's lower edge the parallel has radius 2 sin 0.01 = 0.02, so a U width of 0.2
    // gives a sagitta of 0.0001. Measured on the full radius of 2 it would be 0.01 and U would be
    // cut.
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aSphereVisitor, aSphere, 0., 0.2, M_PI / 2. - 0.01, M_PI / 2.), std::make_pair (false, false));
}

TEST (AlgoGeom_SurfaceSplitVisitorV1Test, FreeFormCells)
{
    // Flat, but the U lines bend within the tangent plane: only the tangent
    // stage sees it.
    TColgp_Array2OfPnt aPoles (1, 3, 1, 2);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) {
            aPoles.SetValue (i, j, gp_Pnt ((i - 1) / 2., (j - 1) + (i == 3 ? 1. : 0.), 0.));
        }
    }
    const Handle (Geom_Surface) aBent = new Geom_BezierSurface (aPoles);
    const TopoDS_Face aBentFace = AlgoGeom_SplitV1Test_Face (aBent, 0., 1., 0., 1.);
    AlgoGeom_SurfaceSplitVisitorV1 aVisitor (aBentFace, 1e-3, 0.3);
    // The patch is S = (u, v + u^2, 0), so the U tangent turns by atan 2 = 1.11 over the whole
    // cell but only by atan 0.2 = 0.197, under 0.3, up to u = 0.1.
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aVisitor, aBentFace, 0., 1., 0., 1.), std::make_pair (true, false));
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aVisitor, aBentFace, 0., 0.1, 0., 1.), std::make_pair (false, false));

    // A first derivative shorter than 1e-9 at a corner skips the tangent stage.
    const TopoDS_Face aFan = AlgoGeom_SplitV1Test_Face (AlgoGeom_SplitV1Test_Fan(), 0., 1., 0., 1.);
    AlgoGeom_SurfaceSplitVisitorV1 aFanVisitor (aFan, 1e-3, 0.3);
    // At v = 0 D1U is zero, so the bend of the U lines goes unseen. From v = 0.5 on D1U is at
    // least 1 long, and the same bend cuts U.
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aFanVisitor, aFan, 0., 1., 0., 1.), std::make_pair (false, false));
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aFanVisitor, aFan, 0., 1., 0.5, 1.), std::make_pair (true, false));

    // A strongly curved B-spline splits; not with a tiny chordal or angular deflection.
    const Handle (Geom_Surface) aCurved = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 1.);
    const TopoDS_Face aCurvedFace = AlgoGeom_SplitV1Test_Face (aCurved, 0., 1., 0., 1.);
    AlgoGeom_SurfaceSplitVisitorV1 aCurvedVisitor (aCurvedFace, 1e-3, 0.1);
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aCurvedVisitor, aCurvedFace, 0., 1., 0., 1.), std::make_pair (true, true));
    // This is the cell that was just cut both ways. A deflection this small switches the check off
    // instead of asking for endless cuts.
    AlgoGeom_SurfaceSplitVisitorV1 aNoChordal (aCurvedFace, 1e-8, 0.1);
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aNoChordal, aCurvedFace, 0., 1., 0., 1.), std::make_pair (false, false));
    AlgoGeom_SurfaceSplitVisitorV1 aNoAngle (aCurvedFace, 1e-3, 1e-13);
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aNoAngle, aCurvedFace, 0., 1., 0., 1.), std::make_pair (false, false));

    // An offset surface is tested as itself.
    const TopoDS_Face anOffset = AlgoGeom_SplitV1Test_Face (new Geom_OffsetSurface (aCurved, 0.1), 0., 1., 0., 1.);
    AlgoGeom_SurfaceSplitVisitorV1 anOffsetVisitor (anOffset, 1e-3, 0.1);
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (anOffsetVisitor, anOffset, 0., 1., 0., 1.), std::make_pair (true, true));
}

TEST (AlgoGeom_SurfaceSplitVisitorV1Test, SweptCells)
{
    const Handle (Geom_Curve) aProfile = AlgoGeom_TestTools::MakeBSplineCurve();
    const TopoDS_Face anExtrusion = AlgoGeom_SplitV1Test_Face (new Geom_SurfaceOfLinearExtrusion (aProfile, gp_Dir (0., 0., 1.)), 0., 1., 0., 5.);
    AlgoGeom_SurfaceSplitVisitorV1 anExtVisitor (anExtrusion, 1e-3, 0.1);
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (anExtVisitor, anExtrusion, 0., 1., 0., 5.), std::make_pair (true, false));
    // Over a U width of 0.0001 the profile is practically straight, so neither criterion is
    // reached.
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (anExtVisitor, anExtrusion, 0.5, 0.5001, 0., 5.), std::make_pair (false, false));

    // A revolution of a meridian 3 to 8 away from the axis: U by the
    // sampled radius, V by the meridian's curve check.
    const TopoDS_Face aCone = AlgoGeom_SplitV1Test_Face (
        new Geom_SurfaceOfRevolution (AlgoGeom_TestTools::MakeSegment (gp_Pnt (3., 0., 0.), gp_Pnt (8., 0., 1.)), gp_Ax1()), 0., 2. * M_PI, 0., 1.);
    // The width of 0.12 used below is far under the angle of 1, so the chord alone decides.
    const double aChordal = 0.01, anAngle = 1.;
    AlgoGeom_SurfaceSplitVisitorV1 aRevVisitor (aCone, aChordal, anAngle);
    // 3.05 (1 - cos (w / 2)) <= 0.01 < 8 (1 - cos (w / 2)) for w = 0.12.
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aRevVisitor, aCone, 0., 0.12, 0., 0.01), std::make_pair (false, false));
    // Going up to v = 1 brings in radius 8, whose sagitta 8 (1 - cos 0.06) = 0.0144 exceeds 0.01.
    // The straight meridian leaves V uncut.
    EXPECT_EQ (AlgoGeom_SplitV1Test_Cell (aRevVisitor, aCone, 0., 0.12, 0., 1.), std::make_pair (true, false));
}
