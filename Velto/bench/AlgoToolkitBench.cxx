// The curve and surface toolkit against the kernel's peers, side by side in
// one run:
//   - B-spline construction (Algo_MakeBSplineHelper) on the raw arrays of
//     every non-periodic B-spline curve and surface of linkrods.step and
//     Bottom.brep, against the bare kernel constructors followed by the
//     kernel's periodic conversion; times and result mismatches;
//   - Algo_Curve::ComputeApproximation against GeomConvert_ApproxCurve (same
//     tolerance, C2, degree 25) and GeomAPI_PointsToBSpline on offset curves,
//     curves on surfaces and intersection curves: times, deviation at 1,000
//     samples, poles;
//   - Algo_IntSS::Perform against GeomAPI_IntSS on seeded random pairs of
//     elementary surfaces: times and the pairs that only one side solves;
//   - surface recognition of B-spline planes against GeomLib_IsPlanarSurface,
//     and the per-call time of the other kinds.
//
//   bench_AlgoToolkitBench [--runs N] [--pairs N]
//
// Medians of N runs (5 by default), the two sides alternating, with their
// ratio (kit / kernel) and the load average at the start and the end.

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoRecognition_Surface.hxx>
#include <Algo_Curve.hxx>
#include <Algo_IntSS.hxx>
#include <Algo_MakeBSplineHelper.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAPI_IntSS.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeCustom_Curve.hxx>
#include <ShapeCustom_Surface.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace AlgoToolkitBench {

namespace vi = velto::internal;

using VeltoBench::LoadAverage;
using VeltoBench::Now;
using VeltoBench::ReadShape;

using VeltoBench::CompareMedians;
using VeltoBench::DataPath;

static void Report (const char* theWhat, double theKit, double theKernel, const std::string& theExtra = "")
{
    std::printf ("%-34s kit %10.3f ms  kernel %10.3f ms  kit/kernel %.3f%s\n", theWhat, 1e3 * theKit, 1e3 * theKernel,
                 theKit / theKernel, theExtra.c_str());
}

// ---------------------------------------------------------------- B-splines

struct RawCurve
{
    int                                           Degree;
    opencascade::handle<TColgp_HArray1OfPnt>      Poles;
    opencascade::handle<TColStd_HArray1OfReal>    Weights;
    opencascade::handle<TColStd_HArray1OfReal>    Knots;
    opencascade::handle<TColStd_HArray1OfInteger> Mults;
};

struct RawSurface
{
    int                                           UDegree, VDegree;
    opencascade::handle<TColgp_HArray2OfPnt>      Poles;
    opencascade::handle<TColStd_HArray2OfReal>    Weights;
    opencascade::handle<TColStd_HArray1OfReal>    UKnots, VKnots;
    opencascade::handle<TColStd_HArray1OfInteger> UMults, VMults;
};

static void CollectBSplines (const TopoDS_Shape& theShape, std::vector<RawCurve>& theCurves, std::vector<RawSurface>& theSurfaces)
{
    TopTools_IndexedMapOfShape anEdges, aFaces;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        double aF, aL;
        const opencascade::handle<Geom_BSplineCurve> aC =
            opencascade::handle<Geom_BSplineCurve>::DownCast (BRep_Tool::Curve (TopoDS::Edge (anEdges (i)), aF, aL));
        if (aC.IsNull() || aC->IsPeriodic()) {
            continue;
        }
        RawCurve aRaw;
        aRaw.Degree = aC->Degree();
        aRaw.Poles  = new TColgp_HArray1OfPnt (aC->Poles());
        if (aC->IsRational()) {
            aRaw.Weights = new TColStd_HArray1OfReal (*aC->Weights());
        }
        aRaw.Knots = new TColStd_HArray1OfReal (aC->Knots());
        aRaw.Mults = new TColStd_HArray1OfInteger (aC->Multiplicities());
        theCurves.push_back (aRaw);
    }
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const opencascade::handle<Geom_BSplineSurface> aS =
            opencascade::handle<Geom_BSplineSurface>::DownCast (BRep_Tool::Surface (TopoDS::Face (aFaces (i))));
        if (aS.IsNull() || aS->IsUPeriodic() || aS->IsVPeriodic()) {
            continue;
        }
        RawSurface aRaw;
        aRaw.UDegree = aS->UDegree();
        aRaw.VDegree = aS->VDegree();
        aRaw.Poles   = new TColgp_HArray2OfPnt (aS->Poles());
        if (aS->IsURational() || aS->IsVRational()) {
            aRaw.Weights = new TColStd_HArray2OfReal (*aS->Weights());
        }
        aRaw.UKnots = new TColStd_HArray1OfReal (aS->UKnots());
        aRaw.VKnots = new TColStd_HArray1OfReal (aS->VKnots());
        aRaw.UMults = new TColStd_HArray1OfInteger (aS->UMultiplicities());
        aRaw.VMults = new TColStd_HArray1OfInteger (aS->VMultiplicities());
        theSurfaces.push_back (aRaw);
    }
}

