// The blend engine against the kernel's fillets and point projection, side
// by side in one run:
//   - blend surfaces: for a box edge, a post on a plate, two B-spline faces
//     at an angle and every concave edge of bottle.brep that the kernel can
//     fillet at radius 0.5, AlgoBlend_SweepFunction with
//     Approx_SweepApproximation (the kernel fillet's approximation
//     tolerances) against BRepFilletAPI_MakeFillet::Build on the same edge;
//     times, the largest sampled distance from our surface to the kernel's
//     fillet faces and the number of poles. Our side gets the ball-centre
//     path from the intersection of the two faces' offset surfaces (timed
//     apart) and builds no topology;
//   - point projection: points near a B-spline face of bottle.brep projected
//     through AlgoBlend_SurfaceSupport::Project against Extrema_ExtPS, and
//     through ProjectWithApproximation from a start against
//     Extrema_GenLocateExtPS from the same start; results compared. The
//     expected distance is 0 with a deviation of 1 accepted: the points lie
//     within 0.2 of the face, so a converged first solve is kept.
//
//   bench_BlendBench [--count N] [--runs N]
//
// Medians of the runs (3 by default) with their ratio and the machine's
// load average at the start and the end.

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoBlend_CircularSection.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoBlend_SweepFunction.hxx>

#include <Approx_SweepApproximation.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtPS.hxx>
#include <Extrema_GenLocateExtPS.hxx>
#include <GProp_GProps.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace BlendBench {

namespace vi = velto::internal;

// The new pointer takes its own reference through intrusive_ptr_add_ref. Guide and Blend depend on
// that, because there the handle is a temporary that dies at the end of the statement and the
// object has to outlive it.
template <class T>
boost::intrusive_ptr<T> Ptr (const opencascade::handle<T>& theHandle)
{
    return boost::intrusive_ptr<T> (theHandle.get());
}

// One case of the comparison. myEdge has to be an edge of myShape itself, since FindSpine looks it
// up in that shape's edge-to-face map and both fillet builders add it to a fillet of that shape.
struct Fillet
{
    std::string                       myName;
    TopoDS_Shape                      myShape;
    TopoDS_Edge                       myEdge;
    double                            myRadius;
};

//! The ball-centre path of a fillet of radius r on the edge: where the two
//! faces' offset surfaces towards the ball meet, near the edge.
struct Spine
{
    opencascade::handle<Geom_Curve>          myCurve;
    double                                   myFirst = 0., myLast = 0.;
    // Entry j of mySurfaces and myReversed belongs to the same face, in the order of the edge's
    // face list. Blend builds its supports and guides with the same index, so the two arrays must
    // be filled together.
    opencascade::handle<Geom_Surface>        mySurfaces[2];
    bool                                     myReversed[2] = {false, false};
    // Positive when the ball lies outside the solid (concave edge) and negative when it lies
    // inside (convex edge). It is measured along the outward face normal, so one value serves both
    // faces.
    double                                   mySignedRadius = 0.;
};

