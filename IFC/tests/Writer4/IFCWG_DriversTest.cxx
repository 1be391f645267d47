// The IFC writer's curve and surface drivers, entity by entity: lengths in
// the file's unit, parameters in the entity's own units, the forms IFC4
// lacks (periodic B-splines, cones, swept surfaces) and the failures.

#include <Base_GeneratorV2.hxx>
#include <IFC4Schema_IfcArbitraryOpenProfileDef.hxx>
#include <IFC4Schema_IfcAxis1Placement.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBSplineCurveWithKnots.hxx>
#include <IFC4Schema_IfcBSplineSurfaceWithKnots.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCircle.hxx>
#include <IFC4Schema_IfcCylindricalSurface.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFC4Schema_IfcLine.hxx>
#include <IFC4Schema_IfcOffsetCurve3D.hxx>
#include <IFC4Schema_IfcParameterValueEntity.hxx>
#include <IFC4Schema_IfcPlane.hxx>
#include <IFC4Schema_IfcRationalBSplineCurveWithKnots.hxx>
#include <IFC4Schema_IfcRationalBSplineSurfaceWithKnots.hxx>
#include <IFC4Schema_IfcRectangularTrimmedSurface.hxx>
#include <IFC4Schema_IfcSphericalSurface.hxx>
#include <IFC4Schema_IfcSurfaceOfRevolution.hxx>
#include <IFC4Schema_IfcToroidalSurface.hxx>
#include <IFC4Schema_IfcTrimmedCurve.hxx>
#include <IFC4Schema_IfcVector.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWGGeom_SurfaceDriverContext.hxx>
#include <IFCWGTopo_GeneratorHelper.hxx>
#include <IFCWG_Driver.hxx>
#include <IFC_Writer.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace IFCWG_DriversTestLocal {

namespace vi = velto::internal;
using Transient = opencascade::handle<Standard_Transient>;

//! A writer's generator with the given length and angle coefficients.
boost::shared_ptr<vi::Base_GeneratorV2> Generator (double theLength, double theAngle = 1.)
{
    velto::IFC_Writer aWriter; // the library's start-up
    boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = vi::IFCWGTopo_GeneratorHelper::CreateGenerator();
    aGenerator->UnitCoef() = theLength;
    aGenerator->AngleCoef() = theAngle;
    return aGenerator;
}

template <typename E, typename S>
boost::intrusive_ptr<E> Paste (const S& theSource, vi::Base_GeneratorV2& theGenerator)
{
    return vi::IFCWG_DriverTools::Paste<E> (theSource, theGenerator);
}

double Trim (const vi::IFC4Schema_List<vi::IFC4Schema_IfcTrimmingSelect>& theTrim)
{
    EXPECT_EQ (theTrim.size(), 1u);
    return theTrim.empty() || !theTrim.front().IfcParameterValue() ? NAN : theTrim.front().IfcParameterValue()->myValue;
}

std::vector<double> Coordinates (const boost::intrusive_ptr<vi::IFC4Schema_IfcCartesianPoint>& thePoint)
{
    return thePoint ? std::vector<double> (thePoint->Coordinates.begin(), thePoint->Coordinates.end()) : std::vector<double>();
}

std::vector<double> Ratios (const boost::intrusive_ptr<vi::IFC4Schema_IfcDirection>& theDirection)
{
    return theDirection ? std::vector<double> (theDirection->DirectionRatios.begin(), theDirection->DirectionRatios.end())
                        : std::vector<double>();
}

const vi::IFC4Schema_IfcAxis2Placement3D& Placement (const boost::optional<boost::intrusive_ptr<vi::IFC4Schema_IfcAxis2Placement3D>>& theP)
{
    return **theP;
}

//! A cubic B-spline through four poles, clamped, optionally rational.
opencascade::handle<Geom_BSplineCurve> Cubic (bool theRational)
{
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (10., 10., 0.);
    aPoles (3) = gp_Pnt (20., -10., 0.);
    aPoles (4) = gp_Pnt (30., 0., 5.);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aMults (1) = 4;
    aMults (2) = 4;
    if (!theRational) {
        return new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
    }
    TColStd_Array1OfReal aWeights (1, 4);
    aWeights.Init (1.);
    aWeights (2) = 2.;
    return new Geom_BSplineCurve (aPoles, aWeights, aKnots, aMults, 3);
}