static void BSplineConstruction (int theRuns)
{
    std::vector<RawCurve>   aCurves;
    std::vector<RawSurface> aSurfaces;
    for (const char* aFile : {"/step/linkrods.step", "/brep/Bottom.brep"}) {
        CollectBSplines (ReadShape (DataPath (aFile)), aCurves, aSurfaces);
    }
    const int aRepeat = 20; // the sets are small: repeat them for measurable times
    std::vector<opencascade::handle<Geom_BSplineCurve>>   aKitCurves (aCurves.size()), aKernelCurves (aCurves.size());
    std::vector<opencascade::handle<Geom_BSplineSurface>> aKitSurfaces (aSurfaces.size()), aKernelSurfaces (aSurfaces.size());
    auto aKit = [&]() {
        for (int r = 0; r < aRepeat; ++r) {
            for (size_t i = 0; i < aCurves.size(); ++i) {
                const RawCurve& c = aCurves[i];
                // The kit corrects knots in place: each call gets its own copy, as the kernel side does.
                opencascade::handle<TColStd_HArray1OfReal> aKnots = new TColStd_HArray1OfReal (c.Knots->Array1());
                aKitCurves[i] = vi::Algo_MakeBSplineHelper::MakeBSpline (c.Degree, c.Poles, c.Weights, aKnots, c.Mults,
                                                                         nullptr, nullptr, -1.);
            }
            for (size_t i = 0; i < aSurfaces.size(); ++i) {
                const RawSurface& s = aSurfaces[i];
                opencascade::handle<TColStd_HArray1OfReal> aU = new TColStd_HArray1OfReal (s.UKnots->Array1());
                opencascade::handle<TColStd_HArray1OfReal> aV = new TColStd_HArray1OfReal (s.VKnots->Array1());
                aKitSurfaces[i] = vi::Algo_MakeBSplineHelper::MakeBSplineSurface (s.UDegree, s.VDegree, s.Poles, s.Weights, aU, aV,
                                                                                  s.UMults, s.VMults, -1., nullptr);
            }
        }
    };
    auto aKernel = [&]() {
        for (int r = 0; r < aRepeat; ++r) {
            for (size_t i = 0; i < aCurves.size(); ++i) {
                const RawCurve& c = aCurves[i];
                TColStd_Array1OfReal aKnots (c.Knots->Array1());
                opencascade::handle<Geom_BSplineCurve> aC =
                    c.Weights.IsNull()
                        ? new Geom_BSplineCurve (c.Poles->Array1(), aKnots, c.Mults->Array1(), c.Degree)
                        : new Geom_BSplineCurve (c.Poles->Array1(), c.Weights->Array1(), aKnots, c.Mults->Array1(), c.Degree);
                const opencascade::handle<Geom_BSplineCurve> aP =
                    opencascade::handle<Geom_BSplineCurve>::DownCast (ShapeCustom_Curve (aC).ConvertToPeriodic (false, -1));
                aKernelCurves[i] = aP.IsNull() ? aC : aP;
            }
            for (size_t i = 0; i < aSurfaces.size(); ++i) {
                const RawSurface& s = aSurfaces[i];
                TColStd_Array1OfReal aU (s.UKnots->Array1()), aV (s.VKnots->Array1());
                opencascade::handle<Geom_BSplineSurface> aS =
                    s.Weights.IsNull()
                        ? new Geom_BSplineSurface (s.Poles->Array2(), aU, aV, s.UMults->Array1(), s.VMults->Array1(), s.UDegree, s.VDegree)
                        : new Geom_BSplineSurface (s.Poles->Array2(), s.Weights->Array2(), aU, aV, s.UMults->Array1(),
                                                   s.VMults->Array1(), s.UDegree, s.VDegree);
                const opencascade::handle<Geom_BSplineSurface> aP =
                    opencascade::handle<Geom_BSplineSurface>::DownCast (ShapeCustom_Surface (aS).ConvertToPeriodic (false, 1e-7));
                aKernelSurfaces[i] = aP.IsNull() ? aS : aP;
            }
        }
    };
    double aKitTime, aKernelTime;
    CompareMedians (theRuns, aKit, aKernel, aKitTime, aKernelTime);
    int aDiffer = 0;
    for (size_t i = 0; i < aCurves.size(); ++i) {
        const opencascade::handle<Geom_BSplineCurve>& a = aKitCurves[i];
        const opencascade::handle<Geom_BSplineCurve>& b = aKernelCurves[i];
        bool aSame = !a.IsNull() && !b.IsNull() && a->IsPeriodic() == b->IsPeriodic();
        for (int k = 0; aSame && k <= 100; ++k) {
            const double t = b->FirstParameter() + k * (b->LastParameter() - b->FirstParameter()) / 100.;
            aSame = a->Value (t).Distance (b->Value (t)) <= 1e-9;
        }
        aDiffer += aSame ? 0 : 1;
    }
    for (size_t i = 0; i < aSurfaces.size(); ++i) {
        const opencascade::handle<Geom_BSplineSurface>& a = aKitSurfaces[i];
        const opencascade::handle<Geom_BSplineSurface>& b = aKernelSurfaces[i];
        bool aSame = !a.IsNull() && !b.IsNull() && a->IsUPeriodic() == b->IsUPeriodic() && a->IsVPeriodic() == b->IsVPeriodic();
        double aU1, aU2, aV1, aV2;
        if (aSame) {
            b->Bounds (aU1, aU2, aV1, aV2);
        }
        for (int k = 0; aSame && k <= 100; ++k) {
            const double u = aU1 + (k % 10) * (aU2 - aU1) / 9., v = aV1 + (k / 10) * (aV2 - aV1) / 10.;
            aSame = a->Value (u, v).Distance (b->Value (u, v)) <= 1e-9;
        }
        aDiffer += aSame ? 0 : 1;
    }
    char anExtra[160];
    std::snprintf (anExtra, sizeof (anExtra), "  (%zu curves, %zu surfaces, x%d; %d results differ)", aCurves.size(),
                   aSurfaces.size(), aRepeat, aDiffer);
    Report ("B-spline construction", aKitTime, aKernelTime, anExtra);
}

