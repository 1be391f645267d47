/*
 * Checks the binary shape format by writing OCCT geometry and shapes into strings, reading them
 * back and comparing the results. ToBytes and ReadBack carry single records; RoundTrip carries a
 * whole shape through two ModelData_BinShapeSet objects, and the ExpectSame helpers compare
 * sampled points, counts and measures. The tests on damaged streams start from valid bytes and
 * patch or cut them at computed offsets. Those offsets rest on the layout that RecordSizes and
 * EmptySetBytes pin down, so a change to a record's size has to be carried through all of them.
 */
#include <ModelData_BinShapeSet.hxx>

#include <VeltoTest.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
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
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace ModelData_BinShapeSetTestTools {

using velto::internal::ModelData_BinShapeSet;

// Takes the write call as a function so that one helper serves single records and whole sets. The
// stream is in memory, and the result may contain zero bytes, so it must be handled by its size.
std::string ToBytes (const std::function<void (std::ostream&)>& theWrite)
{
    std::ostringstream aStream (std::ios::binary);
    theWrite (aStream);
    return aStream.str();
}

// Reads one record as a T and checks the reader's verdict against theExpectOk. The pointer can be
// null even on success, because tag 0 stands for no object, so callers test it themselves. It uses
// EXPECT since ASSERT can't be used in a function that returns a value. Bytes left over after the
// record are not checked.
template <typename T>
boost::intrusive_ptr<T> ReadBack (const std::string& theBytes, bool theExpectOk = true)
{
    std::istringstream aStream (theBytes, std::ios::binary);
    boost::intrusive_ptr<T> anObject;
    EXPECT_EQ (ModelData_BinShapeSet::Read (aStream, anObject), theExpectOk);
    return anObject;
}

// A single cubic span: 4 poles of degree 3 need 4 + 3 + 1 = 8 knots, which the two knots with
// multiplicity 4 provide.
Handle(Geom_BSplineCurve) CubicBSpline (bool theRational)
{
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (1, 2, 0);
    aPoles (3) = gp_Pnt (3, 2, 1);
    aPoles (4) = gp_Pnt (4, 0, 0);
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    TColStd_Array1OfInteger aMults (1, 2);
    aMults.Init (4);
    if (!theRational) {
        return new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
    }
    // The weights have to differ. OCCT treats a curve whose weights are all equal as non-rational,
    // and the rational record would then go untested.
    TColStd_Array1OfReal aWeights (1, 4);
    aWeights (1) = 1.;
    aWeights (2) = 2.;
    aWeights (3) = 0.5;
    aWeights (4) = 1.;
    return new Geom_BSplineCurve (aPoles, aWeights, aKnots, aMults, 3);
}

// A template so that it serves 3D and 2D curves alike. Points are compared at equal parameters, so
// a curve of the same form but another parametrization fails. A failed ASSERT leaves this helper,
// not the test that called it.
template <typename TheCurve>
void ExpectSameCurve (const TheCurve& theExpected, const TheCurve& theActual)
{
    ASSERT_FALSE (theActual.IsNull());
    EXPECT_EQ (theExpected->DynamicType(), theActual->DynamicType());
    // Lines, parabolas and hyperbolas have practically infinite ranges, so the samples stay within
    // -10 to 10. The true ends are compared separately below.
    const double aFirst = Max (theExpected->FirstParameter(), -10.);
    const double aLast = Min (theExpected->LastParameter(), 10.);
    EXPECT_DOUBLE_EQ (theExpected->FirstParameter(), theActual->FirstParameter());
    EXPECT_DOUBLE_EQ (theExpected->LastParameter(), theActual->LastParameter());
    for (int i = 0; i <= 10; ++i) {
        const double aU = aFirst + (aLast - aFirst) * i / 10.;
        const auto aValue = theExpected->Value (aU);
        // The tolerance grows with the distance from the origin, which decltype gives as a 2D or
        // 3D point. The hyperbola with radii 3 and 2 is about 39700 away at parameter 10, which
        // allows about 4e-8; points within a distance of 1 get 1e-12.
        EXPECT_LT (aValue.Distance (theActual->Value (aU)), 1e-12 * Max (1., aValue.Distance (decltype (aValue)()))) << "at " << aU;
    }
}

void ExpectSameSurface (const Handle(Geom_Surface)& theExpected, const Handle(Geom_Surface)& theActual)
{
    ASSERT_FALSE (theActual.IsNull());
    EXPECT_EQ (theExpected->DynamicType(), theActual->DynamicType());
    double aU1, aU2, aV1, aV2;
    theExpected->Bounds (aU1, aU2, aV1, aV2);
    // Planes and extrusions are unbounded, so each direction is limited to -5 to 5 and sampled at
    // 5 values, 25 points in all. The coordinates stay small enough for an absolute tolerance.
    aU1 = Max (aU1, -5.); aU2 = Min (aU2, 5.); aV1 = Max (aV1, -5.); aV2 = Min (aV2, 5.);
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const double aU = aU1 + (aU2 - aU1) * i / 4., aV = aV1 + (aV2 - aV1) * j / 4.;
            EXPECT_LT (theExpected->Value (aU, aV).Distance (theActual->Value (aU, aV)), 1e-12);
        }
    }
}

// --- record sizes as the format fixes them ---------------------------------

