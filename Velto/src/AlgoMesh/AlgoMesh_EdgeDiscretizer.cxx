#include <AlgoMesh_EdgeDiscretizer.hxx>
#include <AlgoMesh_PCurveCache.hxx>

#include <AlgoMesh_FaceBudget.hxx>
#include <AlgoMesh_MesherParameters.hxx>
#include <Base_Logger.hxx>

#include <BRep_Tool.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Geom_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace velto {
namespace internal {

namespace {

//! The edge's curve for the kernel's sampling, which cannot be stopped
//! otherwise: each evaluation polls the thread's budget. A curve far larger
//! than its model (a pole at 1e42 mm) takes samples without end.
class AlgoMesh_EdgeDiscretizer_PolledCurve : public GeomAdaptor_Curve
{
public:
    AlgoMesh_EdgeDiscretizer_PolledCurve (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast)
        : GeomAdaptor_Curve (theCurve, theFirst, theLast)
    {}

    gp_Pnt Value (const Standard_Real theU) const override
    {
        AlgoMesh_FaceBudget::Poll();
        return GeomAdaptor_Curve::Value (theU);
    }

    void D0 (const Standard_Real theU, gp_Pnt& theP) const override
    {
        AlgoMesh_FaceBudget::Poll();
        GeomAdaptor_Curve::D0 (theU, theP);
    }

    void D1 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const override
    {
        AlgoMesh_FaceBudget::Poll();
        GeomAdaptor_Curve::D1 (theU, theP, theV);
    }

    void D2 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override
    {
        AlgoMesh_FaceBudget::Poll();
        GeomAdaptor_Curve::D2 (theU, theP, theV1, theV2);
    }
};

// The tangential-deflection samples of an edge with a 3D curve; false
// without one.
bool AlgoMesh_EdgeDiscretizer_Sample (const TopoDS_Edge& theEdge, const AlgoMesh_MesherParameters& theParameters,
                                      opencascade::handle<Geom_Curve>& theCurve, GCPnts_TangentialDeflection& theSamples)
{
    double aF, aL;
    theCurve = BRep_Tool::Curve (theEdge, aF, aL);
    if (theCurve.IsNull()) {
        return false;
    }
    const AlgoMesh_EdgeDiscretizer_PolledCurve anAdaptor (theCurve, theCurve->FirstParameter(), theCurve->LastParameter());
    theSamples.Initialize (anAdaptor, aF, aL, 0.5 * theParameters.AngularDeflection, theParameters.ChordalDeflection, 2, 1e-9, 1e-7);
    return true;
}

} // namespace

void AlgoMesh_EdgeDiscretizer::AddDiscretization (const TopoDS_Face& theFace, const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                                  DiscrEdgeMapType& theDiscrEdges)
{
    unsigned long anAttempts = 0;
    DoAddDiscretization (theFace, theParameters, theDiscrEdges, anAttempts);
}

void AlgoMesh_EdgeDiscretizer::DoAddDiscretization (const TopoDS_Face& theFace, const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                                    DiscrEdgeMapType& theDiscrEdges, unsigned long& theAttempts)
{
    ++theAttempts;
    ComputeDiscretization (theFace, theParameters, true, theDiscrEdges);
    try {
        CheckIntersection (theFace, theDiscrEdges);
        return;
    } catch (const AlgoMesh_FaceBudget::Spent&) {
        throw;
    } catch (...) {
    }
    if (theAttempts <= 2) {
        std::shared_ptr<AlgoMesh_MesherParameters> aFiner = std::allocate_shared<AlgoMesh_MesherParameters> (
            Base_Allocator<AlgoMesh_MesherParameters>());
        aFiner->ChordalDeflection = 0.5 * theParameters->ChordalDeflection;
        aFiner->AngularDeflection = theParameters->AngularDeflection;
        ComputeDiscretization (theFace, aFiner, false, theDiscrEdges);
        DoAddDiscretization (theFace, aFiner, theDiscrEdges, theAttempts);
        return;
    }
    // The face is meshed with what the last attempt left; its wires may
    // still cross, which the user should hear about.
    VELTO_LOG_WARNING ("Face mesher: the wires of a face still cross after " << theAttempts
                       << " attempts at finer discretisation; the face is meshed as it is");
}

void AlgoMesh_EdgeDiscretizer::ComputeDiscretization (const TopoDS_Face& theFace, const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                                      bool theKeepExisting, DiscrEdgeMapType& theDiscrEdges)
{
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge&                        anEdge = TopoDS::Edge (anExp.Current());
        const boost::intrusive_ptr<TopoDS_TShape> aKey   = AlgoMesh_EdgeKey (anEdge);
        if (theKeepExisting && theDiscrEdges.find (aKey) != theDiscrEdges.end()) {
            continue;
        }
        // Swapped in, not move-assigned: boost 1.74's deque does arithmetic
        // on a null pointer when an empty one is assigned to (UBSan stops).
        AlgoMesh_ParameterList aList = SampleEdge (anEdge, theFace, *theParameters);
        theDiscrEdges[aKey].swap (aList);
    }
}

