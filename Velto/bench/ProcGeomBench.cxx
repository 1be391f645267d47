// The kit's procedural geometry against the kernel's peers, side by side in
// one run:
//   - intersection curves with their approximation from 20 to 200 chart
//     points against GeomAPI_IntSS on the same plane-cylinder,
//     cylinder-cylinder and sphere-cone pairs (times, samples, poles and
//     the largest distance of the approximation to both surfaces);
//   - the interpolation of point records against GeomAPI_Interpolate on
//     the same points, 100, 1,000 and 10,000 records;
//   - own offset and iso evaluation against Geom_OffsetSurface and
//     Geom_Surface::UIso over 10^6 points.
//
//   bench_ProcGeomBench [--runs N]
//
// Each measurement is repeated (5 runs by default), the sides alternating;
// medians are reported with their ratio (kit / kernel) and the load average.

#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_IntSS.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <GeomConvert.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using velto::internal::AlgoBlend_PointData;
using velto::internal::AlgoBlend_PointDataVec;
using velto::internal::AlgoGeom_IntersectionCurve;
using velto::internal::AlgoGeom_IsoCurve;
using velto::internal::AlgoGeom_OffsetSurface;
using velto::internal::AlgoGeom_ProceduralGeometryHelper;
using velto::internal::AlgoGeom_RollingBallSurface;

namespace {

double ProcGeomBench_Median (std::vector<double> theValues)
{
    std::sort (theValues.begin(), theValues.end());
    return theValues.empty() ? 0. : theValues[theValues.size() / 2];
}

template <class A, class B>
void ProcGeomBench_Compare (const char* theName, int theRuns, A theKit, B theKernel)
{
    std::vector<double> aKit, aKernel;
    for (int r = 0; r < theRuns; ++r) {
        {
            const VeltoBench::Stopwatch aWatch;
            theKit();
            aKit.push_back (aWatch.Seconds());
        }
        {
            const VeltoBench::Stopwatch aWatch;
            theKernel();
            aKernel.push_back (aWatch.Seconds());
        }
    }
    const double a = ProcGeomBench_Median (aKit), b = ProcGeomBench_Median (aKernel);
    std::printf ("%-46s kit %10.6f s  kernel %10.6f s  ratio %6.3f\n", theName, a, b, b > 0. ? a / b : 0.);
}

double ProcGeomBench_SurfaceDistance (const gp_Pnt& theP, const opencascade::handle<Geom_Surface>& theS)
{
    GeomAPI_ProjectPointOnSurf aProj (theP, theS);
    return aProj.NbPoints() > 0 ? aProj.LowerDistance() : 1e100;
}

void ProcGeomBench_Intersections (int theRuns)
{
    struct Pair
    {
        const char*                       Name;
        opencascade::handle<Geom_Surface> S1, S2;
        double                            From, To;
    };
    const Pair aPairs[] = {
        {"plane-cylinder", new Geom_Plane (gp_Pln (gp::Origin(), gp_Dir (-0.5, 0, 1))),
         new Geom_CylindricalSurface (gp_Ax3(), 2.), 0.05, 0.7},
        {"cylinder-cylinder", new Geom_CylindricalSurface (gp_Ax3(), 2.),
         new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 0, 1), gp::DX()), 1.5), 0.1, 0.4},
        {"sphere-cone", new Geom_SphericalSurface (gp_Ax3(), 3.),
         new Geom_ConicalSurface (gp_Ax3 (gp_Pnt (0, 0, -1), gp::DZ()), 0.5, 1.), 0.1, 0.8},
    };
    for (const Pair& aPair : aPairs) {
        GeomAPI_IntSS anIntSS (aPair.S1, aPair.S2, 1e-7);
        if (!anIntSS.IsDone() || anIntSS.NbLines() == 0) {
            std::printf ("%s: the kernel finds no curve\n", aPair.Name);
            continue;
        }
        const opencascade::handle<Geom_Curve> aKernel = anIntSS.Line (1);
        const double aT0 = aKernel->FirstParameter(), aT1 = aKernel->LastParameter();
        for (const int aNb : {20, 50, 200}) {
            AlgoGeom_IntersectionCurve::PointVector aPoints;
            for (int i = 0; i < aNb; ++i) {
                const double s = aPair.From + (aPair.To - aPair.From) * i / (aNb - 1.);
                aPoints.push_back (aKernel->Value (aT0 + s * (aT1 - aT0)));
            }
            AlgoGeom_IntersectionCurve::LimitArray aLimits;
            aLimits[0].Kind = aLimits[1].Kind = 1;
            aLimits[0].Points[0] = aPoints.front();
            aLimits[1].Points[0] = aPoints.back();
            const AlgoGeom_IntersectionCurve::SurfaceArray aSurfaces = {
                std::make_pair (boost::intrusive_ptr<Geom_Surface> (aPair.S1.get()), false),
                std::make_pair (boost::intrusive_ptr<Geom_Surface> (aPair.S2.get()), false)};
            boost::intrusive_ptr<AlgoGeom_IntersectionCurve> aCurve;
            try {
                aCurve = new AlgoGeom_IntersectionCurve (AlgoGeom_IntersectionCurve::ChartDataType(), aPoints, aLimits,
                                                         aSurfaces, true);
            } catch (const Standard_Failure& e) {
                std::printf ("%s %d points: kernel failure %s\n", aPair.Name, aNb, e.GetMessageString());
                continue;
            } catch (const std::exception&) {
                std::printf ("%s %d points: no curve\n", aPair.Name, aNb);
                continue;
            }
            const std::string aName = std::string (aPair.Name) + " " + std::to_string (aNb) + " points";
            ProcGeomBench_Compare (
                aName.c_str(), theRuns,
                [&]() {
                    aCurve = new AlgoGeom_IntersectionCurve (AlgoGeom_IntersectionCurve::ChartDataType(), aPoints, aLimits,
                                                             aSurfaces, true);
                },
                [&]() { GeomAPI_IntSS aPeer (aPair.S1, aPair.S2, 1e-7); });
            double aDev = 0.;
            const double a = aCurve->FirstParameter(), b = aCurve->LastParameter();
            for (int i = 0; i <= 50; ++i) {
                const gp_Pnt aP = aCurve->Value (a + (b - a) * i / 50.);
                aDev = std::max ({aDev, ProcGeomBench_SurfaceDistance (aP, aPair.S1),
                                  ProcGeomBench_SurfaceDistance (aP, aPair.S2)});
            }
            const opencascade::handle<Geom_BSplineCurve> aBSpline =
                opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve->Approximation());
            std::printf ("    samples %zu, poles %d, tolerance %.3g, deviation from both surfaces %.3g\n",
                         aCurve->Samples().size(), aBSpline.IsNull() ? 0 : aBSpline->NbPoles(), aCurve->Tolerance(), aDev);
        }
    }
}