TEST (ModelData_BinShapeSetTest, RecordSizes)
{
    const gp_Ax2 anAx (gp_Pnt (1, 2, 3), gp_Dir (0, 0, 1));
    struct Case { const char* myName; std::string myBytes; size_t mySize; };
    // The sizes follow from the parts. A line is a tag and 6 doubles, 49; a plane is a tag and 12
    // doubles, 97; a circle adds its radius, 105. A trimmed curve puts its own tag and two
    // parameters, 17 bytes, before the whole basis record: 17 + 105 = 122. The B-spline is 3
    // leading bytes, 4 + 16 for knots, 4 + 8 for multiplicities and 4 + 96 for poles, 135.
    const Case aCases[] = {
        { "line", ToBytes ([] (std::ostream& s) { ModelData_BinShapeSet::Write (Geom_Line (gp_Pnt (), gp_Dir (1, 0, 0)), s); }), 49 },
        { "circle", ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (Geom_Circle (anAx, 2.), s); }), 105 },
        { "plane", ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (Geom_Plane (gp_Ax3 (anAx)), s); }), 97 },
        { "cubic B-spline", ToBytes ([] (std::ostream& s) { ModelData_BinShapeSet::Write (*CubicBSpline (false), s); }), 135 },
        { "trimmed circle", ToBytes ([&] (std::ostream& s) {
              ModelData_BinShapeSet::Write (Geom_TrimmedCurve (new Geom_Circle (anAx, 2.), 0., 1.), s); }), 122 },
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.myBytes.size(), aCase.mySize) << aCase.myName;
    }

    // Rational Bezier: rational byte, count 3, poles, weights without a count.
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0, 0, 0); aPoles (2) = gp_Pnt (1, 1, 0); aPoles (3) = gp_Pnt (2, 0, 0);
    TColStd_Array1OfReal aWeights (1, 3);
    aWeights (1) = 1.; aWeights (2) = 0.5; aWeights (3) = 1.;
    const std::string aBezier = ToBytes ([&] (std::ostream& s) {
        ModelData_BinShapeSet::Write (Geom_BezierCurve (aPoles, aWeights), s); });
    ASSERT_EQ (aBezier.size(), 1u + 1 + 4 + 72 + 24);
    // Index 0 is the tag, index 1 the rational byte and index 2 the lowest byte of the count,
    // which shows that the count is little-endian.
    EXPECT_EQ (aBezier[0], 6);
    EXPECT_EQ (aBezier[1], 1);
    EXPECT_EQ (aBezier[2], 3);

    // Triangulation of 3 nodes and 1 triangle, no UV nodes, no normals.
    Poly_Triangulation aTri (3, 1, Standard_False);
    aTri.SetNode (1, gp_Pnt (0, 0, 0));
    aTri.SetNode (2, gp_Pnt (1, 0, 0));
    aTri.SetNode (3, gp_Pnt (0, 1, 0));
    aTri.SetTriangle (1, Poly_Triangle (1, 2, 3));
    // A triangulation has no tag. The 101 bytes are 8 + 1, then 4 + 72 for the nodes and 4 + 12
    // for the triangle. HostileRecordsAreRejected relies on this split.
    EXPECT_EQ (ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (aTri, s); }).size(), 101u);
}

TEST (ModelData_BinShapeSetTest, EmptySetBytes)
{
    const ModelData_BinShapeSet aSet;
    const std::string aBytes = ToBytes ([&] (std::ostream& s) { aSet.Write (s); });
    // The length is passed because the literal contains zero bytes, at which a plain C string
    // would end. After these 6 bytes come nine 4-byte counts, all zero in an empty set, which
    // makes the 36 bytes appended next.
    std::string anExpected ("\x01\x00\x00\x03\x07\x00", 6);
    anExpected.append (36, '\0');
    EXPECT_EQ (aBytes, anExpected);

    ModelData_BinShapeSet aRead;
    std::istringstream aStream (aBytes);
    EXPECT_TRUE (aRead.Read (aStream));
    EXPECT_EQ (aRead.NbShapes(), 0);
}

// --- geometry round trips ---------------------------------------------------

TEST (ModelData_BinShapeSetTest, CurvesRoundTrip)
{
    // A tilted placement with its own X direction: exchanged or recomputed axes would move the
    // sampled points, which a placement along the global axes could hide.
    const gp_Ax2 anAx (gp_Pnt (1, 2, 3), gp_Dir (1, 1, 0), gp_Dir (0, 0, 1));
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0, 0, 0); aPoles (2) = gp_Pnt (1, 1, 0); aPoles (3) = gp_Pnt (2, 0, 1);
    const std::vector<Handle(Geom_Curve)> aCurves = {
        new Geom_Line (gp_Pnt (1, 2, 3), gp_Dir (1, 2, 3)),
        new Geom_Circle (anAx, 2.5),
        new Geom_Ellipse (anAx, 3., 1.),
        new Geom_Parabola (anAx, 0.7),
        new Geom_Hyperbola (anAx, 3., 2.),
        new Geom_BezierCurve (aPoles),
        CubicBSpline (false),
        CubicBSpline (true),
        new Geom_TrimmedCurve (new Geom_Circle (anAx, 2.), 0.5, 2.),
        new Geom_OffsetCurve (CubicBSpline (false), 0.25, gp_Dir (0, 0, 1)),
        new Geom_TrimmedCurve (new Geom_OffsetCurve (new Geom_Circle (anAx, 2.), 0.5, anAx.Direction()), 1., 3.),
    };
    for (const Handle(Geom_Curve)& aCurve : aCurves) {
        const std::string aBytes = ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (*aCurve, s); });
        const boost::intrusive_ptr<Geom_Curve> aRead = ReadBack<Geom_Curve> (aBytes);
        // OCCT keeps the reference count inside the object, so a Handle can be made from the raw
        // pointer while aRead still holds the same object.
        ExpectSameCurve (aCurve, Handle(Geom_Curve) (aRead.get()));
    }

    // A periodic B-spline keeps its periodicity.
    Handle(Geom_BSplineCurve) aPeriodic = CubicBSpline (false);
    // Makes the clamped curve periodic, which changes its knots and poles. The test looks at the
    // flag of the result, since sampled points alone would not tell whether it was kept.
    aPeriodic->SetPeriodic();
    const boost::intrusive_ptr<Geom_Curve> aRead = ReadBack<Geom_Curve> (
        ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (*aPeriodic, s); }));
    ASSERT_TRUE (aRead);
    EXPECT_TRUE (aRead->IsPeriodic());
}

TEST (ModelData_BinShapeSetTest, Curves2dRoundTrip)
{
    // Standard_False turns the Y direction clockwise from X. A reader that rebuilt Y from X as
    // usual would run these conics backwards and miss the sampled points.
    const gp_Ax22d anAx (gp_Pnt2d (1, 2), gp_Dir2d (1, 1), Standard_False); // indirect
    TColgp_Array1OfPnt2d aPoles (1, 4);
    aPoles (1) = gp_Pnt2d (0, 0); aPoles (2) = gp_Pnt2d (1, 2); aPoles (3) = gp_Pnt2d (3, 2); aPoles (4) = gp_Pnt2d (4, 0);
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.; aKnots (2) = 2.;
    TColStd_Array1OfInteger aMults (1, 2);
    aMults.Init (4);
    TColStd_Array1OfReal aWeights (1, 4);
    aWeights.Init (1.);
    // One weight differs from the rest so that the curves really are rational; with all weights at
    // 1 OCCT would drop them.
    aWeights (2) = 3.;
    const std::vector<Handle(Geom2d_Curve)> aCurves = {
        new Geom2d_Line (gp_Pnt2d (1, 2), gp_Dir2d (0, 1)),
        new Geom2d_Circle (anAx, 2.),
        new Geom2d_Ellipse (anAx, 3., 1.),
        new Geom2d_Parabola (anAx, 0.5),
        new Geom2d_Hyperbola (anAx, 3., 1.),
        new Geom2d_BezierCurve (aPoles),
        new Geom2d_BezierCurve (aPoles, aWeights),
        new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 3),
        new Geom2d_BSplineCurve (aPoles, aWeights, aKnots, aMults, 3),
        new Geom2d_TrimmedCurve (new Geom2d_Circle (anAx, 2.), 1., 4.),
        new Geom2d_OffsetCurve (new Geom2d_Circle (anAx, 2.), 0.5),
    };
    for (const Handle(Geom2d_Curve)& aCurve : aCurves) {
        const std::string aBytes = ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (*aCurve, s); });
        const boost::intrusive_ptr<Geom2d_Curve> aRead = ReadBack<Geom2d_Curve> (aBytes);
        ExpectSameCurve (aCurve, Handle(Geom2d_Curve) (aRead.get()));
    }
}

