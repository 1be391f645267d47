#include <ACISGTopo_EdgeDriver.hxx>

#include <ACISBase_Model.hxx>
#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISGeom_Curve.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Vertex.hxx>

#include <Algo_Edge.hxx>
#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>
#include <gp_Pnt.hxx>

#include <cfloat>
#include <cmath>
#include <string>

namespace velto {
namespace internal {

namespace {

//! The share of the chord of an edge up to which its vertices may lie off
//! the ends of its written range.
constexpr double THE_MAX_SLIP = 0.01;

//! Parameters closer than this count as equal.
constexpr double THE_PARAMETER_TOLERANCE = 1e-9;

//! The file gives each edge its range on the curve. Where a vertex lies a
//! little off the curve's end there, the edge is ended at the vertex's
//! projection; the pcurve written for that range then ends beside the next
//! edge's and healing closes the loop with a chord that cuts the face: a
//! vertex 1.7e-6 off a tiny face's edge took 3e-4 of its area. The written
//! range is kept instead, for vertices within a slip of the edge's ends.
//! Once the body is whole and the pcurves are on the edge, the vertices
//! are widened to the gap where the written boundary reaches them, and the
//! edge is ended at them otherwise.
void ACISGTopo_EdgeKeepWrittenRange (const TopoDS_Edge& theEdge, const Algo_Edge::Range& theRange,
                                     const std::array<TopoDS_Vertex, 2>& theVertices, bool theIsReversed)
{
    if (theVertices[0].IsNull() || theVertices[1].IsNull() || !(theRange[1] > theRange[0] + THE_PARAMETER_TOLERANCE)
        || std::fabs (theRange[0]) >= 1e100 || std::fabs (theRange[1]) >= 1e100) {
        return;
    }
    double                                aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    if (aCurve.IsNull()
        || (std::fabs (aFirst - theRange[0]) <= THE_PARAMETER_TOLERANCE && std::fabs (aLast - theRange[1]) <= THE_PARAMETER_TOLERANCE)) {
        return;
    }
    // A periodic curve's range is moved into its period: the same ends.
    if (aCurve->IsPeriodic() || theRange[0] < aCurve->FirstParameter() - THE_PARAMETER_TOLERANCE
        || theRange[1] > aCurve->LastParameter() + THE_PARAMETER_TOLERANCE) {
        return;
    }
    const gp_Pnt aStart = aCurve->Value (theRange[0]), anEnd = aCurve->Value (theRange[1]);
    const gp_Pnt aPoints[2] = { BRep_Tool::Pnt (theVertices[theIsReversed ? 1 : 0]), BRep_Tool::Pnt (theVertices[theIsReversed ? 0 : 1]) };
    const double aSlip      = THE_MAX_SLIP * aStart.Distance (anEnd);
    if (aPoints[0].Distance (aStart) <= aSlip && aPoints[1].Distance (anEnd) <= aSlip) {
        BRep_Builder().Range (theEdge, theRange[0], theRange[1]);
    }
}

//! The loss of the curve theEdge named, told naming both records, where
//! the record it named could not serve (skipped as it was read, absent or
//! of another type); empty otherwise. As with a curve that fails to
//! convert, the edge is then rebuilt from its pcurves where its faces have
//! them.
std::string ACISGTopo_EdgeLostCurve (const ACISTopo_Edge& theEdge, const Base_GeneratorV2& theGenerator)
{
    const ACISGTopo_GeneratorContext* aContext = dynamic_cast<const ACISGTopo_GeneratorContext*> (theGenerator.Context().get());
    int                               anEdge   = -1;
    long long                         aCurve   = -1;
    if (!aContext || !aContext->Model() || !aContext->Model()->FindBrokenLink (&theEdge, "curve", anEdge, aCurve)) {
        return std::string();
    }
    return "ACIS record " + std::to_string (anEdge) + " (" + theEdge.SaveType() + "): its curve, record " + std::to_string (aCurve)
         + ", is lost: the edge is made from the curves of its faces where they allow, the faces on it are lost otherwise";
}

} // namespace

const opencascade::handle<Standard_Type>& ACISGTopo_EdgeDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISTopo_Edge);
}

