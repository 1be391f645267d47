/*
 * Builds B-spline curves in 2D and 3D and B-spline surfaces from degrees, poles, optional weights,
 * knots and multiplicities, repairing some defects of the data on the way. Vectors and flat knot
 * sequences are first turned into kernel arrays, so that the curve forms meet in one template,
 * with a traits type for the dimension, and the surface forms in one method. Both check sizes and
 * values, cap the multiplicities and drop the poles that went with the excess, space the knots,
 * construct, cut ends that are not clamped and try a periodic form. A failed check gives a null
 * handle and a text. Knots passed as a handle are corrected in place, while poles, weights and
 * multiplicities are replaced by copies when they have to change.
 */
#include <Algo_MakeBSplineHelper.hxx>

#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>

#include <BSplCLib.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <ShapeCustom_Surface.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace velto {
namespace internal {

namespace {

// The checks stop at the first failure, so a caller gets one of these texts even when several
// things are wrong with the data.
const char* const ALGO_MAKEBSPLINE_INVALID_DATA = "Invalid data";
const char* const ALGO_MAKEBSPLINE_WRONG_SIZES  = "Wrong size(s) of knot and/or multiplicity array(s)";
const char* const ALGO_MAKEBSPLINE_WEIGHT_SIZES = "Sizes of pole and weight arrays are not equal";
const char* const ALGO_MAKEBSPLINE_POLE_COUNT   = "The number of poles does not match knot multiplicities";

typedef Algo_MakeBSplineHelper::ErrorType Algo_MakeBSplineHelper_Error;

// The text is optional: with a null theError the null result is the only sign of failure.
void Algo_MakeBSplineHelper_Report (Algo_MakeBSplineHelper_Error* theError, const char* theText)
{
    if (theError) {
        *theError = theText;
    }
}

// These overloads must stay above the AllFinite templates. A call on a double finds only what is
// declared before the template, and the lookup by argument type for the kernel's points does not
// search this namespace.
bool Algo_MakeBSplineHelper_IsFinite (double theValue) { return std::isfinite (theValue); }
bool Algo_MakeBSplineHelper_IsFinite (const gp_Pnt& theP)
{
    return std::isfinite (theP.X()) && std::isfinite (theP.Y()) && std::isfinite (theP.Z());
}
bool Algo_MakeBSplineHelper_IsFinite (const gp_Pnt2d& theP)
{
    return std::isfinite (theP.X()) && std::isfinite (theP.Y());
}

// Walks the array's own bounds, since kernel arrays need not start at 1. One infinite or NaN
// entry, or a single such coordinate of a point, is enough to fail.
template <typename T>
bool Algo_MakeBSplineHelper_AllFinite (const NCollection_Array1<T>& theArray)
{
    for (int i = theArray.Lower(); i <= theArray.Upper(); ++i) {
        if (!Algo_MakeBSplineHelper_IsFinite (theArray (i))) {
            return false;
        }
    }
    return true;
}

// The same test for a grid of poles or weights; it returns at the first bad entry.
template <typename T>
bool Algo_MakeBSplineHelper_AllFinite (const NCollection_Array2<T>& theArray)
{
    for (int i = theArray.LowerRow(); i <= theArray.UpperRow(); ++i) {
        for (int j = theArray.LowerCol(); j <= theArray.UpperCol(); ++j) {
            if (!Algo_MakeBSplineHelper_IsFinite (theArray (i, j))) {
                return false;
            }
        }
    }
    return true;
}

//! The count of poles the multiplicities call for, in 64 bits so that
//! absurd multiplicities read from a file cannot overflow.
int64_t Algo_MakeBSplineHelper_PoleCount (const TColStd_Array1OfInteger& theMults, int theDegree)
{
    int64_t aSum = 0;
    for (int i = theMults.Lower(); i <= theMults.Upper(); ++i) {
        aSum += theMults (i);
    }
    // Degree 3 with multiplicities {4, 1, 4} gives 9 - 3 - 1 = 5 poles. Too few multiplicities
    // give zero or a negative count, as {1, 1} gives -2, which equals no array length and so fails
    // the callers' comparison.
    return aSum - theDegree - 1;
}

//! Caps every multiplicity (degree + 1 at the ends, the degree inside) and
//! marks the poles that the excess carried: those starting where the knot's
//! own poles start. Null when nothing exceeds its cap.
opencascade::handle<TColStd_HArray1OfInteger> Algo_MakeBSplineHelper_CapMults (const TColStd_Array1OfInteger& theMults,
                                                                               int                            theDegree,
                                                                               int                            theNbPoles,
                                                                               std::vector<char>&             theDropped)
{
    // A first pass only looks for excess, so that sound data costs no allocation and theDropped
    // stays empty. The surface builder relies on that emptiness to tell which direction has to
    // change.
    bool anExcess = false;
    for (int i = theMults.Lower(); i <= theMults.Upper(); ++i) {
        // These are the limits the kernel sets for a spline that is not periodic: degree + 1
        // clamps an end, and an inner knot of multiplicity equal to the degree still leaves the
        // curve in one piece.
        const int aCap = (i == theMults.Lower() || i == theMults.Upper()) ? theDegree + 1 : theDegree;
        anExcess = anExcess || theMults (i) > aCap;
    }
    if (!anExcess) {
        return nullptr;
    }
    opencascade::handle<TColStd_HArray1OfInteger> aCapped = new TColStd_HArray1OfInteger (theMults.Lower(), theMults.Upper());
    // One flag for each pole, counted from 0 whatever the lower bound of the pole array is.
    theDropped.assign (static_cast<size_t> (theNbPoles), 0);
    // The cursor is the index of the first pole counted for the current knot. Degree 2 with {3, 4,
    // 3} has 7 poles; the inner knot exceeds its cap of 2 by 2 with the cursor at 3, so poles 3
    // and 4 are marked. The 5 poles left match the capped {3, 2, 3}, as 8 - 3 = 5.
    int64_t aCursor = 0;
    for (int i = theMults.Lower(); i <= theMults.Upper(); ++i) {
        const int aM   = theMults (i);
        const int aCap = (i == theMults.Lower() || i == theMults.Upper()) ? theDegree + 1 : theDegree;
        aCapped->SetValue (i, std::min (aM, aCap));
        if (aM > aCap) {
            // Multiplicities below 1 (which the kernel rejects later) may move
            // the cursor anywhere: only poles that exist are marked.
            const int64_t aBegin = std::max<int64_t> (aCursor, 0);
            const int64_t anEnd  = std::min<int64_t> (aCursor + (static_cast<int64_t> (aM) - aCap), theNbPoles);
            for (int64_t k = aBegin; k < anEnd; ++k) {
                theDropped[static_cast<size_t> (k)] = 1;
            }
        }
        // Advances by the multiplicity as given, not as capped, because the marks refer to the
        // poles before any are removed.
        aCursor += aM;
    }
    return aCapped;
}

// The number of poles that remain, used to size the reduced arrays before they are filled.
int Algo_MakeBSplineHelper_Kept (const std::vector<char>& theDropped)
{
    return static_cast<int> (std::count (theDropped.begin(), theDropped.end(), 0));
}

//! A copy of theArray without the dropped entries, with the same lower bound.
template <typename HArray>
opencascade::handle<HArray> Algo_MakeBSplineHelper_Drop (const opencascade::handle<HArray>& theArray,
                                                         const std::vector<char>&            theDropped)
{
    // Null stands for a spline without weights and has to stay null, as the constructors are
    // chosen by it.
    if (theArray.IsNull()) {
        return theArray;
    }
    const int aLower = theArray->Lower();
    // theDropped must have an entry for each element of theArray. Weights meet this because their
    // length was compared with that of the poles before the marks were made.
    opencascade::handle<HArray> aKept = new HArray (aLower, aLower + Algo_MakeBSplineHelper_Kept (theDropped) - 1);
    int j = aLower;
    for (int i = aLower; i <= theArray->Upper(); ++i) {
        // i runs over the source and j over the copy, so the kept entries close up and keep their
        // order. Poles and weights go through the same marks and therefore stay paired.
        if (!theDropped[static_cast<size_t> (i - aLower)]) {
            aKept->SetValue (j++, theArray->Value (i));
        }
    }
    return aKept;
}

//! A copy of the 2D array without the dropped rows and columns.
template <typename HArray>
opencascade::handle<HArray> Algo_MakeBSplineHelper_Drop2d (const opencascade::handle<HArray>& theArray,
                                                           const std::vector<char>&            theRows,
                                                           const std::vector<char>&            theCols)
{
    if (theArray.IsNull()) {
        return theArray;
    }
    const int aRow = theArray->LowerRow();
    const int aCol = theArray->LowerCol();
    // An empty list of marks means that the direction keeps its full size. In the kernel's naming
    // ColLength is the number of rows and RowLength the number of columns.
    const int aNbRows = theRows.empty() ? theArray->ColLength() : Algo_MakeBSplineHelper_Kept (theRows);
    const int aNbCols = theCols.empty() ? theArray->RowLength() : Algo_MakeBSplineHelper_Kept (theCols);
    opencascade::handle<HArray> aKept = new HArray (aRow, aRow + aNbRows - 1, aCol, aCol + aNbCols - 1);
    int r = aRow;
    for (int i = aRow; i <= theArray->UpperRow(); ++i) {
        if (!theRows.empty() && theRows[static_cast<size_t> (i - aRow)]) {
            continue;
        }
        // The column index of the copy restarts on each kept row, while r moves on only after a
        // row has been copied, so a dropped row leaves no gap.
        int c = aCol;
        for (int j = aCol; j <= theArray->UpperCol(); ++j) {
            if (!theCols.empty() && theCols[static_cast<size_t> (j - aCol)]) {
                continue;
            }
            aKept->SetValue (r, c++, theArray->Value (i, j));
        }
        ++r;
    }
    return aKept;
}

//! Whether an end knot group carries more than degree + 1: such ends are
//! not clamped and the result is cut to its own range.
bool Algo_MakeBSplineHelper_HasExcessEndMultiplicity (const TColStd_Array1OfInteger& theMults, int theDegree)
{
    // These indices are the knots where the usable parameter range begins and ends; they can lie
    // inside the knot array when an end knot has less than degree + 1.
    const int aFirst = BSplCLib::FirstUKnotIndex (theDegree, theMults);
    const int aLast  = BSplCLib::LastUKnotIndex (theDegree, theMults);
    // Adds up the multiplicities up to and including the start knot. With degree 3, {2, 3, 4}
    // reaches the start at the second knot with 2 + 3 = 5, more than 4, and counts as excess. {4,
    // 1, 4} has 4 at both ends and does not, nor does a run of single knots, whose first four add
    // up to exactly 4.
    int64_t aHead = 0;
    for (int i = theMults.Lower(); i <= aFirst; ++i) {
        aHead += theMults (i);
    }
    // The tail is summed the same way from the last usable knot to the end of the array.
    int64_t aTail = 0;
    for (int i = aLast; i <= theMults.Upper(); ++i) {
        aTail += theMults (i);
    }
    return aHead > theDegree + 1 || aTail > theDegree + 1;
}

// What the shared curve template needs to know about 3D: the pole array, the curve class, the
// smallest tolerance and the constructor call. The 2D type below must offer the same names.
struct Algo_MakeBSplineHelper_Curve3d
{
    typedef TColgp_HArray1OfPnt HPoles;
    typedef Geom_BSplineCurve   Curve;
    static double Floor() { return 1e-7; }
    static opencascade::handle<Curve> Make (const opencascade::handle<HPoles>& thePoles,
                                            const opencascade::handle<TColStd_HArray1OfReal>& theWeights,
                                            const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                            int theDegree)
    {
        // The constructor without weights gives a polynomial curve; it is picked by the null
        // handle, not by looking at weight values.
        if (theWeights.IsNull()) {
            return new Curve (thePoles->Array1(), theKnots, theMults, theDegree, false);
        }
        // The false asks for a curve that is not periodic, which comes later if the ends meet. The
        // true lets the kernel test whether the weights differ, so that equal weights give a
        // polynomial curve.
        return new Curve (thePoles->Array1(), theWeights->Array1(), theKnots, theMults, theDegree, false, true);
    }
};

// The 2D counterpart. Its tolerance floor is 1e-9, a hundred times finer than in 3D, and its
// weighted constructor takes no flag for testing the weights.
struct Algo_MakeBSplineHelper_Curve2d
{
    typedef TColgp_HArray1OfPnt2d HPoles;
    typedef Geom2d_BSplineCurve   Curve;
    static double Floor() { return 1e-7 / 100.; }
    static opencascade::handle<Curve> Make (const opencascade::handle<HPoles>& thePoles,
                                            const opencascade::handle<TColStd_HArray1OfReal>& theWeights,
                                            const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                            int theDegree)
    {
        if (theWeights.IsNull()) {
            return new Curve (thePoles->Array1(), theKnots, theMults, theDegree, false);
        }
        return new Curve (thePoles->Array1(), theWeights->Array1(), theKnots, theMults, theDegree, false);
    }
};

// Curve building for both dimensions. The order of the steps matters: the checks come before any
// change, the pole count is compared while multiplicities and poles are still as given, and the
// knots are corrected before the constructor sees them.
template <typename Traits>
opencascade::handle<typename Traits::Curve> Algo_MakeBSplineHelper_BuildBSplineCurve (
    int                                                  theDegree,
    const opencascade::handle<typename Traits::HPoles>&  thePoles,
    const opencascade::handle<TColStd_HArray1OfReal>&    theWeights,
    const opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
    const opencascade::handle<TColStd_HArray1OfInteger>& theMults,
    double                                               theTolerance,
    Algo_MakeBSplineHelper_Error*                        theError)
{
    // Must come first, as the later checks read through these handles. Empty vectors also end
    // here, since they are converted to null arrays.
    if (thePoles.IsNull() || theKnots.IsNull() || theMults.IsNull()) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_INVALID_DATA);
        return nullptr;
    }
    // Two knots are the least that bound a span, and knots and multiplicities are read in pairs.
    if (theKnots->Length() < 2 || theMults->Length() != theKnots->Length()) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_WRONG_SIZES);
        return nullptr;
    }
    if (!theWeights.IsNull() && theWeights->Length() != thePoles->Length()) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_WEIGHT_SIZES);
        return nullptr;
    }
    // Compared before capping: capping lowers the multiplicities and the pole count together, so
    // data that disagrees here would still disagree afterwards and the marks could fall on the
    // wrong poles.
    if (Algo_MakeBSplineHelper_PoleCount (theMults->Array1(), theDegree) != thePoles->Length()) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_POLE_COUNT);
        return nullptr;
    }
    // Values that are not numbers would make the knot correction and the
    // kernel's evaluation meaningless.
    if (!Algo_MakeBSplineHelper_AllFinite (thePoles->Array1()) || !Algo_MakeBSplineHelper_AllFinite (theKnots->Array1())
        || (!theWeights.IsNull() && !Algo_MakeBSplineHelper_AllFinite (theWeights->Array1()))) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_INVALID_DATA);
        return nullptr;
    }

    // These handles start out sharing the caller's arrays. When something exceeds its cap they are
    // pointed at new arrays, so the caller's poles, weights and multiplicities are not written to.
    opencascade::handle<typename Traits::HPoles>  aPoles   = thePoles;
    opencascade::handle<TColStd_HArray1OfReal>    aWeights = theWeights;
    opencascade::handle<TColStd_HArray1OfInteger> aMults   = theMults;
    std::vector<char> aDropped;
    if (opencascade::handle<TColStd_HArray1OfInteger> aCapped =
            Algo_MakeBSplineHelper_CapMults (theMults->Array1(), theDegree, thePoles->Length(), aDropped)) {
        aMults   = aCapped;
        aPoles   = Algo_MakeBSplineHelper_Drop (thePoles, aDropped);
        aWeights = Algo_MakeBSplineHelper_Drop (theWeights, aDropped);
    }
    // Moves knots that are too close to their neighbours, because the constructor demands strictly
    // increasing values. This writes into the array behind theKnots: a caller using the handle
    // form sees the corrected knots, while the vector forms pass a copy.
    ShapeConstruct_Curve::FixKnots (theKnots->ChangeArray1());

    // The constructor makes the remaining checks, such as that each multiplicity is at least 1. It
    // reports a failure by an exception, which is not caught here and leaves theError untouched.
    opencascade::handle<typename Traits::Curve> aCurve =
        Traits::Make (aPoles, aWeights, theKnots->Array1(), aMults->Array1(), theDegree);
    // Judged on the capped multiplicities, so a single heavy end knot no longer counts and only
    // sums over several knots can exceed degree + 1. Cutting the curve to its own parameter range
    // removes the knots beyond it and keeps the shape.
    if (Algo_MakeBSplineHelper_HasExcessEndMultiplicity (aMults->Array1(), theDegree)) {
        aCurve->Segment (aCurve->FirstParameter(), aCurve->LastParameter());
    }
    // A tolerance of 0 or a negative one becomes the floor of the dimension: 1e-7 in 3D, 1e-9 in
    // 2D. A larger one is used as given.
    const double aTolerance = std::max (theTolerance, Traits::Floor());
    // The conversion is tried only when the ends meet within the tolerance. If it gives null, the
    // open curve already built is returned, so a failed conversion is not an error.
    if (Algo_Curve::IsClosed (aCurve.get(), aTolerance)) {
        if (opencascade::handle<typename Traits::Curve> aPeriodic = Algo_Curve::ConvertToPeriodic (aCurve.get(), aTolerance)) {
            aCurve = aPeriodic;
        }
    }
    return aCurve;
}