TEST (ModelData_BinShapeSetTest, SurfacesRoundTrip)
{
    gp_Ax3 aLeft (gp_Pnt (1, 2, 3), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0));
    // Reversing Y alone makes the placement left-handed, and the ASSERT confirms it. Several
    // surfaces below use it, because a reader that takes just the axis and X would return a
    // right-handed one.
    aLeft.YReverse();
    ASSERT_FALSE (aLeft.Direct());
    TColgp_Array2OfPnt aPoles (1, 3, 1, 2);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) {
            aPoles (i, j) = gp_Pnt (i, j, (i * j) % 2);
        }
    }
    TColStd_Array2OfReal aWeights (1, 3, 1, 2);
    aWeights.Init (1.);
    aWeights (2, 1) = 2.;
    TColStd_Array1OfReal aUKnots (1, 2), aVKnots (1, 2);
    aUKnots (1) = 0.; aUKnots (2) = 1.; aVKnots (1) = 0.; aVKnots (2) = 3.;
    TColStd_Array1OfInteger aUMults (1, 2), aVMults (1, 2);
    // Degree 2 in U with 3 poles needs 3 + 2 + 1 = 6 knots, so 2 times 3. Degree 1 in V with 2
    // poles needs 4, so 2 times 2. The unequal sizes of the two directions make a mix-up of U and
    // V show.
    aUMults.Init (3);
    aVMults.Init (2);
    const std::vector<Handle(Geom_Surface)> aSurfaces = {
        new Geom_Plane (aLeft),
        new Geom_CylindricalSurface (aLeft, 2.),
        new Geom_ConicalSurface (gp_Ax3 (gp::XOY()), 0.3, 1.5),
        new Geom_SphericalSurface (gp_Ax3 (gp::XOY()), 4.),
        new Geom_ToroidalSurface (aLeft, 5., 1.),
        new Geom_SurfaceOfLinearExtrusion (CubicBSpline (false), gp_Dir (0, 0, 1)),
        new Geom_SurfaceOfRevolution (CubicBSpline (false), gp::OY()),
        new Geom_BezierSurface (aPoles),
        new Geom_BezierSurface (aPoles, aWeights),
        new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 2, 1),
        new Geom_BSplineSurface (aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 2, 1),
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3 (gp::XOY()), 2.), 0.5, 2., -1., 1.),
        new Geom_OffsetSurface (new Geom_SphericalSurface (gp_Ax3 (gp::XOY()), 4.), 0.5),
    };
    for (const Handle(Geom_Surface)& aSurface : aSurfaces) {
        const std::string aBytes = ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (*aSurface, s); });
        const boost::intrusive_ptr<Geom_Surface> aRead = ReadBack<Geom_Surface> (aBytes);
        ExpectSameSurface (aSurface, Handle(Geom_Surface) (aRead.get()));
    }

    // A left-handed placement reads back left-handed.
    const boost::intrusive_ptr<Geom_Surface> aPlane = ReadBack<Geom_Surface> (
        ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (Geom_Plane (aLeft), s); }));
    ASSERT_TRUE (aPlane);
    EXPECT_FALSE (static_cast<Geom_Plane*> (aPlane.get())->Position().Direct());

    // An offset surface stores its basis, not an equivalent surface.
    const boost::intrusive_ptr<Geom_Surface> anOffset = ReadBack<Geom_Surface> (ToBytes ([&] (std::ostream& s) {
        // Relies on the offset surface being the last entry of aSurfaces. The cast below would be
        // wrong if another kind were appended after it.
        ModelData_BinShapeSet::Write (*aSurfaces.back(), s); }));
    ASSERT_TRUE (anOffset);
    EXPECT_DOUBLE_EQ (static_cast<Geom_OffsetSurface*> (anOffset.get())->Offset(), 0.5);
}