void ProcGeomBench_Interpolation (int theRuns)
{
    for (const int aNb : {100, 1000, 10000}) {
        AlgoBlend_PointDataVec aRecords;
        opencascade::handle<TColgp_HArray1OfPnt>   aPoints = new TColgp_HArray1OfPnt (1, aNb);
        opencascade::handle<TColStd_HArray1OfReal> aTimes  = new TColStd_HArray1OfReal (1, aNb);
        for (int i = 0; i < aNb; ++i) {
            const double t = 10. * i / (aNb - 1.);
            AlgoBlend_PointData aRecord;
            aRecord.Init (t);
            aRecord.Position = gp_Pnt (std::cos (t), std::sin (t), 0.1 * t);
            aRecords.push_back (aRecord);
            aPoints->SetValue (i + 1, aRecord.Position);
            aTimes->SetValue (i + 1, t);
        }
        const std::string aName = "Interpolate " + std::to_string (aNb) + " records";
        ProcGeomBench_Compare (
            aName.c_str(), theRuns,
            [&]() {
                AlgoGeom_ProceduralGeometryHelper::Interpolate ([] (const AlgoBlend_PointData& p) { return p.Position; },
                                                                [] (const AlgoBlend_PointData& p) { return p.Derivatives[0]; },
                                                                aRecords.cbegin(), aRecords.cend());
            },
            [&]() {
                GeomAPI_Interpolate aPeer (aPoints, aTimes, false, 1e-9);
                aPeer.Perform();
            });
    }
}