// ------------------------------------------------------------ approximation

struct ApproxInput
{
    std::string                          Kind;
    opencascade::handle<Geom_Curve>      Curve;   //!< for the kit
    opencascade::handle<Adaptor3d_Curve> Adaptor; //!< the same curve for the kernel
    double                               First, Last;
};

static double Deviation (const opencascade::handle<Adaptor3d_Curve>& theCurve, const opencascade::handle<Geom_Curve>& theApprox)
{
    if (theApprox.IsNull()) {
        return 1e100;
    }
    double aMax = 0.;
    for (int k = 0; k <= 1000; ++k) {
        const double t = theCurve->FirstParameter() + k * (theCurve->LastParameter() - theCurve->FirstParameter()) / 1000.;
        GeomAPI_ProjectPointOnCurve aProjector (theCurve->Value (t), theApprox);
        aMax = std::max (aMax, aProjector.NbPoints() > 0 ? aProjector.LowerDistance() : 1e100);
    }
    return aMax;
}

static std::vector<ApproxInput> ApproxInputs()
{
    std::vector<ApproxInput> anInputs;
    const TopoDS_Shape aShape = ReadShape (DataPath ("/brep/Bottom.brep"));
    // Offset curves of the edge curves.
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent() && anInputs.size() < 40; ++i) {
        double aF, aL;
        const opencascade::handle<Geom_Curve> aC = BRep_Tool::Curve (TopoDS::Edge (anEdges (i)), aF, aL);
        if (aC.IsNull() || aC->Continuity() == GeomAbs_C0 || aC->DynamicType() == STANDARD_TYPE (Geom_Line)) {
            continue;
        }
        gp_Pnt aP;
        gp_Vec aT;
        aC->D1 ((aF + aL) / 2., aP, aT);
        if (aT.Magnitude() < 1e-9) {
            continue;
        }
        const gp_Dir aRef = std::abs (gp_Dir (aT).Z()) < 0.9 ? gp_Dir (0, 0, 1) : gp_Dir (1, 0, 0);
        const opencascade::handle<Geom_Curve> anOffset = new Geom_OffsetCurve (aC, 0.5, aRef);
        anInputs.push_back ({"offset", anOffset, new GeomAdaptor_Curve (anOffset, aF, aL), aF, aL});
    }
    // Curves on surfaces: the pcurves of the faces on their surfaces.
    size_t aCos = 0;
    for (TopExp_Explorer aFaces (aShape, TopAbs_FACE); aFaces.More() && aCos < 40; aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        const opencascade::handle<Geom_Surface> aS = BRep_Tool::Surface (aFace);
        for (TopExp_Explorer anE (aFace, TopAbs_EDGE); anE.More() && aCos < 40; anE.Next()) {
            double aF, aL;
            const opencascade::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface (TopoDS::Edge (anE.Current()), aFace, aF, aL);
            if (aPC.IsNull() || aL - aF < 1e-6) {
                continue;
            }
            const opencascade::handle<Geom2d_Curve> aTrimmed = new Geom2d_TrimmedCurve (aPC, aF, aL);
            const opencascade::handle<Geom_Curve>   aCurve =
                new vi::AlgoGeom_CurveOnSurface (boost::intrusive_ptr<Geom2d_Curve> (aTrimmed.get()),
                                                 boost::intrusive_ptr<Geom_Surface> (aS.get()));
            const opencascade::handle<Adaptor3d_CurveOnSurface> anAdaptor = new Adaptor3d_CurveOnSurface (
                new Geom2dAdaptor_Curve (aTrimmed), new GeomAdaptor_Surface (aS));
            anInputs.push_back ({"curve on surface", aCurve, opencascade::handle<Adaptor3d_Curve> (anAdaptor), aF, aL});
            ++aCos;
        }
    }
    // Intersection curves of cylinders and spheres.
    std::mt19937 aRandom (7);
    std::uniform_real_distribution<double> aUnit (-1., 1.);
    for (int i = 0; i < 40; ++i) {
        const opencascade::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface (
            gp_Ax3 (gp_Pnt (aUnit (aRandom), aUnit (aRandom), 0.), gp_Dir (aUnit (aRandom), aUnit (aRandom), 1.)), 1. + 0.5 * std::abs (aUnit (aRandom)));
        const opencascade::handle<Geom_Surface> aSph = new Geom_SphericalSurface (gp_Ax3 (gp_Pnt(), gp_Dir (0, 0, 1)), 2.);
        GeomAPI_IntSS anInter (aCyl, aSph, 1e-7);
        for (int k = 1; anInter.IsDone() && k <= anInter.NbLines(); ++k) {
            const opencascade::handle<Geom_Curve> aC = anInter.Line (k);
            if (aC->Continuity() == GeomAbs_C0) {
                continue;
            }
            anInputs.push_back ({"intersection", aC, new GeomAdaptor_Curve (aC), aC->FirstParameter(), aC->LastParameter()});
        }
    }
    return anInputs;
}