// Joins the builder to a generator's failure list. The handle forms have no error argument and
// report through here; the vector forms skip it and hand the text straight to the caller.
template <typename Traits>
opencascade::handle<typename Traits::Curve> Algo_MakeBSplineHelper_BuildAndReport (
    int                                                  theDegree,
    const opencascade::handle<typename Traits::HPoles>&  thePoles,
    const opencascade::handle<TColStd_HArray1OfReal>&    theWeights,
    const opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
    const opencascade::handle<TColStd_HArray1OfInteger>& theMults,
    Base_GeneratorV2*                                    theGenerator,
    const opencascade::handle<Standard_Transient>&       theEntity,
    double                                               theTolerance)
{
    Algo_MakeBSplineHelper_Error anError;
    opencascade::handle<typename Traits::Curve> aCurve = Algo_MakeBSplineHelper_BuildBSplineCurve<Traits> (
        theDegree, thePoles, theWeights, theKnots, theMults, theTolerance, &anError);
    // The text is filled in only by a failed check, so an empty one means there is nothing to
    // report. Without a generator the caller learns of the failure by the null curve alone.
    if (!anError.empty() && theGenerator) {
        theGenerator->AddFail (theEntity, anError.c_str());
    }
    return aCurve;
}

// An empty vector becomes null rather than an array of length 0, which lets the builders' null
// checks handle missing data. Otherwise element 0 goes to index 1.
template <typename HArray, typename Vector>
opencascade::handle<HArray> Algo_MakeBSplineHelper_ToArray (const Vector& theVector)
{
    if (theVector.empty()) {
        return nullptr;
    }
    opencascade::handle<HArray> anArray = new HArray (1, static_cast<int> (theVector.size()));
    for (size_t i = 0; i < theVector.size(); ++i) {
        anArray->SetValue (static_cast<int> (i) + 1, theVector[i]);
    }
    return anArray;
}