TEST (ModelData_BinShapeSetTest, PolygonsAndTriangulationsRoundTrip)
{
    TColgp_Array1OfPnt aNodes (1, 3);
    aNodes (1) = gp_Pnt (0, 0, 0); aNodes (2) = gp_Pnt (1, 0, 0); aNodes (3) = gp_Pnt (1, 1, 0);
    TColStd_Array1OfReal aParams (1, 3);
    aParams (1) = 0.; aParams (2) = 0.5; aParams (3) = 1.;
    Poly_Polygon3D aPolygon (aNodes, aParams);
    // Set apart from the constructor, which takes no deflection, so the check below needs a value
    // other than the default.
    aPolygon.Deflection (0.01);
    const boost::intrusive_ptr<Poly_Polygon3D> aPolygonRead = ReadBack<Poly_Polygon3D> (
        ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (aPolygon, s); }));
    ASSERT_TRUE (aPolygonRead);
    EXPECT_EQ (aPolygonRead->NbNodes(), 3);
    EXPECT_TRUE (aPolygonRead->HasParameters());
    EXPECT_DOUBLE_EQ (aPolygonRead->Parameters() (2), 0.5);
    EXPECT_DOUBLE_EQ (aPolygonRead->Deflection(), 0.01);

    TColgp_Array1OfPnt2d aNodes2d (1, 2);
    aNodes2d (1) = gp_Pnt2d (0, 1); aNodes2d (2) = gp_Pnt2d (2, 3);
    const boost::intrusive_ptr<Poly_Polygon2D> aPolygon2d = ReadBack<Poly_Polygon2D> (
        ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (Poly_Polygon2D (aNodes2d), s); }));
    ASSERT_TRUE (aPolygon2d);
    EXPECT_DOUBLE_EQ (aPolygon2d->Nodes() (2).Y(), 3.);

    TColStd_Array1OfInteger aIndices (1, 2);
    // The indices descend so that their order in the record matters. No parameters are given,
    // which covers the record without them, as the 3D polygon above covers the one with them.
    aIndices (1) = 3; aIndices (2) = 1;
    const boost::intrusive_ptr<Poly_PolygonOnTriangulation> aPOT = ReadBack<Poly_PolygonOnTriangulation> (
        ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (Poly_PolygonOnTriangulation (aIndices), s); }));
    ASSERT_TRUE (aPOT);
    EXPECT_EQ (aPOT->Node (1), 3);
    EXPECT_FALSE (aPOT->HasParameters());

    // UV nodes and normals come back per node, in node order.
    Poly_Triangulation aTri (4, 2, Standard_True, Standard_True);
    // Each node gets values of its own: node 3 is (3, 9, 0) with UV (3, -3). The normals alternate
    // between (0, 1, 1) and (0, 0, 1), so a shift by one node shows in all three arrays.
    for (int i = 1; i <= 4; ++i) {
        aTri.SetNode (i, gp_Pnt (i, i * i, 0));
        aTri.SetUVNode (i, gp_Pnt2d (i, -i));
        aTri.SetNormal (i, gp_Dir (0, i % 2, 1));
    }
    aTri.SetTriangle (1, Poly_Triangle (1, 2, 3));
    aTri.SetTriangle (2, Poly_Triangle (1, 3, 4));
    aTri.Deflection (0.5);
    const boost::intrusive_ptr<Poly_Triangulation> aTriRead = ReadBack<Poly_Triangulation> (
        ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (aTri, s); }));
    ASSERT_TRUE (aTriRead);
    ASSERT_EQ (aTriRead->NbNodes(), 4);
    ASSERT_EQ (aTriRead->NbTriangles(), 2);
    ASSERT_TRUE (aTriRead->HasUVNodes());
    ASSERT_TRUE (aTriRead->HasNormals());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ (aTriRead->Node (i).Distance (aTri.Node (i)), 0.);
        EXPECT_EQ (aTriRead->UVNode (i).Distance (aTri.UVNode (i)), 0.);
        // Nodes and UV nodes must come back exactly. Normals get a tolerance because the
        // triangulation keeps them in single precision.
        EXPECT_TRUE (aTriRead->Normal (i).IsEqual (aTri.Normal (i), 1e-6));
    }
    int aN1, aN2, aN3;
    aTriRead->Triangle (2).Get (aN1, aN2, aN3);
    EXPECT_EQ (aN3, 4);
    EXPECT_DOUBLE_EQ (aTriRead->Deflection(), 0.5);
}

// --- whole shapes ------------------------------------------------------------

struct ShapeFigures
{
    // Indexed by TopAbs_ShapeEnum. TopAbs_SHAPE follows the last real type, TopAbs_VERTEX, so it
    // serves as the array size and as the end of the loops over the types.
    int    myCounts[TopAbs_SHAPE];
    bool   myIsValid;
    double myVolume;
    double myArea;
    int    myTriangles;
};

// Reduces a shape to numbers that don't depend on object identity, so a shape and its copy from a
// stream can be compared. Topology is covered by counts and validity, geometry by volume and area,
// and meshes by the number of triangles.
ShapeFigures Figures (const TopoDS_Shape& theShape)
{
    // The empty braces zero the fields, which the triangle sum below relies on.
    ShapeFigures aFigures {};
    for (int aType = TopAbs_COMPOUND; aType < TopAbs_SHAPE; ++aType) {
        TopTools_IndexedMapOfShape aMap;
        // The map keeps one entry per TShape and location and ignores orientation. A box therefore
        // counts 12 edges, although exploring its faces meets each of them twice. Sharing that got
        // lost in a round trip would raise these counts.
        TopExp::MapShapes (theShape, static_cast<TopAbs_ShapeEnum> (aType), aMap);
        aFigures.myCounts[aType] = aMap.Extent();
    }
    aFigures.myIsValid = BRepCheck_Analyzer (theShape).IsValid();
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    aFigures.myVolume = aVolume.Mass();
    aFigures.myArea = anArea.Mass();
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        // A face without a mesh has a null triangulation and adds nothing, so an unmeshed shape
        // gives 0.
        aFigures.myTriangles += aTri.IsNull() ? 0 : aTri->NbTriangles();
    }
    return aFigures;
}

// Writes theShape with one set and reads it into theRead, which the caller owns and can inspect
// later. Comparing the table sizes shows that no entry was dropped or doubled. It uses EXPECT
// because it returns a shape, so after a failed read the null check in ExpectSameShape ends the
// comparison.
TopoDS_Shape RoundTrip (const TopoDS_Shape& theShape, ModelData_BinShapeSet& theRead, std::string* theBytes = nullptr)
{
    ModelData_BinShapeSet aWritten;
    const int anIndex = aWritten.Add (theShape);
    // Asked after Add, which is what enters the locations of the shape into the table.
    const int aLocation = aWritten.Locations().Index (theShape.Location());
    const std::string aBytes = ToBytes ([&] (std::ostream& s) { aWritten.Write (s); });
    if (theBytes) {
        *theBytes = aBytes;
    }
    std::istringstream aStream (aBytes);
    EXPECT_TRUE (theRead.Read (aStream)) << theRead.Error();
    EXPECT_EQ (theRead.NbShapes(), aWritten.NbShapes());
    EXPECT_EQ (theRead.Locations().Size(), aWritten.Locations().Size());
    EXPECT_EQ (theRead.Surfaces().Size(), aWritten.Surfaces().Size());
    EXPECT_EQ (theRead.Curves().Size(), aWritten.Curves().Size());
    EXPECT_EQ (theRead.Curves2d().Size(), aWritten.Curves2d().Size());
    EXPECT_EQ (theRead.Triangulations().Size(), aWritten.Triangulations().Size());
    // The number of an entry stays valid in the read set because entries keep their order. An
    // entry carries neither the location nor the orientation of the root, so both are put back
    // here from the values known outside the stream.
    TopoDS_Shape aShape = theRead.Shape (anIndex);
    // Standard_False keeps OCCT from raising an exception for a location whose transformation is
    // scaled or mirrored.
    aShape.Location (theRead.Locations().Location (aLocation), Standard_False);
    aShape.Orientation (theShape.Orientation());
    return aShape;
}

