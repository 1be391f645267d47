/*
 * Builds a surface through a net of u- and v-curves by fitting a plate surface to them. The public
 * driver hands a typed driver to ACISGGeom_SplSurDriverHelper::Paste, and the typed driver turns
 * the curves into constraints for MakeSurface. The fitted surface has parameters of its own, so
 * its wrapper is marked as unfit for stored pcurves.
 */
#include <ACISGGeom_NetSplSurDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_DegenerateCurveDef.hxx>
#include <ACISGeom_NetSplSur.hxx>
#include <ACISLaw_NullLaw.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <NCollection_List.hxx>

#include <algorithm>
#include <cstdio>

namespace velto {
namespace internal {

// Does the fitting itself. It needs every curve of the net: one that cannot be converted ends the
// conversion with no result, rather than fitting a surface to an incomplete net.
class ACISGGeom_NetSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_NetSplSur& aNet = static_cast<const ACISGeom_NetSplSur&> (*theSource);
        const double              k    = theGenerator->UnitCoef();
        const int                 aNbU = aNet.uCurves.IsNull() ? 0 : aNet.uCurves->Length();
        const int                 aNbV = aNet.vCurves.IsNull() ? 0 : aNet.vCurves->Length();
        NCollection_List<opencascade::handle<Standard_Transient>> aConstraints;
        // One loop covers both families, u-curves first. With 3 u-curves and 2 v-curves, i = 4 is
        // v-curve 1. An absent array counts as empty.
        for (int i = 1; i <= aNbU + aNbV; ++i) {
            const bool isU    = i <= aNbU;
            const int  anIndex = isU ? i : i - aNbU;
            // anIndex starts at 1 whatever the bounds of the array, hence the shift by Lower(): in
            // an array that starts at 0, curve 1 is element 0.
            const opencascade::handle<ACISGeom_CurveDef> aDef = opencascade::handle<ACISGeom_CurveDef>::DownCast (
                isU ? aNet.uCurves->Value (aNet.uCurves->Lower() + anIndex - 1)
                    : aNet.vCurves->Value (aNet.vCurves->Lower() + anIndex - 1));
            const opencascade::handle<Geom_Curve> aCurve = ACISGGeom_SplSurDriverHelper::PasteCurve (aDef, theGenerator);
            if (aCurve.IsNull()) {
                char aText[128];
                std::snprintf (aText, sizeof (aText), "Failed to translate %c-curve %d. Net surface conversion canceled", isU ? 'u' : 'v',
                               anIndex);
                theGenerator->AddFail (theSource, aText);
                return;
            }
            // A degenerate curve has no length to follow, so it constrains the surface by a single
            // point, taken at its first parameter.
            if (aDef->IsKind (STANDARD_TYPE (ACISGeom_DegenerateCurveDef))) {
                aConstraints.Append (new Geom_CartesianPoint (aCurve->Value (aCurve->FirstParameter())));
            } else {
                // The range is stored in the definition's own parameters, so both ends go through
                // ConvertedParameter with the unit coefficient before they can bound the converted
                // curve.
                const double aFirst = aDef->ConvertedParameter (aDef->rangeStart, k);
                const double aLast  = aDef->ConvertedParameter (aDef->rangeEnd, k);
                aConstraints.Append (new GeomAdaptor_Curve (aCurve, aFirst, aLast));
            }
        }
        // The floor of 1e-7 keeps a zero or negative fit tolerance from reaching the fitting.
        const opencascade::handle<Geom_Surface> aSurface =
            MakeSurface (aConstraints, std::max (aNet.fitTolerance, 1e-7), 10, 3, 8);
        if (!aSurface.IsNull()) {
            const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
            // ACISGGeom_IntCurDriver checks this flag and then refuses to build a 3D curve from a
            // pcurve on this surface.
            aWrapper->SetPCurvesUnusable (true);
            theResult = aWrapper;
        } else {
            theGenerator->AddFail (theSource, "Failed to construct a plate surface");
        }
        // The laws have no part in the fit, so the user is warned, whether or not a surface was
        // built.
        if (HasBendLaws (aNet)) {
            theGenerator->AddWarning (theSource, "Bend laws are ignored");
        }
    }

private:
    // Null entries and ACISLaw_NullLaw objects bend nothing and do not count; the first other law
    // is enough to answer true.
    static bool HasBendLaws (const ACISGeom_NetSplSur& theNet)
    {
        if (theNet.laws.IsNull()) {
            return false;
        }
        for (int i = theNet.laws->Lower(); i <= theNet.laws->Upper(); ++i) {
            const opencascade::handle<Standard_Transient>& aLaw = theNet.laws->Value (i);
            if (!aLaw.IsNull() && !aLaw->IsKind (STANDARD_TYPE (ACISLaw_NullLaw))) {
                return true;
            }
        }
        return false;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_NetSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_NetSplSur);
}

void ACISGGeom_NetSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_NetSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