static void Approximation (int theRuns)
{
    const std::vector<ApproxInput> anInputs = ApproxInputs();
    const double aTolerance = 1e-4;
    for (const char* aKind : {"offset", "curve on surface", "intersection"}) {
        std::vector<const ApproxInput*> aSet;
        for (const ApproxInput& anInput : anInputs) {
            if (anInput.Kind == aKind) {
                aSet.push_back (&anInput);
            }
        }
        std::vector<opencascade::handle<Geom_Curve>> aKit (aSet.size()), aKernel (aSet.size()), aPoints (aSet.size());
        auto aKitSide = [&]() {
            for (size_t i = 0; i < aSet.size(); ++i) {
                try {
                    aKit[i] = vi::Algo_Curve::ComputeApproximation (boost::intrusive_ptr<Geom_Curve> (aSet[i]->Curve.get()),
                                                                    aSet[i]->First, aSet[i]->Last, aTolerance).get();
                } catch (...) {
                    aKit[i].Nullify();
                }
            }
        };
        auto aKernelSide = [&]() {
            for (size_t i = 0; i < aSet.size(); ++i) {
                try {
                    GeomConvert_ApproxCurve anApprox (aSet[i]->Adaptor, aTolerance, GeomAbs_C2, 1000, 25);
                    aKernel[i] = anApprox.HasResult() ? anApprox.Curve() : nullptr;
                } catch (...) {
                    aKernel[i].Nullify();
                }
            }
        };
        double aKitTime, aKernelTime;
        CompareMedians (theRuns, aKitSide, aKernelSide, aKitTime, aKernelTime);
        // The points fit, timed once.
        double aStart = Now();
        for (size_t i = 0; i < aSet.size(); ++i) {
            TColgp_Array1OfPnt aSamples (1, 200);
            for (int k = 1; k <= 200; ++k) {
                aSamples (k) = aSet[i]->Adaptor->Value (aSet[i]->First + (k - 1) * (aSet[i]->Last - aSet[i]->First) / 199.);
            }
            try {
                GeomAPI_PointsToBSpline aFit (aSamples, 3, 8, GeomAbs_C2, aTolerance);
                aPoints[i] = aFit.IsDone() ? aFit.Curve() : nullptr;
            } catch (...) {
                aPoints[i].Nullify();
            }
        }
        const double aPointsTime = Now() - aStart;
        double aDevKit = 0., aDevKernel = 0., aDevPoints = 0.;
        long aPolesKit = 0, aPolesKernel = 0, aPolesPoints = 0;
        int aFailKit = 0, aFailKernel = 0, aFailPoints = 0;
        auto aPoles = [] (const opencascade::handle<Geom_Curve>& theC) {
            const opencascade::handle<Geom_BSplineCurve> aB = opencascade::handle<Geom_BSplineCurve>::DownCast (theC);
            return aB.IsNull() ? 0 : aB->NbPoles();
        };
        for (size_t i = 0; i < aSet.size(); ++i) {
            const double aK = Deviation (aSet[i]->Adaptor, aKit[i]), aR = Deviation (aSet[i]->Adaptor, aKernel[i]),
                         aP = Deviation (aSet[i]->Adaptor, aPoints[i]);
            if (aK > 10. * aTolerance && aK < 1e99) {
                const opencascade::handle<Geom_OffsetCurve> anOffset = opencascade::handle<Geom_OffsetCurve>::DownCast (aSet[i]->Curve);
                std::printf ("    kit deviation %.2e on a %s%s over [%g, %g]\n", aK, aSet[i]->Curve->DynamicType()->Name(),
                             anOffset.IsNull() ? "" : (std::string (" of a ") + anOffset->BasisCurve()->DynamicType()->Name()).c_str(),
                             aSet[i]->First, aSet[i]->Last);
            }
            aK < 1e99 ? (void) (aDevKit = std::max (aDevKit, aK)) : (void) ++aFailKit;
            aR < 1e99 ? (void) (aDevKernel = std::max (aDevKernel, aR)) : (void) ++aFailKernel;
            aP < 1e99 ? (void) (aDevPoints = std::max (aDevPoints, aP)) : (void) ++aFailPoints;
            aPolesKit += aPoles (aKit[i]);
            aPolesKernel += aPoles (aKernel[i]);
            aPolesPoints += aPoles (aPoints[i]);
        }
        char aWhat[64], anExtra[320];
        std::snprintf (aWhat, sizeof (aWhat), "approximation: %s", aKind);
        std::snprintf (anExtra, sizeof (anExtra),
                       "\n    %zu curves; max deviation kit %.2e / ApproxCurve %.2e / PointsToBSpline %.2e; poles %ld / %ld / %ld;"
                       " failures %d / %d / %d; PointsToBSpline %.3f ms",
                       aSet.size(), aDevKit, aDevKernel, aDevPoints, aPolesKit, aPolesKernel, aPolesPoints, aFailKit,
                       aFailKernel, aFailPoints, 1e3 * aPointsTime);
        Report (aWhat, aKitTime, aKernelTime, anExtra);
    }
}

