#include <ACISGTopo_EdgeDriver.hxx>

#include <ACISGeom_Curve.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Vertex.hxx>

#include <Algo_Edge.hxx>
#include <Base_GeneratorV2.hxx>

#include <Geom_Curve.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <cfloat>
#include <cmath>

namespace velto {
namespace internal {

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
    if (aCurveEntity.IsNull() && !anEnds[0].IsNull() && anEnds[0] == anEnds[1]) {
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
        theGenerator->AddFail (theSource, "Failed to translate curve");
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
    if (!aResult.IsNull()) {
        theResult = new TopoDS_HShape (aResult);
    }
}

} // namespace internal
} // namespace velto
