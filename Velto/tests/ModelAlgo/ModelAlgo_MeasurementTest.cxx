// Distances, angles, lengths and radii, against the kernel and closed forms.

#include <ModelAlgo_LinearProperty.hxx>
#include <ModelAlgo_MeasurementHelper.hxx>
#include <ModelData_Edge.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vertex.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Elips.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace ModelAlgo_MeasurementTest {

using velto::ModelData_Circle;
using velto::ModelData_Point;
using velto::ModelData_Shape;
using velto::ModelData_ShapeFactory;
using velto::internal::ModelAlgo_MeasurementHelper;

// Measures shapes whose answers are known, from closed forms or from the kernel's own extrema and
// curve length. Kernel builders make a raw shape, ModelData_ShapeFactory::Create wraps it, and
// static calls of ModelAlgo_MeasurementHelper return a bool and write the result into reference
// arguments. Outputs are therefore declared first, and success is asserted before they are read.
// Predicates such as IsCircle and HasRadius take the raw edge or face instead. The tests share no
// state, only the builders Vertex, FaceOf and NoCircles.
typedef ModelAlgo_MeasurementHelper::PointPair  PointPair;
typedef ModelAlgo_MeasurementHelper::RadiusPair RadiusPair;
typedef ModelAlgo_MeasurementHelper::CirclePair CirclePair;

ModelData_Shape Vertex (double theX, double theY, double theZ)
{
    return ModelData_ShapeFactory::Create (BRepBuilderAPI_MakeVertex (gp_Pnt (theX, theY, theZ)).Vertex());
}

//! The first face of the shape whose surface is of the given kind.
TopoDS_Face FaceOf (const TopoDS_Shape& theShape, const Handle (Standard_Type)& theKind)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Surface (TopoDS::Face (anExp.Current()))->IsKind (theKind)) {
            return TopoDS::Face (anExp.Current());
        }
    }
    // Without a match the result is a null face, not an exception, so callers ask for a kind the
    // shape is known to have.
    return TopoDS_Face();
}

// Fills both places with circles of radius 1, a size none of the measured shapes has, so a test
// can tell an untouched entry from a written one.
CirclePair NoCircles()
{
    const Handle (Geom_Circle) aUnit = new Geom_Circle (gp::XOY(), 1.);
    return { ModelData_Circle (aUnit), ModelData_Circle (aUnit) };
}

TEST (ModelAlgo_MeasurementTest, DistanceBetweenVerticesAndAgainstTheKernel)
{
    double    aDistance = 0.;
    PointPair aPoints;
    // A 3-4-5 triangle: the square root of 9 + 16 is 5. The points come back in argument order.
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Distance (Vertex (0, 0, 0), Vertex (3, 4, 0), aDistance, aPoints));
    EXPECT_DOUBLE_EQ (aDistance, 5.);
    EXPECT_EQ (aPoints.first.X(), 0.);
    EXPECT_EQ (aPoints.second.X(), 3.);

    const TopoDS_Shape aBox    = BRepPrimAPI_MakeBox (gp_Pnt (10, 0, 0), 2, 2, 2).Shape();
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (0, 1, 1), 3.).Shape();
    // Chosen so that the nearest point is unique, which comparing points with the kernel needs.
    // The box is met at (10, 1, 1), 5 away; the sphere around (0, 1, 1) is met at (3, 1, 1), 2
    // away.
    const ModelData_Shape aVertex = Vertex (5, 1, 1);
    for (const TopoDS_Shape& aSecond : { aBox, aSphere }) {
        ASSERT_TRUE (ModelAlgo_MeasurementHelper::Distance (aVertex, ModelData_ShapeFactory::Create (aSecond), aDistance, aPoints));
        BRepExtrema_DistShapeShape anOracle (aVertex, aSecond);
        EXPECT_NEAR (aDistance, anOracle.Value(), 1e-7);
        EXPECT_NEAR (static_cast<const gp_Pnt&> (aPoints.first).Distance (gp_Pnt (5, 1, 1)), 0., 1e-9);
        EXPECT_NEAR (static_cast<const gp_Pnt&> (aPoints.second).Distance (anOracle.PointOnShape2 (1)), 0., 1e-6);
    }
    // Reads what the last pass left, so the sphere has to stay last in the list: 5 to its centre
    // less 3 gives 2.
    EXPECT_NEAR (aDistance, 2., 1e-7); // to the sphere of radius 3
}

