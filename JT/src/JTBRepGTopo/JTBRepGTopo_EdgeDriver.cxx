/*
 * Builds the TopoDS edge for an edge of a JT model, either a B-rep or a wireframe. Paste finds the
 * curve index, and for a B-rep also the end vertices, then takes the curve from the converted MCS
 * curve table and passes curve, vertices and range to Algo_Edge. Where the model doesn't supply
 * both vertices, they are made from the ends of the curve. An edge whose curve can't be found is
 * reported and gets no result.
 */
#include <JTBRepGTopo_EdgeDriver.hxx>

#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_Edge.hxx>
#include <JTBRep_MCSCurves.hxx>
#include <JTBRep_Model.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_WireframeRepElement.hxx>

#include <Algo_Edge.hxx>
#include <BaseGGeom_UseCounter.hxx>

#include <BRep_Builder.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Vertex.hxx>

#include <array>
#include <limits>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGTopo_EdgeDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_Edge);
}

void JTBRepGTopo_EdgeDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    typedef JTBRepGTopo_TopoEntityDriverHelper Helper;
    const JTBRep_Model* aModel = JTBRepGTopo_GeneratorContext::Model (*theGenerator);
    if (!aModel) {
        return;
    }
    const uint64_t                                aIndex = static_cast<const JTBRep_TopoEntity&> (*theSource).Index();
    const opencascade::handle<Standard_Transient> aTable = Helper::Paste (theGenerator, aModel->MCSCurves());
    std::array<TopoDS_Vertex, 2>                  aVertices;
    int32_t                                       aCurveIndex = -1;
    // A wireframe edge supplies only a curve index here, so both vertices stay null and are made
    // from the curve further down.
    if (aModel->IsWireframe()) {
        if (aModel->WireframeElement()) {
            aCurveIndex = Helper::Value (aModel->WireframeElement()->EdgeArray1, aIndex, -1);
        }
    } else if (const JTE_JTBRepElement* anElement = aModel->JTBRepElement()) {
        const JTE_JTBRepElement::EdgesTopologyData_type& anEdges = anElement->Topology.Edges;
        const int32_t anEnds[2] = {Helper::Value (anEdges.StartVertex, aIndex, -1), Helper::Value (anEdges.EndVertex, aIndex, -1)};
        // An end with a negative index, or whose entity doesn't yield a vertex shape, leaves its
        // place null. That isn't an error: the null check below replaces the vertices.
        for (int k = 0; k < 2; ++k) {
            if (anEnds[k] < 0) {
                continue;
            }
            const opencascade::handle<TopoDS_HShape> aVertex =
                opencascade::handle<TopoDS_HShape>::DownCast (Helper::Paste (theGenerator, aModel->Entity (JTBRep_Model::Vertices, anEnds[k])));
            if (!aVertex.IsNull() && aVertex->Shape().ShapeType() == TopAbs_VERTEX) {
                aVertices[static_cast<size_t> (k)] = TopoDS::Vertex (aVertex->Shape());
            }
        }
        aCurveIndex = Helper::Value (anEdges.MCSCurve, aIndex, -1);
    }
    const opencascade::handle<BaseGGeom_UseCounter> aSlot = Helper::Slot<BaseGGeom_UseCounter> (aTable, aCurveIndex);
    opencascade::handle<Geom_Curve>                 aCurve = aSlot.IsNull() ? opencascade::handle<Geom_Curve>() : opencascade::handle<Geom_Curve>::DownCast (aSlot->Geometry());
    if (aCurve.IsNull()) {
        Helper::Fail (theGenerator, theSource, "Failed to translate curve");
        return;
    }
    // A curve used by several edges is copied for the second and later ones, so that each edge has
    // its own Geom_Curve.
    if (aSlot->IncrementUseCount() >= 1) {
        aCurve = opencascade::handle<Geom_Curve>::DownCast (aCurve->Copy());
    }
    // These maximum values stay in place when both vertices were supplied; MakeEdge then receives
    // no range taken from the curve.
    Algo_Edge::Range aRange = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    // One missing vertex is enough for both to be made anew, so that the two vertices and the
    // range all come from the ends of the same curve.
    if (aVertices[0].IsNull() || aVertices[1].IsNull()) {
        aRange                  = {aCurve->FirstParameter(), aCurve->LastParameter()};
        const gp_Pnt aFirst     = aCurve->Value (aRange[0]);
        const gp_Pnt aLast      = aCurve->Value (aRange[1]);
        BRep_Builder aBuilder;
        aBuilder.MakeVertex (aVertices[0], aFirst, Precision::Confusion());
        // A closed curve must start and end in the same vertex, or the edge would not be closed
        // topologically. Squares are compared: with a confusion of 1e-7, a gap of 5e-8 gives
        // 2.5e-15, below 1e-14, and the vertex is shared.
        if (aFirst.SquareDistance (aLast) < Precision::Confusion() * Precision::Confusion()) {
            aVertices[1] = aVertices[0];
        } else {
            aBuilder.MakeVertex (aVertices[1], aLast, Precision::Confusion());
        }
    }
    const TopoDS_Edge anEdge = Algo_Edge::MakeEdge (aCurve, aVertices, aRange, false);
    if (anEdge.IsNull()) {
        Helper::Fail (theGenerator, theSource, "Failed to translate curve");
        return;
    }
    theResult = new TopoDS_HShape (anEdge);
}

} // namespace internal
} // namespace velto
