/*
 * Remembers which curves, surfaces and ranges an edge had when its deviation was measured, and
 * tells later whether an edge still has the same ones. Adding and asking both describe the edge
 * through one function, so an edge it refuses is neither recorded nor reported as unchanged.
 * Records are found by the address of the 3D curve, then compared in full. The mutex guards the
 * records alone; the geometry is read outside it.
 */
#include <Algo_MeasuredEdges.hxx>

#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <mutex>

namespace velto {
namespace internal {

bool Algo_MeasuredEdges::Representation::operator== (const Representation& theOther) const
{
    // Handles compare by address, so an equal copy of a curve counts as different, and the ranges
    // must match exactly, with no tolerance.
    return Curve == theOther.Curve && Surface == theOther.Surface && First == theOther.First && Last == theOther.Last;
}

bool Algo_MeasuredEdges::Describe (const TopoDS_Edge& theEdge, std::vector<Representation>& theRepresentations)
{
    const BRep_TEdge* anEdge = dynamic_cast<const BRep_TEdge*> (theEdge.TShape().get());
    if (!anEdge || !theEdge.Location().IsIdentity()) {
        return false;
    }
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (anEdge->Curves()); anIt.More(); anIt.Next()) {
        const opencascade::handle<BRep_CurveRepresentation>& aRep = anIt.Value();
        // Polygons and continuities play no part in the measurement.
        if (!aRep->IsCurve3D() && !aRep->IsCurveOnSurface()) {
            continue;
        }
        const BRep_GCurve* aCurve = dynamic_cast<const BRep_GCurve*> (aRep.get());
        // A seam carries two p-curves, while a Representation has room for one. On this return the
        // output may already hold earlier entries, so it is of use only after true.
        if (!aCurve || !aRep->Location().IsIdentity() || aRep->IsCurveOnClosedSurface()) {
            return false;
        }
        Representation aDescription;
        if (aRep->IsCurve3D()) {
            aDescription.Curve = aRep->Curve3D();
        } else {
            aDescription.Curve   = aRep->PCurve();
            aDescription.Surface = aRep->Surface();
        }
        aDescription.First = aCurve->First();
        aDescription.Last  = aCurve->Last();
        theRepresentations.push_back (aDescription);
    }
    return true;
}

//! The 3D curve the measurement compares the pcurves with: the first one.
static const Standard_Transient* Algo_MeasuredEdges_Key (const TopoDS_Edge& theEdge)
{
    // Asked with a location, the kernel hands out the stored curve itself and not a placed copy,
    // so the address stays the same between calls.
    TopLoc_Location aLocation;
    double          aFirst = 0., aLast = 0.;
    return BRep_Tool::Curve (theEdge, aLocation, aFirst, aLast).get();
}

void Algo_MeasuredEdges::Add (const TopoDS_Edge& theEdge, double theDeviation)
{
    Record aRecord;
    const Standard_Transient* aKey = Algo_MeasuredEdges_Key (theEdge);
    if (!aKey || !Describe (theEdge, aRecord.Representations)) {
        return;
    }
    aRecord.Deviation = theDeviation;
    std::unique_lock<std::shared_mutex> aLock (myMutex);
    // Edges may share a 3D curve and differ in range or p-curves, so one key can have several
    // records.
    myRecords.emplace (aKey, std::move (aRecord));
}

bool Algo_MeasuredEdges::IsUnchanged (const TopoDS_Edge& theEdge, const std::vector<TopoDS_Face>& theFaces) const
{
    // Without faces the loop below would have nothing to object to, so an empty list is refused
    // here.
    if (theFaces.empty() || !BRep_Tool::SameParameter (theEdge) || !BRep_Tool::SameRange (theEdge) || BRep_Tool::Degenerated (theEdge)) {
        return false;
    }
    std::vector<Representation> aNow;
    const Standard_Transient*   aKey = Algo_MeasuredEdges_Key (theEdge);
    if (!aKey || !Describe (theEdge, aNow)) {
        return false;
    }
    // The repair on a face measures the pcurve on that face's surface;
    // without one it would project the 3D curve, which was not measured.
    for (const TopoDS_Face& aFace : theFaces) {
        TopLoc_Location aLocation;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLocation);
        if (!aLocation.IsIdentity()
            || std::none_of (aNow.begin(), aNow.end(), [&] (const Representation& theRep) { return theRep.Surface == aSurface; })) {
            return false;
        }
    }
    bool   isFound    = false;
    double aDeviation = 0.;
    {
        std::shared_lock<std::shared_mutex> aLock (myMutex);
        const auto aRange = myRecords.equal_range (aKey);
        for (auto anIt = aRange.first; anIt != aRange.second && !isFound; ++anIt) {
            if (aNow.size() == anIt->second.Representations.size()
                && std::equal (aNow.begin(), aNow.end(), anIt->second.Representations.begin())) {
                isFound    = true;
                aDeviation = anIt->second.Deviation;
            }
        }
    }
    if (!isFound) {
        return false;
    }
    // What the repair would raise to the deviation must be there already.
    if (!(BRep_Tool::Tolerance (theEdge) >= aDeviation)) {
        return false;
    }
    for (TopoDS_Iterator aVertices (theEdge); aVertices.More(); aVertices.Next()) {
        // A recorded deviation of 0.002 with a vertex tolerance of 0.001 gives false; so does a
        // NaN deviation, because the comparison is negated.
        if (!(BRep_Tool::Tolerance (TopoDS::Vertex (aVertices.Value())) >= aDeviation)) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
