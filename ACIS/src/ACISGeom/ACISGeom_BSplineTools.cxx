/*
 * Reads and writes the B-spline curves and surfaces held in ACIS records, and finds the ends of a
 * knot range from its multiplicities. A record runs from the kind through degrees, flags and knot
 * counts to the knots and the control points. The number of control points is not stored but
 * derived from the multiplicities and the degree, so the knots must be read first. Counts pass the
 * parser's AcceptCount before arrays are sized by them. The writers repeat the readers' field
 * order, so a change to one side needs the same change on the other.
 */
#include <ACISGeom_BSplineTools.hxx>

#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_DataParser.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <Algo_MakeBSplineHelper.hxx>

#include <Standard_NotImplemented.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <string>

namespace velto {
namespace internal {

namespace {

// Adds in 64 bits because the multiplicities come from the file and their sum may exceed an int. A
// null array counts as 0.
long long ACISGeom_BSplineToolsSum (const opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities)
{
    long long aSum = 0;
    if (!theMultiplicities.IsNull()) {
        for (int i = theMultiplicities->Lower(); i <= theMultiplicities->Upper(); ++i) {
            aSum += theMultiplicities->Value (i);
        }
    }
    return aSum;
}

// Two overloads under one name let the curve template fill 2D and 3D points alike. They return a
// reference, so the parsed values go straight into the array element.
inline gp_XY& ACISGeom_BSplineToolsCoord (gp_Pnt2d& thePoint)
{
    return thePoint.ChangeCoord();
}

inline gp_XYZ& ACISGeom_BSplineToolsCoord (gp_Pnt& thePoint)
{
    return thePoint.ChangeCoord();
}

//! A surface's knots beyond any model's size, or that decrease
//! (Algo_MakeBSplineHelper::IsDecreasing), make no geometry: the record
//! being read is skipped, told naming the first, and the face on it is
//! dropped. (A curve's are refused where it is converted, naming the
//! curve.)
void ACISGeom_BSplineToolsCheckKnots (ACISBase_Parser& theParser, ACISBase_DataParser& theCodec,
                                      const opencascade::handle<TColStd_HArray1OfReal>& theKnots)
{
    // A knot of no number skips the record already, told as such.
    if (theKnots.IsNull() || theCodec.HasNonFinite()) {
        return;
    }
    for (int i = theKnots->Lower(); i <= theKnots->Upper(); ++i) {
        theParser.CheckParameter (theKnots->Value (i), "knot");
    }
    std::string aDecrease;
    // The check gets a raw pointer and a length, which works because the array keeps its values
    // contiguously. A single knot cannot decrease, and the length test also keeps First() from
    // being called on an empty array.
    if (theKnots->Length() > 1 && Algo_MakeBSplineHelper::IsDecreasing (&theKnots->First(), static_cast<size_t> (theKnots->Length()), &aDecrease)) {
        theParser.RefuseValues (aDecrease);
    }
}

// Reads a 2D or 3D curve; theDimension must agree with the point type of ArrayT, as it enters the
// size check of the control points. An early return leaves the curve partly filled: after refused
// control points, for example, the knots are set but controlPoints is null.
template <typename CurveT, typename ArrayT>
void ACISGeom_BSplineToolsReadCurve (std::istream& theStream, ACISBase_Parser* theParser, CurveT& theCurve,
                                     int theDimension)
{
    // Without a parser or data parser, or up to file version 102, nothing is read and the curve
    // keeps its former content. The surface reader throws for such versions instead.
    if (!theParser || !theParser->DataParser() || theParser->FileVersion() <= 102) {
        return;
    }
    ACISBase_DataParser& aCodec = *theParser->DataParser();
    // Cleared before anything is read, so that a refused count leaves null arrays and not those of
    // an earlier read.
    theCurve.knots.Nullify();
    theCurve.multiplicities.Nullify();
    theCurve.controlPoints.Nullify();
    theCurve.weights.Nullify();
    aCodec.Parse (theStream, theCurve.kind);
    // Nothing follows this kind in the record, so reading on would take the fields of whatever
    // comes next.
    if (theCurve.kind == ACISGeom::Spline_Nullbs) {
        return;
    }
    int aNbKnots = 0;
    aCodec.ParseLong (theStream, theCurve.degree);
    aCodec.Parse (theStream, theCurve.closure);
    aCodec.ParseLong (theStream, aNbKnots);
    // The 2 matches what ReadKnots takes for each knot: a value and a multiplicity.
    if (!theParser->AcceptCount (aNbKnots, 2, theStream, "B-spline knots")) {
        return;
    }
    theCurve.knots          = ACISGeom_BSplineTools::NewReals (aNbKnots);
    theCurve.multiplicities = ACISGeom_BSplineTools::NewIntegers (aNbKnots);
    ACISGeom_BSplineTools::ReadKnots (theStream, aCodec, theCurve.knots, theCurve.multiplicities);

    const bool      isRational = theCurve.kind == ACISGeom::Spline_Nurbs;
    // End knots stored with a multiplicity equal to the degree, not the degree plus one, account
    // for the + 1. For degree 3 and multiplicities 3, 1, 3 this gives 7 - 3 + 1 = 5 control
    // points.
    const long long aNbPoints  = ACISGeom_BSplineToolsSum (theCurve.multiplicities) - theCurve.degree + 1;
    if (!theParser->AcceptCount (aNbPoints, theDimension + (isRational ? 1 : 0), theStream,
                                 "B-spline control points")) {
        return;
    }
    // Narrowed to int only after the 64-bit count has been accepted.
    const int aCount       = static_cast<int> (aNbPoints);
    // A count below one gives an empty array, not a null handle, and the loop below does not run.
    theCurve.controlPoints = aCount > 0 ? new ArrayT (1, aCount) : new ArrayT();
    if (isRational) {
        theCurve.weights = ACISGeom_BSplineTools::NewReals (aCount);
    }
    // Each weight directly follows its own control point in the stream, so the two arrays have to
    // be filled together.
    for (int i = 1; i <= aCount; ++i) {
        aCodec.ParseCoordinate (theStream, ACISGeom_BSplineToolsCoord (theCurve.controlPoints->ChangeValue (i)));
        if (isRational) {
            aCodec.ParseReal (theStream, theCurve.weights->ChangeValue (i));
        }
    }
}

// Counterpart of the curve reader, with the same version limit: up to target version 102 nothing
// is written, not even the kind.
template <typename CurveT>
void ACISGeom_BSplineToolsWriteCurve (const CurveT& theCurve, ACISBase_Formatter* theFormatter, std::ostream& theStream)
{
    if (!theFormatter || !theFormatter->DataFormatter() || theFormatter->TargetVersion() <= 102) {
        return;
    }
    ACISBase_DataFormatter& aWriter = *theFormatter->DataFormatter();
    aWriter.Format (theStream, theCurve.kind);
    if (theCurve.kind == ACISGeom::Spline_Nullbs) {
        return;
    }
    aWriter.FormatLong (theStream, theCurve.degree);
    aWriter.Format (theStream, theCurve.closure);
    // The count is written even without knots, as 0, because the reader expects the field.
    aWriter.FormatLong (theStream, theCurve.knots.IsNull() ? 0 : theCurve.knots->Length());
    aWriter.WriteEOL (theStream, 8);
    ACISGeom_BSplineTools::WriteKnots (aWriter, theCurve.knots, theCurve.multiplicities, theStream);
    if (theCurve.controlPoints.IsNull()) {
        return;
    }
    const bool isRational = theCurve.kind == ACISGeom::Spline_Nurbs;
    for (int i = theCurve.controlPoints->Lower(); i <= theCurve.controlPoints->Upper(); ++i) {
        aWriter.FormatCoordinate (theStream, theCurve.controlPoints->Value (i).Coord());
        if (isRational) {
            // A rational curve needs a weight after every control point, or the reader would lose
            // its place. A point outside the weights' range therefore gets 1.0, the neutral
            // weight.
            const bool hasWeight = !theCurve.weights.IsNull() && i >= theCurve.weights->Lower()
                                && i <= theCurve.weights->Upper();
            aWriter.FormatReal (theStream, hasWeight ? theCurve.weights->Value (i) : 1.0);
        }
        aWriter.WriteEOL (theStream, 8);
    }
}

} // namespace

void ACISGeom_BSplineTools::Read (std::istream& theStream, ACISBase_Parser* theParser, ACISGeom_Bs2CurveDef& theCurve)
{
    // With dimension 2 a control point counts as two values in the size check, or three when a
    // weight follows it.
    ACISGeom_BSplineToolsReadCurve<ACISGeom_Bs2CurveDef, TColgp_HArray1OfPnt2d> (theStream, theParser, theCurve, 2);
}

void ACISGeom_BSplineTools::Read (std::istream& theStream, ACISBase_Parser* theParser, ACISGeom_Bs3CurveDef& theCurve)
{
    ACISGeom_BSplineToolsReadCurve<ACISGeom_Bs3CurveDef, TColgp_HArray1OfPnt> (theStream, theParser, theCurve, 3);
}

void ACISGeom_BSplineTools::Write (const ACISGeom_Bs2CurveDef& theCurve, ACISBase_Formatter* theFormatter,
                                   std::ostream& theStream)
{
    ACISGeom_BSplineToolsWriteCurve (theCurve, theFormatter, theStream);
}

void ACISGeom_BSplineTools::Write (const ACISGeom_Bs3CurveDef& theCurve, ACISBase_Formatter* theFormatter,
                                   std::ostream& theStream)
{
    ACISGeom_BSplineToolsWriteCurve (theCurve, theFormatter, theStream);
}

void ACISGeom_BSplineTools::Read (std::istream& theStream, ACISBase_Parser* theParser,
                                  ACISGeom_Bs3SurfaceDef& theSurface)
{
    if (!theParser || !theParser->DataParser()) {
        return;
    }
    // Thrown before the surface or the stream is touched, so the caller's surface is unchanged
    // when the exception arrives.
    if (theParser->FileVersion() <= 102) {
        throw Standard_NotImplemented ("ACISGeom_Bs3SurfaceDef::Read()");
    }
    ACISBase_DataParser& aCodec = *theParser->DataParser();
    theSurface.uKnots.Nullify();
    theSurface.vKnots.Nullify();
    theSurface.uMultiplicities.Nullify();
    theSurface.vMultiplicities.Nullify();
    theSurface.controlPoints.Nullify();
    theSurface.weights.Nullify();
    aCodec.Parse (theStream, theSurface.kind);
    if (theSurface.kind == ACISGeom::Spline_Nullbs) {
        return;
    }
    const bool isRational = theSurface.kind == ACISGeom::Spline_Nurbs;
    aCodec.ParseLong (theStream, theSurface.uDegree);
    aCodec.ParseLong (theStream, theSurface.vDegree);
    // This field exists only in rational records; reading it for another kind would shift every
    // later field by one.
    if (isRational) {
        aCodec.Parse (theStream, theSurface.rationalType);
    }
    aCodec.Parse (theStream, theSurface.uClosure);
    aCodec.Parse (theStream, theSurface.vClosure);
    aCodec.Parse (theStream, theSurface.uSingularity);
    aCodec.Parse (theStream, theSurface.vSingularity);
    int aNbU = 0;
    int aNbV = 0;
    // Both counts stand ahead of both knot lists, so the v count must be read before the u knots.
    aCodec.ParseLong (theStream, aNbU);
    aCodec.ParseLong (theStream, aNbV);
    if (!theParser->AcceptCount (aNbU, 2, theStream, "B-spline u knots")) {
        return;
    }
    theSurface.uKnots          = NewReals (aNbU);
    theSurface.uMultiplicities = NewIntegers (aNbU);
    ReadKnots (theStream, aCodec, theSurface.uKnots, theSurface.uMultiplicities);
    ACISGeom_BSplineToolsCheckKnots (*theParser, aCodec, theSurface.uKnots);
    if (!theParser->AcceptCount (aNbV, 2, theStream, "B-spline v knots")) {
        return;
    }
    theSurface.vKnots          = NewReals (aNbV);
    theSurface.vMultiplicities = NewIntegers (aNbV);
    ReadKnots (theStream, aCodec, theSurface.vKnots, theSurface.vMultiplicities);
    ACISGeom_BSplineToolsCheckKnots (*theParser, aCodec, theSurface.vKnots);

    // The same rule as for curves, applied in each direction. With u degree 3 and multiplicities
    // 3, 1, 3 there are 5 rows; with v degree 1 and multiplicities 1, 1 there are 2 columns, hence
    // 10 control points.
    const long long aNbRows = ACISGeom_BSplineToolsSum (theSurface.uMultiplicities) - theSurface.uDegree + 1;
    const long long aNbCols = ACISGeom_BSplineToolsSum (theSurface.vMultiplicities) - theSurface.vDegree + 1;
    // The grid's size is a product of two counts of the file: each is
    // checked, then the product, in 64 bits.
    if (!theParser->AcceptCount (aNbRows, 1, theStream, "B-spline control point rows")
        || !theParser->AcceptCount (aNbCols, 1, theStream, "B-spline control point columns")
        || !theParser->AcceptCount (aNbRows * aNbCols, 3 + (isRational ? 1 : 0), theStream, "B-spline control points")) {
        return;
    }
    // An empty direction leaves controlPoints and weights null, so users of the surface must test
    // the handles.
    if (aNbRows == 0 || aNbCols == 0) {
        return;
    }
    const int aRows          = static_cast<int> (aNbRows);
    const int aCols          = static_cast<int> (aNbCols);
    theSurface.controlPoints = new TColgp_HArray2OfPnt (1, aRows, 1, aCols);
    if (isRational) {
        theSurface.weights = new TColStd_HArray2OfReal (1, aRows, 1, aCols, 0.0);
    }
    // The u index runs fastest in the stream, hence the rows in the inner loop. In a grid of 5
    // rows and 2 columns the sixth control point read is (1, 2), not (2, 1).
    for (int j = 1; j <= aCols; ++j) {
        for (int i = 1; i <= aRows; ++i) {
            aCodec.ParseCoordinate (theStream, theSurface.controlPoints->ChangeValue (i, j).ChangeCoord());
            if (isRational) {
                aCodec.ParseReal (theStream, theSurface.weights->ChangeValue (i, j));
                theParser->CheckParameter (theSurface.weights->Value (i, j), "weight");
            }
        }
    }
}

void ACISGeom_BSplineTools::Write (const ACISGeom_Bs3SurfaceDef& theSurface, ACISBase_Formatter* theFormatter,
                                   std::ostream& theStream)
{
    // A missing formatter returns quietly, while an old target version throws below; in both cases
    // nothing has been written yet.
    if (!theFormatter || !theFormatter->DataFormatter()) {
        return;
    }
    if (theFormatter->TargetVersion() <= 102) {
        throw Standard_NotImplemented ("ACISGeom_Bs3SurfaceDef::Write()");
    }
    ACISBase_DataFormatter& aWriter = *theFormatter->DataFormatter();
    aWriter.Format (theStream, theSurface.kind);
    if (theSurface.kind == ACISGeom::Spline_Nullbs) {
        return;
    }
    const bool isRational = theSurface.kind == ACISGeom::Spline_Nurbs;
    aWriter.FormatLong (theStream, theSurface.uDegree);
    aWriter.FormatLong (theStream, theSurface.vDegree);
    if (isRational) {
        aWriter.Format (theStream, theSurface.rationalType);
    }
    aWriter.Format (theStream, theSurface.uClosure);
    aWriter.Format (theStream, theSurface.vClosure);
    aWriter.Format (theStream, theSurface.uSingularity);
    aWriter.Format (theStream, theSurface.vSingularity);
    // Both counts go out before the first knot list, as the reader takes them.
    aWriter.FormatLong (theStream, theSurface.uKnots.IsNull() ? 0 : theSurface.uKnots->Length());
    aWriter.FormatLong (theStream, theSurface.vKnots.IsNull() ? 0 : theSurface.vKnots->Length());
    aWriter.WriteEOL (theStream, 8);
    WriteKnots (aWriter, theSurface.uKnots, theSurface.uMultiplicities, theStream);
    WriteKnots (aWriter, theSurface.vKnots, theSurface.vMultiplicities, theStream);
    // Without control points the record ends after the knots.
    if (theSurface.controlPoints.IsNull()) {
        return;
    }
    const TColgp_HArray2OfPnt& aPoints = *theSurface.controlPoints;
    // Columns outside and rows inside, to match the reader. The loops use the array's own bounds,
    // so the grid need not start at 1.
    for (int j = aPoints.LowerCol(); j <= aPoints.UpperCol(); ++j) {
        for (int i = aPoints.LowerRow(); i <= aPoints.UpperRow(); ++i) {
            aWriter.FormatCoordinate (theStream, aPoints.Value (i, j).XYZ());
            if (isRational) {
                // The weight grid may be missing or smaller than the grid of control points, so
                // both indices are tested before the access; 1.0 stands in elsewhere.
                const bool hasWeight = !theSurface.weights.IsNull() && i >= theSurface.weights->LowerRow()
                                    && i <= theSurface.weights->UpperRow() && j >= theSurface.weights->LowerCol()
                                    && j <= theSurface.weights->UpperCol();
                aWriter.FormatReal (theStream, hasWeight ? theSurface.weights->Value (i, j) : 1.0);
            }
            aWriter.WriteEOL (theStream, 8);
        }
    }
}

// The loop follows the bounds of theKnots and uses the same index in both arrays, so the
// multiplicities must cover that range. The readers here ensure it by creating both arrays with
// one count. Empty arrays read nothing.
void ACISGeom_BSplineTools::ReadKnots (std::istream& theStream, ACISBase_DataParser& theCodec,
                                       const opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                       const opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities)
{
    if (theKnots.IsNull() || theMultiplicities.IsNull()) {
        return;
    }
    for (int i = theKnots->Lower(); i <= theKnots->Upper(); ++i) {
        theCodec.ParseReal (theStream, theKnots->ChangeValue (i));
        theCodec.ParseLong (theStream, theMultiplicities->ChangeValue (i));
    }
}

void ACISGeom_BSplineTools::WriteKnots (ACISBase_DataFormatter& theWriter,
                                        const opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                        const opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities,
                                        std::ostream&                                        theStream)
{
    if (!theKnots.IsNull()) {
        for (int i = theKnots->Lower(); i <= theKnots->Upper(); ++i) {
            // Knots and multiplicities alternate in the stream, so a knot without a multiplicity
            // still gets a number, 0, to keep the pairs whole.
            const bool hasMultiplicity = !theMultiplicities.IsNull() && i >= theMultiplicities->Lower()
                                      && i <= theMultiplicities->Upper();
            theWriter.FormatReal (theStream, theKnots->Value (i));
            theWriter.FormatLong (theStream, hasMultiplicity ? theMultiplicities->Value (i) : 0);
        }
    }
    // The line is ended even when there are no knots.
    theWriter.WriteEOL (theStream, 8);
}

// Gives null both for a count below one and for a count the parser refuses, so the caller must
// test the handle. Otherwise the array runs from 1 to theCount.
opencascade::handle<TColStd_HArray1OfReal> ACISGeom_BSplineTools::ReadReals (std::istream&    theStream,
                                                                            ACISBase_Parser& theParser, int theCount,
                                                                            const char* theWhat)
{
    if (theCount < 1 || !theParser.AcceptCount (theCount, 1, theStream, theWhat)) {
        return opencascade::handle<TColStd_HArray1OfReal>();
    }
    opencascade::handle<TColStd_HArray1OfReal> aValues = NewReals (theCount);
    for (int i = 1; i <= theCount; ++i) {
        theParser.ParseReal (theStream, aValues->ChangeValue (i));
    }
    return aValues;
}

// Never returns null: a count below one gives an empty array through the default constructor,
// because the constructor with bounds raises an exception when the upper bound is below the lower
// one. Otherwise the values start at 0.0.
opencascade::handle<TColStd_HArray1OfReal> ACISGeom_BSplineTools::NewReals (int theCount)
{
    if (theCount < 1) {
        return new TColStd_HArray1OfReal();
    }
    return new TColStd_HArray1OfReal (1, theCount, 0.0);
}

// Follows the same rule as NewReals, so knots and multiplicities created with one count have equal
// bounds.
opencascade::handle<TColStd_HArray1OfInteger> ACISGeom_BSplineTools::NewIntegers (int theCount)
{
    if (theCount < 1) {
        return new TColStd_HArray1OfInteger();
    }
    return new TColStd_HArray1OfInteger (1, theCount, 0);
}

} // namespace internal

namespace acis {

// Finds the knot where the curve's range starts: the first whose running sum of multiplicities
// exceeds the degree. For degree 3, multiplicities 3, 1, 3 give 1 + 3 = 4 at once, hence the first
// knot; seven knots of multiplicity 1 give 2, 3, 4, hence the third.
int FirstUKnotIndex (int theDegree, const NCollection_Array1<int>& theMultiplicities)
{
    const int aLower = theMultiplicities.Lower();
    const int anUpper = theMultiplicities.Upper();
    // Starts at 1 to count the one multiplicity that the end knot lacks in this convention.
    long long aSum   = 1;
    for (int anIndex = aLower; anIndex <= anUpper; ++anIndex) {
        aSum += theMultiplicities.Value (anIndex);
        if (aSum > theDegree) {
            return anIndex;
        }
    }
    // Reached when the multiplicities are too few for the degree or the array is empty; the lower
    // bound is then returned, which for an empty array is no valid index.
    return aLower;
}

// Mirror of FirstUKnotIndex, summing from the last knot down. For degree 3 and seven knots of
// multiplicity 1 the sum passes 3 at the fifth knot, so the range runs from the third knot to the
// fifth.
int LastUKnotIndex (int theDegree, const NCollection_Array1<int>& theMultiplicities)
{
    const int aLower = theMultiplicities.Lower();
    const int anUpper = theMultiplicities.Upper();
    long long aSum   = 1;
    for (int anIndex = anUpper; anIndex >= aLower; --anIndex) {
        aSum += theMultiplicities.Value (anIndex);
        if (aSum > theDegree) {
            return anIndex;
        }
    }
    // Falls back to the upper bound when the sum never exceeds the degree.
    return anUpper;
}

} // namespace acis
} // namespace velto