void ExpectSameShape (const TopoDS_Shape& theExpected, const TopoDS_Shape& theActual, const std::string& theName)
{
    SCOPED_TRACE (theName);
    ASSERT_FALSE (theActual.IsNull());
    const ShapeFigures anExp = Figures (theExpected);
    const ShapeFigures anAct = Figures (theActual);
    for (int aType = TopAbs_COMPOUND; aType < TopAbs_SHAPE; ++aType) {
        EXPECT_EQ (anExp.myCounts[aType], anAct.myCounts[aType]) << "type " << aType;
    }
    EXPECT_EQ (anExp.myIsValid, anAct.myIsValid);
    // Relative for large values and absolute below 1: a volume of 6000 may differ by 6e-6. The
    // absolute value is needed because the volume integral of an open or reversed shape can be
    // negative.
    EXPECT_NEAR (anExp.myVolume, anAct.myVolume, 1e-9 * Max (1., std::abs (anExp.myVolume)));
    EXPECT_NEAR (anExp.myArea, anAct.myArea, 1e-9 * Max (1., anExp.myArea));
    EXPECT_EQ (anExp.myTriangles, anAct.myTriangles);

    // Sampled edge geometry, edge by edge in exploration order.
    TopExp_Explorer anExpIt (theExpected, TopAbs_EDGE), anActIt (theActual, TopAbs_EDGE);
    // Walks both shapes in step, which works because a round trip keeps the order of sub-shapes.
    // The loop stops at the shorter one; the counts compared above report a difference in the
    // number of distinct edges.
    for (; anExpIt.More() && anActIt.More(); anExpIt.Next(), anActIt.Next()) {
        const TopoDS_Edge& anE1 = TopoDS::Edge (anExpIt.Current());
        const TopoDS_Edge& anE2 = TopoDS::Edge (anActIt.Current());
        // Compared exactly, like the parameter ranges below: the format stores doubles, so no
        // rounding is allowed for.
        EXPECT_EQ (BRep_Tool::Tolerance (anE1), BRep_Tool::Tolerance (anE2));
        EXPECT_EQ (BRep_Tool::Degenerated (anE1), BRep_Tool::Degenerated (anE2));
        double aF1, aL1, aF2, aL2;
        const Handle(Geom_Curve) aC1 = BRep_Tool::Curve (anE1, aF1, aL1);
        const Handle(Geom_Curve) aC2 = BRep_Tool::Curve (anE2, aF2, aL2);
        ASSERT_EQ (aC1.IsNull(), aC2.IsNull());
        // An edge without a 3D curve, such as the degenerated one at the pole of a sphere, has
        // nothing to sample.
        if (aC1.IsNull()) {
            continue;
        }
        EXPECT_EQ (aF1, aF2);
        EXPECT_EQ (aL1, aL2);
        for (int i = 0; i <= 4; ++i) {
            const double aU = aF1 + (aL1 - aF1) * i / 4.;
            EXPECT_LT (aC1->Value (aU).Distance (aC2->Value (aU)), 1e-12);
        }
    }
}

TopoDS_Shape ReadOcctFile (const std::string& theName)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    // The result of Read is not looked at here. A file that fails to load leaves aShape null, and
    // the caller asserts on that.
    BRepTools::Read (aShape, VeltoTest::DataPath ("brep/" + theName).c_str(), aBuilder);
    return aShape;
}

TEST (ModelData_BinShapeSetTest, ModelledShapesRoundTrip)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (-1, -2, -3), 10., 20., 30.).Shape();
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp::XOY(), 3., 12.).Shape();
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (2, 2, 2), 4.).Shape();
    const TopoDS_Shape aTorus = BRepPrimAPI_MakeTorus (gp::XOY(), 6., 1.5).Shape();
    const TopoDS_Shape aCone = BRepPrimAPI_MakeCone (gp::XOY(), 4., 1., 5.).Shape();
    // The cylinder has radius 3 around the Z axis, and the box's vertical edge at (-1, -2) lies
    // about 2.24 from that axis. The cut therefore removes part of this edge and leaves trimmed
    // planar and cylindrical faces.
    const TopoDS_Shape aCut = BRepAlgoAPI_Cut (aBox, aCylinder).Shape();
    const TopoDS_Shape aFuse = BRepAlgoAPI_Fuse (aSphere, aTorus).Shape();
    TopoDS_Shape aMeshed = BRepAlgoAPI_Cut (aCone, aSphere).Shape();
    // The temporary does its work in its constructor and stores the triangles in aMeshed. This is
    // the one shape in the list that is meshed here, so it is the one that makes the triangle
    // comparison more than 0 against 0.
    BRepMesh_IncrementalMesh (aMeshed, 0.1);

    const std::pair<const char*, TopoDS_Shape> aShapes[] = {
        { "box", aBox }, { "cylinder", aCylinder }, { "sphere", aSphere }, { "torus", aTorus },
        { "cone", aCone }, { "cut", aCut }, { "fuse", aFuse }, { "meshed", aMeshed },
    };
    for (const auto& aCase : aShapes) {
        ModelData_BinShapeSet aRead;
        ExpectSameShape (aCase.second, RoundTrip (aCase.second, aRead), aCase.first);
    }
}

TEST (ModelData_BinShapeSetTest, OcctBRepFilesRoundTrip)
{
    for (const char* aName : { "Ball.brep", "Bottom.brep", "bottle.brep", "face1.brep", "wedge_ok.brep" }) {
        VELTO_REQUIRE_DATA (VeltoTest::DataPath (std::string ("brep/") + aName));
        const TopoDS_Shape aShape = ReadOcctFile (aName);
        ASSERT_FALSE (aShape.IsNull()) << aName;
        ModelData_BinShapeSet aRead;
        ExpectSameShape (aShape, RoundTrip (aShape, aRead), aName);
    }
}