//! The vector forms: every non-empty vector copied into a kernel array.
template <typename Traits, typename Poles>
opencascade::handle<typename Traits::Curve> Algo_MakeBSplineHelper_FromVectors (
    int theDegree, const Poles& thePoles, const Algo_MakeBSplineHelper::RealVector* theWeights,
    const Algo_MakeBSplineHelper::RealVector& theKnots, const Algo_MakeBSplineHelper::IntVector& theMults,
    double theTolerance, Algo_MakeBSplineHelper_Error* theError)
{
    // A null theWeights and an empty weight vector both end as a null handle and so give a curve
    // without weights. Empty poles, knots or multiplicities are reported as invalid data instead.
    return Algo_MakeBSplineHelper_BuildBSplineCurve<Traits> (
        theDegree, Algo_MakeBSplineHelper_ToArray<typename Traits::HPoles> (thePoles),
        theWeights ? Algo_MakeBSplineHelper_ToArray<TColStd_HArray1OfReal> (*theWeights) : nullptr,
        Algo_MakeBSplineHelper_ToArray<TColStd_HArray1OfReal> (theKnots),
        Algo_MakeBSplineHelper_ToArray<TColStd_HArray1OfInteger> (theMults), theTolerance, theError);
}

//! The rows as a kernel array; null when empty or when a row's length
//! differs from the first row's (theRagged is then set).
template <typename HArray, typename Rows>
opencascade::handle<HArray> Algo_MakeBSplineHelper_ToArray2d (const Rows& theRows, bool& theRagged)
{
    // Leaves theRagged alone, so the caller tells the two causes of null apart: missing poles are
    // then refused by the surface builder's null check, and missing weights mean a surface without
    // weights.
    if (theRows.empty() || theRows.front().empty()) {
        return nullptr;
    }
    const size_t aNbCols = theRows.front().size();
    // The lengths are checked before the array is allocated and filled. The flag is only ever set,
    // never cleared, so one flag started at false can serve several calls.
    for (const auto& aRow : theRows) {
        if (aRow.size() != aNbCols) {
            theRagged = true;
            return nullptr;
        }
    }
    // The outer index becomes the row, which runs along U, and the inner one the column, along V:
    // theRows[0][2] is stored at (1, 3).
    opencascade::handle<HArray> anArray = new HArray (1, static_cast<int> (theRows.size()), 1, static_cast<int> (aNbCols));
    for (size_t i = 0; i < theRows.size(); ++i) {
        for (size_t j = 0; j < aNbCols; ++j) {
            anArray->SetValue (static_cast<int> (i) + 1, static_cast<int> (j) + 1, theRows[i][j]);
        }
    }
    return anArray;
}

} // namespace