TEST (ModelAlgo_MeasurementTest, Angles)
{
    double anAngle = -1.;
    // The middle vertex is the apex. Only there do these points make a right angle; at (1, 0, 0)
    // it would be atan (5), about 1.37.
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Angle (velto::ModelData_Vertex::Cast (Vertex (1, 0, 0)),
                                                     velto::ModelData_Vertex::Cast (Vertex (0, 0, 0)),
                                                     velto::ModelData_Vertex::Cast (Vertex (0, 5, 0)), anAngle));
    EXPECT_NEAR (anAngle, M_PI / 2, 1e-12);
    // The first vertex coincides with the apex, so one arm has no direction and the call must
    // refuse.
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::Angle (velto::ModelData_Vertex::Cast (Vertex (0, 0, 0)),
                                                      velto::ModelData_Vertex::Cast (Vertex (0, 0, 0)),
                                                      velto::ModelData_Vertex::Cast (Vertex (0, 5, 0)), anAngle));

    // Neighbouring faces of a box meet at a right angle, whatever their
    // orientations; opposite faces are parallel.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    // The indices below rely on the explorer's order: faces 0 and 1 are opposite, 0 and 2 are
    // neighbours.
    std::vector<velto::ModelData_Face> aFaces;
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (velto::ModelData_Face::Cast (ModelData_ShapeFactory::Create (anExp.Current())));
    }
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Angle (aFaces[0], aFaces[2], anAngle));
    EXPECT_NEAR (anAngle, M_PI / 2, 1e-12);
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Angle (aFaces[0], aFaces[1], anAngle));
    // Parallel planes may be reported as 0 or as pi, depending on where the normals point; the
    // smaller of the angle and its supplement is 0 in both cases.
    EXPECT_NEAR (std::min (anAngle, M_PI - anAngle), 0., 1e-12);

    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    const velto::ModelData_Face aSide = velto::ModelData_Face::Cast (ModelData_ShapeFactory::Create (FaceOf (aCylinder, STANDARD_TYPE (Geom_CylindricalSurface))));
    // A preset no angle could match: the refusal on a curved side has to leave the output as it
    // was.
    anAngle = 42.;
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::Angle (aSide, aSide, anAngle));
    EXPECT_EQ (anAngle, 42.);
}

TEST (ModelAlgo_MeasurementTest, Lengths)
{
    const double L = 3.5;
    double       aLength = 0.;
    const TopoDS_Shape aCube = BRepPrimAPI_MakeBox (L, L, L).Shape();
    // An edge counts once for each face that uses it: 12 edges of 3.5 make 42, taken twice 84,
    // which is 24 * 3.5.
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Length (ModelData_ShapeFactory::Create (aCube), aLength));
    EXPECT_NEAR (aLength, 24. * L, 1e-9); // twelve edges, each on two faces
    EXPECT_NEAR (velto::internal::ModelAlgo_LinearProperty::ComputeCurvesLength (aCube), 24. * L, 1e-9);
    // A shape without edges gives -1, which keeps it apart from a length of zero.
    EXPECT_EQ (velto::internal::ModelAlgo_LinearProperty::ComputeCurvesLength (BRepBuilderAPI_MakeVertex (gp::Origin()).Vertex()), -1.);

    // An ellipse's arc length has no elementary closed form, so the kernel's integration is the
    // reference. The bounds 0 and 2 are curve parameters, not lengths.
    const TopoDS_Edge anArc = BRepBuilderAPI_MakeEdge (gp_Elips (gp::XOY(), 5., 2.), 0., 2.).Edge();
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Length (ModelData_ShapeFactory::Create (anArc), aLength));
    EXPECT_NEAR (aLength, GCPnts_AbscissaPoint::Length (BRepAdaptor_Curve (anArc)), 1e-9);

    // The sphere's poles are degenerated edges: they add nothing.
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (2.).Shape();
    // The seam is a half circle of length 2 * pi, and the single face uses it in both directions,
    // giving about 12.57.
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Length (ModelData_ShapeFactory::Create (aSphere), aLength));
    EXPECT_NEAR (aLength, 2. * M_PI * 2., 1e-9); // the seam, twice
}