// ------------------------------------------------------------- intersection

static opencascade::handle<Geom_Surface> RandomElementary (std::mt19937& theRandom)
{
    std::uniform_real_distribution<double> aUnit (-1., 1.);
    std::uniform_int_distribution<int>     aKind (0, 4);
    gp_Dir aDir;
    for (;;) {
        const gp_Vec aV (aUnit (theRandom), aUnit (theRandom), aUnit (theRandom));
        if (aV.Magnitude() > 0.1) {
            aDir = gp_Dir (aV);
            break;
        }
    }
    const gp_Ax3 anAxes (gp_Pnt (2. * aUnit (theRandom), 2. * aUnit (theRandom), 2. * aUnit (theRandom)), aDir);
    const double aR = 0.5 + std::abs (aUnit (theRandom)) * 2.;
    switch (aKind (theRandom)) {
        case 0: return new Geom_Plane (anAxes);
        case 1: return new Geom_CylindricalSurface (anAxes, aR);
        case 2: return new Geom_ConicalSurface (anAxes, 0.2 + 0.8 * std::abs (aUnit (theRandom)), aR);
        case 3: return new Geom_SphericalSurface (anAxes, aR);
        default: return new Geom_ToroidalSurface (anAxes, aR + 1., 0.5 * aR);
    }
}

