/*
 * Builds a plate surface through the boundaries of a vertex blend. The typed driver converts the
 * boundaries one by one, turns those that collapse to a point into point constraints, and gives
 * the collected list to the plate builder. A boundary that cannot be converted costs only a
 * warning, while an empty list or a failed plate is a Fail. The public driver reaches this code
 * through the shared spline-surface helper.
 */
#include <ACISGGeom_VblSurfDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_VblSurf.hxx>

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

class ACISGGeom_VblSurfTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_VblSurf& aVbl = static_cast<const ACISGeom_VblSurf&> (*theSource);
        if (aVbl.boundaries.IsNull()) {
            theGenerator->AddFail (theSource, "No boundaries are specified. Failed to construct a surface");
            return;
        }
        NCollection_List<opencascade::handle<Standard_Transient>> aConstraints;
        // The array's own bounds are used, so its numbering need not start at zero.
        for (int i = aVbl.boundaries->Lower(); i <= aVbl.boundaries->Upper(); ++i) {
            // Declared inside the loop so that each boundary starts from null; otherwise a failed
            // conversion could pass for the previous boundary's result.
            opencascade::handle<Standard_Transient> aConstraint;
            if (!aVbl.boundaries->Value (i).IsNull()) {
                theGenerator->Paste (aVbl.boundaries->Value (i), aConstraint, true);
            }
            // Covers both a null entry and a conversion without a result. The rest of the
            // boundaries can still define a plate, so the loop goes on.
            if (aConstraint.IsNull()) {
                // The text needs at most 50 characters with its terminator, even for the longest
                // 32-bit index.
                char aText[64];
                std::snprintf (aText, sizeof (aText), "Failed to translate boundary %d. Skipped", i);
                theGenerator->AddWarning (theSource, aText);
                continue;
            }
            aConstraints.Append (PointIfDegenerate (aConstraint));
        }
        // The plate builder throws when it has nothing to pass through.
        const opencascade::handle<Geom_Surface> aSurface =
            aConstraints.IsEmpty() ? opencascade::handle<Geom_Surface>()
                                   : MakeSurface (aConstraints, std::max (aVbl.tolerance, 1e-7), 10, 3, 8);
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to construct a plate surface");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
        aWrapper->SetPCurvesUnusable (true);
        theResult = aWrapper;
    }

private:
    //! The plate cannot interpolate along a curve that stays at one point
    //! (a degenerate boundary): it takes that point as a point constraint.
    static opencascade::handle<Standard_Transient> PointIfDegenerate (const opencascade::handle<Standard_Transient>& theConstraint)
    {
        // Constraints that are not curve adaptors are returned untouched.
        const opencascade::handle<GeomAdaptor_Curve> aCurve = opencascade::handle<GeomAdaptor_Curve>::DownCast (theConstraint);
        if (aCurve.IsNull()) {
            return theConstraint;
        }
        const double aFirst = aCurve->FirstParameter();
        const double aLast  = aCurve->LastParameter();
        const gp_Pnt aStart = aCurve->Value (aFirst);
        // Samples the quarter points and the end. Comparing the ends alone would take a closed
        // boundary for a point: a full circle returns to its start at i = 4, but is a diameter
        // away at i = 2.
        for (int i = 1; i <= 4; ++i) {
            // The distance is squared, so the limit is 1e-7 in length; one sample beyond it is
            // enough to keep the curve.
            if (aCurve->Value (aFirst + (aLast - aFirst) * i / 4.0).SquareDistance (aStart) > 1e-14) {
                return theConstraint;
            }
        }
        return new Geom_CartesianPoint (aStart);
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_VblSurfDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_VblSurf);
}

void ACISGGeom_VblSurfDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                     opencascade::handle<Standard_Transient>&       theResult,
                                     Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_VblSurfTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