// Lines, conics and offsets: lengths divided by the length coefficient,
// directions as they are, every placement written in full.
TEST (IFCWG_Drivers, LinesConicsAndOffsets)
{
    const auto aGen = Generator (1000.);
    const auto aCircle = Paste<vi::IFC4Schema_IfcCircle> (
        Transient (new Geom_Circle (gp_Ax2 (gp_Pnt (1500., -20., 0.5), gp_Dir (0., 0., 1.)), 25.)), *aGen);
    ASSERT_TRUE (aCircle);
    EXPECT_DOUBLE_EQ (aCircle->Radius, 0.025);
    const auto aPosition = aCircle->Position.IfcAxis2Placement3D();
    ASSERT_TRUE (aPosition);
    EXPECT_EQ (Coordinates (aPosition->Location), (std::vector<double> { 1.5, -0.02, 0.0005 }));
    EXPECT_EQ (Ratios (*aPosition->Axis), (std::vector<double> { 0., 0., 1. }));
    EXPECT_EQ (Ratios (*aPosition->RefDirection), (std::vector<double> { 1., 0., 0. }));

    const auto aLine = Paste<vi::IFC4Schema_IfcLine> (Transient (new Geom_Line (gp_Pnt (0., 0., 0.), gp_Dir (0., 1., 0.))), *aGen);
    ASSERT_TRUE (aLine && aLine->Dir);
    EXPECT_EQ (Coordinates (aLine->Pnt), (std::vector<double> { 0., 0., 0. }));
    EXPECT_EQ (Ratios (aLine->Dir->Orientation), (std::vector<double> { 0., 1., 0. }));
    EXPECT_EQ (aLine->Dir->Magnitude, 1.);

    const auto aUnit = Generator (1.);
    const opencascade::handle<Geom_OffsetCurve> anOffset = new Geom_OffsetCurve (Cubic (false), 2.5, gp_Dir (0., 0., 1.));
    const auto anIfcOffset = Paste<vi::IFC4Schema_IfcOffsetCurve3D> (anOffset, *aUnit);
    ASSERT_TRUE (anIfcOffset);
    EXPECT_EQ (anIfcOffset->Distance, 2.5);
    EXPECT_EQ (anIfcOffset->SelfIntersect, vi::IFC4Schema_IfcLogical_F);
    EXPECT_EQ (Ratios (anIfcOffset->RefDirection), (std::vector<double> { 0., 0., 1. }));
    EXPECT_TRUE (dynamic_cast<vi::IFC4Schema_IfcBSplineCurveWithKnots*> (anIfcOffset->BasisCurve.get()));
}