AlgoMesh_ParameterList AlgoMesh_EdgeDiscretizer::SampleEdge (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                             const AlgoMesh_MesherParameters& theParameters)
{
    boost::container::small_vector<double, 128> aParams;
    opencascade::handle<Geom_Curve>             aCurve;
    GCPnts_TangentialDeflection                 aSamples;
    const bool aHasCurve = AlgoMesh_EdgeDiscretizer_Sample (theEdge, theParameters, aCurve, aSamples);
    if (aHasCurve) {
        for (int i = 1; i <= aSamples.NbPoints(); ++i) {
            aParams.push_back (aSamples.Parameter (i));
        }
    } else {
        double aF, aL;
        AlgoMesh_PCurveCache::PCurve (theEdge, theFace, aF, aL);
        aParams.push_back (aF);
        aParams.push_back (aL);
    }
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices (theEdge, aV1, aV2);
    gp_Pnt aP1, aP2;
    double aTol = 0.;
    if (!aV1.IsNull()) {
        aP1  = BRep_Tool::Pnt (aV1);
        aTol = std::max (aTol, BRep_Tool::Tolerance (aV1));
    }
    if (!aV2.IsNull()) {
        aP2  = BRep_Tool::Pnt (aV2);
        aTol = std::max (aTol, BRep_Tool::Tolerance (aV2));
    }
    AlgoMesh_ParameterList aList;
    for (size_t i = 0; i < aParams.size(); ++i) {
        const bool anEnd = i == 0 || i + 1 == aParams.size();
        if (!anEnd && aHasCurve && !aV1.IsNull() && !aV2.IsNull()) {
            const gp_Pnt aP = aCurve->Value (aParams[i]);
            if (aTol > std::min (aP.Distance (aP1), aP.Distance (aP2))) {
                continue;
            }
        }
        aList.push_back (aParams[i]);
    }
    return aList;
}