// Tests the edge at its middle only: it takes a short step along face 1 away from the edge and
// looks at which side of face 2 it lands. On the plate with the post, the step over the plate
// leads away from the post, along the post's outward normal, giving 1e-3, so concave. On a box the
// step runs against the other face's normal, giving -1e-3, so convex.
static bool IsConcave (const TopoDS_Edge& theEdge, const TopoDS_Face& theF1, const TopoDS_Face& theF2)
{
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    if (aCurve.IsNull()) {
        return false;
    }
    gp_Pnt aP;
    gp_Vec aT;
    aCurve->D1 (0.5 * (aFirst + aLast), aP, aT);
    // Outward unit normal of a face at the edge's middle. The natural normal dU x dV is flipped
    // for a reversed face. Where the surface is singular the vector stays zero, and both uses
    // below then end in false. A projection without a result throws Standard_Failure, which the
    // callers have to catch.
    const auto aNormal = [&aP] (const TopoDS_Face& theFace) {
        BRepAdaptor_Surface aSurface (theFace);
        GeomAPI_ProjectPointOnSurf aProjector (aP, BRep_Tool::Surface (theFace));
        double aU = 0., aV = 0.;
        aProjector.LowerDistanceParameters (aU, aV);
        gp_Pnt aS;
        gp_Vec aSu, aSv;
        aSurface.D1 (aU, aV, aS, aSu, aSv);
        gp_Vec aN = aSu.Crossed (aSv);
        if (theFace.Orientation() == TopAbs_REVERSED) {
            aN.Reverse();
        }
        return std::make_pair (aN.Magnitude() > 0. ? aN.Normalized() : aN, gp_Pnt2d (aU, aV));
    };
    const auto aN1 = aNormal (theF1);
    const auto aN2 = aNormal (theF2);
    // A step from the edge into face 1: concave when it rises above face 2.
    gp_Vec aIn = aN1.first.Crossed (aT);
    // The edge tangent lies in face 1, so the product with its normal vanishes only where the
    // normal or the tangent itself is zero. No direction into the face exists then.
    if (aIn.Magnitude() < 1e-9) {
        return false;
    }
    aIn.Normalize();
    // The sign of the cross product depends on the edge's direction and not on where the material
    // is, so both sides are tried and the classifier tells which one is inside face 1.
    for (int aSign : {1, -1}) {
        // The step is taken along the tangent plane and leaves a curved face slightly, so it is
        // projected back to get the parameters for the classifier.
        const gp_Pnt aStep = aP.Translated (aSign * 1e-3 * aIn);
        GeomAPI_ProjectPointOnSurf aProjector (aStep, BRep_Tool::Surface (theF1));
        double aU = 0., aV = 0.;
        aProjector.LowerDistanceParameters (aU, aV);
        BRepClass_FaceClassifier aClassifier (theF1, gp_Pnt2d (aU, aV), 1e-7);
        if (aClassifier.State() == TopAbs_IN) {
            // The step is 1e-3 long, so the limit of 1e-6 corresponds to faces about 0.001 radian
            // from tangent. Smooth joints therefore count as not concave.
            return gp_Vec (aP, aStep).Dot (aN2.first) > 1e-6;
        }
    }
    // Neither side fell inside face 1, for instance because the face is narrower than the step.
    // The edge is then taken as not concave.
    return false;
}