// Trims are kernel parameters in the basis entity's units: angles for
// conics, file lengths for lines, unchanged for B-splines and offsets.
TEST (IFCWG_Drivers, TrimmedCurves)
{
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp_Ax2(), 10.);
    const opencascade::handle<Geom_Curve> aLine = new Geom_Line (gp_Pnt (0., 0., 0.), gp_Dir (1., 0., 0.));
    const opencascade::handle<Geom_Curve>  anOffset = new Geom_OffsetCurve (Cubic (false), 1., gp_Dir (0., 0., 1.));
    struct Case
    {
        const char*                     Name;
        opencascade::handle<Geom_Curve> Basis;
        double                          First, Last, Length, Angle;
        double                          Trim1, Trim2;
    };
    const Case aCases[] = {
        { "arc", aCircle, M_PI / 2., M_PI, 1., 1., M_PI / 2., M_PI },
        { "arc in degrees", aCircle, M_PI / 2., M_PI, 1., M_PI / 180., 90., 180. },
        { "arc past a period", aCircle, 5.5, 7., 1., 1., 5.5, 7. },
        { "segment in metres", aLine, 10., 50., 1000., 1., 0.01, 0.05 },
        { "B-spline", Cubic (false), 0.25, 0.75, 1000., 1., 0.25, 0.75 },
        { "offset", anOffset, 0.25, 0.75, 1000., 1., 0.25, 0.75 },
        { "trimmed segment", opencascade::handle<Geom_Curve> (new Geom_TrimmedCurve (aLine, 0., 100.)), 10., 50., 1000., 1., 0.01, 0.05 },
    };
    for (const Case& aCase : aCases) {
        const auto aGen = Generator (aCase.Length, aCase.Angle);
        const auto aTrimmed = Paste<vi::IFC4Schema_IfcTrimmedCurve> (Transient (new Geom_TrimmedCurve (aCase.Basis, aCase.First, aCase.Last)), *aGen);
        ASSERT_TRUE (aTrimmed) << aCase.Name;
        EXPECT_NEAR (Trim (aTrimmed->Trim1), aCase.Trim1, 1e-12) << aCase.Name;
        EXPECT_NEAR (Trim (aTrimmed->Trim2), aCase.Trim2, 1e-12) << aCase.Name;
        EXPECT_TRUE (aTrimmed->SenseAgreement) << aCase.Name;
        EXPECT_EQ (aTrimmed->MasterRepresentation, vi::IFC4Schema_IfcTrimmingPreference_PARAMETER) << aCase.Name;
    }

    // One curve object is one entity, however often it is asked for (the
    // kernel's trimmed curves hold copies of their basis, so two arcs of
    // one circle object are two circles).
    const auto aGen = Generator (1.);
    EXPECT_EQ ((Paste<vi::IFC4Schema_IfcCurve> (aCircle, *aGen)), (Paste<vi::IFC4Schema_IfcCurve> (aCircle, *aGen)));

    // A basis without a driver: the trimmed and the offset curve fail, once
    // each, and count as errors.
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (1., 1., 0.);
    aPoles (3) = gp_Pnt (2., 0., 0.);
    const opencascade::handle<Geom_Curve> aBezier = new Geom_BezierCurve (aPoles);
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    EXPECT_FALSE ((Paste<vi::IFC4Schema_IfcCurve> (Transient (new Geom_TrimmedCurve (aBezier, 0.2, 0.8)), *aGen)));
    EXPECT_FALSE ((Paste<vi::IFC4Schema_IfcCurve> (Transient (new Geom_OffsetCurve (aBezier, 1., gp_Dir (0., 0., 1.))), *aGen)));
    EXPECT_EQ (aLog.Count ("Failed to convert basis curve"), 2u) << aLog.All();
}

// B-spline curves: periodic ones as their clamped non-periodic form (the
// source untouched), weights only for rational ones, the knot kind.
TEST (IFCWG_Drivers, BSplineCurves)
{
    const auto aGen = Generator (10.);
    const auto aPlain = Paste<vi::IFC4Schema_IfcBSplineCurveWithKnots> (Transient (Cubic (false)), *aGen);
    ASSERT_TRUE (aPlain);
    EXPECT_FALSE (dynamic_cast<vi::IFC4Schema_IfcRationalBSplineCurveWithKnots*> (aPlain.get()));
    EXPECT_EQ (aPlain->Degree, 3);
    ASSERT_EQ (aPlain->ControlPointsList.size(), 4u);
    EXPECT_EQ (Coordinates (aPlain->ControlPointsList[3]), (std::vector<double> { 3., 0., 0.5 }));
    EXPECT_EQ (aPlain->Knots, (vi::IFC4Schema_List<double> { 0., 1. }));
    EXPECT_EQ (aPlain->KnotMultiplicities, (vi::IFC4Schema_List<int> { 4, 4 }));
    EXPECT_EQ (aPlain->KnotSpec, vi::IFC4Schema_IfcKnotType_PIECEWISE_BEZIER_KNOTS);
    EXPECT_EQ (aPlain->ClosedCurve, vi::IFC4Schema_IfcLogical_F);
    EXPECT_EQ (aPlain->SelfIntersect, vi::IFC4Schema_IfcLogical_U);
    EXPECT_EQ (aPlain->CurveForm, vi::IFC4Schema_IfcBSplineCurveForm_UNSPECIFIED);

    const auto aRational = Paste<vi::IFC4Schema_IfcRationalBSplineCurveWithKnots> (Transient (Cubic (true)), *aGen);
    ASSERT_TRUE (aRational);
    EXPECT_EQ (aRational->WeightsData, (vi::IFC4Schema_List<double> { 1., 2., 1., 1. }));

    // A periodic circle of eight spans.
    TColgp_Array1OfPnt aPoles (1, 8);
    for (int i = 1; i <= 8; ++i) {
        aPoles (i) = gp_Pnt (std::cos (i * M_PI / 4.), std::sin (i * M_PI / 4.), 0.);
    }
    TColStd_Array1OfReal    aKnots (1, 9);
    TColStd_Array1OfInteger aMults (1, 9);
    for (int i = 1; i <= 9; ++i) {
        aKnots (i) = i - 1.;
        aMults (i) = 1;
    }
    const opencascade::handle<Geom_BSplineCurve> aPeriodic = new Geom_BSplineCurve (aPoles, aKnots, aMults, 3, true);
    const auto anUnrolled = Paste<vi::IFC4Schema_IfcBSplineCurveWithKnots> (Transient (aPeriodic), *aGen);
    ASSERT_TRUE (anUnrolled);
    EXPECT_TRUE (aPeriodic->IsPeriodic());
    EXPECT_EQ (anUnrolled->ClosedCurve, vi::IFC4Schema_IfcLogical_T);
    // Clamped: the ends have full multiplicity, the counts agree.
    ASSERT_FALSE (anUnrolled->KnotMultiplicities.empty());
    EXPECT_EQ (anUnrolled->KnotMultiplicities.front(), 4);
    EXPECT_EQ (anUnrolled->KnotMultiplicities.back(), 4);
    int aSum = 0;
    for (int aMult : anUnrolled->KnotMultiplicities) {
        aSum += aMult;
    }
    EXPECT_EQ (static_cast<size_t> (aSum), anUnrolled->ControlPointsList.size() + 4u);
    EXPECT_EQ (anUnrolled->Knots.front(), 0.);
    EXPECT_EQ (anUnrolled->Knots.back(), 8.);
    EXPECT_EQ (anUnrolled->KnotSpec, vi::IFC4Schema_IfcKnotType_QUASI_UNIFORM_KNOTS);
}

