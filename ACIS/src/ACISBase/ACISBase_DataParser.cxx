/*
 * Holds the encoding-independent part of reading: the count of reals that were not finite, and the
 * composite fields built from the virtual single reads. A composite read compares the count before
 * and after a failed read to tell two failures apart. If it grew, the field was consumed and
 * reading goes on; if not, the stream is out of step and reading stops.
 */
#include <ACISBase_DataParser.hxx>

#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

#include <cmath>

namespace velto {
namespace internal {

ACISBase_DataParser::~ACISBase_DataParser() {}

int ACISBase_DataParser::TakeNonFinite (std::string& theFirst)
{
    const int aCount = myNbNonFinite;
    // The swap hands over the text without a copy, and the clear drops what theFirst held before.
    // With nothing counted, theFirst ends empty.
    theFirst.swap (myFirstNonFinite);
    myFirstNonFinite.clear();
    myNbNonFinite = 0;
    return aCount;
}

int ACISBase_DataParser::TakeNonFinite()
{
    std::string aDropped;
    return TakeNonFinite (aDropped);
}

bool ACISBase_DataParser::NoteNonFinite (const std::string& theText)
{
    if (myNbNonFinite++ == 0) {
        myFirstNonFinite = theText;
    }
    // The constant false lets a reader note the value and fail in one return statement.
    return false;
}

bool ACISBase_DataParser::IsFiniteOrNoted (double theValue)
{
    if (std::isfinite (theValue)) {
        return true;
    }
    // NaN is tested first: it compares false with 0.0 and would otherwise be noted as "inf".
    return NoteNonFinite (std::isnan (theValue) ? "nan" : (theValue < 0.0 ? "-inf" : "inf"));
}

bool ACISBase_DataParser::ParseReals (std::istream& theStream, double* theValues, int theNb)
{
    bool isOk = true;
    for (int i = 0; i < theNb; ++i) {
        const int aBefore = myNbNonFinite;
        if (!ParseReal (theStream, theValues[i])) {
            if (myNbNonFinite == aBefore) {
                return false;
            }
            // For "1 nan 3" the first and third values are stored, the second stays as it was, and
            // the result is false.
            isOk = false;
        }
    }
    return isOk;
}

bool ACISBase_DataParser::ParseVector (std::istream& theStream, gp_Vec& theValue)
{
    gp_XYZ     aValue = theValue.XYZ();
    const bool isOk   = ParseVector (theStream, aValue);
    // Written back even after a failure, unlike in ParsePosition, so theValue takes whatever the
    // gp_XYZ read left.
    theValue.SetXYZ (aValue);
    return isOk;
}

bool ACISBase_DataParser::ParsePosition (std::istream& theStream, gp_Pnt& theValue)
{
    gp_XYZ aValue = theValue.XYZ();
    if (!ParsePosition (theStream, aValue)) {
        return false;
    }
    theValue.SetXYZ (aValue);
    return true;
}

bool ACISBase_DataParser::ParseLogical (std::istream& theStream, bool& theValue)
{
    return ParseLogical (theStream, theValue, "F", "T");
}

bool ACISBase_DataParser::ParseMatrix (std::istream& theStream, gp_Mat& theValue)
{
    theValue.SetIdentity();
    bool isOk = true;
    for (int aCol = 1; aCol <= 3; ++aCol) {
        gp_XYZ    aColumn = theValue.Column (aCol);
        const int aBefore = myNbNonFinite;
        if (!ParseVector (theStream, aColumn)) {
            // A column that is no number ends the field; one that is not
            // finite is read past, to keep the record in step.
            if (myNbNonFinite == aBefore) {
                return false;
            }
            isOk = false;
            // SetCol is skipped, so the column keeps its identity value: if column 2 is not finite
            // it stays (0, 1, 0), and column 3 is still read.
            continue;
        }
        theValue.SetCol (aCol, aColumn);
    }
    return isOk;
}

int ACISBase_DataParser::PeekByte (std::istream& theStream)
{
    if (IsFailed (theStream)) {
        return -1;
    }
    // sgetc looks at the buffer without consuming the byte or setting eofbit, so the next read is
    // unaffected.
    const int aByte = theStream.rdbuf()->sgetc();
    return aByte == std::char_traits<char>::eof() ? -1 : aByte;
}

} // namespace internal
} // namespace velto