// Offsets both faces by the radius, intersects the offsets, keeps the intersection line closest to
// the edge's middle and cuts it to the edge's extent. Returns false when no usable path comes out,
// in which case theSpine may be partly filled and must not be used. Kernel calls may also throw,
// so BlendOne wraps the call.
static bool FindSpine (const Fillet& theFillet, Spine& theSpine)
{
    TopTools_IndexedDataMapOfShapeListOfShape aMap;
    TopExp::MapShapesAndAncestors (theFillet.myShape, TopAbs_EDGE, TopAbs_FACE, aMap);
    const TopTools_ListOfShape& aFaces = aMap.FindFromKey (theFillet.myEdge);
    // The ball rolls on a pair of faces. An open edge with one face, or an edge shared by more
    // than two, defines no single path.
    if (aFaces.Extent() != 2) {
        return false;
    }
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> anEdgeCurve = BRep_Tool::Curve (theFillet.myEdge, aFirst, aLast);
    const gp_Pnt aMid = anEdgeCurve->Value (0.5 * (aFirst + aLast));
    const bool aConcave = IsConcave (theFillet.myEdge, TopoDS::Face (aFaces.First()), TopoDS::Face (aFaces.Last()));
    // The ball lies outside the solid at a concave edge, inside at a convex one.
    const double aSide = aConcave ? 1. : -1.;
    opencascade::handle<Geom_Surface> anOffsets[2];
    int j = 0;
    for (const TopoDS_Shape& aShape : aFaces) {
        const TopoDS_Face& aFace = TopoDS::Face (aShape);
        theSpine.mySurfaces[j] = BRep_Tool::Surface (aFace);
        theSpine.myReversed[j] = aFace.Orientation() == TopAbs_REVERSED;
        // Geom_OffsetSurface moves along the natural normal, which points into the solid on a
        // reversed face, so the sign is flipped there. For the convex box edge of radius 2 the
        // offset is -2 on a forward face and +2 on a reversed one, and both move into the box.
        const double anOffset  = aSide * theFillet.myRadius * (theSpine.myReversed[j] ? -1. : 1.);
        anOffsets[j]           = new Geom_OffsetSurface (theSpine.mySurfaces[j], anOffset);
        ++j;
    }
    theSpine.mySignedRadius = aSide * theFillet.myRadius;
    GeomInt_IntSS anInter;
    // The flags ask for approximated 3D curves and leave out the parameter curves on the two
    // offsets, which nothing here reads.
    anInter.Perform (anOffsets[0], anOffsets[1], 1e-7, Standard_True, Standard_False, Standard_False);
    if (!anInter.IsDone() || anInter.NbLines() < 1) {
        return false;
    }
    // Offsets of curved faces can meet in several lines, so the one nearest the edge's middle is
    // taken.
    double aBest = 1e100;
    for (int i = 1; i <= anInter.NbLines(); ++i) {
        GeomAPI_ProjectPointOnCurve aProjector (aMid, anInter.Line (i));
        if (aProjector.NbPoints() > 0 && aProjector.LowerDistance() < aBest) {
            aBest           = aProjector.LowerDistance();
            theSpine.myCurve = anInter.Line (i);
        }
    }
    // Between flat faces at an angle A the ball centre lies r / sin(A/2) from the edge: 1.41 r for
    // a right angle. The wedge has about 40.6 degrees at its filleted edge, which gives 2.88 r and
    // just passes the limit of 3 r. A sharper wedge, below about 39 degrees, would be rejected as
    // a line that belongs elsewhere.
    if (theSpine.myCurve.IsNull() || aBest > 3. * theFillet.myRadius) {
        return false;
    }
    // Over the edge's extent, a little inside so that both ends keep a ball.
    GeomAPI_ProjectPointOnCurve aStart (anEdgeCurve->Value (aFirst), theSpine.myCurve);
    GeomAPI_ProjectPointOnCurve anEnd (anEdgeCurve->Value (aLast), theSpine.myCurve);
    // Only perpendicular feet count as projections, so a line that ends before the edge does can
    // yield none.
    if (aStart.NbPoints() == 0 || anEnd.NbPoints() == 0) {
        return false;
    }
    double t1 = aStart.LowerDistanceParameter(), t2 = anEnd.LowerDistanceParameter();
    if (theSpine.myCurve->IsPeriodic()) {
        // A closed edge runs once around; otherwise the path runs the way
        // that passes the edge's middle.
        const double aPeriod = theSpine.myCurve->Period();
        GeomAPI_ProjectPointOnCurve aMiddle (aMid, theSpine.myCurve);
        double tm = aMiddle.NbPoints() > 0 ? aMiddle.LowerDistanceParameter() : t1;
        // Both ends of a closed edge project to the same parameter, which would give an empty
        // range, so a full period is added.
        if (std::abs (t2 - t1) < 1e-9) {
            t2 = t1 + aPeriod;
        } else {
            while (t2 < t1) {
                t2 += aPeriod;
            }
            while (tm < t1) {
                tm += aPeriod;
            }
            // t2 and tm have been moved behind t1 by whole periods. If the middle still comes
            // after t2, the edge covers the other arc. With period 6.28, t1 = 0.5, t2 = 1 and tm =
            // 4, the swap gives the range 1 to 6.78, which contains 4.
            if (tm > t2) {
                std::swap (t1, t2);
                while (t2 < t1) {
                    t2 += aPeriod;
                }
            }
        }
    } else if (t1 > t2) {
        std::swap (t1, t2);
    }
    // Each end loses 2 percent of the range, so a straight path of length 10 loses 0.2 at either
    // end. Distance relies on this too: the border of our surface then stays away from the ends of
    // the kernel's fillet.
    const double aMargin = 0.02 * (t2 - t1);
    theSpine.myFirst = t1 + aMargin;
    theSpine.myLast  = t2 - aMargin;
    return theSpine.myLast > theSpine.myFirst;
}

// Curve in the surface's parameter plane that follows the foot points of the spine. It is
// interpolated with the spine's own parameters, so at s it gives roughly the (u, v) beneath the
// ball centre at s. Failures of the projection or of the interpolation leave as exceptions.
static boost::intrusive_ptr<Geom2d_Curve> Guide (const Spine& theSpine, const opencascade::handle<Geom_Surface>& theSurface)
{
    const int aNb = 9;
    opencascade::handle<TColgp_HArray1OfPnt2d> aPoints = new TColgp_HArray1OfPnt2d (1, aNb);
    opencascade::handle<TColStd_HArray1OfReal> aParams = new TColStd_HArray1OfReal (1, aNb);
    for (int i = 1; i <= aNb; ++i) {
        const double s = theSpine.myFirst + (theSpine.myLast - theSpine.myFirst) * (i - 1) / (aNb - 1);
        GeomAPI_ProjectPointOnSurf aProjector (theSpine.myCurve->Value (s), theSurface);
        double aU = 0., aV = 0.;
        aProjector.LowerDistanceParameters (aU, aV);
        if (i > 1) {
            const gp_Pnt2d& aPrev = aPoints->Value (i - 1);
            // A projection returns parameters within one period, so a path crossing the seam would
            // jump. Each sample is shifted to the period nearest its predecessor: after 6.2, a
            // result of 0.1 becomes 6.38. This needs steps below half a period; the path around
            // the post moves about 0.75 radian per sample.
            if (theSurface->IsUPeriodic()) {
                aU += theSurface->UPeriod() * std::round ((aPrev.X() - aU) / theSurface->UPeriod());
            }
            if (theSurface->IsVPeriodic()) {
                aV += theSurface->VPeriod() * std::round ((aPrev.Y() - aV) / theSurface->VPeriod());
            }
        }
        aPoints->SetValue (i, gp_Pnt2d (aU, aV));
        aParams->SetValue (i, s);
    }
    // Interpolated as an open curve even for a closed edge, because the trimmed spine does not
    // return to its start.
    Geom2dAPI_Interpolate anInterpolate (aPoints, aParams, Standard_False, 1e-9);
    anInterpolate.Perform();
    return Ptr<Geom2d_Curve> (anInterpolate.Curve());
}