// Elementary surfaces at their right-handed frames, radii in the file's
// unit; the scales of their parameters.
TEST (IFCWG_Drivers, ElementarySurfaces)
{
    const auto aMetres = Generator (1000.);
    const auto aUnit = Generator (1.);
    // A left-handed plane: the main direction turned round, X kept.
    const gp_Ax3 aLeft (gp_Pnt (0., 0., 0.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
    gp_Ax3       aLeftHanded = aLeft;
    aLeftHanded.YReverse();
    const auto aPlane = Paste<vi::IFC4Schema_IfcPlane> (Transient (new Geom_Plane (aLeftHanded)), *aUnit);
    ASSERT_TRUE (aPlane && aPlane->Position);
    EXPECT_EQ (Ratios (aPlane->Position->Axis.value()), (std::vector<double> { 0., 0., -1. }));
    EXPECT_EQ (Ratios (aPlane->Position->RefDirection.value()), (std::vector<double> { 1., 0., 0. }));
    const auto aRight = Paste<vi::IFC4Schema_IfcPlane> (Transient (new Geom_Plane (aLeft)), *aUnit);
    ASSERT_TRUE (aRight);
    EXPECT_EQ (Ratios (aRight->Position->Axis.value()), (std::vector<double> { 0., 0., 1. }));

    const auto aCylinder = Paste<vi::IFC4Schema_IfcCylindricalSurface> (Transient (new Geom_CylindricalSurface (gp_Ax3(), 10.)), *aMetres);
    ASSERT_TRUE (aCylinder);
    EXPECT_DOUBLE_EQ (aCylinder->Radius, 0.01);
    const auto aSphere = Paste<vi::IFC4Schema_IfcSphericalSurface> (Transient (new Geom_SphericalSurface (gp_Ax3(), 10.)), *aMetres);
    ASSERT_TRUE (aSphere);
    EXPECT_DOUBLE_EQ (aSphere->Radius, 0.01);
    const auto aTorus = Paste<vi::IFC4Schema_IfcToroidalSurface> (Transient (new Geom_ToroidalSurface (gp_Ax3(), 50., 5.)), *aUnit);
    ASSERT_TRUE (aTorus);
    EXPECT_EQ (aTorus->MajorRadius, 50.);
    EXPECT_EQ (aTorus->MinorRadius, 5.);

    // A trimmed cylinder in metres: angles unchanged, lengths in metres.
    const opencascade::handle<Geom_Surface> aTrimmed =
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 10.), 0., M_PI, 0., 20.);
    const auto anIfcTrimmed = Paste<vi::IFC4Schema_IfcRectangularTrimmedSurface> (aTrimmed, *aMetres);
    ASSERT_TRUE (anIfcTrimmed);
    EXPECT_EQ (anIfcTrimmed->U1, 0.);
    EXPECT_DOUBLE_EQ (anIfcTrimmed->U2, M_PI);
    EXPECT_EQ (anIfcTrimmed->V1, 0.);
    EXPECT_DOUBLE_EQ (anIfcTrimmed->V2, 0.02);
    EXPECT_TRUE (anIfcTrimmed->Usense && anIfcTrimmed->Vsense);

    // The scales of every kind the writer makes.
    struct Scale
    {
        boost::intrusive_ptr<vi::IFC4Schema_IfcSurface> Surface;
        double                                          U, V;
    };
    const auto aDegrees = Generator (1000., M_PI / 180.);
    const auto aTrimmedInDegrees = Paste<vi::IFC4Schema_IfcSurface> (aTrimmed, *aDegrees);
    const auto aPlaneInDegrees = Paste<vi::IFC4Schema_IfcSurface> (Transient (new Geom_Plane (aLeft)), *aDegrees);
    for (const Scale& aCase : { Scale { aTrimmedInDegrees, M_PI / 180., 1000. }, Scale { aPlaneInDegrees, 1000., 1000. } }) {
        double aU = 0., aV = 0.;
        vi::IFCWGGeom_Helper::SurfaceParametersScale (aCase.Surface, *aDegrees, aU, aV);
        EXPECT_DOUBLE_EQ (aU, aCase.U);
        EXPECT_DOUBLE_EQ (aV, aCase.V);
    }
}