static void Intersection (int theRuns, int thePairs)
{
    std::mt19937 aRandom (12345);
    std::vector<std::pair<opencascade::handle<Geom_Surface>, opencascade::handle<Geom_Surface>>> aPairs;
    for (int i = 0; i < thePairs; ++i) {
        opencascade::handle<Geom_Surface> a = RandomElementary (aRandom);
        aPairs.emplace_back (a, RandomElementary (aRandom));
    }
    std::vector<char> aKitSolved (aPairs.size()), aKernelSolved (aPairs.size());
    auto aKit = [&]() {
        vi::Algo_IntSS              anInter;
        vi::Algo_IntSS::BndBoxProvider aBoxes;
        for (size_t i = 0; i < aPairs.size(); ++i) {
            aKitSolved[i] = anInter.Perform (aPairs[i].first, aPairs[i].second, 1e-7, true, true, aBoxes) ? 1 : 0;
        }
    };
    auto aKernel = [&]() {
        for (size_t i = 0; i < aPairs.size(); ++i) {
            try {
                GeomAPI_IntSS anInter (aPairs[i].first, aPairs[i].second, 1e-7);
                aKernelSolved[i] = anInter.IsDone() && anInter.NbLines() > 0 ? 1 : 0;
            } catch (const Standard_Failure&) {
                aKernelSolved[i] = 0;
            }
        }
    };
    double aKitTime, aKernelTime;
    CompareMedians (theRuns, aKit, aKernel, aKitTime, aKernelTime);
    int aKitCount = 0, aKernelCount = 0;
    std::string aKitOnly, aKernelOnly;
    for (size_t i = 0; i < aPairs.size(); ++i) {
        aKitCount += aKitSolved[i];
        aKernelCount += aKernelSolved[i];
        const std::string aName = " " + std::to_string (i) + "(" + (aPairs[i].first->DynamicType()->Name() + 5) + "/"
                                + (aPairs[i].second->DynamicType()->Name() + 5) + ")";
        if (aKitSolved[i] && !aKernelSolved[i]) {
            aKitOnly += aName;
        } else if (!aKitSolved[i] && aKernelSolved[i]) {
            aKernelOnly += aName;
        }
    }
    char anExtra[160];
    std::snprintf (anExtra, sizeof (anExtra), "  (%zu pairs; solved kit %d, kernel %d)", aPairs.size(), aKitCount, aKernelCount);
    Report ("surface intersection", aKitTime, aKernelTime, anExtra);
    std::printf ("    solved only by the kit:%s\n    solved only by the kernel:%s\n", aKitOnly.c_str(), aKernelOnly.c_str());
}

// -------------------------------------------------------------- recognition

