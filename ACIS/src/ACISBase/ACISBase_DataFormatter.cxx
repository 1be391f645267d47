/*
 * Forwards the overloads that take a point, a vector, a matrix or a plain logical to the virtual
 * calls a concrete encoding supplies, so that an encoding deals only with gp_XYZ and explicit
 * keywords.
 */
#include <ACISBase_DataFormatter.hxx>

#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

ACISBase_DataFormatter::~ACISBase_DataFormatter() {}

bool ACISBase_DataFormatter::FormatPosition (std::ostream& theStream, const gp_Pnt& theValue)
{
    return FormatPosition (theStream, theValue.XYZ());
}

bool ACISBase_DataFormatter::FormatLogical (std::ostream& theStream, bool theValue)
{
    return FormatLogical (theStream, theValue, "F", "T");
}

bool ACISBase_DataFormatter::FormatVector (std::ostream& theStream, const gp_Vec& theValue)
{
    return FormatVector (theStream, theValue.XYZ());
}

bool ACISBase_DataFormatter::FormatMatrix (std::ostream& theStream, const gp_Mat& theValue)
{
    // gp_Mat counts its columns from 1. Columns already written stay in the stream when a later
    // one fails.
    for (int aCol = 1; aCol <= 3; ++aCol) {
        if (!FormatVector (theStream, theValue.Column (aCol))) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