// A cone is written as a revolution of a trimmed straight profile, as far
// as its face reaches; extrusions and revolutions as B-splines of the part
// the face uses; without the face's box they fail.
TEST (IFCWG_Drivers, ConesAndSweptSurfaces)
{
    const auto aGen = Generator (1.);
    const double anAngle = 0.3;
    const opencascade::handle<Geom_Surface> aCone = new Geom_ConicalSurface (gp_Ax3(), anAngle, 10.);
    Bnd_Box2d aBox;
    aBox.Update (0., 0., 2. * M_PI, 20.);
    vi::IFCWGGeom_SurfaceDriverContext aContext (aGen.get(), aBox);
    const auto aRevolution = vi::IFCWG_DriverTools::Paste<vi::IFC4Schema_IfcSurfaceOfRevolution> (aCone, aContext);
    ASSERT_TRUE (aRevolution && aRevolution->AxisPosition && aRevolution->Position);
    EXPECT_EQ (Coordinates (aRevolution->AxisPosition->Location), (std::vector<double> { 0., 0., 0. }));
    // In Position's coordinates, whose y axis is the cone's.
    EXPECT_EQ (Ratios (*aRevolution->AxisPosition->Axis), (std::vector<double> { 0., 1., 0. }));
    const auto& aPosition = Placement (aRevolution->Position);
    EXPECT_EQ (Ratios (*aPosition.Axis), (std::vector<double> { 0., -1., 0. }));
    EXPECT_EQ (Ratios (*aPosition.RefDirection), (std::vector<double> { 1., 0., 0. }));
    const auto* aProfile = dynamic_cast<const vi::IFC4Schema_IfcArbitraryOpenProfileDef*> (aRevolution->SweptCurve.get());
    ASSERT_TRUE (aProfile);
    EXPECT_EQ (aProfile->ProfileType, vi::IFC4Schema_IfcProfileTypeEnum_CURVE);
    const auto* aSegment = dynamic_cast<const vi::IFC4Schema_IfcTrimmedCurve*> (aProfile->Curve.get());
    ASSERT_TRUE (aSegment);
    const auto* aLine = dynamic_cast<const vi::IFC4Schema_IfcLine*> (aSegment->BasisCurve.get());
    ASSERT_TRUE (aLine && aLine->Dir);
    const std::vector<double> aPnt = Coordinates (aLine->Pnt);
    const std::vector<double> aDir = Ratios (aLine->Dir->Orientation);
    ASSERT_EQ (aPnt.size(), 2u);
    ASSERT_EQ (aDir.size(), 2u);
    EXPECT_NEAR (aPnt[0], 10., 1e-12);
    EXPECT_NEAR (aPnt[1], 0., 1e-12);
    EXPECT_NEAR (aDir[0], std::sin (anAngle), 1e-12);
    EXPECT_NEAR (aDir[1], std::cos (anAngle), 1e-12);
    EXPECT_NEAR (Trim (aSegment->Trim1), -aBox.GetGap(), 1e-12);
    EXPECT_NEAR (Trim (aSegment->Trim2), 20. + aBox.GetGap(), 1e-12);
    // Angle and length are the revolution's parameters.
    double aU = 0., aV = 0.;
    vi::IFCWGGeom_Helper::SurfaceParametersScale (aRevolution, *aGen, aU, aV);
    EXPECT_EQ (aU, 1.);
    EXPECT_EQ (aV, 1.);

    // A trimmed cone: its basis sees the same face box; u counts angles, v
    // lengths.
    const auto aMetres = Generator (1000.);
    vi::IFCWGGeom_SurfaceDriverContext aMetreContext (aMetres.get(), aBox);
    const opencascade::handle<Geom_Surface> aTrimmedCone = new Geom_RectangularTrimmedSurface (aCone, 0., M_PI, 0., 20.);
    const auto anIfcTrimmedCone = vi::IFCWG_DriverTools::Paste<vi::IFC4Schema_IfcRectangularTrimmedSurface> (aTrimmedCone, aMetreContext);
    ASSERT_TRUE (anIfcTrimmedCone);
    EXPECT_TRUE (dynamic_cast<const vi::IFC4Schema_IfcSurfaceOfRevolution*> (anIfcTrimmedCone->BasisSurface.get()));
    EXPECT_DOUBLE_EQ (anIfcTrimmedCone->U2, M_PI);
    EXPECT_DOUBLE_EQ (anIfcTrimmedCone->V2, 0.02);

    // An extruded arc, and a revolved infinite line, within the face's box.
    const opencascade::handle<Geom_Curve> anArc (GC_MakeArcOfCircle (gp_Circ (gp_Ax2(), 10.), 0., M_PI, true).Value());
    const opencascade::handle<Geom_Surface> anExtrusion = new Geom_SurfaceOfLinearExtrusion (anArc, gp_Dir (0., 0., 1.));
    const opencascade::handle<Geom_Surface> aRevolved =
        new Geom_SurfaceOfRevolution (new Geom_Line (gp_Pnt (10., 0., 0.), gp_Dir (0., 0., 1.)), gp_Ax1());
    // The arc's extrusion is asked for with a box a gap beyond the arc's
    // ends, as a face's box is: the B-spline stops at the arc's.
    Bnd_Box2d anArcBox;
    anArcBox.Update (0., 0., M_PI, 20.);
    vi::IFCWGGeom_SurfaceDriverContext anArcContext (aGen.get(), anArcBox);
    for (const auto& aSwept : { anExtrusion, aRevolved }) {
        const auto aBSpline = vi::IFCWG_DriverTools::Paste<vi::IFC4Schema_IfcBSplineSurfaceWithKnots> (
            aSwept, aSwept == anExtrusion ? anArcContext : aContext);
        ASSERT_TRUE (aBSpline);
        // The B-spline spans the box: its corner poles at the box's limits.
        const auto& aPoles = aBSpline->ControlPointsList;
        ASSERT_FALSE (aPoles.empty() || aPoles.front().empty());
        EXPECT_NEAR (Coordinates (aPoles.front().front())[2], -aBox.GetGap(), 1e-9);
        EXPECT_NEAR (Coordinates (aPoles.front().back())[2], 20. + aBox.GetGap(), 1e-9);
    }

    // Without a face's box: a Fail message each and no entity.
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    const auto aPlain = Generator (1.);
    for (const auto& aSurface : { aCone, anExtrusion, aRevolved }) {
        EXPECT_FALSE ((Paste<vi::IFC4Schema_IfcSurface> (aSurface, *aPlain)));
    }
    EXPECT_EQ (aLog.Count ("Surface has no face bounds"), 3u) << aLog.All();
    // A trimmed offset surface has no basis the writer knows.
    const opencascade::handle<Geom_Surface> anOffset =
        new Geom_RectangularTrimmedSurface (new Geom_OffsetSurface (new Geom_Plane (gp_Ax3()), 1.), 0., 1., 0., 1.);
    EXPECT_FALSE ((Paste<vi::IFC4Schema_IfcSurface> (anOffset, *aPlain)));
    EXPECT_EQ (aLog.Count ("Failed to convert basis surface"), 1u) << aLog.All();
}

