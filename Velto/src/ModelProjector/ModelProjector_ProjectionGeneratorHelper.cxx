/*
 * Supplies numeric steps of a projection: a tolerance for section edges, a silhouette test for
 * edges between two faces, a distance scale and one 2D box per face. The silhouette test writes
 * its answer into the edge records, while the box routine returns new data. Both fill their shared
 * lookup tables serially before the ForEach tasks start; the tasks then just read those tables and
 * write to their own record or slot, so they take no lock.
 */
#include <ModelProjector_ProjectionGeneratorHelper.hxx>

#include <ModelProjector_OutlineDetectionHelper.hxx>

#include <Base_ShapeHash.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <unordered_map>
#include <cmath>

namespace velto {
namespace internal {

// The type of the stored curve itself decides, so a B-spline wrapped in a trimmed curve gets the
// finer 1e-5, as does an edge without a 3D curve.
double ModelProjector_ProjectionGeneratorHelper::GetSectionEdgeTolerance (const TopoDS_Edge& theEdge)
{
    double                          aFirst = 0.0, aLast = 0.0;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    return !aCurve.IsNull() && aCurve->IsKind (STANDARD_TYPE (Geom_BSplineCurve)) ? 0.01 : 1e-5;
}

bool ModelProjector_ProjectionGeneratorHelper::IsOutlineCurve (const opencascade::handle<Geom2d_Curve>& theCurveOnFace,
                                                               double theFirst, double theLast, double theTolerance,
                                                               const gp_Vec& theDirection,
                                                               const opencascade::handle<Geom_Surface>& theSurface)
{
    // Five steps give six samples: a range of 0 to 10 is tested at 0, 2, 4, 6, 8 and 10. The first
    // sample off the boundary, or one for which no marker can be computed, rejects the curve.
    const double aStep = (theLast - theFirst) / 5.0;
    for (int k = 0; k <= 5; ++k) {
        ModelProjector_MarkerPoint::MarkerType aType = ModelProjector_MarkerPoint::Undefined;
        if (!ModelProjector_OutlineDetectionHelper::ComputeMarker (theSurface, theDirection, theCurveOnFace->Value (theFirst + k * aStep),
                                                                   theTolerance, aType)
            || aType != ModelProjector_MarkerPoint::OnBoundary) {
            return false;
        }
    }
    return true;
}

void ModelProjector_ProjectionGeneratorHelper::FindOutlineEdges (const opencascade::handle<Geom_Plane>& thePlane,
                                                                 ModelProjector_EdgeVector& theEdges, bool theParallel)
{
    const gp_Vec aDirection (thePlane->Position().Direction());
    // The pieces of an edge share its faces: each face's surface is taken
    // once (for a face with a location the kernel moves a copy each time).
    std::unordered_map<TopoDS_Shape, opencascade::handle<Geom_Surface>, UnorientedShapeMapHash, UnorientedShapeMapEqual> aSurfaces;
    // This filter must match the one inside the tasks below: they read the surfaces with at(),
    // which throws for a face that was not entered here.
    for (const auto& aRecord : theEdges) {
        if (aRecord->Faces().size() != 2 || aRecord->Curve2d().IsNull()) {
            continue;
        }
        for (const TopoDS_Face& aFace : aRecord->Faces()) {
            if (aSurfaces.find (aFace) == aSurfaces.end()) {
                aSurfaces.emplace (aFace, BRep_Tool::Surface (aFace));
            }
        }
    }
    // Each record is marked on its own: the records can be looked at side by
    // side.
    ForEach (theEdges.size(), theParallel, [&] (size_t i) {
        const auto& aRecord = theEdges[i];
        if (aRecord->Faces().size() != 2 || aRecord->Curve2d().IsNull()) {
            return;
        }
        const TopoDS_Edge& anEdge     = aRecord->Edge();
        const double       aTolerance = BRep_Tool::Tolerance (anEdge);
        // The range of the projected curve is applied to the edge's curve on each face. This
        // relies on both sharing one parameter, and it confines the test to this record's piece of
        // the edge.
        const double       aFirst     = aRecord->Curve2d()->FirstParameter();
        const double       aLast      = aRecord->Curve2d()->LastParameter();
        for (const TopoDS_Face& aFace : aRecord->Faces()) {
            double                            aF = 0.0, aL = 0.0;
            opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, aF, aL);
            if (!aPCurve.IsNull() && IsOutlineCurve (aPCurve, aFirst, aLast, aTolerance, aDirection, aSurfaces.at (aFace))) {
                aRecord->SetOutline (true);
                break;
            }
        }
    });
}

// The result grows with the logarithm of the box diagonal, and a loose mean edge tolerance raises
// it further. A diagonal of 100 with a mean tolerance of 0.001 gives aL = 4.605, aK = 1, aP =
// 10000 and aV = ln 10 = 2.303, so about 10.6. With a mean of 1e-7 aV is negative and 4.605 is
// returned as it is.
double ModelProjector_ProjectionGeneratorHelper::ComputeVisibilityCoeff (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox, true);
    double aSq = 0.0;
    if (!aBox.IsVoid()) {
        double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
        aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
        aSq = aBox.SquareExtent();
    }
    double aSum   = 0.0;
    int    aCount = 0;
    // The explorer meets an edge once for each face that uses it, so shared edges weigh more in
    // the mean.
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aSum += BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current()));
        ++aCount;
    }
    const double aMean = aSum / aCount;
    const double aL    = 0.5 * std::log (aSq);
    double       aS    = 0.0;
    if (aL >= 0.0 && aL < 2.5) {
        aS = aL / 2.5;
    } else if (aL < 0.0) {
        // A diagonal of 0.01 has aL = -4.605 and gives about 0.109; from 1/e up to 1 the divisor
        // stays at 2, which gives 0.5.
        aS = 1.0 / (2.0 * std::max (1.0, std::abs (aL)));
    } else {
        aS = aL;
    }
    const int    aK = static_cast<int> (aS * 0.25);
    const double aP = std::pow (10.0, 5 - aK);
    const double aV = std::log (aP * aMean);
    return aV >= 0.0 ? aS * aV : aS;
}

