/*
 * Compares constant-radius blends with the fillet that the Open CASCADE kernel builds for the same
 * edge. Each case supplies a solid, an edge and the known path of the ball's centre; the two faces
 * of the edge become supports, and projecting the path on them gives guide curves for the contact
 * points. The test first solves single blend points and checks their sections in two
 * representations, then hands the same function, guides and radii to the sweep approximation. All
 * of these are measured by their distance to the kernel's faces, so parametrizations need not
 * agree. Supports, surfaces, guides and radii are matched by index.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoBlend_CircularSection.hxx>
#include <AlgoBlend_SweepFunction.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>

#include <Approx_SweepApproximation.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

//! One constant-radius fillet: the solid, its edge, the ball-centre path
//! and the signed radius seen from the two faces (outward normals).
struct AlgoBlend_FilletOracleTest_Case
{
    // Names the case in the failure trace.
    std::string                      myName;
    TopoDS_Shape                     myShape;
    TopoDS_Edge                      myEdge;
    double                           myRadius;
    // Negative where the ball lies behind the outward normals, inside the solid, as for the convex
    // edges of the box and the wedge. Positive where it lies in front of them, as in the concave
    // corner around the post.
    double                           mySignedRadius;
    // The reference count sits in the curve object itself, so this pointer and the kernel's
    // handles can own the same curve together.
    boost::intrusive_ptr<Geom_Curve> mySpine;
    // The range on the spine in the spine's own parameter: a length for the straight spines, an
    // angle in radians for the circle. It stops short of the ends of the edge, so that samples do
    // not fall on the borders of the fillet face.
    double                           myFirst, myLast;
    // A rough length of the solid, which scales the distance tolerance.
    double                           mySize;
    bool                             myIsArc; //!< the section is exactly the ball's arc around the spine
};

AlgoBlend_FilletOracleTest_Case AlgoBlend_FilletOracleTest_Box()
{
    const double r = 2.;
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    TopoDS_Edge anEdge;
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& aE = TopoDS::Edge (anExp.Current());
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (aE, aV1, aV2);
        const gp_Pnt aP1 = BRep_Tool::Pnt (aV1), aP2 = BRep_Tool::Pnt (aV2);
        // Both ends need y = 0 and z = 10, which only the top edge along X satisfies. The explorer
        // meets it once for each of its two faces; either occurrence will do, since shape maps
        // compare edges without their orientation.
        if (std::abs (aP1.Y()) < 1e-9 && std::abs (aP2.Y()) < 1e-9 && std::abs (aP1.Z() - 10.) < 1e-9
            && std::abs (aP2.Z() - 10.) < 1e-9) {
            anEdge = aE;
        }
    }
    // The centre line keeps the distance r from both faces: y = 2 from the face y = 0, and z = 8
    // from the face z = 10. It starts at x = 0, so its parameter is x itself, and 0.5 to 9.5 stays
    // inside the edge of length 10.
    return {"box", aBox, anEdge, r, -r, abt::Ptr<Geom_Curve> (new Geom_Line (gp_Pnt (0, r, 10. - r), gp_Dir (1, 0, 0))),
            0.5, 9.5, 10., true};
}

AlgoBlend_FilletOracleTest_Case AlgoBlend_FilletOracleTest_Post()
{
    const double r = 1.;
    const TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (20., 20., 2.).Shape();
    const TopoDS_Shape aPost  = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10, 10, 2), gp_Dir (0, 0, 1)), 3., 5.).Shape();
    const TopoDS_Shape aShape = BRepAlgoAPI_Fuse (aPlate, aPost).Shape();
    TopoDS_Edge anEdge;
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More() && anEdge.IsNull(); anExp.Next()) {
        const TopoDS_Edge& aE = TopoDS::Edge (anExp.Current());
        double aF = 0., aL = 0.;
        const opencascade::handle<Geom_Curve> aC = BRep_Tool::Curve (aE, aF, aL);
        // The closed circle has a single vertex, so its ends say little; the midpoint identifies
        // it. At z = 2 and 3 from the axis it matches the foot of the post, while the plate's
        // edges at that height have midpoints 10 away and the post's seam has its midpoint higher
        // up.
        const gp_Pnt aP = aC->Value (0.5 * (aF + aL));
        if (std::abs (aP.Z() - 2.) < 1e-9 && std::abs (aP.Distance (gp_Pnt (10, 10, 2)) - 3.) < 1e-9) {
            anEdge = aE;
        }
    }
    // The ball rolls on the plate and against the post from outside: its centre is at height 2 + 1
    // = 3 and at 3 + 1 = 4 from the axis. The range 0.3 to 6 stays below a full turn, so the spine
    // is treated as open.
    return {"post", aShape, anEdge, r, r,
            abt::Ptr<Geom_Curve> (new Geom_Circle (gp_Ax2 (gp_Pnt (10, 10, 2. + r), gp_Dir (0, 0, 1)), 3. + r)), 0.3, 6.,
            20., true};
}

//! A prism on a triangle, its faces converted to B-splines: the edge at
//! (10, 0) joins two B-spline faces at about 40 degrees.
AlgoBlend_FilletOracleTest_Case AlgoBlend_FilletOracleTest_Wedge()
{
    const double r = 1.;
    const gp_Pnt aV (10, 0, 0), aA (0, 0, 0), aB (3, 6, 0);
    const TopoDS_Wire  aWire  = BRepBuilderAPI_MakePolygon (aA, aV, aB, Standard_True).Wire();
    const TopoDS_Face  aFace  = BRepBuilderAPI_MakeFace (aWire).Face();
    const TopoDS_Shape aPrism = BRepPrimAPI_MakePrism (aFace, gp_Vec (0, 0, 10)).Shape();
    // Done before the search for the edge, because the conversion creates new shapes: an edge
    // taken from aPrism would not be found in aShape.
    const TopoDS_Shape aShape = BRepBuilderAPI_NurbsConvert (aPrism).Shape();
    TopoDS_Edge anEdge;
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More() && anEdge.IsNull(); anExp.Next()) {
        const TopoDS_Edge& aE = TopoDS::Edge (anExp.Current());
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (aE, aV1, aV2);
        const gp_Pnt aP1 = BRep_Tool::Pnt (aV1), aP2 = BRep_Tool::Pnt (aV2);
        // Each end is compared with (10, 0) at its own height, so only the horizontal distance
        // counts. The bottom and top edges have just one end there; the vertical edge has both.
        if (aP1.Distance (gp_Pnt (10, 0, aP1.Z())) < 1e-9 && aP2.Distance (gp_Pnt (10, 0, aP2.Z())) < 1e-9) {
            anEdge = aE;
        }
    }
    const gp_Vec aToA = gp_Vec (aV, aA).Normalized(), aToB = gp_Vec (aV, aB).Normalized();
    const double anAngle = aToA.Angle (aToB);
    const gp_Vec aBisector = (aToA + aToB).Normalized();
    // A ball that touches both sides has its centre on the bisector at r / sin (half the angle)
    // from the corner. The angle is about 40.6 degrees, which gives 1 / 0.347 = 2.88 and a centre
    // near (7.30, 1), at distance 1 from the side y = 0.
    const gp_Pnt aCentre = aV.Translated (aBisector * (r / std::sin (anAngle / 2.)));
    return {"bspline wedge", aShape, anEdge, r, -r, abt::Ptr<Geom_Curve> (new Geom_Line (aCentre, gp_Dir (0, 0, 1))), 1.,
            9., 10., false};
}

//! The two faces of the edge as supports turned to their outward normals.
vi::AlgoBlend_SupportV2Pair AlgoBlend_FilletOracleTest_Supports (const AlgoBlend_FilletOracleTest_Case& theCase,
                                                                 std::array<opencascade::handle<Geom_Surface>, 2>& theSurfaces)
{
    TopTools_IndexedDataMapOfShapeListOfShape aMap;
    TopExp::MapShapesAndAncestors (theCase.myShape, TopAbs_EDGE, TopAbs_FACE, aMap);
    // The edge must come from myShape itself, since the lookup fails for a key that is not in the
    // map. The order of the faces in this list fixes the index of each support.
    const TopTools_ListOfShape& aFaces = aMap.FindFromKey (theCase.myEdge);
    vi::AlgoBlend_SupportV2Pair aSupports;
    int j = 0;
    for (const TopoDS_Shape& aShape : aFaces) {
        const TopoDS_Face& aFace = TopoDS::Face (aShape);
        theSurfaces[j] = BRep_Tool::Surface (aFace);
        // A reversed face has its outward normal opposite to that of its surface, so the flag
        // turns the support. Without it the signed radius would put the ball on the wrong side of
        // that face.
        aSupports[j]   = abt::SurfaceSupport (theSurfaces[j], aFace.Orientation() == TopAbs_REVERSED);
        ++j;
    }
    EXPECT_EQ (j, 2);
    return aSupports;
}

//! The contact parameters of the spine point on a surface along the spine,
//! as a 2D curve over the spine's parameter (periodic jumps unwrapped).
boost::intrusive_ptr<Geom2d_Curve> AlgoBlend_FilletOracleTest_Guide (const AlgoBlend_FilletOracleTest_Case& theCase,
                                                                     const opencascade::handle<Geom_Surface>& theSurface)
{
    const int aNb = 9;
    opencascade::handle<TColgp_HArray1OfPnt2d> aPoints = new TColgp_HArray1OfPnt2d (1, aNb);
    opencascade::handle<TColStd_HArray1OfReal> aParams = new TColStd_HArray1OfReal (1, aNb);
    for (int i = 1; i <= aNb; ++i) {
        // Nine evenly spaced parameters, both ends included: the step is an eighth of the range.
        const double s = theCase.myFirst + (theCase.myLast - theCase.myFirst) * (i - 1) / (aNb - 1);
        GeomAPI_ProjectPointOnSurf aProjector (theCase.mySpine->Value (s), theSurface);
        double aU = 0., aV = 0.;
        // Takes the nearest projection. A cylinder, for instance, also has one on its far side.
        aProjector.LowerDistanceParameters (aU, aV);
        if (i > 1) {
            const gp_Pnt2d& aPrev = aPoints->Value (i - 1);
            if (theSurface->IsUPeriodic()) {
                // Moves the value by whole periods to the one closest to its predecessor. With 6.2
                // before and 0.1 now on a period of 6.283, round (0.97) = 1 and 0.1 becomes 6.383.
                // This holds as long as neighbouring samples are less than half a period apart;
                // the post's step of about 0.71 is well below that.
                aU += theSurface->UPeriod() * std::round ((aPrev.X() - aU) / theSurface->UPeriod());
            }
            if (theSurface->IsVPeriodic()) {
                aV += theSurface->VPeriod() * std::round ((aPrev.Y() - aV) / theSurface->VPeriod());
            }
        }
        aPoints->SetValue (i, gp_Pnt2d (aU, aV));
        aParams->SetValue (i, s);
    }
    // Interpolating at the spine's own parameters makes Value (s) the contact point that belongs
    // to the spine point at s. Between the nine samples the curve is only an approximation.
    Geom2dAPI_Interpolate anInterpolate (aPoints, aParams, Standard_False, 1e-9);
    anInterpolate.Perform();
    return abt::Ptr<Geom2d_Curve> (anInterpolate.Curve());
}

//! The distance from a point to the kernel's fillet faces.
double AlgoBlend_FilletOracleTest_Distance (const TopTools_ListOfShape& theFaces, const gp_Pnt& theP)
{
    // Stays this large when no distance could be computed, so the caller's comparison fails
    // instead of passing unnoticed. With several faces the nearest one counts.
    double aBest = 1e100;
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (theP).Vertex();
    for (const TopoDS_Shape& aFace : theFaces) {
        BRepExtrema_DistShapeShape aDist (aVertex, aFace);
        if (aDist.IsDone()) {
            aBest = std::min (aBest, aDist.Value());
        }
    }
    return aBest;
}

// The parameter is an index, so that a solid is built inside its own test. Any index other than 0
// or 1 gives the wedge; a new case therefore needs a label in the switch as well as a value in the
// instantiation.
class AlgoBlend_FilletOracleTest : public ::testing::TestWithParam<int>
{
protected:
    static AlgoBlend_FilletOracleTest_Case Case (int theIndex)
    {
        switch (theIndex) {
        case 0: return AlgoBlend_FilletOracleTest_Box();
        case 1: return AlgoBlend_FilletOracleTest_Post();
        default: return AlgoBlend_FilletOracleTest_Wedge();
        }
    }
};

// Blend points solved along the ball-centre path and their circular sections
// lie on the fillet face that the kernel builds for the same edge; so does
// the sweep approximation of the whole blend.
TEST_P (AlgoBlend_FilletOracleTest, SectionsAndSweepOnTheKernelFillet)
{
    const AlgoBlend_FilletOracleTest_Case aCase = Case (GetParam());
    SCOPED_TRACE (aCase.myName);
    // A search that matched nothing leaves the edge null, so a changed solid is noticed here
    // before the kernel is asked for a fillet.
    ASSERT_FALSE (aCase.myEdge.IsNull());
    BRepFilletAPI_MakeFillet aFillet (aCase.myShape);
    aFillet.Add (aCase.myRadius, aCase.myEdge);
    aFillet.Build();
    ASSERT_TRUE (aFillet.IsDone());
    // Contours count from 1, and the single edge added above makes up the first. The list belongs
    // to aFillet, which has to stay alive as long as the faces are used.
    const TopTools_ListOfShape& aFaces = aFillet.NewFaces (1);
    ASSERT_FALSE (aFaces.IsEmpty());
    // 1e-5 for the box and the wedge, 2e-5 for the post.
    const double aTol = 1e-6 * aCase.mySize;

    std::array<opencascade::handle<Geom_Surface>, 2> aSurfaces;
    const vi::AlgoBlend_SupportV2Pair aSupports = AlgoBlend_FilletOracleTest_Supports (aCase, aSurfaces);
    const std::array<double, 2>       aRadii {{aCase.mySignedRadius, aCase.mySignedRadius}};
    const auto aFunc = std::make_shared<vi::AlgoBlend_BlendFunc> (aCase.mySpine, aSupports, aRadii);
    const std::array<boost::intrusive_ptr<Geom2d_Curve>, 2> aGuides {
        {AlgoBlend_FilletOracleTest_Guide (aCase, aSurfaces[0]), AlgoBlend_FilletOracleTest_Guide (aCase, aSurfaces[1])}};
    const vi::AlgoBlend_CircularSection aSection;
    const vi::AlgoBlend_Section::RadiusType aR[1] = {aRadii};

    for (int k = 0; k <= 4; ++k) {
        // Five stations at quarters of the range. They coincide with every second sample of the
        // guides, so the start values there are the projected contacts themselves.
        const double s = aCase.myFirst + (aCase.myLast - aCase.myFirst) * k / 4.;
        vi::AlgoBlend_PointData aRecord;
        aRecord.Init (s);
        for (int j = 0; j < 2; ++j) {
            aRecord.Supports[j].IsValid    = 1;
            aRecord.Supports[j].Parameters = aGuides[j]->Value (s);
        }
        // Zero means solved. The solution is then read from aFunc and not from aRecord, so the
        // function object carries state from the solver to the sections, and aPD has to be used
        // before the next solve.
        ASSERT_EQ (vi::AlgoGeom_SupSupFuncApplier::FindSolution (*aFunc, aRecord, aRecord), 0);
        ASSERT_TRUE (vi::AlgoGeom_SupSupFuncApplier::ComputeDNOnSupports (*aFunc, 0));
        const vi::AlgoBlend_PointData& aPD = aFunc->PointData();
        // The two ends and the middle of the section.
        for (double t : {0., 0.5, 1.}) {
            gp_Pnt aP;
            aSection.DN (aPD, aR, t, 0, aP, nullptr, false);
            EXPECT_LE (AlgoBlend_FilletOracleTest_Distance (aFaces, aP), aTol) << "s " << s << " t " << t;
            // The exact cases must meet the definition of the arc too: each point lies at the
            // radius from the centre, and in the plane through the centre normal to the spine's
            // tangent.
            if (aCase.myIsArc) {
                EXPECT_NEAR (aP.Distance (aPD.Position), aCase.myRadius, 1e-12);
                EXPECT_NEAR (gp_Vec (aPD.Position, aP).Dot (aPD.UnitTangent[0]), 0., 1e-12);
            }
        }
        // The same section as poles and weights. Seven poles make a rational Bezier curve of
        // degree 6, whose parameter need not run like that of DN, so just the positions are
        // compared.
        TColgp_Array1OfPnt   aPoles (1, 7);
        TColStd_Array1OfReal aWeights (1, 7);
        ASSERT_TRUE (aSection.D0 (aPD, aRadii, aPoles, aWeights));
        const opencascade::handle<Geom_BezierCurve> aBezier = new Geom_BezierCurve (aPoles, aWeights);
        for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const gp_Pnt aP = aBezier->Value (t);
            EXPECT_LE (AlgoBlend_FilletOracleTest_Distance (aFaces, aP), aTol) << "pole form s " << s << " t " << t;
            if (aCase.myIsArc) {
                EXPECT_NEAR (aP.Distance (aPD.Position), aCase.myRadius, 1e-9);
            }
        }
    }

    // The whole blend through the kernel's sweep approximation.
    const std::array<boost::intrusive_ptr<Geom2d_Curve>, 2> aLaws {
        {abt::Ptr<Geom2d_Curve> (new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (aRadii[0], 0.), gp_Dir2d (0, 1)),
                                                          aCase.myFirst, aCase.myLast)),
         abt::Ptr<Geom2d_Curve> (new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (aRadii[1], 0.), gp_Dir2d (0, 1)),
                                                          aCase.myFirst, aCase.myLast))}};
    // Creating a handle from the raw pointer is possible because the count is kept in the curve,
    // so the adaptor becomes one more owner.
    const opencascade::handle<Adaptor3d_Curve> aSpine =
        new GeomAdaptor_Curve (opencascade::handle<Geom_Curve> (aCase.mySpine.get()), aCase.myFirst, aCase.myLast);
    // Each law is a 2D line whose x is the signed radius and whose y is the spine's parameter: for
    // the box every point is (-2, s). Trimming gives the infinite line the same range as the
    // spine. The sweep shares aFunc with the loop above.
    const opencascade::handle<vi::AlgoBlend_SweepFunction> aSweep = new vi::AlgoBlend_SweepFunction (
        aSpine, std::make_shared<vi::AlgoBlend_CircularSection>(), aFunc, aLaws, aGuides);
    // Half a circumference, whatever the real opening: 6.28 for the box, although its section is a
    // quarter circle of length 3.14.
    EXPECT_NEAR (aSweep->MaximalSection(), M_PI * aCase.myRadius, 1e-8) << "the box gap widens it";
    Approx_SweepApproximation anApprox (aSweep);
    // The approximation tolerance of 1e-7 is a hundredth or less of aTol, which leaves room for
    // its error in the comparison below. Degree 11 and 50 segments are upper limits.
    anApprox.Perform (aCase.myFirst, aCase.myLast, 1e-7, 1e-7, 1e-7, 1e-5, GeomAbs_C1, 11, 50);
    ASSERT_TRUE (anApprox.IsDone());
    const opencascade::handle<Geom_BSplineSurface> aSurface = new Geom_BSplineSurface (
        anApprox.SurfPoles(), anApprox.SurfWeights(), anApprox.SurfUKnots(), anApprox.SurfVKnots(), anApprox.SurfUMults(),
        anApprox.SurfVMults(), anApprox.UDegree(), anApprox.VDegree());
    // Five by five points from border to border, so the two contact lines and the first and last
    // sections are included.
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const gp_Pnt aP = aSurface->Value (aU1 + (aU2 - aU1) * i / 4., aV1 + (aV2 - aV1) * j / 4.);
            EXPECT_LE (AlgoBlend_FilletOracleTest_Distance (aFaces, aP), aTol) << "sweep " << i << " " << j;
        }
    }
}

// The values have to match the indices that Case tells apart.
INSTANTIATE_TEST_SUITE_P (Fillets, AlgoBlend_FilletOracleTest, ::testing::Values (0, 1, 2));

} // namespace