//! Our blend surface on the spine, or null.
static opencascade::handle<Geom_BSplineSurface> Blend (const Spine& theSpine, int& theNbPoles)
{
    // Supports, radii, laws and guides are matched by index, so entry 0 must refer to the same
    // face in all four.
    const vi::AlgoBlend_SupportV2Pair aSupports {
        std::make_shared<vi::AlgoBlend_SurfaceSupport> (Ptr (theSpine.mySurfaces[0]), theSpine.myReversed[0]),
        std::make_shared<vi::AlgoBlend_SurfaceSupport> (Ptr (theSpine.mySurfaces[1]), theSpine.myReversed[1])};
    const std::array<double, 2> aRadii {{theSpine.mySignedRadius, theSpine.mySignedRadius}};
    const auto aFunc = std::make_shared<vi::AlgoBlend_BlendFunc> (Ptr (theSpine.myCurve), aSupports, aRadii);
    const std::array<boost::intrusive_ptr<Geom2d_Curve>, 2> aGuides {
        {Guide (theSpine, theSpine.mySurfaces[0]), Guide (theSpine, theSpine.mySurfaces[1])}};
    std::array<boost::intrusive_ptr<Geom2d_Curve>, 2> aLaws;
    // Constant radius laws: the line starts at (r, 0) and runs along Y, so at parameter s the
    // point is (r, s) and X holds the signed radius. For the box edge that is (-2, s). The
    // trimming gives the laws the same range as the spine.
    for (int i = 0; i < 2; ++i) {
        aLaws[i] = Ptr<Geom2d_Curve> (new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (aRadii[i], 0.), gp_Dir2d (0, 1)),
                                                               theSpine.myFirst, theSpine.myLast));
    }
    const opencascade::handle<vi::AlgoBlend_SweepFunction> aSweep = new vi::AlgoBlend_SweepFunction (
        new GeomAdaptor_Curve (theSpine.myCurve, theSpine.myFirst, theSpine.myLast),
        std::make_shared<vi::AlgoBlend_CircularSection>(), aFunc, aLaws, aGuides);
    try {
        Approx_SweepApproximation anApprox (aSweep);
        // The range must be the one the laws and the adaptor were trimmed to. The last two
        // arguments allow a degree of up to 11 and up to 50 segments.
        anApprox.Perform (theSpine.myFirst, theSpine.myLast, 1e-4, 1e-4, 1e-5, 1e-2, GeomAbs_C1, 11, 50);
        if (!anApprox.IsDone()) {
            return nullptr;
        }
        // Set only on success, as the product of the pole rows and columns. On a null result the
        // caller's value is unchanged.
        theNbPoles = anApprox.SurfPoles().Size();
        return new Geom_BSplineSurface (anApprox.SurfPoles(), anApprox.SurfWeights(), anApprox.SurfUKnots(),
                                        anApprox.SurfVKnots(), anApprox.SurfUMults(), anApprox.SurfVMults(),
                                        anApprox.UDegree(), anApprox.VDegree());
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

// Collects the cases, simple ones first. For the built shapes the explorer meets an edge once for
// each face that uses it, so the loops stop at the first match to keep a single entry.
static std::vector<Fillet> Fillets()
{
    std::vector<Fillet> aFillets;
    {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
        for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            TopoDS_Vertex aV1, aV2;
            TopExp::Vertices (TopoDS::Edge (anExp.Current()), aV1, aV2);
            const gp_Pnt aP1 = BRep_Tool::Pnt (aV1), aP2 = BRep_Tool::Pnt (aV2);
            // Picks the edge along X at y = 0, z = 10. Exact comparison works because the box
            // corners are made from these very numbers.
            if (aP1.Y() == 0. && aP2.Y() == 0. && aP1.Z() == 10. && aP2.Z() == 10.) {
                aFillets.push_back ({"box edge", aBox, TopoDS::Edge (anExp.Current()), 2.});
                break;
            }
        }
    }
    {
        const TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (20., 20., 2.).Shape();
        const TopoDS_Shape aPost  = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10, 10, 2), gp_Dir (0, 0, 1)), 3., 5.).Shape();
        const TopoDS_Shape aShape = BRepAlgoAPI_Fuse (aPlate, aPost).Shape();
        for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            double aF = 0., aL = 0.;
            const opencascade::handle<Geom_Curve> aC = BRep_Tool::Curve (TopoDS::Edge (anExp.Current()), aF, aL);
            const gp_Pnt aP = aC->Value (0.5 * (aF + aL));
            // Selects the foot circle of the post: its middle is at z = 2 and 3 from the axis. The
            // plate's upper edges share the height, but their middles are 10 from the axis.
            if (std::abs (aP.Z() - 2.) < 1e-9 && std::abs (aP.Distance (gp_Pnt (10, 10, 2)) - 3.) < 1e-9) {
                aFillets.push_back ({"post on plate", aShape, TopoDS::Edge (anExp.Current()), 1.});
                break;
            }
        }
    }
    {
        const TopoDS_Wire  aWire  = BRepBuilderAPI_MakePolygon (gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (3, 6, 0), Standard_True).Wire();
        const TopoDS_Shape aPrism = BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aWire).Face(), gp_Vec (0, 0, 10)).Shape();
        // Turns the prism's planes into B-spline surfaces, so that offsets, intersection and blend
        // all work on splines although the shape stays flat.
        const TopoDS_Shape aShape = BRepBuilderAPI_NurbsConvert (aPrism).Shape();
        for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            TopoDS_Vertex aV1, aV2;
            TopExp::Vertices (TopoDS::Edge (anExp.Current()), aV1, aV2);
            const gp_Pnt aP1 = BRep_Tool::Pnt (aV1), aP2 = BRep_Tool::Pnt (aV2);
            // Both vertices stand over the corner (10, 0), which only the upright edge there
            // satisfies.
            if (std::hypot (aP1.X() - 10., aP1.Y()) < 1e-9 && std::hypot (aP2.X() - 10., aP2.Y()) < 1e-9) {
                aFillets.push_back ({"B-spline wedge", aShape, TopoDS::Edge (anExp.Current()), 1.});
                break;
            }
        }
    }
    const TopoDS_Shape aBottle = VeltoBench::ReadShape (VeltoBench::DataPath ("brep/bottle.brep"));
    if (!aBottle.IsNull()) {
        TopTools_IndexedDataMapOfShapeListOfShape aMap;
        TopExp::MapShapesAndAncestors (aBottle, TopAbs_EDGE, TopAbs_FACE, aMap);
        for (int i = 1; i <= aMap.Extent(); ++i) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (aMap.FindKey (i));
            const TopTools_ListOfShape& aFaces = aMap (i);
            bool aConcave = false;
            try {
                // The order of the tests matters: the face count is checked before First and Last
                // are read as a pair, and degenerated edges, which have no 3D curve, are dropped
                // before IsConcave.
                aConcave = aFaces.Extent() == 2 && !BRep_Tool::Degenerated (anEdge)
                        && IsConcave (anEdge, TopoDS::Face (aFaces.First()), TopoDS::Face (aFaces.Last()));
            } catch (const Standard_Failure&) {
                aConcave = false;
            }
            if (!aConcave) {
                continue;
            }
            // The name carries the edge's index in the map, which helps to find a printed line's
            // edge again in the same shape.
            aFillets.push_back ({"bottle edge " + std::to_string (i), aBottle, anEdge, 0.5});
        }
    }
    return aFillets;
}

