#include <ACISGGeom_DataCheck.hxx>

#include <gp.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool ACISGGeom_DataCheck::IsFinite (double theValue)
{
    return std::isfinite (theValue);
}

bool ACISGGeom_DataCheck::IsFinite (const gp_XYZ& theValue)
{
    return std::isfinite (theValue.X()) && std::isfinite (theValue.Y()) && std::isfinite (theValue.Z());
}

bool ACISGGeom_DataCheck::IsDirection (const gp_XYZ& theValue)
{
    return IsFinite (theValue) && std::isfinite (theValue.Modulus()) && theValue.Modulus() > gp::Resolution();
}

} // namespace internal
} // namespace velto
