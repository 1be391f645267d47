/*
 * Turns the wires of a face into closed rings of parameter-plane points, for which the edge
 * parameters were computed beforehand. Init orders the edges of each wire, evaluates their curves
 * at the shared parameters and strings the points together, then makes the ring with the largest
 * bounding box the outer one. Rings are appended to and never cleared, so Init expects a fresh
 * polygon. SavePolygon writes the finished rings to a file.
 */
#include <AlgoMesh_Polygon.hxx>
#include <AlgoMesh_PCurveCache.hxx>

#include <AlgoMesh_Helper.hxx>
#include <Algo_Shape.hxx>
#include <Base_Logger.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>
#include <utility>

namespace velto {
namespace internal {

void AlgoMesh_Polygon::Init (const TopoDS_Face& theFace, const DiscrEdgeMapType& theDiscrEdges)
{
    std::vector<TopoDS_Wire> aWires;
    for (TopExp_Explorer anExp (theFace, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        if (!anExp.Current().IsNull()) {
            aWires.push_back (TopoDS::Wire (anExp.Current()));
        }
    }
    const size_t aCount = aWires.size();
    myEdgesData.resize (aCount);
    if (aCount > 1) {
        myPolygon.inners().resize (aCount - 1);
    }
    std::vector<Bnd_Box2d> aBoxes (aCount);
    const bool             aFaceReversed = theFace.Orientation() == TopAbs_REVERSED;

    for (size_t w = 0; w < aCount; ++w) {
        // The edges as the wire repair loads them. The reordering looks for
        // the next edge among all the others at every step, whatever the
        // wire: one whose edges already end each on the very point the next
        // one starts from is the order it would keep, and needs no repair
        // (nor its analysis of the surface) made.
        opencascade::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData (aWires[w]);
        if (!Algo_Shape::IsChained (aData)) {
            // The repair takes the edges loaded above, as its constructor
            // from the wire would load them again.
            const double  aPrecision = 1e-7;
            ShapeFix_Wire aFix;
            aFix.SetMaxTolerance (aPrecision);
            aFix.Load (aData);
            aFix.SetFace (theFace);
            aFix.SetPrecision (aPrecision);
            // Of the repairs only the reordering is asked for; the edges' own geometry is what the
            // ring is sampled from below.
            aFix.FixReorder();
            aData = aFix.WireData();
        }
        const int                                       aNb   = aData.IsNull() ? 0 : aData->NbEdges();
        if (aNb < 1) {
            continue;
        }
        WireData& aWireData = myEdgesData[w];
        aWireData.reserve (static_cast<size_t> (aNb));
        auto& aRing  = w == 0 ? myPolygon.outer() : myPolygon.inners()[w - 1];
        bool  aFirst = true;
        for (int k = 0; k < aNb; ++k) {
            // Wire data counts its edges from 1. On a reversed face they are taken backwards, so
            // of four edges the order is 4, 3, 2, 1, and the direction of each is turned below to
            // match.
            const TopoDS_Edge anEdge = aData->Edge (aFaceReversed ? aNb - k : k + 1);
            double            aF, aL;
            const opencascade::handle<Geom2d_Curve> aPCurve = AlgoMesh_PCurveCache::PCurve (anEdge, theFace, aF, aL);
            if (std::fabs (aF - aL) < 1e-7 || aPCurve.IsNull()) {
                continue;
            }
            const auto anIt = theDiscrEdges.find (AlgoMesh_EdgeKey (anEdge));
            if (anIt == theDiscrEdges.end()) {
                continue;
            }
            const AlgoMesh_ParameterList& aParams = anIt->second;
            const size_t                  n       = aParams.size();
            if (n < 2) {
                throw "AlgoMesh_Polygon::Init: invalid dicretization";
            }
            const Geom2dAdaptor_Curve anAdaptor (aPCurve, aF, aL);
            // An edge runs along its parameters when its orientation agrees with that of the face.
            // With parameters 0, 0.5 and 1, a reversed edge on a forward face is sampled at 1,
            // 0.5, 0; on a reversed face the two reversals cancel out.
            const bool                aForward = aFaceReversed == (anEdge.Orientation() == TopAbs_REVERSED);
            EdgeData                  aRecord;
            aRecord.Edge       = anEdge;
            // Only the address is kept, which is why the map has to outlive the polygon.
            aRecord.Parameters = &aParams;
            aRecord.PCurve     = aPCurve;
            aRecord.IsForward  = aForward;
            aRecord.UVPoints.reserve (n);
            for (size_t j = 0; j < n; ++j) {
                const gp_Pnt2d aP = anAdaptor.Value (aParams[aForward ? j : n - 1 - j]);
                aRecord.UVPoints.emplace_back (aP.X(), aP.Y());
            }
            // Each later edge leaves out its first point, which is the last one of the edge
            // before. Four edges of two points give 2 + 1 + 1 + 1 = 5 ring points, the fifth
            // closing the ring on the first.
            for (size_t j = aFirst ? 0 : 1; j < n; ++j) {
                aRing.push_back (aRecord.UVPoints[j]);
                aBoxes[w].Update (aRecord.UVPoints[j].get<0>(), aRecord.UVPoints[j].get<1>());
            }
            // Cleared only once an edge has given points, so edges skipped at the start of a wire
            // do not cost the ring its first point.
            aFirst = false;
            aWireData.push_back (std::move (aRecord));
        }
    }

    // The first wire met need not be the outer one. With box areas 4, 9 and 25 the outer ring
    // becomes 9, then 25, and the inner rings end as 4 and 9; on equal areas the earlier ring
    // stays.
    if (aCount > 1) {
        double aBest = AlgoMesh_Helper::GetAreaBBox (aBoxes[0]);
        for (size_t k = 1; k < aCount; ++k) {
            const double anArea = AlgoMesh_Helper::GetAreaBBox (aBoxes[k]);
            if (anArea > aBest) {
                std::swap (aBoxes[0], aBoxes[k]);
                std::swap (myPolygon.outer(), myPolygon.inners()[k - 1]);
                aBest = anArea;
            }
        }
    }
}

void AlgoMesh_Polygon::SavePolygon (const char* thePath) const
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    auto anAddRing = [&] (const PolygonType::ring_type& theRing) {
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        // The ring repeats its first point at the end, so 5 points give 4 edges and no closing
        // edge is added. Writing k + 1 on the left keeps an empty ring from wrapping the unsigned
        // size; it yields an empty wire.
        for (size_t k = 0; k + 1 < theRing.size(); ++k) {
            TopoDS_Vertex aV1, aV2;
            aBuilder.MakeVertex (aV1, gp_Pnt (theRing[k].get<0>(), theRing[k].get<1>(), 0.), 1e-7);
            aBuilder.MakeVertex (aV2, gp_Pnt (theRing[k + 1].get<0>(), theRing[k + 1].get<1>(), 0.), 1e-7);
            aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (aV1, aV2).Edge());
        }
        aBuilder.Add (aCompound, aWire);
    };
    anAddRing (myPolygon.outer());
    for (const auto& anInner : myPolygon.inners()) {
        anAddRing (anInner);
    }
    // A failed write is only logged; the caller is not told.
    if (!BRepTools::Write (aCompound, thePath)) {
        VELTO_LOG_ERROR ("Boundary polygon: cannot write " << thePath);
    }
}

} // namespace internal
} // namespace velto