// Largest of the distances from a 7 x 7 grid on our surface, borders included, to the nearest of
// the faces. It works one way only: parts of the kernel's fillet that our surface does not reach
// add nothing. With an empty face list the result is 1e100.
static double Distance (const TopTools_ListOfShape& theFaces, const opencascade::handle<Geom_Surface>& theSurface)
{
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    double aWorst = 0.;
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 6; ++j) {
            const TopoDS_Vertex aVertex =
                BRepBuilderAPI_MakeVertex (theSurface->Value (aU1 + (aU2 - aU1) * i / 6., aV1 + (aV2 - aV1) * j / 6.)).Vertex();
            double aBest = 1e100;
            for (const TopoDS_Shape& aFace : theFaces) {
                BRepExtrema_DistShapeShape aDist (aVertex, aFace);
                if (aDist.IsDone()) {
                    aBest = std::min (aBest, aDist.Value());
                }
            }
            aWorst = std::max (aWorst, aBest);
        }
    }
    return aWorst;
}

static void BlendOne (const Fillet& aFillet, int theRuns, double& aSumOurs, double& aSumKernel);

static void BlendSurfaces (int theRuns)
{
    std::printf ("\nBlend surfaces (ours: sweep approximation of the blend; kernel: BRepFilletAPI_MakeFillet::Build)\n");
    double aSumOurs = 0., aSumKernel = 0.;
    for (const Fillet& aFillet : Fillets()) {
        // Guide and the supports run outside Blend's own try block, so their exceptions arrive
        // here. One failing case is printed and the rest go on.
        try {
            BlendOne (aFillet, theRuns, aSumOurs, aSumKernel);
        } catch (const Standard_Failure& theFailure) {
            std::printf ("%-22s failed: %s\n", aFillet.myName.c_str(), theFailure.GetMessageString());
        }
    }
    // The sums are in seconds and built from per-case medians. The lower bound avoids a division
    // by zero when no case succeeded.
    std::printf ("%-22s ours %8.3f ms  kernel %8.3f ms  kernel/ours %6.2f\n", "all", 1e3 * aSumOurs, 1e3 * aSumKernel,
                 aSumKernel / std::max (aSumOurs, 1e-12));
}

