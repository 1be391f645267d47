/*
 * Decides how a spline surface is built and does the part that all such drivers share. Paste
 * weighs the stored approximation against the typed driver's exact construction, using theResult
 * being null as the sign that a step gave nothing. PasteApproximation checks the stored data,
 * scales the poles to kernel units and adapts the multiplicities before it builds a B-spline
 * surface. PasteCurve and PasteSurface let typed drivers convert the definitions they refer to
 * through the same generator.
 */
#include <ACISGGeom_SplSurDriverHelper.hxx>

#include <ACISBase_ACISObject.hxx>
#include <ACISGGeom_DataCheck.hxx>
#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_SplSur.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Whether the stored poles and knots lie within what the file's vertices
//! reach; false with a WARNING naming the value otherwise.
bool IsWithinReach (const ACISGeom_Bs3SurfaceDef&                 theDef,
                    const opencascade::handle<Standard_Transient>& theSource,
                    Base_GeneratorV2*                              theGenerator)
{
    const ACISGTopo_GeneratorContext* aContext = dynamic_cast<const ACISGTopo_GeneratorContext*> (theGenerator->Context().get());
    // With no topology context there is no reach to compare with, so the surface is accepted here.
    if (!aContext) {
        return true;
    }
    const ACISBase_ACISObject* anObject = dynamic_cast<const ACISBase_ACISObject*> (theSource.get());
    const std::string          aName    = anObject ? anObject->SaveType() : std::string ("spline surface");
    const TColgp_Array2OfPnt&  aPoles   = theDef.controlPoints->Array2();
    std::vector<gp_XYZ>        aPositions;
    aPositions.reserve (static_cast<size_t> (aPoles.Length()));
    for (int i = aPoles.LowerRow(); i <= aPoles.UpperRow(); ++i) {
        for (int j = aPoles.LowerCol(); j <= aPoles.UpperCol(); ++j) {
            // Poles are gathered row by row and still in file units; the decoding of aFar below
            // relies on this order.
            aPositions.push_back (aPoles (i, j).XYZ());
        }
    }
    size_t aFar   = 0;
    double aReach = 0.0;
    if (!aContext->ArePolesWithinReach (aPositions, aFar, aReach)) {
        // RowLength is the number of columns, so dividing by it undoes the flattening. With 4
        // columns, aFar 7 gives 7 / 4 + 1 = 2 and 7 % 4 + 1 = 4, reported as control point (2, 4),
        // counted from 1 whatever the lower bounds of the array.
        const size_t  aRowLength = static_cast<size_t> (aPoles.RowLength());
        const gp_XYZ& aPole      = aPositions[aFar];
        VELTO_LOG_WARNING ("The ACIS " << aName << " has its control point (" << aFar / aRowLength + 1 << ", " << aFar % aRowLength + 1
                                       << ") at (" << aPole.X() << ", " << aPole.Y() << ", " << aPole.Z() << "), beyond " << aReach
                                       << " where the file's vertices would let it lie; the surface is not used");
        return false;
    }
    for (const TColStd_Array1OfReal* aKnots : { &theDef.uKnots->Array1(), &theDef.vKnots->Array1() }) {
        for (int i = aKnots->Lower(); i <= aKnots->Upper(); ++i) {
            // The negated <= also refuses a NaN knot, which a plain > would let through. The bound
            // applies to the size of the knot, so negative knots are held to it too.
            if (!(std::fabs (aKnots->Value (i)) <= aContext->KnotReach())) {
                VELTO_LOG_WARNING ("The ACIS " << aName << " has a knot at " << aKnots->Value (i) << ", beyond " << aContext->KnotReach()
                                               << " where a parameter of the file could lie; the surface is not used");
                return false;
            }
        }
    }
    return true;
}

} // namespace