// Uses the 2D traits, so closure is tested with a tolerance of at least 1e-9. A failed check is
// recorded in theGenerator against theEntity.
opencascade::handle<Geom2d_BSplineCurve> Algo_MakeBSplineHelper::MakeBSpline (int theDegree,
                                                                              const opencascade::handle<TColgp_HArray1OfPnt2d>& thePoles,
                                                                              const opencascade::handle<TColStd_HArray1OfReal>& theWeights,
                                                                              const opencascade::handle<TColStd_HArray1OfReal>& theKnots,
                                                                              const opencascade::handle<TColStd_HArray1OfInteger>& theMults,
                                                                              Base_GeneratorV2* theGenerator,
                                                                              const opencascade::handle<Standard_Transient>& theEntity,
                                                                              double theTolerance)
{
    return Algo_MakeBSplineHelper_BuildAndReport<Algo_MakeBSplineHelper_Curve2d> (
        theDegree, thePoles, theWeights, theKnots, theMults, theGenerator, theEntity, theTolerance);
}

// The 3D form with the same reporting; closure is tested with at least 1e-7. The array behind
// theKnots may be altered by the knot correction.
opencascade::handle<Geom_BSplineCurve> Algo_MakeBSplineHelper::MakeBSpline (int theDegree,
                                                                            const opencascade::handle<TColgp_HArray1OfPnt>& thePoles,
                                                                            const opencascade::handle<TColStd_HArray1OfReal>& theWeights,
                                                                            const opencascade::handle<TColStd_HArray1OfReal>& theKnots,
                                                                            const opencascade::handle<TColStd_HArray1OfInteger>& theMults,
                                                                            Base_GeneratorV2* theGenerator,
                                                                            const opencascade::handle<Standard_Transient>& theEntity,
                                                                            double theTolerance)
{
    return Algo_MakeBSplineHelper_BuildAndReport<Algo_MakeBSplineHelper_Curve3d> (
        theDegree, thePoles, theWeights, theKnots, theMults, theGenerator, theEntity, theTolerance);
}