// B-spline surfaces: periodic ones clamped on a copy, weights laid out like
// the poles when rational in either direction, one knot kind for both.
TEST (IFCWG_Drivers, BSplineSurfaces)
{
    const auto aGen = Generator (1.);
    // Periodic in u (four spans), cubic; two poles, linear in v.
    TColgp_Array2OfPnt aPoles (1, 4, 1, 2);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 2; ++j) {
            aPoles (i, j) = gp_Pnt (std::cos (i * M_PI / 2.), std::sin (i * M_PI / 2.), 10. * (j - 1));
        }
    }
    TColStd_Array1OfReal    aUKnots (1, 5), aVKnots (1, 2);
    TColStd_Array1OfInteger aUMults (1, 5), aVMults (1, 2);
    for (int i = 1; i <= 5; ++i) {
        aUKnots (i) = i - 1.;
        aUMults (i) = 1;
    }
    aVKnots (1) = 0.;
    aVKnots (2) = 1.;
    aVMults (1) = 2;
    aVMults (2) = 2;
    TColStd_Array2OfReal aWeights (1, 4, 1, 2);
    for (int i = 1; i <= 4; ++i) {
        aWeights (i, 1) = 1.;
        aWeights (i, 2) = 2.;
    }
    const opencascade::handle<Geom_BSplineSurface> aPeriodic =
        new Geom_BSplineSurface (aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 3, 1, true, false);
    // Rational in one direction only.
    ASSERT_NE (aPeriodic->IsURational(), aPeriodic->IsVRational());
    const auto anEntity = Paste<vi::IFC4Schema_IfcRationalBSplineSurfaceWithKnots> (Transient (aPeriodic), *aGen);
    ASSERT_TRUE (anEntity);
    EXPECT_TRUE (aPeriodic->IsUPeriodic());
    EXPECT_EQ (anEntity->UDegree, 3);
    EXPECT_EQ (anEntity->VDegree, 1);
    EXPECT_EQ (anEntity->UClosed, vi::IFC4Schema_IfcLogical_T);
    EXPECT_EQ (anEntity->VClosed, vi::IFC4Schema_IfcLogical_F);
    EXPECT_EQ (anEntity->UMultiplicities.front(), 4);
    EXPECT_EQ (anEntity->UMultiplicities.back(), 4);
    EXPECT_EQ (anEntity->VMultiplicities, (vi::IFC4Schema_List<int> { 2, 2 }));
    ASSERT_EQ (anEntity->WeightsData.size(), anEntity->ControlPointsList.size());
    for (size_t i = 0; i < anEntity->WeightsData.size(); ++i) {
        EXPECT_EQ (anEntity->WeightsData[i].size(), 2u);
        EXPECT_EQ (anEntity->ControlPointsList[i].size(), 2u);
    }
    // Uniform in u, piecewise Bezier in v: no kind for both.
    EXPECT_EQ (anEntity->KnotSpec, vi::IFC4Schema_IfcKnotType_UNSPECIFIED);
    EXPECT_EQ (anEntity->SurfaceForm, vi::IFC4Schema_IfcBSplineSurfaceForm_UNSPECIFIED);

    // Not rational: no weights.
    const opencascade::handle<Geom_BSplineSurface> aPlainSurface =
        new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 1, true, false);
    const auto aPlain = Paste<vi::IFC4Schema_IfcBSplineSurfaceWithKnots> (Transient (aPlainSurface), *aGen);
    ASSERT_TRUE (aPlain);
    EXPECT_FALSE (dynamic_cast<vi::IFC4Schema_IfcRationalBSplineSurfaceWithKnots*> (aPlain.get()));
}

} // namespace IFCWG_DriversTestLocal