// With a full approximation and the setting on, the stored surface is tried first and the exact
// construction second; with the setting off the order is swapped. Without a full approximation
// only the exact construction is tried. theResult must be null on entry, or the exact construction
// is skipped and the old object counts as success.
bool ACISGGeom_SplSurDriverHelper::Paste (const ACISGGeom_SplSurTypedDriver&             theTyped,
                                          const opencascade::handle<Standard_Transient>& theSource,
                                          opencascade::handle<Standard_Transient>&       theResult,
                                          Base_GeneratorV2*                              theGenerator)
{
    const ACISGeom_SplSur& aSplSur    = static_cast<const ACISGeom_SplSur&> (*theSource);
    const bool             isFull     = aSplSur.approxLevel == ACISGeom::ApproxLevel_Full;
    const bool             isPrefered = Base_Settings::Default()->BoolValue (Base_Settings::ACIS_PreferStoredApproximations, true);
    const bool             isVoid     = dynamic_cast<const ACISGGeom_VoidSplSurTypedDriver*> (&theTyped) != nullptr;
    if (isFull && isPrefered) {
        PasteApproximation (theSource, theResult, theGenerator);
    }
    // Reached with a null result also when the stored approximation was refused just above, so the
    // exact construction serves as the fallback. A void driver has nothing to add.
    if (theResult.IsNull() && !isVoid) {
        theTyped.Paste (theSource, theResult, theGenerator);
    }
    if (theResult.IsNull() && isFull && !isPrefered) {
        PasteApproximation (theSource, theResult, theGenerator);
    }
    return !theResult.IsNull();
}

