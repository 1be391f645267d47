#include <ACISBase_DataParser.hxx>

#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

ACISBase_DataParser::~ACISBase_DataParser() {}

bool ACISBase_DataParser::ParseVector (std::istream& theStream, gp_Vec& theValue)
{
    gp_XYZ     aValue = theValue.XYZ();
    const bool isOk   = ParseVector (theStream, aValue);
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
    for (int aCol = 1; aCol <= 3; ++aCol) {
        gp_XYZ aColumn = theValue.Column (aCol);
        if (!ParseVector (theStream, aColumn)) {
            return false;
        }
        theValue.SetCol (aCol, aColumn);
    }
    return true;
}

int ACISBase_DataParser::PeekByte (std::istream& theStream)
{
    if (IsFailed (theStream)) {
        return -1;
    }
    const int aByte = theStream.rdbuf()->sgetc();
    return aByte == std::char_traits<char>::eof() ? -1 : aByte;
}

} // namespace internal
} // namespace velto