TEST (ModelAlgo_MeasurementTest, RadiiOfEdges)
{
    RadiusPair aRadii { -1., -1. };
    CirclePair aCircles = NoCircles();
    PointPair  aPoints;
    const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (1, 2, 3), gp::DZ()), 4.)).Edge();
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Radius (ModelData_ShapeFactory::Create (aCircle), aRadii, aCircles, aPoints));
    EXPECT_DOUBLE_EQ (aRadii.first, 4.);
    EXPECT_DOUBLE_EQ (aCircles.first.Radius(), 4.);
    // The point lies at the circle's parameter 0: the centre (1, 2, 3) moved by the radius 4 along
    // X.
    EXPECT_NEAR (static_cast<const gp_Pnt&> (aPoints.first).Distance (gp_Pnt (5, 2, 3)), 0., 1e-12);
    EXPECT_TRUE (ModelAlgo_MeasurementHelper::IsCircle (aCircle));

    const TopoDS_Edge anEllipse = BRepBuilderAPI_MakeEdge (gp_Elips (gp::XOY(), 5., 2.)).Edge();
    // The circle measured above left radius 4 here; without the reset, the check for radius 1
    // below could not show that an ellipse leaves the first circle alone.
    aCircles = NoCircles();
    ASSERT_TRUE (ModelAlgo_MeasurementHelper::Diameter (ModelData_ShapeFactory::Create (anEllipse), aRadii, aCircles, aPoints));
    // Despite the variable's name these are diameters, the minor one first: 2 * 2 = 4, then 2 * 5
    // = 10.
    EXPECT_DOUBLE_EQ (aRadii.first, 4.);
    EXPECT_DOUBLE_EQ (aRadii.second, 10.);
    EXPECT_DOUBLE_EQ (aCircles.first.Radius(), 1.); // left alone
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::IsCircle (anEllipse));

    const TopoDS_Edge aLine = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Edge();
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::Radius (ModelData_ShapeFactory::Create (aLine), aRadii, aCircles, aPoints));
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::Radius (Vertex (0, 0, 0), aRadii, aCircles, aPoints));
}

TEST (ModelAlgo_MeasurementTest, RadiiOfFaces)
{
    RadiusPair aRadii;
    CirclePair aCircles = NoCircles();
    PointPair  aPoints;
    const auto aRadius = [&] (const TopoDS_Face& theFace) {
        return ModelAlgo_MeasurementHelper::Radius (ModelData_ShapeFactory::Create (theFace), aRadii, aCircles, aPoints);
    };

    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (3., 10.).Shape();
    ASSERT_TRUE (aRadius (FaceOf (aCylinder, STANDARD_TYPE (Geom_CylindricalSurface))));
    EXPECT_DOUBLE_EQ (aRadii.first, 3.);
    EXPECT_DOUBLE_EQ (aRadii.second, 3.);
    EXPECT_NEAR (aPoints.first.Z(), 5., 1e-12); // halfway along the side

    // TopoDS::Face returns a reference into the temporary explorer, which lives until the end of
    // the full expression, so the measurement has to happen inside it.
    ASSERT_TRUE (aRadius (TopoDS::Face (TopExp_Explorer (BRepPrimAPI_MakeSphere (gp_Pnt (1, 1, 1), 2.5).Shape(), TopAbs_FACE).Current())));
    EXPECT_DOUBLE_EQ (aRadii.first, 2.5);
    EXPECT_NEAR (aPoints.first.Z(), 1., 1e-12); // on the equator

    ASSERT_TRUE (aRadius (TopoDS::Face (TopExp_Explorer (BRepPrimAPI_MakeTorus (10., 2.).Shape(), TopAbs_FACE).Current())));
    // A torus reports the tube's radius first and the ring's second; the second circle follows the
    // second radius.
    EXPECT_DOUBLE_EQ (aRadii.first, 2.);
    EXPECT_DOUBLE_EQ (aRadii.second, 10.);
    EXPECT_DOUBLE_EQ (aCircles.second.Radius(), 10.);

    const TopoDS_Shape aCone = BRepPrimAPI_MakeCone (2., 5., 4.).Shape();
    ASSERT_TRUE (aRadius (FaceOf (aCone, STANDARD_TYPE (Geom_ConicalSurface))));
    // Base first, then top. A conical surface stores one radius and a half angle, so at least one
    // end is derived, as in 2 + 4 * 3 / 4 = 5, and the check allows for rounding.
    EXPECT_NEAR (aRadii.first, 2., 1e-6);
    EXPECT_NEAR (aRadii.second, 5., 1e-6);

    EXPECT_FALSE (aRadius (TopoDS::Face (TopExp_Explorer (BRepPrimAPI_MakeBox (1, 1, 1).Shape(), TopAbs_FACE).Current())));
}