// The caller's vectors are copied and stay as they are, corrected knots included.
opencascade::handle<Geom2d_BSplineCurve> Algo_MakeBSplineHelper::MakeBSpline (int theDegree, const Pnt2dVector& thePoles,
                                                                              const RealVector* theWeights, const RealVector& theKnots,
                                                                              const IntVector& theMults, double theTolerance,
                                                                              ErrorType* theError)
{
    return Algo_MakeBSplineHelper_FromVectors<Algo_MakeBSplineHelper_Curve2d> (
        theDegree, thePoles, theWeights, theKnots, theMults, theTolerance, theError);
}

// As in 2D, the text goes to theError and no generator is involved.
opencascade::handle<Geom_BSplineCurve> Algo_MakeBSplineHelper::MakeBSpline (int theDegree, const PntVector& thePoles,
                                                                            const RealVector* theWeights, const RealVector& theKnots,
                                                                            const IntVector& theMults, double theTolerance,
                                                                            ErrorType* theError)
{
    return Algo_MakeBSplineHelper_FromVectors<Algo_MakeBSplineHelper_Curve3d> (
        theDegree, thePoles, theWeights, theKnots, theMults, theTolerance, theError);
}

opencascade::handle<Geom_BSplineCurve> Algo_MakeBSplineHelper::MakeBSpline (int theDegree, const PntVector& thePoles,
                                                                            const RealVector* theWeights,
                                                                            const RealVector& theFlatKnots, double theTolerance,
                                                                            ErrorType* theError)
{
    // Both must start empty because the split appends to them. The flat sequence {0, 0, 0, 0, 1,
    // 1, 1, 1} becomes knots {0, 1} with multiplicities {4, 4}, which at degree 3 calls for 4
    // poles.
    RealVector aKnots;
    IntVector  aMults;
    FlatArrayToMults (theFlatKnots, aKnots, aMults);
    return MakeBSpline (theDegree, thePoles, theWeights, aKnots, aMults, theTolerance, theError);
}

