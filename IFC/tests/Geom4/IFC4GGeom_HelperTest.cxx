// The IFC4 geometry helper: the parameter scale of the curves the writer
// makes, and the frames of placements.

#include <IFC4Test.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFC4GGeom_Helper.hxx>
#include <IFC4Schema_IfcAxis1Placement.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBSplineCurveWithKnots.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCircle.hxx>
#include <IFC4Schema_IfcCompositeCurve.hxx>
#include <IFC4Schema_IfcCompositeCurveSegment.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFC4Schema_IfcEllipse.hxx>
#include <IFC4Schema_IfcLine.hxx>
#include <IFC4Schema_IfcOffsetCurve3D.hxx>
#include <IFC4Schema_IfcPolyline.hxx>
#include <IFC4Schema_IfcRationalBSplineCurveWithKnots.hxx>
#include <IFC4Schema_IfcTrimmedCurve.hxx>
#include <IFC4Schema_IfcVector.hxx>

#include <gp.hxx>

#include <gtest/gtest.h>

namespace IFC4GGeom_HelperTestLocal {

namespace vi = velto::internal;

// Checks two jobs of the geometry helper: the factor that takes a curve's parameter from file
// units to model units, and the conversion of placements and directions into gp frames. The small
// builders make bare IFC entities in memory, so no file is read. The scale test runs a table of
// curves against one generator, while the frame test changes one placement step by step, so its
// checks depend on the order of the assignments before them.
boost::intrusive_ptr<vi::IFC4Schema_IfcDirection> Direction (double theX, double theY, double theZ)
{
    auto aDirection = vi::make_intrusive<vi::IFC4Schema_IfcDirection>();
    aDirection->DirectionRatios = { theX, theY, theZ };
    return aDirection;
}

// Only the point's coordinate count changes with theIs2D; the direction keeps three ratios either
// way. The 2D and 3D lines in the table therefore expect the same scale for the same magnitude.
boost::intrusive_ptr<vi::IFC4Schema_IfcLine> Line (double theMagnitude, bool theIs2D)
{
    auto aLine = vi::make_intrusive<vi::IFC4Schema_IfcLine>();
    aLine->Pnt = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    aLine->Pnt->Coordinates = theIs2D ? vi::IFC4Schema_List<double> { 1., 2. } : vi::IFC4Schema_List<double> { 1., 2., 3. };
    aLine->Dir = vi::make_intrusive<vi::IFC4Schema_IfcVector>();
    aLine->Dir->Orientation = Direction (1., 0., 0.);
    aLine->Dir->Magnitude = theMagnitude;
    return aLine;
}

TEST (IFC4GGeom_Helper, CurveParameterScale)
{
    // The expected scales below follow from these two numbers: lengths scale by 0.001 and angles
    // by 0.25. As the two differ, a curve given the wrong kind of factor shows up.
    const boost::shared_ptr<vi::Base_GeneratorV2> aGen = vi::Base_GeneratorV2::Create (false, 0.001, 0.25, nullptr, nullptr);
    auto aTrimmedEllipse = vi::make_intrusive<vi::IFC4Schema_IfcTrimmedCurve>();
    // The ellipse has no position or semi-axes set, so the expected 0.25 can come only from its
    // type.
    aTrimmedEllipse->BasisCurve = vi::make_intrusive<vi::IFC4Schema_IfcEllipse>();
    auto aTrimmedLine = vi::make_intrusive<vi::IFC4Schema_IfcTrimmedCurve>();
    aTrimmedLine->BasisCurve = Line (2., false);
    auto aComposite = vi::make_intrusive<vi::IFC4Schema_IfcCompositeCurve>();
    // The order matters: the circle comes last, so the composite expects its 0.25. Taking the
    // line's segment instead would give 5 * 0.001 = 0.005.
    const boost::intrusive_ptr<vi::IFC4Schema_IfcCurve> aParents[] = { Line (5., false), vi::make_intrusive<vi::IFC4Schema_IfcCircle>() };
    for (const boost::intrusive_ptr<vi::IFC4Schema_IfcCurve>& aParent : aParents) {
        auto aSegment = vi::make_intrusive<vi::IFC4Schema_IfcCompositeCurveSegment>();
        aSegment->ParentCurve = aParent;
        aComposite->Segments.push_back (aSegment);
    }
    auto anOffset = vi::make_intrusive<vi::IFC4Schema_IfcOffsetCurve3D>();
    // An offset takes the scale of its basis curve: 4 * 0.001 = 0.004.
    anOffset->BasisCurve = Line (4., false);
    anOffset->RefDirection = Direction (0., 0., 1.);

    struct Case
    {
        const char*                                        Name;
        boost::intrusive_ptr<vi::IFC4Schema_IfcCurve>      Curve;
        double                                             Scale;
    };
    // A line's scale is its vector's magnitude times the length factor, 5 * 0.001 = 0.005, as one
    // step of its parameter covers the whole vector. Trimming passes the basis curve's scale
    // through, and the B-splines expect 1, their parameters being neither lengths nor angles.
    const Case THE_CASES[] = {
        { "line", Line (5., false), 0.005 },
        { "2D line", Line (5., true), 0.005 },
        { "circle", vi::make_intrusive<vi::IFC4Schema_IfcCircle>(), 0.25 },
        { "trimmed ellipse", aTrimmedEllipse, 0.25 },
        { "trimmed line", aTrimmedLine, 0.002 },
        { "B-spline", vi::make_intrusive<vi::IFC4Schema_IfcBSplineCurveWithKnots>(), 1. },
        { "rational B-spline", vi::make_intrusive<vi::IFC4Schema_IfcRationalBSplineCurveWithKnots>(), 1. },
        { "composite, last segment", aComposite, 0.25 },
        { "offset of a line", anOffset, 0.004 },
        { "polyline, not told", vi::make_intrusive<vi::IFC4Schema_IfcPolyline>(), 1. },
    };
    for (const Case& aCase : THE_CASES) {
        // A mismatch doesn't stop the loop, so the name tells which of the curves failed.
        EXPECT_DOUBLE_EQ (vi::IFC4GGeom_Helper::CurveParameterScale (*aCase.Curve, *aGen), aCase.Scale) << aCase.Name;
    }
}

// A gp_Dir is kept at unit length, so the expected components must be those of a normalized
// vector.
void ExpectDir (const gp_Dir& theDir, double theX, double theY, double theZ)
{
    EXPECT_NEAR (theDir.X(), theX, 1e-12);
    EXPECT_NEAR (theDir.Y(), theY, 1e-12);
    EXPECT_NEAR (theDir.Z(), theZ, 1e-12);
}

TEST (IFC4GGeom_Helper, Frames)
{
    auto aPlacement = vi::make_intrusive<vi::IFC4Schema_IfcAxis2Placement3D>();
    aPlacement->Axis = Direction (-1., 0., 0.);
    aPlacement->RefDirection = Direction (0., 1., 0.);
    // Without a location: the standard frame, whatever the axes say.
    gp_Ax2 aFrame = vi::IFC4GGeom_Helper::ConvertAxis3D (*aPlacement, 2.);
    // The tolerance of 0 asks for the exact origin.
    EXPECT_TRUE (aFrame.Location().IsEqual (gp::Origin(), 0.));
    ExpectDir (aFrame.Direction(), 0., 0., 1.);
    ExpectDir (aFrame.XDirection(), 1., 0., 0.);

    // The axis (-1, 0, 0) set above is still in force and takes effect now that there is a
    // location.
    aPlacement->Location = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    aPlacement->Location->Coordinates = { 1., 2., 3. };
    aPlacement->RefDirection = boost::none;
    aFrame = vi::IFC4GGeom_Helper::ConvertAxis3D (*aPlacement, 2.);
    // The factor 2 applies to the location alone: (1, 2, 3) becomes (2, 4, 6), while the
    // directions stay unit vectors.
    EXPECT_TRUE (aFrame.Location().IsEqual (gp_Pnt (2., 4., 6.), 1e-12));
    ExpectDir (aFrame.Direction(), -1., 0., 0.);
    ExpectDir (aFrame.XDirection(), 0., 1., 0.);
    // Y is Z x X, here (-1, 0, 0) x (0, 1, 0) = (0, 0, -1), which keeps the frame right-handed.
    ExpectDir (aFrame.YDirection(), 0., 0., -1.);

    // A reference direction is made square to the axis; one along the axis
    // counts as none.
    aPlacement->Axis = Direction (0., 0., 2.);
    // Less its part along the axis, (0, 0, 1), this leaves (1, 0, 0) as the X direction.
    aPlacement->RefDirection = Direction (1., 0., 1.);
    aFrame = vi::IFC4GGeom_Helper::ConvertAxis3D (*aPlacement, 1.);
    ExpectDir (aFrame.Direction(), 0., 0., 1.);
    ExpectDir (aFrame.XDirection(), 1., 0., 0.);
    ExpectDir (aFrame.YDirection(), 0., 1., 0.);
    // Pointing against the axis counts as along it too: nothing is left once that part is removed,
    // so X falls back to a default.
    aPlacement->RefDirection = Direction (0., 0., -3.);
    aFrame = vi::IFC4GGeom_Helper::ConvertAxis3D (*aPlacement, 1.);
    ExpectDir (aFrame.XDirection(), 1., 0., 0.);

    // Without an axis, (0, 0, 1); a short point list counts the missing
    // coordinates as 0.
    auto anAxis1 = vi::make_intrusive<vi::IFC4Schema_IfcAxis1Placement>();
    anAxis1->Location = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    anAxis1->Location->Coordinates = { 5. };
    const gp_Ax1 anAx1 = vi::IFC4GGeom_Helper::ConvertAxis1Placement (*anAxis1, 0.5);
    // 5 * 0.5 = 2.5, with the two absent coordinates at 0.
    EXPECT_TRUE (anAx1.Location().IsEqual (gp_Pnt (2.5, 0., 0.), 1e-12));
    ExpectDir (anAx1.Direction(), 0., 0., 1.);

    // The placement's point has three coordinates and the axis's point just one. For the
    // direction, three ratios count as 3D even where the last is 0.
    EXPECT_TRUE (vi::IFC4GGeom_Helper::Is3D (*aPlacement->Location));
    EXPECT_FALSE (vi::IFC4GGeom_Helper::Is3D (*anAxis1->Location));
    EXPECT_TRUE (vi::IFC4GGeom_Helper::Is3D (*Direction (1., 0., 0.)));
    gp_Dir aDir;
    vi::IFC4GGeom_Helper::ConvertDirection (*Direction (0., 3., 4.), aDir);
    // (0, 3, 4) has length 5, so it normalizes to (0, 0.6, 0.8).
    ExpectDir (aDir, 0., 0.6, 0.8);
}

} // namespace IFC4GGeom_HelperTestLocal
