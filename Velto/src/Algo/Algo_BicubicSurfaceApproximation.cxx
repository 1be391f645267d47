/*
 * Builds one bicubic B-spline surface from a grid of patches, each given by 16 polynomial
 * coefficients per coordinate. The second Perform derives those coefficients from points and
 * derivatives and hands them to the first, which turns each patch into 4 by 4 Bezier poles and
 * places them in a shared pole grid. Neighbouring patches meet in a common row or column of poles,
 * so the order in which patches are placed matters. Input that does not fit gives a null pointer.
 */
#include <Algo_BicubicSurfaceApproximation.hxx>

#include <Algo_BicubicSurfaceCoefficientsProvider.hxx>
#include <Algo_MakeBSplineHelper.hxx>

#include <PLib.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// One cell per patch, not per breakpoint, with 16 values for the powers 0 to 3 in U and in V.
bool Algo_BicubicSurfaceApproximation_Extents (const Base_Array3D<double>& theA, size_t theN, size_t theM)
{
    return theA.Extent1() == theN && theA.Extent2() == theM && theA.Extent3() == 16;
}

//! A shared pole: the patch's own when both are within 1e-7, else the mean.
void Algo_BicubicSurfaceApproximation_Merge (gp_Pnt& theGrid, const gp_Pnt& thePatch)
{
    if (theGrid.Distance (thePatch) <= 1e-7) {
        theGrid = thePatch;
    } else {
        // The mean depends on order: a pole at 0 merged twice with 1 goes to 0.5 and then 0.75, so
        // later patches weigh more.
        theGrid = gp_Pnt (0.5 * (theGrid.XYZ() + thePatch.XYZ()));
    }
}

// End knots get multiplicity 4 and inner ones 3, which gives each patch its own Bezier poles.
// Three breakpoints give 4, 3, 4, a sum of 11, matching 7 poles plus degree 3 plus 1. At least two
// breakpoints are needed for the ends to be distinct.
opencascade::handle<TColStd_HArray1OfInteger> Algo_BicubicSurfaceApproximation_Mults (size_t theCount)
{
    opencascade::handle<TColStd_HArray1OfInteger> aMults = new TColStd_HArray1OfInteger (1, static_cast<int> (theCount), 3);
    aMults->SetValue (1, 4);
    aMults->SetValue (static_cast<int> (theCount), 4);
    return aMults;
}

// Breakpoints become knots one to one, shifted to the kernel's index base of 1; a B-spline needs
// them strictly increasing.
opencascade::handle<TColStd_HArray1OfReal> Algo_BicubicSurfaceApproximation_Knots (const Algo_BicubicSurfaceApproximation::RealVector& theValues)
{
    opencascade::handle<TColStd_HArray1OfReal> aKnots = new TColStd_HArray1OfReal (1, static_cast<int> (theValues.size()));
    for (size_t i = 0; i < theValues.size(); ++i) {
        aKnots->SetValue (static_cast<int> (i) + 1, theValues[i]);
    }
    return aKnots;
}

} // namespace