opencascade::handle<Geom_BSplineSurface> Algo_MakeBSplineHelper::MakeBSplineSurface (
    int theUDegree, int theVDegree,
    const opencascade::handle<TColgp_HArray2OfPnt>&      thePoles,
    const opencascade::handle<TColStd_HArray2OfReal>&    theWeights,
    const opencascade::handle<TColStd_HArray1OfReal>&    theUKnots,
    const opencascade::handle<TColStd_HArray1OfReal>&    theVKnots,
    const opencascade::handle<TColStd_HArray1OfInteger>& theUMults,
    const opencascade::handle<TColStd_HArray1OfInteger>& theVMults,
    double                                               theTolerance,
    ErrorType*                                           theError)
{
    // The checks follow the order used for curves, for both directions at once; the text does not
    // say whether U or V failed.
    if (thePoles.IsNull() || theUKnots.IsNull() || theVKnots.IsNull() || theUMults.IsNull() || theVMults.IsNull()) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_INVALID_DATA);
        return nullptr;
    }
    if (theUKnots->Length() < 2 || theUMults->Length() != theUKnots->Length()
        || theVKnots->Length() < 2 || theVMults->Length() != theVKnots->Length()) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_WRONG_SIZES);
        return nullptr;
    }
    // Both dimensions are compared, as a 2 x 6 and a 3 x 4 grid hold equally many values but do
    // not pair up.
    if (!theWeights.IsNull()
        && (theWeights->ColLength() != thePoles->ColLength() || theWeights->RowLength() != thePoles->RowLength())) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_WEIGHT_SIZES);
        return nullptr;
    }
    // U multiplicities are matched with the number of rows and V multiplicities with the number of
    // columns. Swapping them would go unnoticed on a square grid with like degrees.
    if (Algo_MakeBSplineHelper_PoleCount (theUMults->Array1(), theUDegree) != thePoles->ColLength()
        || Algo_MakeBSplineHelper_PoleCount (theVMults->Array1(), theVDegree) != thePoles->RowLength()) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_POLE_COUNT);
        return nullptr;
    }
    if (!Algo_MakeBSplineHelper_AllFinite (thePoles->Array2()) || !Algo_MakeBSplineHelper_AllFinite (theUKnots->Array1())
        || !Algo_MakeBSplineHelper_AllFinite (theVKnots->Array1())
        || (!theWeights.IsNull() && !Algo_MakeBSplineHelper_AllFinite (theWeights->Array2()))) {
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_INVALID_DATA);
        return nullptr;
    }

    // Marks for rows come from U and for columns from V. A direction without excess leaves its
    // list empty.
    std::vector<char> aDroppedRows, aDroppedCols;
    opencascade::handle<TColStd_HArray1OfInteger> aUMults =
        Algo_MakeBSplineHelper_CapMults (theUMults->Array1(), theUDegree, thePoles->ColLength(), aDroppedRows);
    // As with curves, the correction is made in the caller's knot arrays, which the constructor
    // below then reads.
    ShapeConstruct_Curve::FixKnots (theUKnots->ChangeArray1());
    opencascade::handle<TColStd_HArray1OfInteger> aVMults =
        Algo_MakeBSplineHelper_CapMults (theVMults->Array1(), theVDegree, thePoles->RowLength(), aDroppedCols);
    ShapeConstruct_Curve::FixKnots (theVKnots->ChangeArray1());
    // Null from the capping means that nothing exceeded its limit, so the multiplicities are used
    // as given.
    if (aUMults.IsNull()) {
        aUMults = theUMults;
    }
    if (aVMults.IsNull()) {
        aVMults = theVMults;
    }
    opencascade::handle<TColgp_HArray2OfPnt>   aPoles   = thePoles;
    opencascade::handle<TColStd_HArray2OfReal> aWeights = theWeights;
    // One reduction handles both directions. With U degree 3, U multiplicities {6, 4} and 6 rows,
    // the first two rows go and 4 remain, while an empty aDroppedCols keeps the columns whole.
    // Poles and weights must be reduced with the same marks.
    if (!aDroppedRows.empty() || !aDroppedCols.empty()) {
        aPoles   = Algo_MakeBSplineHelper_Drop2d (thePoles, aDroppedRows, aDroppedCols);
        aWeights = Algo_MakeBSplineHelper_Drop2d (theWeights, aDroppedRows, aDroppedCols);
    }

    // The two closing flags ask for a surface that is not periodic in U or in V; the periodic form
    // is tried at the end.
    opencascade::handle<Geom_BSplineSurface> aSurface = aWeights.IsNull()
        ? new Geom_BSplineSurface (aPoles->Array2(), theUKnots->Array1(), theVKnots->Array1(), aUMults->Array1(),
                                   aVMults->Array1(), theUDegree, theVDegree, false, false)
        : new Geom_BSplineSurface (aPoles->Array2(), aWeights->Array2(), theUKnots->Array1(), theVKnots->Array1(),
                                   aUMults->Array1(), aVMults->Array1(), theUDegree, theVDegree, false, false);
    // Excess in one direction is enough to cut in both. The cut uses the surface's own bounds, so
    // the other direction keeps its full range.
    if (Algo_MakeBSplineHelper_HasExcessEndMultiplicity (aUMults->Array1(), theUDegree)
        || Algo_MakeBSplineHelper_HasExcessEndMultiplicity (aVMults->Array1(), theVDegree)) {
        double aU1, aU2, aV1, aV2;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        aSurface->Segment (aU1, aU2, aV1, aV2);
    }
    // There is no test for closure beforehand: the converter gives a null surface when it cannot
    // make a periodic one, the cast passes null on, and the surface built above is kept.
    ShapeCustom_Surface aConverter (aSurface);
    if (opencascade::handle<Geom_BSplineSurface> aPeriodic =
            opencascade::handle<Geom_BSplineSurface>::DownCast (aConverter.ConvertToPeriodic (false, std::max (theTolerance, 1e-7)))) {
        aSurface = aPeriodic;
    }
    return aSurface;
}