void ACISGTopo_EdgeDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const ACISTopo_Edge& anEdge  = static_cast<const ACISTopo_Edge&> (*theSource);
    double               aStart  = anEdge.startParameter;
    double               anEnd   = anEdge.endParameter;
    // Non-finite parameters count as unknown, as the unbounded marks do.
    const bool isKnown = std::isfinite (aStart) && std::isfinite (anEnd) && std::fabs (aStart) < 1e100 && std::fabs (anEnd) < 1e100;
    if (isKnown && std::fabs (aStart - anEnd) < 1e-9) {
        theGenerator->AddWarning (theSource, "Skipping edge with same end params");
        theResult.Nullify();
        return;
    }
    std::array<TopoDS_Vertex, 2> aVertices;
    const opencascade::handle<ACISTopo_Vertex> anEnds[2] = {anEdge.startVertex.Entity(), anEdge.endVertex.Entity()};
    for (int i = 0; i < 2; ++i) {
        if (anEnds[i].IsNull()) {
            continue;
        }
        opencascade::handle<Standard_Transient> aConverted;
        theGenerator->Paste (anEnds[i], aConverted, true);
        const opencascade::handle<TopoDS_HShape> aHolder = opencascade::handle<TopoDS_HShape>::DownCast (aConverted);
        if (!aHolder.IsNull() && aHolder->Shape().ShapeType() == TopAbs_VERTEX) {
            aVertices[i] = TopoDS::Vertex (aHolder->Shape());
        }
    }
    const opencascade::handle<ACISGeom_Curve>& aCurveEntity = anEdge.curve.Entity();
    // A degenerate edge names no curve at all; one that named a curve the
    // reader lost (its record skipped for its values, absent or of another
    // type) is damage, not a point: its loss is told as such.
    const std::string aLostCurve = aCurveEntity.IsNull() ? ACISGTopo_EdgeLostCurve (anEdge, *theGenerator) : std::string();
    if (aCurveEntity.IsNull() && aLostCurve.empty() && !anEnds[0].IsNull() && anEnds[0] == anEnds[1]) {
        if (!aVertices[0].IsNull()) {
            theResult = new TopoDS_HShape (Algo_Edge::MakeDegenerated (aVertices[0]));
        }
        return;
    }
    opencascade::handle<Standard_Transient> aConverted;
    if (!aCurveEntity.IsNull()) {
        theGenerator->Paste (aCurveEntity, aConverted, true);
    }
    const opencascade::handle<Geom_Curve> aCurve = opencascade::handle<Geom_Curve>::DownCast (aConverted);
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, aLostCurve.empty() ? "Failed to translate curve" : aLostCurve.c_str());
    }
    Algo_Edge::Range aRange = {{-DBL_MAX, DBL_MAX}};
    if (isKnown && !aCurve.IsNull() && !aCurveEntity->definition.IsNull()) {
        const ACISGeom_CurveDef& aDef = *aCurveEntity->definition;
        const double             aCoef = theGenerator->UnitCoef();
        if (anEdge.reversed) {
            const double aNewStart = aDef.FromReversedParameter (anEnd);
            anEnd                  = aDef.FromReversedParameter (aStart);
            aStart                 = aNewStart;
        }
        aRange = {{aDef.ConvertedParameter (aStart, aCoef), aDef.ConvertedParameter (anEnd, aCoef)}};
    }
    const TopoDS_Edge aResult = Algo_Edge::MakeEdge (aCurve, aVertices, aRange, anEdge.reversed);
    if (!aResult.IsNull() && isKnown) {
        ACISGTopo_EdgeKeepWrittenRange (aResult, aRange, aVertices, anEdge.reversed);
    }
    if (!aResult.IsNull()) {
        theResult = new TopoDS_HShape (aResult);
    }
}

} // namespace internal
} // namespace velto