boost::intrusive_ptr<Geom_BSplineSurface> Algo_BicubicSurfaceApproximation::Perform (const RealVector& theU, const RealVector& theV,
                                                                                     const Base_Array3D<double>& theX,
                                                                                     const Base_Array3D<double>& theY,
                                                                                     const Base_Array3D<double>& theZ)
{
    // These count patches, one fewer than the breakpoints. The cast comes before the subtraction
    // so that an empty list gives -1, not a huge unsigned number.
    const int aN = static_cast<int> (theU.size()) - 1;
    const int aM = static_cast<int> (theV.size()) - 1;
    if (aN <= 0 || aM <= 0) {
        return nullptr;
    }
    // Arrays that do not match the breakpoints would be read out of bounds.
    const size_t aSN = static_cast<size_t> (aN), aSM = static_cast<size_t> (aM);
    if (!Algo_BicubicSurfaceApproximation_Extents (theX, aSN, aSM) || !Algo_BicubicSurfaceApproximation_Extents (theY, aSN, aSM)
        || !Algo_BicubicSurfaceApproximation_Extents (theZ, aSN, aSM)) {
        return nullptr;
    }
    // Adjacent patches share a boundary, hence 3 * aN + 1 poles and not 4 * aN. The origin is only
    // a filler: merging into a pole no patch has set would pull the surface towards it.
    opencascade::handle<TColgp_HArray2OfPnt> aGrid = new TColgp_HArray2OfPnt (1, 3 * aN + 1, 1, 3 * aM + 1, gp_Pnt (0., 0., 0.));
    const auto aPatch = [&] (int i, int j) {
        const double aDU = theU[i + 1] - theU[i];
        const double aDV = theV[j + 1] - theV[j];
        TColgp_Array2OfPnt aCoefs (1, 4, 1, 4);
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                // The pole conversion expects a parameter from 0 to 1, while the coefficients use
                // the distance from the patch's lower corner. With a U step of 2, a coefficient of
                // 3 on the square of U becomes 3 * 4 = 12.
                const double aScale = std::pow (aDU, a) * std::pow (aDV, b);
                // U powers run fastest in the 16 values: index 6 is a = 2, b = 1, the square of U
                // times V.
                aCoefs (a + 1, b + 1) = gp_Pnt (gp_XYZ (theX[i][j][4 * b + a], theY[i][j][4 * b + a], theZ[i][j][4 * b + a]) * aScale);
            }
        }
        TColgp_Array2OfPnt aPoles (1, 4, 1, 4);
        PLib::CoefficientsPoles (aCoefs, nullptr, aPoles, nullptr);
        // Poles on a boundary an earlier patch filled are merged, the
        // lower-left one of an inner patch twice (column first, then row).
        const auto aPlace = [&] (int r, int c, bool theMerge) {
            // Patch i = 1 starts at row 4, which is also the last row (r = 3) of patch i = 0.
            gp_Pnt& aTarget = aGrid->ChangeValue (3 * i + r + 1, 3 * j + c + 1);
            if (theMerge) {
                Algo_BicubicSurfaceApproximation_Merge (aTarget, aPoles (r + 1, c + 1));
            } else {
                aTarget = aPoles (r + 1, c + 1);
            }
        };
        if (i >= 1 && j >= 1) {
            for (int r = 0; r < 4; ++r) {
                aPlace (r, 0, true);
            }
            for (int c = 0; c < 4; ++c) {
                aPlace (0, c, true);
            }
            // No earlier patch has reached these nine poles, so they are assigned, not merged.
            for (int r = 1; r < 4; ++r) {
                for (int c = 1; c < 4; ++c) {
                    aPlace (r, c, false);
                }
            }
            return;
        }
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // Patches on the lower edges share at most one side with an earlier patch, and
                // patch (0, 0) shares none.
                aPlace (r, c, (i >= 1 && r == 0) || (j >= 1 && c == 0));
            }
        }
    };
    // The first patch comes first, then the two edge strips, then the inner patches. An inner
    // patch merges with its neighbours at i - 1 and j - 1, so both must already be in the grid.
    aPatch (0, 0);
    for (int i = 1; i < aN; ++i) {
        aPatch (i, 0);
    }
    for (int j = 1; j < aM; ++j) {
        aPatch (0, j);
    }
    for (int j = 1; j < aM; ++j) {
        for (int i = 1; i < aN; ++i) {
            aPatch (i, j);
        }
    }
    // The returned pointer takes its own reference before the helper's temporary handle is
    // released at the end of the statement, so the surface survives.
    return Algo_MakeBSplineHelper::MakeBSplineSurface (3, 3, aGrid, nullptr, Algo_BicubicSurfaceApproximation_Knots (theU),
                                                       Algo_BicubicSurfaceApproximation_Knots (theV),
                                                       Algo_BicubicSurfaceApproximation_Mults (theU.size()),
                                                       Algo_BicubicSurfaceApproximation_Mults (theV.size()), -1., nullptr)
        .get();
}

boost::intrusive_ptr<Geom_BSplineSurface> Algo_BicubicSurfaceApproximation::Perform (RealVector theU, RealVector theV,
                                                                                     Base_Array2D<gp_Pnt> thePoints,
                                                                                     Base_Array2D<gp_Vec> theDU,
                                                                                     Base_Array2D<gp_Vec> theDV,
                                                                                     Base_Array2D<gp_Vec> theDUV)
{
    // Fewer than two breakpoints in a direction leave no patch, so this returns before the
    // provider is built.
    if (theU.size() < 2 || theV.size() < 2) {
        return nullptr;
    }
    const Algo_BicubicSurfaceCoefficientsProvider aProvider (theU, theV, thePoints, theDU, theDV, theDUV);
    if (!aProvider.IsDone()) {
        return nullptr;
    }
    typedef Algo_BicubicSurfaceCoefficientsProvider P;
    // The coefficients pass through the first overload's extent checks, so a mismatch with the
    // breakpoints also ends in a null result.
    return Perform (theU, theV, P::ConvertToIGESCoeffs (aProvider.ComputeXCoeffs(), theU, theV),
                    P::ConvertToIGESCoeffs (aProvider.ComputeYCoeffs(), theU, theV),
                    P::ConvertToIGESCoeffs (aProvider.ComputeZCoeffs(), theU, theV));
}

} // namespace internal
} // namespace velto