opencascade::handle<Geom_BSplineSurface> Algo_MakeBSplineHelper::MakeBSplineSurface (
    int theUDegree, int theVDegree, const PntRows& thePoles, const RealRows* theWeights,
    const RealVector& theUKnots, const RealVector& theVKnots, const IntVector& theUMults, const IntVector& theVMults,
    double theTolerance, ErrorType* theError)
{
    // Shared by the poles and the weights, so unequal rows in either are refused.
    bool aRagged = false;
    opencascade::handle<TColgp_HArray2OfPnt> aPoles = Algo_MakeBSplineHelper_ToArray2d<TColgp_HArray2OfPnt> (thePoles, aRagged);
    opencascade::handle<TColStd_HArray2OfReal> aWeights;
    // A null pointer and an empty grid both leave aWeights null, which means no weights. A regular
    // grid of the wrong size passes here and is caught by the size comparison in the handle form.
    if (theWeights) {
        aWeights = Algo_MakeBSplineHelper_ToArray2d<TColStd_HArray2OfReal> (*theWeights, aRagged);
    }
    if (aRagged) {
        // Rows of differing lengths make no grid of poles.
        Algo_MakeBSplineHelper_Report (theError, ALGO_MAKEBSPLINE_INVALID_DATA);
        return nullptr;
    }
    // The arrays made here are temporary copies, so the knot correction does not reach the
    // caller's vectors. An empty vector arrives as null and is reported as invalid data.
    return MakeBSplineSurface (theUDegree, theVDegree, aPoles, aWeights,
                               Algo_MakeBSplineHelper_ToArray<TColStd_HArray1OfReal> (theUKnots),
                               Algo_MakeBSplineHelper_ToArray<TColStd_HArray1OfReal> (theVKnots),
                               Algo_MakeBSplineHelper_ToArray<TColStd_HArray1OfInteger> (theUMults),
                               Algo_MakeBSplineHelper_ToArray<TColStd_HArray1OfInteger> (theVMults), theTolerance, theError);
}

