/*
 * Applies the sense of a curve node to the curve that a derived driver has already put into
 * theResult, then passes on to the common entity step. Derived drivers therefore call it last.
 */
#include <GGeom_CurveDriver.hxx>

#include <ParaGGeom_INTERSECTIONExtraData.hxx>
#include <ParaSchema_Curve.hxx>

#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Geom_Curve.hxx>

namespace velto {
namespace internal {

void GGeom_CurveDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const Curve* aCurve = dynamic_cast<const Curve*> (theSource.get());
    if (aCurve && aCurve->sense == '-') {
        if (BaseGGeom_Curve* aWrapper = dynamic_cast<BaseGGeom_Curve*> (theResult.get())) {
            if (!aWrapper->Curve().IsNull()) {
                // Reversed returns a new curve, so other holders of the old one see no change.
                aWrapper->SetGeometry (aWrapper->Curve()->Reversed());
            }
            const opencascade::handle<ParaGGeom_INTERSECTIONExtraData> anExtra =
                opencascade::handle<ParaGGeom_INTERSECTIONExtraData>::DownCast (aWrapper->ExtraData());
            // The 2D curve kept with an intersection has to run the same way as the 3D curve, so
            // it is turned too, this time in place. Extra data of another type gives a null handle
            // and is left alone.
            if (!anExtra.IsNull() && !anExtra->myCurve.IsNull()) {
                anExtra->myCurve->Reverse();
            }
        } else if (BaseGGeom_PCurve* aPWrapper = dynamic_cast<BaseGGeom_PCurve*> (theResult.get())) {
            if (!aPWrapper->Curve().IsNull()) {
                aPWrapper->SetCurve (aPWrapper->Curve()->Reversed());
            }
        }
    }
    // Runs for either sense, and also when theResult is empty or the source is no curve node.
    GGeom_GeomEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