TEST (ModelData_BinShapeSetTest, LocationsAndSharing)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5, 0, 0));
    const TopLoc_Location aLoc (aMove);
    // Shares the elementary datum of aLoc, a move by 5, and raises it to the power 2, a move by
    // 10. This makes it a composite location and not a new datum.
    const TopLoc_Location aTwice = aLoc.Powered (2);

    // The same TShape at two places and reversed: one shape entry, two locations.
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, aBox);
    aBuilder.Add (aCompound, aBox.Located (aTwice).Reversed());

    ModelData_BinShapeSet aSet;
    const int aFirst = aSet.Add (aBox);
    EXPECT_EQ (aSet.Add (aBox), aFirst);
    EXPECT_EQ (aSet.Add (aBox.Located (aTwice).Reversed()), aFirst);
    // Just aTwice was used, yet the table has two entries: the elementary datum gets number 1
    // ahead of the composite that refers to it, so a reader knows it by the time it is needed.
    EXPECT_EQ (aSet.Locations().Size(), 2);
    EXPECT_EQ (aSet.Locations().Index (aLoc), 1);
    EXPECT_EQ (aSet.Locations().Index (aTwice), 2);
    // Number 0 stands for no shape, so real entries count from 1. Index gives the same 0 for a
    // shape it doesn't find.
    EXPECT_EQ (aSet.Add (TopoDS_Shape()), 0);
    EXPECT_EQ (aSet.Index (aBox.Located (aTwice)), 0); // entries carry no location

    // Location section: 1 is the datum (kind 1), 2 is (1, power 2) closed by 0.
    ModelData_BinShapeSet aLocOnly;
    aLocOnly.ChangeLocations().Add (aTwice);
    const std::string aBytes = ToBytes ([&] (std::ostream& s) { aLocOnly.Write (s); });
    // The location count follows the 6 leading bytes, and the first record starts at offset 10.
    ASSERT_EQ (aBytes.substr (6, 4), std::string ("\x02\x00\x00\x00", 4));
    EXPECT_EQ (aBytes[10], 1);
    // The datum record is its kind byte and 112 bytes, so the composite begins at 10 + 113 = 123.
    // Its own kind byte is followed by the pair of datum number 1 and power 2 and by the closing
    // 0, three 4-byte integers.
    const std::string aComposite = aBytes.substr (10 + 1 + 112, 1 + 12);
    EXPECT_EQ (aComposite, std::string ("\x02\x01\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00", 13));

    ModelData_BinShapeSet aRead;
    const TopoDS_Shape aResult = RoundTrip (aCompound, aRead);
    ExpectSameShape (aCompound, aResult, "located compound");
    TopoDS_Iterator anIt (aResult);
    const TopoDS_Shape aPlain = anIt.Value();
    anIt.Next();
    const TopoDS_Shape aMoved = anIt.Value();
    // Both children must point to one TShape again. Equal geometry in two separate copies would
    // not do, as the sharing itself is what is tested.
    EXPECT_TRUE (aPlain.TShape() == aMoved.TShape());
    EXPECT_EQ (aMoved.Orientation(), TopAbs_REVERSED);
    EXPECT_TRUE (aMoved.Location().Transformation().TranslationPart().IsEqual (gp_XYZ (10, 0, 0), 1e-12));
}

TEST (ModelData_BinShapeSetTest, NumberingAndSharedFaces)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    ModelData_BinShapeSet aSet;
    const int aSolid = aSet.Add (aBox);
    // Sub-shapes are numbered before their parent, so the solid, which was added as the root, gets
    // the highest number, and number 1 is a vertex.
    EXPECT_EQ (aSolid, aSet.NbShapes());
    EXPECT_EQ (aSet.Shape (1).ShapeType(), TopAbs_VERTEX);
    // Every sub-shape has a smaller number than the shapes that contain it.
    for (int i = 1; i <= aSet.NbShapes(); ++i) {
        for (TopoDS_Iterator anIt (aSet.Shape (i)); anIt.More(); anIt.Next()) {
            // The location is stripped because Index doesn't find a located shape. The order
            // tested here is what lets a reader build shapes in one pass: the parts of a shape
            // exist before the shape itself.
            EXPECT_LT (aSet.Index (anIt.Value().Located (TopLoc_Location())), i);
        }
    }
    // Numbers on either side of the range give a null shape, not an exception.
    EXPECT_TRUE (aSet.Shape (0).IsNull());
    EXPECT_TRUE (aSet.Shape (aSet.NbShapes() + 1).IsNull());

    // A face shared by two shells is one entry that both shells refer to.
    TopExp_Explorer aFaces (aBox, TopAbs_FACE);
    // The first face of the box is put into two shells by hand. IsSame at the end compares TShape
    // and location, so it would fail if the reader made a separate face for each shell.
    const TopoDS_Shape aShared = aFaces.Current();
    TopoDS_Shell aShell1, aShell2;
    BRep_Builder aBuilder;
    aBuilder.MakeShell (aShell1);
    aBuilder.MakeShell (aShell2);
    aBuilder.Add (aShell1, aShared);
    aBuilder.Add (aShell2, aShared);
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, aShell1);
    aBuilder.Add (aCompound, aShell2);
    ModelData_BinShapeSet aRead;
    const TopoDS_Shape aResult = RoundTrip (aCompound, aRead);
    TopoDS_Iterator aShells (aResult);
    const TopoDS_Shape aFace1 = TopoDS_Iterator (aShells.Value()).Value();
    aShells.Next();
    const TopoDS_Shape aFace2 = TopoDS_Iterator (aShells.Value()).Value();
    EXPECT_TRUE (aFace1.IsSame (aFace2));
}

TEST (ModelData_BinShapeSetTest, SeamEdgeKeepsBothPCurves)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (2., 5.).Shape();
    ModelData_BinShapeSet aRead;
    const TopoDS_Shape aResult = RoundTrip (aCylinder, aRead);
    TopExp_Explorer anExpected (aCylinder, TopAbs_EDGE), anActual (aResult, TopAbs_EDGE);
    TopTools_IndexedMapOfShape aSeams;
    // The explorer meets the seam edge once in each orientation. That does no harm, since both
    // shapes are explored in the same order and the map below counts the edge once.
    for (; anExpected.More(); anExpected.Next(), anActual.Next()) {
        const Handle(BRep_TEdge) aTE1 = Handle(BRep_TEdge)::DownCast (anExpected.Current().TShape());
        const Handle(BRep_TEdge) aTE2 = Handle(BRep_TEdge)::DownCast (anActual.Current().TShape());
        // The curve representations of an edge form a list: the 3D curve and one entry per
        // surface. They are compared pairwise, so order and number have to match as well as type.
        BRep_ListIteratorOfListOfCurveRepresentation anIt1 (aTE1->Curves()), anIt2 (aTE2->Curves());
        for (; anIt1.More(); anIt1.Next(), anIt2.Next()) {
            ASSERT_TRUE (anIt2.More());
            EXPECT_EQ (anIt1.Value()->DynamicType(), anIt2.Value()->DynamicType());
            if (anIt1.Value()->IsCurveOnClosedSurface()) {
                aSeams.Add (anActual.Current());
                EXPECT_EQ (anIt1.Value()->Continuity(), anIt2.Value()->Continuity());
                EXPECT_FALSE (anIt2.Value()->PCurve2().IsNull());
                // On a closed surface the seam lies at both ends of the U range and needs two
                // different curves. A reader that used the first one twice would pass the null
                // check above but fail here.
                EXPECT_TRUE (anIt2.Value()->PCurve() != anIt2.Value()->PCurve2());
            }
        }
        EXPECT_FALSE (anIt2.More());
    }
    // The cylindrical face is the one closed face of this solid, so there is one seam. The check
    // also shows that the branch above was entered.
    EXPECT_EQ (aSeams.Extent(), 1);
}