void ProcGeomBench_Evaluation (int theRuns)
{
    const opencascade::handle<Geom_BSplineSurface> aBasis =
        GeomConvert::SurfaceToBSplineSurface (new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 2.), 0.,
                                                                                  2. * M_PI, 0., 2.));
    const opencascade::handle<AlgoGeom_OffsetSurface> anOwn =
        new AlgoGeom_OffsetSurface (boost::intrusive_ptr<Geom_Surface> (aBasis.get()), 0.3);
    const opencascade::handle<Geom_OffsetSurface> aKernel = new Geom_OffsetSurface (aBasis, 0.3);
    const int aNb = 1000;
    double aSink = 0.;
    ProcGeomBench_Compare (
        "offset D1, 10^6 points", theRuns,
        [&]() {
            gp_Pnt aP;
            gp_Vec aDu, aDv;
            for (int i = 0; i < aNb; ++i) {
                for (int j = 0; j < aNb; ++j) {
                    anOwn->D1 (6. * i / aNb, 0.5 + j / double (aNb), aP, aDu, aDv);
                    aSink += aP.X();
                }
            }
        },
        [&]() {
            gp_Pnt aP;
            gp_Vec aDu, aDv;
            for (int i = 0; i < aNb; ++i) {
                for (int j = 0; j < aNb; ++j) {
                    aKernel->D1 (6. * i / aNb, 0.5 + j / double (aNb), aP, aDu, aDv);
                    aSink += aP.X();
                }
            }
        });
    const opencascade::handle<AlgoGeom_IsoCurve> anIso =
        new AlgoGeom_IsoCurve (boost::intrusive_ptr<Geom_Surface> (aBasis.get()), GeomAbs_IsoU, 1.);
    const opencascade::handle<Geom_Curve> aKernelIso = aBasis->UIso (1.);
    ProcGeomBench_Compare (
        "iso D1, 10^6 points", theRuns,
        [&]() {
            gp_Pnt aP;
            gp_Vec aD;
            for (int i = 0; i < aNb * aNb; ++i) {
                anIso->D1 (0.5 + i * 1e-6, aP, aD);
                aSink += aP.X();
            }
        },
        [&]() {
            gp_Pnt aP;
            gp_Vec aD;
            for (int i = 0; i < aNb * aNb; ++i) {
                aKernelIso->D1 (0.5 + i * 1e-6, aP, aD);
                aSink += aP.X();
            }
        });
    std::printf ("(checksum %g)\n", aSink);
}

// The edge of theShape whose curve passes through both points.
TopoDS_Edge ProcGeomBench_Edge (const TopoDS_Shape& theShape, const gp_Pnt& theA, const gp_Pnt& theB)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double a, b;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, a, b);
        if (!aCurve.IsNull() && aCurve->Value (a).Distance (theA) < 1e-6 && aCurve->Value (0.5 * (a + b)).Distance (theB) < 1e-6) {
            return anEdge;
        }
    }
    return TopoDS_Edge();
}