static void Recognition (int theRuns)
{
    std::mt19937 aRandom (99);
    std::uniform_real_distribution<double> aUnit (-1., 1.);
    struct Kind
    {
        const char* Name;
        std::vector<opencascade::handle<Geom_BSplineSurface>> Surfaces;
    };
    std::vector<Kind> aKinds = {{"plane", {}}, {"sphere", {}}, {"cylinder", {}}, {"cone", {}}, {"torus", {}}};
    for (int i = 0; i < 100; ++i) {
        const gp_Ax3 anAxes (gp_Pnt (aUnit (aRandom), aUnit (aRandom), aUnit (aRandom)),
                             gp_Dir (aUnit (aRandom) + 2., aUnit (aRandom), aUnit (aRandom)));
        const opencascade::handle<Geom_Surface> aBases[] = {
            new Geom_RectangularTrimmedSurface (new Geom_Plane (anAxes), -1., 1., -1., 1.),
            new Geom_RectangularTrimmedSurface (new Geom_SphericalSurface (anAxes, 2.), 0.2, 1.5, -0.5, 0.5),
            new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (anAxes, 2.), 0.2, 1.5, -1., 1.),
            new Geom_RectangularTrimmedSurface (new Geom_ConicalSurface (anAxes, 0.4, 2.), 0.2, 1.5, 0., 1.),
            new Geom_RectangularTrimmedSurface (new Geom_ToroidalSurface (anAxes, 3., 1.), 0.2, 1.5, 0.2, 1.5)};
        for (size_t k = 0; k < aKinds.size(); ++k) {
            aKinds[k].Surfaces.push_back (GeomConvert::SurfaceToBSplineSurface (aBases[k]));
        }
    }
    for (const Kind& aKind : aKinds) {
        int aKitFound = 0, aKernelFound = 0;
        auto aKit = [&]() {
            aKitFound = 0;
            for (const opencascade::handle<Geom_BSplineSurface>& aS : aKind.Surfaces) {
                double aU1, aU2, aV1, aV2;
                aS->Bounds (aU1, aU2, aV1, aV2);
                vi::AlgoRecognition_Surface aRecognizer (boost::intrusive_ptr<Geom_Surface> (aS.get()),
                                                         {{{aU1, aU2}, {aV1, aV2}}});
                aRecognizer.SetTolerance (1e-7);
                aKitFound += aRecognizer.Perform() && aRecognizer.Status() == 3 ? 1 : 0;
            }
        };
        auto aKernel = [&]() {
            aKernelFound = 0;
            for (const opencascade::handle<Geom_BSplineSurface>& aS : aKind.Surfaces) {
                aKernelFound += GeomLib_IsPlanarSurface (aS, 1e-7).IsPlanar() ? 1 : 0;
            }
        };
        double aKitTime, aKernelTime;
        CompareMedians (theRuns, aKit, aKernel, aKitTime, aKernelTime);
        char aWhat[64], anExtra[160];
        std::snprintf (aWhat, sizeof (aWhat), "recognition: B-spline %s", aKind.Name);
        std::snprintf (anExtra, sizeof (anExtra), "  per call kit %.2f us; recognised kit %d, planar (kernel) %d of %zu",
                       1e6 * aKitTime / aKind.Surfaces.size(), aKitFound, aKernelFound, aKind.Surfaces.size());
        Report (aWhat, aKitTime, aKernelTime, anExtra);
    }
}

} // namespace AlgoToolkitBench

int main (int argc, char** argv)
{
    int aRuns = 5, aPairs = 1000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (std::strcmp (argv[i], "--pairs") == 0) {
            aPairs = std::max (1, std::atoi (argv[++i]));
        }
    }
    std::printf ("load average at start: %s\n", AlgoToolkitBench::LoadAverage().c_str());
    const char* anOnly = std::getenv ("VELTO_BENCH_ONLY");
    const auto  aRun   = [anOnly] (const char* theName) { return !anOnly || std::strstr (anOnly, theName); };
    if (aRun ("bspline")) {
        AlgoToolkitBench::BSplineConstruction (aRuns);
    }
    if (aRun ("approx")) {
        AlgoToolkitBench::Approximation (aRuns);
    }
    if (aRun ("intss")) {
        AlgoToolkitBench::Intersection (aRuns, aPairs);
    }
    if (aRun ("recog")) {
        AlgoToolkitBench::Recognition (aRuns);
    }
    std::printf ("load average at end: %s\n", AlgoToolkitBench::LoadAverage().c_str());
    return 0;
}