void AlgoMesh_EdgeDiscretizer::PresampleEdges (const std::vector<TopoDS_Face>& theFaces, const AlgoMesh_MesherParameters& theParameters,
                                               DiscrEdgeMapType& theDiscrEdges, EdgeSet& theSpent)
{
    // Only edges with a 3D curve: their samples do not depend on the face,
    // so taking them beforehand gives the very lists the face pass would.
    std::vector<TopoDS_Edge>  anEdges;
    std::vector<TopoDS_Face>  aFaces;
    std::unordered_set<const TopoDS_TShape*> aSeen;
    for (const TopoDS_Face& aFace : theFaces) {
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (BRep_Tool::Degenerated (anEdge) || theDiscrEdges.find (AlgoMesh_EdgeKey (anEdge)) != theDiscrEdges.end()
                || !aSeen.insert (anEdge.TShape().get()).second) {
                continue;
            }
            double aF, aL;
            if (BRep_Tool::Curve (anEdge, aF, aL).IsNull()) {
                continue;
            }
            anEdges.push_back (anEdge);
            aFaces.push_back (aFace);
        }
    }
    // Every face of each edge sampled here, in the faces' order: the
    // refinement across them does not depend on which one came first.
    std::unordered_map<const TopoDS_TShape*, size_t> anIndexOf;
    for (size_t i = 0; i < anEdges.size(); ++i) {
        anIndexOf.emplace (anEdges[i].TShape().get(), i);
    }
    std::vector<std::vector<std::pair<TopoDS_Edge, TopoDS_Face>>> aUses (anEdges.size());
    for (const TopoDS_Face& aFace : theFaces) {
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const auto anIt = anIndexOf.find (anExp.Current().TShape().get());
            if (anIt != anIndexOf.end()) {
                aUses[anIt->second].emplace_back (TopoDS::Edge (anExp.Current()), aFace);
            }
        }
    }
    // Per edge: 1 sampled, 2 past its budget, 0 failed otherwise (the face
    // pass samples it again and reports the face it fails on). An edge's
    // failure stops no other.
    std::vector<AlgoMesh_ParameterList> aLists (anEdges.size());
    std::vector<char>                   aStates (anEdges.size(), 0);
    const auto aSample = [&] (size_t i) {
        try {
            const AlgoMesh_FaceBudget aBudget (theParameters.FaceBudget);
            AlgoMesh_ParameterList    aList = SampleEdge (anEdges[i], aFaces[i], theParameters);
            for (const auto& aUse : aUses[i]) {
                RefineAcross (aUse.first, aUse.second, theParameters, aList);
            }
            aLists[i].swap (aList);
            aStates[i] = 1;
        } catch (const AlgoMesh_FaceBudget::Spent&) {
            aStates[i] = 2;
        } catch (...) {
        }
    };
    if (theParameters.AllowConcurrency) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, anEdges.size(), 8), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aSample (i);
            }
        });
    } else {
        for (size_t i = 0; i < anEdges.size(); ++i) {
            aSample (i);
        }
    }
    for (size_t i = 0; i < anEdges.size(); ++i) {
        if (aStates[i] == 1) {
            theDiscrEdges.emplace (AlgoMesh_EdgeKey (anEdges[i]), std::move (aLists[i]));
        } else if (aStates[i] == 2) {
            theSpent.insert (anEdges[i].TShape().get());
        }
    }
}