// --- damaged streams ---------------------------------------------------------

std::string BoxBytes()
{
    TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    // The mesh puts triangulations and polygons on triangulation into the stream, so damage to
    // those sections is covered too.
    BRepMesh_IncrementalMesh (aBox, 0.5);
    ModelData_BinShapeSet aSet;
    // A location built from an identity transformation still holds a datum in OCCT and is not the
    // identity location. It puts a record into the location section without moving the box.
    aSet.Add (aBox.Located (TopLoc_Location (gp_Trsf())));
    return ToBytes ([&] (std::ostream& s) { aSet.Write (s); });
}

TEST (ModelData_BinShapeSetTest, NewerVersionIsRefused)
{
    std::string aBytes = BoxBytes();
    // The first byte belongs to the version and is 1 in a valid stream. After the refusal the set
    // has to be empty, not half filled, and the error has to name the version as the cause.
    aBytes[0] = 2;
    ModelData_BinShapeSet aSet;
    std::istringstream aStream (aBytes);
    EXPECT_FALSE (aSet.Read (aStream));
    EXPECT_EQ (aSet.NbShapes(), 0);
    EXPECT_EQ (aSet.Locations().Size(), 0);
    EXPECT_NE (aSet.Error().find ("version"), std::string::npos);
}

TEST (ModelData_BinShapeSetTest, EveryTruncationIsRejected)
{
    const std::string aBytes = BoxBytes();
    // Tries each proper prefix, from no bytes to all but the last one. Since even the loss of the
    // last byte has to fail, the reader can't take a short read for an absent value.
    for (size_t aLength = 0; aLength < aBytes.size(); ++aLength) {
        ModelData_BinShapeSet aSet;
        std::istringstream aStream (aBytes.substr (0, aLength));
        // ASSERT stops at the first bad length, where EXPECT could report thousands.
        ASSERT_FALSE (aSet.Read (aStream)) << "cut at " << aLength;
        ASSERT_FALSE (aSet.Error().empty());
    }
}

// Patches one value of a valid stream and expects the reader to refuse it.
std::string Patched (std::string theBytes, size_t theOffset, const void* theValue, size_t theSize)
{
    // Works on its own copy, so one valid stream serves many cases. It replaces theSize bytes by
    // as many, which leaves later offsets unchanged; the range has to lie within the string. The
    // value is copied in host byte order.
    theBytes.replace (theOffset, theSize, static_cast<const char*> (theValue), theSize);
    return theBytes;
}

TEST (ModelData_BinShapeSetTest, CorruptValuesAreRejected)
{
    // One plain edge on a line: locations 0, one 3D curve, shapes: 2 vertices, 1 edge.
    const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0)).Shape();
    ModelData_BinShapeSet aSet;
    aSet.Add (anEdge);
    const std::string aBytes = ToBytes ([&] (std::ostream& s) { aSet.Write (s); });
    // version 2, kernel 4, locations 4, 2D curves 4, 3D curves 4, then the line record
    const size_t aCurveTag = 2 + 4 + 4 + 4 + 4;
    // The line takes 49 bytes and five empty sections follow with 4 bytes each, so the shape count
    // is at 18 + 49 + 20 = 87 and the first shape at 91.
    const size_t aShapeCount = aCurveTag + 49 + 5 * 4;
    const size_t aFirstShape = aShapeCount + 4;
    // A vertex takes 2 + 32 + 1 + 1 = 36 bytes. Two of them put the edge at 91 + 72 = 163 and its
    // first curve representation 11 bytes later, at 174.
    const size_t aVertexSize = 2 + 32 + 1 + 1; // head, point + tolerance, end of points, end of subs
    const size_t anEdgeHead = aFirstShape + 2 * aVertexSize;
    const size_t aFirstRep = anEdgeHead + 2 + 8 + 1;
    // These checks guard the offset arithmetic. If the layout changed, the patches below would hit
    // other fields and might be refused for the wrong reason, so the test stops here instead.
    ASSERT_EQ (aBytes[aCurveTag], 1);
    ASSERT_EQ (aBytes[anEdgeHead], TopAbs_EDGE);
    ASSERT_EQ (aBytes[aFirstRep], 1); // 3D curve representation

    // Each value is just wrong enough for its field: 2 exceeds an empty location table and a curve
    // table with one entry, and 9 exceeds the two vertices read before the edge. Type 8 is
    // TopAbs_SHAPE, one past the last real type.
    const int32_t aHuge = 0x7fffffff, aMinus = -1, aTwo = 2, aNine = 9;
    const uint8_t aBadTag = 42, aBadType = 8, aBadKind = 77;
    const double aNaN = std::nan ("");
    struct Case { const char* myName; std::string myBytes; };
    const Case aCases[] = {
        { "huge location count", Patched (aBytes, 6, &aHuge, 4) },
        { "negative curve count", Patched (aBytes, aCurveTag - 4, &aMinus, 4) },
        { "unknown curve tag", Patched (aBytes, aCurveTag, &aBadTag, 1) },
        { "non-finite line point", Patched (aBytes, aCurveTag + 1, &aNaN, 8) },
        { "huge shape count", Patched (aBytes, aShapeCount, &aHuge, 4) },
        { "unknown shape type", Patched (aBytes, aFirstShape, &aBadType, 1) },
        { "unknown curve representation", Patched (aBytes, aFirstRep, &aBadKind, 1) },
        { "location beyond the table", Patched (aBytes, aFirstRep + 1, &aTwo, 4) },
        { "curve beyond the table", Patched (aBytes, aFirstRep + 5, &aTwo, 4) },
        { "sub-shape not read before", Patched (aBytes, anEdgeHead + 2 + 8 + 1 + 1 + 4 + 4 + 16 + 1 + 1, &aNine, 4) },
    };
    for (const Case& aCase : aCases) {
        ModelData_BinShapeSet aRead;
        std::istringstream aStream (aCase.myBytes);
        EXPECT_FALSE (aRead.Read (aStream)) << aCase.myName;
        EXPECT_FALSE (aRead.Error().empty()) << aCase.myName;
    }
    // The unpatched bytes must still be read. Otherwise the refusals above could come from the
    // stream itself and not from the patched values.
    ModelData_BinShapeSet aRead;
    std::istringstream aStream (aBytes);
    EXPECT_TRUE (aRead.Read (aStream)) << aRead.Error();
}