// Runs one case in a fixed order: a probe fillet, the path, the timed runs, then the comparison.
// The sums change only when both sides have a time and our surface exists, so the total ratio
// covers the same cases on both sides.
static void BlendOne (const Fillet& aFillet, int theRuns, double& aSumOurs, double& aSumKernel)
{
    {
        // An untimed fillet that decides whether the kernel can do this edge at all; if not, the
        // case is left out without a line. It lives until the end because its faces serve as the
        // reference for the distance.
        BRepFilletAPI_MakeFillet aProbe (aFillet.myShape);
        aProbe.Add (aFillet.myRadius, aFillet.myEdge);
        try {
            aProbe.Build();
        } catch (const Standard_Failure&) {
            return;
        }
        if (!aProbe.IsDone() || aProbe.NbContours() < 1) {
            return;
        }
        Spine aSpine;
        // The path is computed once, so its time is a single measurement and not a median.
        const double aSpineStart = VeltoBench::Now();
        bool aHasSpine = false;
        try {
            aHasSpine = FindSpine (aFillet, aSpine);
        } catch (const Standard_Failure&) {
            aHasSpine = false;
        }
        if (!aHasSpine) {
            std::printf ("%-22s no ball-centre path found, skipped\n", aFillet.myName.c_str());
            return;
        }
        const double aSpineTime = VeltoBench::Now() - aSpineStart;
        std::vector<double> anOurs, aKernel;
        int aNbPoles = 0;
        opencascade::handle<Geom_BSplineSurface> aSurface;
        // Both sides alternate within each run, so a change in the machine's load affects them
        // alike. The kernel's time includes creating the builder and adding the edge. The surface
        // of the last run is the one reported.
        for (int r = 0; r < theRuns; ++r) {
            const double aStart = VeltoBench::Now();
            aSurface = Blend (aSpine, aNbPoles);
            anOurs.push_back (VeltoBench::Now() - aStart);
            const double aKernelStart = VeltoBench::Now();
            BRepFilletAPI_MakeFillet aFilletBuilder (aFillet.myShape);
            aFilletBuilder.Add (aFillet.myRadius, aFillet.myEdge);
            try {
                aFilletBuilder.Build();
            } catch (const Standard_Failure&) {
            }
            aKernel.push_back (VeltoBench::Now() - aKernelStart);
        }
        const double anOurTime = VeltoBench::Median (anOurs), aKernelTime = VeltoBench::Median (aKernel);
        if (aSurface.IsNull()) {
            std::printf ("%-22s ours failed; kernel %8.3f ms\n", aFillet.myName.c_str(), 1e3 * aKernelTime);
            return;
        }
        aSumOurs += anOurTime;
        aSumKernel += aKernelTime;
        // The path's time is shown but enters neither the ratio nor the sums. Distance is
        // evaluated after all timing is finished, and contour 1 is the one that holds the added
        // edge.
        std::printf ("%-22s ours %8.3f ms (+ path %7.3f ms)  kernel %8.3f ms  kernel/ours %6.2f  poles %5d  max distance %.2e\n",
                     aFillet.myName.c_str(), 1e3 * anOurTime, 1e3 * aSpineTime, 1e3 * aKernelTime, aKernelTime / anOurTime,
                     aNbPoles, Distance (aProbe.NewFaces (1), aSurface));
    }
}