void ProcGeomBench_Blends (int theRuns)
{
    const double r = 1.;
    // A box edge: planes y = 0 and z = 0, the edge along x from 0 to 10.
    {
        const TopoDS_Shape aBox  = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
        const TopoDS_Edge  anEdge = ProcGeomBench_Edge (aBox, gp_Pnt (0, 0, 0), gp_Pnt (5, 0, 0));
        AlgoGeom_RollingBallSurface::LimitArray aLimits;
        aLimits[0].Kind = aLimits[1].Kind = 1;
        aLimits[0].Points[0] = gp_Pnt (0, r, r);
        aLimits[1].Points[0] = gp_Pnt (10, r, r);
        const boost::intrusive_ptr<Geom_Surface> aY = new Geom_Plane (gp_Pln (gp::Origin(), gp::DY()));
        const boost::intrusive_ptr<Geom_Surface> aZ = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
        boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall;
        ProcGeomBench_Compare (
            "rolling ball: box edge", theRuns,
            [&]() {
                aBall = AlgoGeom_RollingBallSurface::Build (new Geom_Line (gp_Pnt (0, r, r), gp::DX()), aLimits,
                                                            {std::make_pair (aY, false), std::make_pair (aZ, false)}, {r, r},
                                                            false, AlgoGeom_RollingBallSurface::BlendTypeR);
            },
            [&]() {
                BRepFilletAPI_MakeFillet aFillet (aBox);
                aFillet.Add (r, anEdge);
                aFillet.Build();
            });
        const opencascade::handle<Geom_BSplineSurface> anApprox =
            opencascade::handle<Geom_BSplineSurface>::DownCast (aBall->Approximation());
        double aDev = 0.;
        for (int i = 0; i <= 20; ++i) {
            for (int k = 0; k <= 4; ++k) {
                aDev = std::max (aDev, anApprox->Value (0.5 * i, k / 4.).Distance (aBall->Value (0.5 * i, k / 4.)));
            }
        }
        std::printf ("    poles %d x %d, approximation deviation %.3g\n", anApprox->NbUPoles(), anApprox->NbVPoles(), aDev);
    }
    // A cylinder of radius 5 standing on a plate: the fillet along the
    // circle where they meet.
    {
        const double R = 5.;
        const TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (gp_Pnt (-10, -10, -2), 20., 20., 2.).Shape();
        const TopoDS_Shape aPost  = BRepPrimAPI_MakeCylinder (R, 6.).Shape();
        const TopoDS_Shape aBody  = BRepAlgoAPI_Fuse (aPlate, aPost).Shape();
        TopoDS_Edge anEdge;
        for (TopExp_Explorer anExp (aBody, TopAbs_EDGE); anExp.More() && anEdge.IsNull(); anExp.Next()) {
            double a, b;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anExp.Current()), a, b);
            if (!aCurve.IsNull() && aCurve->IsKind (STANDARD_TYPE (Geom_Circle)) && std::abs (aCurve->Value (a).Z()) < 1e-9) {
                anEdge = TopoDS::Edge (anExp.Current());
            }
        }
        const boost::intrusive_ptr<Geom_Surface> aPlane    = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
        const boost::intrusive_ptr<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), R);
        const boost::intrusive_ptr<Geom_Curve>   aSpine    = new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, r), gp::DZ()), R + r);
        boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aBall;
        ProcGeomBench_Compare (
            "rolling ball: plane-cylinder edge", theRuns,
            [&]() {
                aBall = AlgoGeom_RollingBallSurface::Build (aSpine, AlgoGeom_RollingBallSurface::LimitArray(),
                                                            {std::make_pair (aPlane, false), std::make_pair (aCylinder, false)},
                                                            {r, r}, false, AlgoGeom_RollingBallSurface::BlendTypeR);
            },
            [&]() {
                BRepFilletAPI_MakeFillet aFillet (aBody);
                aFillet.Add (r, anEdge);
                aFillet.Build();
            });
        const opencascade::handle<Geom_BSplineSurface> anApprox =
            opencascade::handle<Geom_BSplineSurface>::DownCast (aBall->Approximation());
        double aDev = 0.;
        for (int i = 0; i < 20; ++i) {
            for (int k = 0; k <= 4; ++k) {
                const double u = 2. * M_PI * i / 20.;
                aDev = std::max (aDev, anApprox->Value (u, k / 4.).Distance (aBall->Value (u, k / 4.)));
            }
        }
        std::printf ("    poles %d x %d, approximation deviation %.3g\n", anApprox->NbUPoles(), anApprox->NbVPoles(), aDev);
    }
}

} // namespace

int main (int argc, char** argv)
{
    std::setvbuf (stdout, nullptr, _IOLBF, 0);
    int aRuns = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0) {
            aRuns = std::max (1, std::atoi (argv[i + 1]));
        }
    }
    std::printf ("load at start: %s\n", VeltoBench::LoadAverage().c_str());
    ProcGeomBench_Intersections (aRuns);
    ProcGeomBench_Blends (aRuns);
    ProcGeomBench_Interpolation (aRuns);
    ProcGeomBench_Evaluation (aRuns);
    std::printf ("load at end: %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