TEST (ModelData_BinShapeSetTest, HostileRecordsAreRejected)
{
    // Deeply nested trimmed curves: the nesting bound stops the recursion.
    std::string aNested;
    // Each round adds the 17 bytes of a trimmed curve, its tag and two zero parameters, after
    // which its basis curve is due. Reading a basis calls the reader again, so without a bound
    // these 100000 levels could use up the stack before the end of the data is noticed.
    for (int i = 0; i < 100000; ++i) {
        aNested += '\x08';
        aNested.append (16, '\0');
    }
    EXPECT_FALSE (ReadBack<Geom_Curve> (aNested, false));

    // A triangle that refers to a node the triangulation does not have.
    Poly_Triangulation aTri (3, 1, Standard_False);
    aTri.SetNode (1, gp_Pnt (0, 0, 0));
    aTri.SetNode (2, gp_Pnt (1, 0, 0));
    aTri.SetNode (3, gp_Pnt (0, 1, 0));
    aTri.SetTriangle (1, Poly_Triangle (1, 2, 3));
    std::string aBytes = ToBytes ([&] (std::ostream& s) { ModelData_BinShapeSet::Write (aTri, s); });
    const int32_t aFour = 4;
    // The offset is 97, the last of the triangle's three node numbers. Changing it from 3 to 4
    // points past the 3 nodes.
    EXPECT_FALSE (ReadBack<Poly_Triangulation> (Patched (aBytes, 8 + 1 + 4 + 72 + 4 + 8, &aFour, 4), false));

    // A B-spline whose multiplicities do not fit its poles.
    aBytes = ToBytes ([] (std::ostream& s) { ModelData_BinShapeSet::Write (*CubicBSpline (false), s); });
    const int32_t aFive = 5;
    // Offset 27 is the first multiplicity. With 5 in place of 4 the sum is 9, while 4 poles of
    // degree 3 need 8.
    EXPECT_FALSE (ReadBack<Geom_Curve> (Patched (aBytes, 3 + 4 + 16 + 4, &aFive, 4), false));

    // A pole count far beyond the data.
    const int32_t aHuge = 1 << 30;
    // Offset 35 is the pole count. 2^30 poles of 24 bytes would be 24 GiB, while 96 bytes follow,
    // so the count has to be refused without reserving that much memory.
    EXPECT_FALSE (ReadBack<Geom_Curve> (Patched (aBytes, 3 + 4 + 16 + 4 + 8, &aHuge, 4), false));

    // Tag 0 is a record without an object, not an error.
    EXPECT_FALSE (ReadBack<Geom_Surface> (std::string (1, '\0'), true));
}

TEST (ModelData_BinShapeSetTest, CancellingLocationItemsGiveTheIdentity)
{
    // Location 2 is location 1 times its inverse: an identity entry that keeps
    // its number, and a read set writes it back as a composite without items.
    std::string aBytes ("\x01\x00\x00\x03\x07\x00", 6);
    const int32_t aTwo = 2, aZero = 0, anOne = 1, aMinus = -1;
    aBytes.append (reinterpret_cast<const char*> (&aTwo), 4);
    aBytes += '\x01';
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (1, 2, 3));
    ModelData_BinShapeSet aWriter;
    aWriter.ChangeLocations().Add (TopLoc_Location (aMove));
    // Borrows the 112 bytes of a datum record from a real writer instead of building them here.
    // They start at 11, after the 6 leading bytes, the count and the kind byte.
    aBytes += ToBytes ([&] (std::ostream& s) { aWriter.Write (s); }).substr (11, 112);
    aBytes += '\x02';
    // Two pairs and the end mark: datum 1 to the power 1, datum 1 to the power -1, then 0.
    for (int32_t aValue : { anOne, anOne, anOne, aMinus, aZero }) {
        aBytes.append (reinterpret_cast<const char*> (&aValue), 4);
    }
    // The other eight sections are empty, but their counts have to be there for the stream to be
    // complete.
    for (int i = 0; i < 8; ++i) {
        aBytes.append (reinterpret_cast<const char*> (&aZero), 4);
    }
    ModelData_BinShapeSet aSet;
    std::istringstream aStream (aBytes);
    ASSERT_TRUE (aSet.Read (aStream)) << aSet.Error();
    // The identity still takes its place in the table. If it were skipped, the numbers of all
    // locations after it would be one too high.
    ASSERT_EQ (aSet.Locations().Size(), 2);
    EXPECT_TRUE (aSet.Locations().Location (2).IsIdentity());
    const std::string aWritten = ToBytes ([&] (std::ostream& s) { aSet.Write (s); });
    // The second record starts at 10 + 113 = 123. It is the composite kind and the end mark alone,
    // 5 bytes, followed by the eight zero counts: both items cancelled, so none is written.
    EXPECT_EQ (aWritten.substr (10 + 113), std::string ("\x02\x00\x00\x00\x00", 5) + std::string (32, '\0'));
}

TEST (ModelData_BinShapeSetTest, EmptyGeometryRecordsKeepTheirNumbers)
{
    // Tag 0 stands for geometry the format has no record for; the entries
    // after it keep the numbers the writer gave them.
    std::string aBytes ("\x01\x00\x00\x03\x07\x00", 6);
    const int32_t aZero = 0, aTwo = 2;
    aBytes.append (reinterpret_cast<const char*> (&aZero), 4);   // locations
    aBytes.append (reinterpret_cast<const char*> (&aZero), 4);   // 2D curves
    aBytes.append (reinterpret_cast<const char*> (&aTwo), 4);    // 3D curves
    // The whole record of the first curve is this one tag byte, with no data after it.
    aBytes += '\0';
    aBytes += ToBytes ([] (std::ostream& s) { ModelData_BinShapeSet::Write (Geom_Line (gp::OX()), s); });
    // Five more sections and the shape count, all empty. With the three counts above this makes
    // the nine of a full stream, 92 bytes in total.
    for (int i = 0; i < 6; ++i) {
        aBytes.append (reinterpret_cast<const char*> (&aZero), 4);
    }
    ModelData_BinShapeSet aSet;
    std::istringstream aStream (aBytes);
    ASSERT_TRUE (aSet.Read (aStream)) << aSet.Error();
    ASSERT_EQ (aSet.Curves().Size(), 2);
    // Numbers count from 1, so the empty entry is 1 and the line stays 2, the number under which
    // an edge would refer to it.
    EXPECT_TRUE (aSet.Curves().Value (1).IsNull());
    EXPECT_FALSE (aSet.Curves().Value (2).IsNull());
    // Written again, the empty entry is the same "no object" record.
    EXPECT_EQ (ToBytes ([&] (std::ostream& s) { aSet.Write (s); }), aBytes);
}

} // namespace ModelData_BinShapeSetTestTools