opencascade::handle<Geom_BSplineSurface> Algo_MakeBSplineHelper::MakeBSplineSurface (
    int theUDegree, int theVDegree, const PntRows& thePoles, const RealRows* theWeights,
    const RealVector& theUFlatKnots, const RealVector& theVFlatKnots, double theTolerance, ErrorType* theError)
{
    // Each direction gets its own pair of empty vectors, since the split adds to whatever they
    // hold.
    RealVector aUKnots, aVKnots;
    IntVector  aUMults, aVMults;
    FlatArrayToMults (theUFlatKnots, aUKnots, aUMults);
    FlatArrayToMults (theVFlatKnots, aVKnots, aVMults);
    return MakeBSplineSurface (theUDegree, theVDegree, thePoles, theWeights, aUKnots, aVKnots, aUMults, aVMults,
                               theTolerance, theError);
}

void Algo_MakeBSplineHelper::FlatArrayToMults (const NCollection_Array1<double>&              theFlat,
                                               opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                               opencascade::handle<TColStd_HArray1OfInteger>& theMults)
{
    // Gives arrays of length 0, not null handles. The builders would therefore refuse them for
    // their size and not as missing data.
    if (theFlat.IsEmpty()) {
        theKnots = new TColStd_HArray1OfReal();
        theMults = new TColStd_HArray1OfInteger();
        return;
    }
    // The kernel reads the sequence from index 1.
    TColStd_Array1OfReal aFlat (1, theFlat.Length());
    for (int i = 0; i < theFlat.Length(); ++i) {
        aFlat (i + 1) = theFlat (theFlat.Lower() + i);
    }
    // The number of distinct knots is asked first, because the kernel fills arrays that must
    // already have that length. The false says that the sequence is not periodic.
    const int aNbKnots = BSplCLib::KnotsLength (aFlat, false);
    theKnots = new TColStd_HArray1OfReal (1, aNbKnots);
    theMults = new TColStd_HArray1OfInteger (1, aNbKnots);
    BSplCLib::Knots (aFlat, theKnots->ChangeArray1(), theMults->ChangeArray1(), false);
}

// Compares neighbours only and stops at the first drop. With a count of 0 or 1 nothing is read and
// the answer is false; theText is written only when a drop is found and may be null.
bool Algo_MakeBSplineHelper::IsDecreasing (const double* theKnots, size_t theCount, std::string* theText)
{
    for (size_t i = 1; i < theCount; ++i) {
        const double aBefore = theKnots[i - 1];
        // The slack grows with the size of the knot but is never below 1e-9: after 1000 a drop of
        // up to about 1e-6 is accepted, after 0.5 one of 1e-9. Equal knots are not a decrease, so
        // repeated ones pass.
        if (aBefore - theKnots[i] > 1e-9 * std::max (1.0, std::fabs (aBefore))) {
            if (theText) {
                // Holds the longest case with room to spare: six significant digits take at most
                // 13 characters for each number. Knots 3 and 2 give "its knots decrease (3, then
                // 2)".
                char aValues[80];
                std::snprintf (aValues, sizeof (aValues), "%.6g, then %.6g", aBefore, theKnots[i]);
                *theText = std::string ("its knots decrease (") + aValues + ")";
            }
            return true;
        }
    }
    return false;
}

// Splits a flat sequence into distinct knots and their counts: {0, 0, 0, 1, 2, 2, 2} gives {0, 1,
// 2} and {3, 1, 3}. The results are appended, so the caller passes empty vectors, and an empty
// input leaves them as they were.
void Algo_MakeBSplineHelper::FlatArrayToMults (const RealVector& theFlat, RealVector& theKnots, IntVector& theMults)
{
    if (theFlat.empty()) {
        return;
    }
    theKnots.push_back (theFlat.front());
    theMults.push_back (1);
    // Values are compared with the first of their group, not with the one just before, so a chain
    // of tiny steps cannot stretch a group without limit.
    double aGroupStart = theFlat.front();
    for (size_t i = 1; i < theFlat.size(); ++i) {
        const double aValue = theFlat[i];
        // The limit is absolute. For values of 1 and above only equal doubles are this close, so
        // knots that differ in the last digit become separate ones, which the builders' knot
        // correction then spaces.
        if (std::abs (aValue - aGroupStart) < 2.220446049250313e-16) {
            ++theMults.back();
        } else {
            theKnots.push_back (aValue);
            theMults.push_back (1);
            aGroupStart = aValue;
        }
    }
}

} // namespace internal
} // namespace velto