void AlgoMesh_EdgeDiscretizer::RefineAcross (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const AlgoMesh_MesherParameters& theParameters,
                                             AlgoMesh_ParameterList& theList)
{
    const double anAngle = theParameters.AngularDeflection;
    if (theList.size() < 2 || !(anAngle > 0. && anAngle < M_PI) || BRep_Tool::Degenerated (theEdge)) {
        return;
    }
    double                                aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    double                                aPFirst = 0., aPLast = 0.;
    const opencascade::handle<Geom2d_Curve> aPCurve = AlgoMesh_PCurveCache::PCurve (theEdge, theFace, aPFirst, aPLast);
    // A plane bends nowhere: every limit below is infinite, and the list
    // stays as it is. Most faces of a building are planes, and the face's
    // located surface is a copy made for each edge.
    TopLoc_Location                          aPlaced;
    const opencascade::handle<Geom_Surface>& aBase = BRep_Tool::Surface (theFace, aPlaced);
    if (!aBase.IsNull() && aBase->DynamicType() == STANDARD_TYPE (Geom_Plane)) {
        return;
    }
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aCurve.IsNull() || aPCurve.IsNull() || aSurface.IsNull() || !(aLast > aFirst) || !(aPLast > aPFirst)) {
        return;
    }
    const double aShare = 1. - std::cos (0.5 * anAngle);
    // How far the edge may lie off the face for the face's bend to say
    // anything about it: a damaged face whose edges lie far off it keeps
    // its edges' samples.
    const double aReach = std::max (BRep_Tool::Tolerance (theEdge), theParameters.ChordalDeflection);
    // The largest chord height the face lets the edge keep at a parameter:
    // infinite where the surface does not bend across the edge.
    const auto aLimit = [&] (double theT) {
        const gp_Pnt2d aUV = aPCurve->Value (aPFirst + (theT - aFirst) * (aPLast - aPFirst) / (aLast - aFirst));
        GeomLProp_SLProps aProps (aSurface, aUV.X(), aUV.Y(), 2, 1e-9);
        gp_Pnt aP;
        gp_Vec aTangent;
        aCurve->D1 (theT, aP, aTangent);
        if (!aProps.IsNormalDefined() || !aProps.IsCurvatureDefined() || aTangent.SquareMagnitude() < 1e-24
            || !(aP.Distance (aProps.Value()) <= aReach)) {
            return Precision::Infinite();
        }
        gp_Vec anAcross = gp_Vec (aProps.Normal()).Crossed (aTangent);
        if (anAcross.SquareMagnitude() < 1e-24) {
            return Precision::Infinite();
        }
        anAcross.Normalize();
        double aCurvature = aProps.MinCurvature();
        if (!aProps.IsUmbilic()) {
            gp_Dir aMax, aMin;
            aProps.CurvatureDirections (aMax, aMin);
            const double aCos = anAcross.Dot (gp_Vec (aMax)), aSin = anAcross.Dot (gp_Vec (aMin));
            aCurvature = aProps.MaxCurvature() * aCos * aCos + aProps.MinCurvature() * aSin * aSin;
        }
        return std::abs (aCurvature) > 1e-12 ? aShare / std::abs (aCurvature) : Precision::Infinite();
    };
    // Each chord halved while it bows out beyond the limit, a few times at
    // most: a kink of the curve must not take it without end.
    AlgoMesh_ParameterList aList;
    aList.push_back (theList.front());
    for (size_t i = 1; i < theList.size(); ++i) {
        std::vector<std::pair<double, int>> aStack (1, std::make_pair (theList[i], 0));
        double                              aStart = aList.back();
        while (!aStack.empty()) {
            const double anEnd   = aStack.back().first;
            const int    aDepth  = aStack.back().second;
            const double aMiddle = 0.5 * (aStart + anEnd);
            const gp_XYZ aChord  = 0.5 * (aCurve->Value (aStart).XYZ() + aCurve->Value (anEnd).XYZ());
            const double aHeight = (aCurve->Value (aMiddle).XYZ() - aChord).Modulus();
            // A chord beyond the deflection is none the sampler made: the
            // curve is not what its samples say (a damaged edge).
            if (aDepth < 6 && aHeight > 1e-7 && aHeight <= theParameters.ChordalDeflection && aHeight > aLimit (aMiddle)) {
                aStack.back().second = aDepth + 1;
                aStack.emplace_back (aMiddle, aDepth + 1);
                continue;
            }
            aList.push_back (anEnd);
            aStart = anEnd;
            aStack.pop_back();
        }
    }
    theList.swap (aList);
}

void AlgoMesh_EdgeDiscretizer::ComputeDiscretizationForSingleEdge (const TopoDS_Edge&                                theEdge,
                                                                   const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                                                   PointVector& thePoints, ParameterVector& theParams)
{
    opencascade::handle<Geom_Curve> aCurve;
    GCPnts_TangentialDeflection     aSamples;
    if (AlgoMesh_EdgeDiscretizer_Sample (theEdge, *theParameters, aCurve, aSamples)) {
        for (int i = 1; i <= aSamples.NbPoints(); ++i) {
            theParams.push_back (aSamples.Parameter (i));
            thePoints.push_back (aSamples.Value (i));
        }
        return;
    }
    // No curve to sample: both ends at the edge's vertices.
    double aF = 0., aL = 0.;
    BRep_Tool::Range (theEdge, aF, aL);
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices (theEdge, aV1, aV2);
    theParams.push_back (aF);
    theParams.push_back (aL);
    thePoints.push_back (aV1.IsNull() ? gp_Pnt() : BRep_Tool::Pnt (aV1));
    thePoints.push_back (aV2.IsNull() ? thePoints.back() : BRep_Tool::Pnt (aV2));
}

} // namespace internal
} // namespace velto