// Draws one fixed set of queries, then times a global and a local projection on both sides and
// compares the resulting points, not just their distances.
static void Projection (int theCount, int theRuns)
{
    const TopoDS_Shape aBottle = VeltoBench::ReadShape (VeltoBench::DataPath ("brep/bottle.brep"));
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aBottle, TopAbs_FACE, aFaces);
    TopoDS_Face aFace;
    double      aBestArea = 0.;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face& aCandidate = TopoDS::Face (aFaces (i));
        if (!BRep_Tool::Surface (aCandidate)->IsKind (STANDARD_TYPE (Geom_BSplineSurface))) {
            continue;
        }
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aCandidate, aProps);
        // For surface properties Mass is the area, so this keeps the largest B-spline face. The
        // larger the area, the more varied the points.
        if (aProps.Mass() > aBestArea) {
            aBestArea = aProps.Mass();
            aFace     = aCandidate;
        }
    }
    if (aFace.IsNull()) {
        std::printf ("\nNo B-spline face in bottle.brep\n");
        return;
    }
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    // Parameter box of the trimmed face. Queries may fall in its corners outside the face's wires,
    // which does not matter because both sides project onto the surface and ignore the trimming.
    BRepTools::UVBounds (aFace, aU1, aU2, aV1, aV2);
    // The fixed seed repeats the same queries from one execution to the next, so timings and
    // differences can be compared.
    std::mt19937 aRandom (7u);
    std::uniform_real_distribution<double> aU (aU1, aU2), aV (aV1, aV2), anOffset (-0.2, 0.2), aJitter (-0.02, 0.02);
    struct Query
    {
        gp_Pnt   myP;
        gp_Pnt2d myStart;
    };
    std::vector<Query> aQueries (theCount);
    for (Query& aQuery : aQueries) {
        const double u = aU (aRandom), v = aV (aRandom);
        gp_Pnt aS;
        gp_Vec aSu, aSv;
        aSurface->D1 (u, v, aS, aSu, aSv);
        const gp_Vec aN = aSu.Crossed (aSv);
        // The point is moved up to 0.2 along the normal to either side. Where the normal vanishes
        // it stays on the surface.
        aQuery.myP     = aN.Magnitude() > 0. ? aS.Translated (aN.Normalized() * anOffset (aRandom)) : aS;
        // The start misses the true parameters by up to 2 percent of each range: for a range of
        // 10, by up to 0.2. It can therefore lie slightly outside the box.
        aQuery.myStart = gp_Pnt2d (u + aJitter (aRandom) * (aU2 - aU1), v + aJitter (aRandom) * (aV2 - aV1));
    }
    std::printf ("\nPoint projection onto the largest B-spline face of bottle.brep, %d points\n", theCount);

    vi::AlgoBlend_SurfaceSupport aSupport (Ptr (aSurface), false);
    GeomAdaptor_Surface anAdaptor (aSurface, aU1, aU2, aV1, aV2);
    Extrema_ExtPS anExtrema;
    // Initialised once before the timing, so only Perform is measured for each point.
    anExtrema.Initialize (anAdaptor, aU1, aU2, aV1, aV2, 1e-9, 1e-9);
    std::vector<gp_Pnt> aOurs (theCount), aKernel (theCount);
    double aWorst = 0.;
    int    aMissing = 0;

    // Global: our grid-seeded projection against the kernel's extrema.
    std::vector<double> anOurTimes, aKernelTimes;
    for (int r = 0; r < theRuns; ++r) {
        double aStart = VeltoBench::Now();
        for (int i = 0; i < theCount; ++i) {
            // A copy is handed over so that the stored start stays the same for later runs and for
            // the local test.
            gp_Pnt2d aUV = aQueries[i].myStart;
            if (!aSupport.Project (aQueries[i].myP, 0., aUV, aOurs[i], 1.)) {
                // Marks a failed projection with a point far away, so that it is counted as a
                // difference below.
                aOurs[i] = gp_Pnt (1e100, 0., 0.);
            }
        }
        anOurTimes.push_back (VeltoBench::Now() - aStart);
        aStart = VeltoBench::Now();
        for (int i = 0; i < theCount; ++i) {
            anExtrema.Perform (aQueries[i].myP);
            double aBest = 1e100;
            // Perform can return several extrema, maxima among them, so the closest is searched.
            // IsDone stands in the loop condition because the count may only be asked for after
            // success.
            for (int k = 1; anExtrema.IsDone() && k <= anExtrema.NbExt(); ++k) {
                if (anExtrema.SquareDistance (k) < aBest) {
                    aBest      = anExtrema.SquareDistance (k);
                    aKernel[i] = anExtrema.Point (k).Value();
                }
            }
        }
        aKernelTimes.push_back (VeltoBench::Now() - aStart);
    }
    for (int i = 0; i < theCount; ++i) {
        const double d = aOurs[i].Distance (aKernel[i]);
        if (d > 1e-9) {
            ++aMissing;
        }
        // The cap of 1e3 keeps the far-away markers from printing as astronomically large
        // distances. A largest difference of 1e3 thus points to a failed projection.
        aWorst = std::max (aWorst, std::min (d, 1e3));
    }
    double anOurs = VeltoBench::Median (anOurTimes), aTheirs = VeltoBench::Median (aKernelTimes);
    std::printf ("global   ours %9.3f ms  Extrema_ExtPS %9.3f ms  kernel/ours %6.2f  differing by more than 1e-9: %d (largest %.2e)\n",
                 1e3 * anOurs, 1e3 * aTheirs, aTheirs / anOurs, aMissing, aWorst);

    // Local: Newton from a start against the kernel's local search from it.
    anOurTimes.clear();
    // The time vectors are shared with the global part; without clearing, the medians would mix
    // both measurements.
    aKernelTimes.clear();
    aWorst   = 0.;
    aMissing = 0;
    for (int r = 0; r < theRuns; ++r) {
        double aStart = VeltoBench::Now();
        for (int i = 0; i < theCount; ++i) {
            gp_Pnt2d aUV = aQueries[i].myStart;
            aSupport.ProjectWithApproximation (aQueries[i].myP, 0., aUV, aOurs[i], 1.);
        }
        anOurTimes.push_back (VeltoBench::Now() - aStart);
        aStart = VeltoBench::Now();
        for (int i = 0; i < theCount; ++i) {
            // Built anew for each query, so its construction is part of the kernel's measured
            // time.
            Extrema_GenLocateExtPS aLocate (anAdaptor, 1e-9, 1e-9);
            aLocate.Perform (aQueries[i].myP, aQueries[i].myStart.X(), aQueries[i].myStart.Y());
            // The marker lies on the negative side, opposite to the one used for our global
            // search, and is likewise counted as a difference.
            aKernel[i] = aLocate.IsDone() ? aLocate.Point().Value() : gp_Pnt (-1e100, 0., 0.);
        }
        aKernelTimes.push_back (VeltoBench::Now() - aStart);
    }
    for (int i = 0; i < theCount; ++i) {
        const double d = aOurs[i].Distance (aKernel[i]);
        if (d > 1e-9) {
            ++aMissing;
        }
        aWorst = std::max (aWorst, std::min (d, 1e3));
    }
    anOurs  = VeltoBench::Median (anOurTimes);
    aTheirs = VeltoBench::Median (aKernelTimes);
    std::printf ("local    ours %9.3f ms  GenLocateExtPS %9.3f ms  kernel/ours %6.2f  differing by more than 1e-9: %d (largest %.2e)\n",
                 1e3 * anOurs, 1e3 * aTheirs, aTheirs / anOurs, aMissing, aWorst);
}

} // namespace BlendBench

int main (int theArgc, char** theArgv)
{
    int aCount = 1000000, aRuns = 3;
    // The bound leaves room for a value after each option, so an option standing last without one
    // is ignored. Unknown arguments are skipped.
    for (int i = 1; i + 1 < theArgc; ++i) {
        if (std::strcmp (theArgv[i], "--count") == 0) {
            aCount = std::atoi (theArgv[++i]);
        } else if (std::strcmp (theArgv[i], "--runs") == 0) {
            aRuns = std::atoi (theArgv[++i]);
        }
    }
    VeltoBench::SilenceKernel();
    // Output is unbuffered, so finished lines are visible at once and are kept if a later case
    // ends the process.
    std::setvbuf (stdout, nullptr, _IONBF, 0);
    std::printf ("load at start: %s\n", VeltoBench::LoadAverage().c_str());
    BlendBench::BlendSurfaces (aRuns);
    // atoi returns 0 for text that is not a number; raising both values to at least 1 gives the
    // projection a query and a run to take medians from.
    BlendBench::Projection (std::max (aCount, 1), std::max (aRuns, 1));
    std::printf ("load at end: %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
