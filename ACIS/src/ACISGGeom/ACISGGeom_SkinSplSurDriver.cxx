/*
 * Builds a skin surface through a series of section curves. Each section is translated, trimmed
 * when its definition has a narrower range, and appended to a list that MakeSkinSurface turns into
 * one surface. The list keeps the stored order, which sets the order in which the surface meets
 * the sections. One section that is null or can't be translated ends the whole conversion with a
 * fail that gives its number.
 */
#include <ACISGGeom_SkinSplSurDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_SkinSplSur.hxx>
#include <ACISGeom_SkinSplSur_Curve.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_TrimmedCurve.hxx>
#include <NCollection_List.hxx>

#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

// Gathers the sections and builds the skin; the driver below reaches it through the helper.
class ACISGGeom_SkinSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_SkinSplSur& aSkin = static_cast<const ACISGeom_SkinSplSur&> (*theSource);
        const double               k     = theGenerator->UnitCoef();
        // A null array counts as no sections, so the loop is skipped and the builder gets an empty
        // list.
        const int                  aNb   = aSkin.sections.IsNull() ? 0 : aSkin.sections->Length();
        NCollection_List<opencascade::handle<Geom_Curve>> aSections;
        for (int i = 1; i <= aNb; ++i) {
            // i counts from 1 for the messages, while the array may start elsewhere: with a lower
            // bound of 0, section 1 is read from index 0.
            const opencascade::handle<ACISGeom_SkinSplSur_Curve> aSection =
                opencascade::handle<ACISGeom_SkinSplSur_Curve>::DownCast (aSkin.sections->Value (aSkin.sections->Lower() + i - 1));
            // Room enough for either message: the longer text has 26 characters and an int adds at
            // most 11.
            char aText[64];
            // Leaving a section out would change the shape without notice, so the conversion stops
            // instead.
            if (aSection.IsNull() || aSection->curve.IsNull()) {
                std::snprintf (aText, sizeof (aText), "Null curve %d", i);
                theGenerator->AddFail (theSource, aText);
                return;
            }
            const ACISGeom_CurveDef&        aDef   = *aSection->curve;
            opencascade::handle<Geom_Curve> aCurve = ACISGGeom_SplSurDriverHelper::PasteCurve (aSection->curve, theGenerator);
            if (aCurve.IsNull()) {
                std::snprintf (aText, sizeof (aText), "Failed to translate curve %d", i);
                theGenerator->AddFail (theSource, aText);
                return;
            }
            // A bound of magnitude 1e100 or more counts as unset and doesn't ask for a trim by
            // itself.
            const bool isStart = std::fabs (aDef.rangeStart) < 1e100 && aDef.rangeStart != aCurve->FirstParameter();
            const bool isEnd   = std::fabs (aDef.rangeEnd) < 1e100 && aDef.rangeEnd != aCurve->LastParameter();
            if (isStart || isEnd) {
                // For a curve over [0, 10] and a range of [2, 10], the start alone differs and
                // causes the trim. The two flags keep the curve's direction and let bounds on a
                // periodic curve be moved into its period.
                aCurve = new Geom_TrimmedCurve (aCurve, aDef.ConvertedParameter (aDef.rangeStart, k),
                                                aDef.ConvertedParameter (aDef.rangeEnd, k), true, true);
            }
            aSections.Append (aCurve);
        }
        const opencascade::handle<Geom_Surface> aSurface = MakeSkinSurface (aSections);
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
        // The skin's parametrization comes from the builder and not from the file, so stored
        // parameter curves can't be relied on to match it.
        aWrapper->SetPCurvesUnusable (true);
        theResult = aWrapper;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_SkinSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_SkinSplSur);
}

void ACISGGeom_SkinSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator) const
{
    // Errors found by the typed driver reach the caller through the generator, as this method
    // returns nothing.
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_SkinSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