bool ACISGGeom_SplSurDriverHelper::PasteApproximation (const opencascade::handle<Standard_Transient>& theSource,
                                                       opencascade::handle<Standard_Transient>&       theResult,
                                                       Base_GeneratorV2*                              theGenerator)
{
    const ACISGeom_SplSur& aSplSur = static_cast<const ACISGeom_SplSur&> (*theSource);
    // Having no full approximation is not an error: no failure is added, and the caller may still
    // have another way to build the surface.
    if (aSplSur.approxLevel != ACISGeom::ApproxLevel_Full || aSplSur.approxSurface.IsNull()) {
        return false;
    }
    const ACISGeom_Bs3SurfaceDef& aDef = *aSplSur.approxSurface;
    // These checks come before IsWithinReach, which dereferences the poles and knots. At least two
    // multiplicities are needed in each direction because the first and the last are raised
    // separately below; with a single entry both increments would land on it.
    if (aDef.kind == ACISGeom::Spline_Nullbs || aDef.controlPoints.IsNull() || aDef.uKnots.IsNull() || aDef.vKnots.IsNull()
        || aDef.uMultiplicities.IsNull() || aDef.vMultiplicities.IsNull() || aDef.uMultiplicities->Length() < 2
        || aDef.vMultiplicities->Length() < 2) {
        theGenerator->AddFail (theSource, "Failed to translate B-Spline representation");
        return false;
    }
    if (!IsWithinReach (aDef, theSource, theGenerator)) {
        theGenerator->AddFail (theSource, "A control point or knot lies far outside the model");
        return false;
    }
    const double        k      = theGenerator->UnitCoef();
    const TColgp_Array2OfPnt& aStored = aDef.controlPoints->Array2();
    // The copy is indexed from 1 whatever the bounds of the stored array: if that starts at row 0
    // and column 0, aPoles (1, 1) takes aStored (0, 0).
    TColgp_Array2OfPnt  aPoles (1, aStored.ColLength(), 1, aStored.RowLength());
    for (int i = 1; i <= aPoles.ColLength(); ++i) {
        for (int j = 1; j <= aPoles.RowLength(); ++j) {
            const gp_Pnt& aPole = aStored (aStored.LowerRow() + i - 1, aStored.LowerCol() + j - 1);
            // Needed besides the reach check, which accepts everything when there is no context.
            if (!ACISGGeom_DataCheck::IsFinite (aPole.XYZ())) {
                theGenerator->AddFail (theSource, "Failed to translate B-Spline representation");
                return false;
            }
            // Only positions are scaled. Knots are handed on as stored, so the surface keeps the
            // file's parameters and the wrapper below gets scales of 1.
            aPoles (i, j) = gp_Pnt (aPole.XYZ() * k);
        }
    }
    // ACIS stores end multiplicities one lower than the kernel needs for a clamped end, so the
    // ends are raised on copies and the stored definition stays as read. For degree 3,
    // multiplicities 3, 1, 3 become 4, 1, 4; their sum 9 less degree + 1 gives the 5 poles the
    // constructor expects in that direction.
    TColStd_Array1OfInteger aUMults (aDef.uMultiplicities->Array1());
    TColStd_Array1OfInteger aVMults (aDef.vMultiplicities->Array1());
    aUMults (aUMults.Lower()) += 1;
    aUMults (aUMults.Upper()) += 1;
    aVMults (aVMults.Lower()) += 1;
    aVMults (aVMults.Upper()) += 1;
    opencascade::handle<Geom_BSplineSurface> aSurface;
    // A NURBS without weights falls through to the non-rational constructor instead of
    // dereferencing a null array.
    if (aDef.kind == ACISGeom::Spline_Nurbs && !aDef.weights.IsNull()) {
        const TColStd_Array2OfReal& aStoredWeights = aDef.weights->Array2();
        TColStd_Array2OfReal        aWeights (1, aStoredWeights.ColLength(), 1, aStoredWeights.RowLength());
        for (int i = 1; i <= aWeights.ColLength(); ++i) {
            for (int j = 1; j <= aWeights.RowLength(); ++j) {
                aWeights (i, j) = aStoredWeights (aStoredWeights.LowerRow() + i - 1, aStoredWeights.LowerCol() + j - 1);
            }
        }
        aSurface = new Geom_BSplineSurface (aPoles, aWeights, aDef.uKnots->Array1(), aDef.vKnots->Array1(), aUMults, aVMults,
                                            aDef.uDegree, aDef.vDegree);
    } else {
        aSurface = new Geom_BSplineSurface (aPoles, aDef.uKnots->Array1(), aDef.vKnots->Array1(), aUMults, aVMults, aDef.uDegree,
                                            aDef.vDegree);
    }
    // The surface is built non-periodic first because the pole and multiplicity counts fit that
    // form. SetUPeriodic then derives the periodic knots and poles itself, so the flag cannot
    // simply be passed to the constructor with the same arrays.
    if (aDef.uClosure == ACISGeom::Closure_Periodic) {
        aSurface->SetUPeriodic();
    }
    if (aDef.vClosure == ACISGeom::Closure_Periodic) {
        aSurface->SetVPeriodic();
    }
    theResult = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
    return true;
}

opencascade::handle<Geom_Curve> ACISGGeom_SplSurDriverHelper::PasteCurve (const opencascade::handle<Standard_Transient>& theSource,
                                                                         Base_GeneratorV2*                              theGenerator)
{
    opencascade::handle<Standard_Transient> aResult;
    if (!theSource.IsNull()) {
        theGenerator->Paste (theSource, aResult, true);
    }
    // DownCast gives null both for a null result and for an object that is not a Geom_Curve, so
    // callers need only one null test, which also covers a null source.
    return opencascade::handle<Geom_Curve>::DownCast (aResult);
}

opencascade::handle<BaseGGeom_Surface> ACISGGeom_SplSurDriverHelper::PasteSurface (const opencascade::handle<Standard_Transient>& theSource,
                                                                                 Base_GeneratorV2* theGenerator)
{
    opencascade::handle<Standard_Transient> aResult;
    if (!theSource.IsNull()) {
        theGenerator->Paste (theSource, aResult, true);
    }
    // Callers get the wrapper and not the bare Geom_Surface, so its scales and normal flag remain
    // available. Any other kind of result becomes null.
    return opencascade::handle<BaseGGeom_Surface>::DownCast (aResult);
}

} // namespace internal
} // namespace velto