ModelProjector_FaceBoxVector ModelProjector_ProjectionGeneratorHelper::ComputeFacesBndBox (
  const ModelProjector_ProjectionGeneratorCollection& theCollection, bool theParallel)
{
    ModelProjector_FaceCurveMap                                            aMap = theCollection.CreateFaceCurveMap();
    std::vector<std::pair<TopoDS_Face, ModelProjector_Curve2dVector>> anEntries;
    anEntries.reserve (aMap.size());
    for (auto& anEntry : aMap) {
        anEntries.emplace_back (anEntry.first, std::move (anEntry.second));
    }
    // A piece of an edge bounds both of its faces: its box is found once.
    std::unordered_map<const Geom2d_Curve*, size_t> anIndices;
    std::vector<opencascade::handle<Geom2d_Curve>>  aCurves;
    for (const auto& anEntry : anEntries) {
        for (const opencascade::handle<Geom2d_Curve>& aCurve : anEntry.second) {
            // emplace succeeds only for a pointer not met before, and the size at that moment is
            // the index the curve is about to take. Two faces with curves {a, b} and {b, c} thus
            // need three boxes, not four.
            if (!aCurve.IsNull() && anIndices.emplace (aCurve.get(), aCurves.size()).second) {
                aCurves.push_back (aCurve);
            }
        }
    }
    std::vector<Bnd_Box2d> aCurveBoxes (aCurves.size());
    ForEach (aCurves.size(), theParallel, [&] (size_t k) {
        BndLib_Add2dCurve::Add (aCurves[k], 0.001, aCurveBoxes[k]);
    });
    ModelProjector_FaceBoxVector aResult (anEntries.size());
    ForEach (anEntries.size(), theParallel, [&] (size_t i) {
        Bnd_Box2d aFaceBox;
        for (const opencascade::handle<Geom2d_Curve>& aCurve : anEntries[i].second) {
            if (!aCurve.IsNull()) {
                aFaceBox.Add (aCurveBoxes[anIndices.at (aCurve.get())]);
            }
        }
        aResult[i] = std::make_pair (aFaceBox, anEntries[i].first);
    });
    return aResult;
}

} // namespace internal
} // namespace velto