// Free-form geometry that is really analytic is measured as such; the
// radial-surface test looks at the surface's kind only, the radius test (the
// measurement's own) recognises it.
TEST (ModelAlgo_MeasurementTest, RecognisedFreeForms)
{
    const TopoDS_Shape aSplines = BRepBuilderAPI_NurbsConvert (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (1, 2, 3), gp_Dir (0, 1, 1)), 3., 10.).Shape(), true).Shape();
    RadiusPair aRadii { -1., -1. };
    CirclePair aCircles = NoCircles();
    PointPair  aPoints;
    int aSides = 0, aCircles3d = 0;
    for (TopExp_Explorer anExp (aSplines, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        // Holds for the side too, whose surface is a spline after the conversion; HasRadius below
        // still accepts that face.
        EXPECT_FALSE (ModelAlgo_MeasurementHelper::IsRadialSurface (aFace));
        // The caps are converted as well, so IsPlanar has to recognise them; a missed one would be
        // counted as a side.
        if (ModelAlgo_MeasurementHelper::IsPlanar (aFace)) {
            EXPECT_FALSE (ModelAlgo_MeasurementHelper::HasRadius (aFace));
            continue; // a cap
        }
        ++aSides;
        EXPECT_TRUE (ModelAlgo_MeasurementHelper::HasRadius (aFace));
        ASSERT_TRUE (ModelAlgo_MeasurementHelper::Radius (ModelData_ShapeFactory::Create (aFace), aRadii, aCircles, aPoints));
        EXPECT_NEAR (aRadii.first, 3., 1e-6);
        EXPECT_NEAR (aRadii.second, 3., 1e-6);
        // The circle a dimension is drawn on is the side's middle section:
        // the spline's parameters taken on the cylinder put it elsewhere.
        const Handle (Geom_Circle)& aSection = aCircles.first;
        // Half the height of 10 along the unit direction leads to about (1, 5.54, 6.54).
        EXPECT_LT (aSection->Location().Distance (gp_Pnt (1, 2, 3).Translated (gp_Vec (gp_Dir (0, 1, 1)) * 5.)), 1e-6);
    }
    // Also shows that the checks for a side ran at all; with no side found they would be skipped
    // silently.
    EXPECT_EQ (aSides, 1);
    for (TopExp_Explorer anExp (aSplines, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        // The explorer visits an edge once for each use: one on each cap and four on the side,
        // where the two uses of the straight seam add nothing.
        aCircles3d += ModelAlgo_MeasurementHelper::IsCircle (TopoDS::Edge (anExp.Current())) ? 1 : 0;
    }
    EXPECT_EQ (aCircles3d, 4); // two circles, each on a cap and on the side
}

TEST (ModelAlgo_MeasurementTest, SelectionFilterTests)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (3., 10.).Shape();
    const TopoDS_Face  aSide     = FaceOf (aCylinder, STANDARD_TYPE (Geom_CylindricalSurface));
    const TopoDS_Face  aCap      = FaceOf (aCylinder, STANDARD_TYPE (Geom_Plane));
    EXPECT_TRUE (ModelAlgo_MeasurementHelper::IsRadialSurface (aSide));
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::IsRadialSurface (aCap));
    // A null face is answered with false here and by HasRadius below, not with an exception.
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::IsRadialSurface (TopoDS_Face()));
    EXPECT_TRUE (ModelAlgo_MeasurementHelper::HasRadius (aSide));
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::HasRadius (aCap));
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::HasRadius (TopoDS_Face()));
    EXPECT_TRUE (ModelAlgo_MeasurementHelper::IsPlanar (aCap));
    EXPECT_FALSE (ModelAlgo_MeasurementHelper::IsPlanar (aSide));
}

} // namespace ModelAlgo_MeasurementTest
