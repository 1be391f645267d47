#include <DXFBase_Insert.hxx>

#include <DXFBase_OCS.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velto {
namespace internal {

bool DXFBase_Insert::Number (std::string_view theValue, double& theNumber)
{
    if (!theValue.empty() && theValue.front() == '+') {
        theValue.remove_prefix (1);
    }
    double     aValue = 0.0;
    const auto aRead  = std::from_chars (theValue.data(), theValue.data() + theValue.size(), aValue);
    // A value read in part ("5,5" as 5) is none.
    if (aRead.ec != std::errc() || aRead.ptr != theValue.data() + theValue.size() || theValue.empty() || !std::isfinite (aValue)) {
        return false;
    }
    theNumber = aValue;
    return true;
}

size_t DXFBase_Insert::Copies (std::string_view theValue, size_t theLimit)
{
    double aCount = 0.0;
    if (!Number (theValue, aCount)) {
        return 0;
    }
    return aCount < 1.0 ? 1 : aCount > static_cast<double> (theLimit) ? theLimit + 1 : static_cast<size_t> (aCount);
}

void DXFBase_Insert::Take (int theCode, std::string_view theValue, size_t theLimit)
{
    double* aTarget = nullptr;
    if (theCode == 2) {
        Name = std::string (theValue);
    } else if (theCode == 10 || theCode == 20 || theCode == 30) {
        aTarget = &Point[theCode / 10 - 1];
    } else if (theCode >= 41 && theCode <= 43) {
        aTarget = &Scale[theCode - 41];
    } else if (theCode == 50) {
        aTarget = &Rotation;
    } else if (theCode == 210 || theCode == 220 || theCode == 230) {
        aTarget = &Normal[theCode / 10 - 21];
    } else if (theCode == 44 || theCode == 45) {
        aTarget = &Spacing[theCode - 44];
    } else if (theCode == 70 || theCode == 71) {
        const size_t aCopies = Copies (theValue, theLimit);
        (theCode == 70 ? Columns : Rows) = std::max<size_t> (aCopies, 1);
        IsFinite = aCopies > 0 && IsFinite;
    }
    if (aTarget && !Number (theValue, *aTarget)) {
        IsFinite = false;
    }
}

bool DXFBase_Insert::Matrix (const double theBase[3], double theMatrix[12], size_t theColumn, size_t theRow) const
{
    double anAxes[3][3];
    if (!IsFinite || !DXFBase_OCS::Axes (Normal, anAxes)) {
        return false;
    }
    const double anAngle = Rotation * std::acos (-1.0) / 180.0;
    const double aCos = std::cos (anAngle), aSin = std::sin (anAngle);
    // The block's x and y turned in the insert's plane, each scaled; z scaled.
    const double aTurned[2][2] = { { aCos * Scale[0], -aSin * Scale[1] }, { aSin * Scale[0], aCos * Scale[1] } };
    double       aLinear[3][3];
    for (int r = 0; r < 3; ++r) {
        // Row r of the world axes, times the turn and the scale in the plane.
        for (int c = 0; c < 2; ++c) {
            aLinear[r][c] = anAxes[0][r] * aTurned[0][c] + anAxes[1][r] * aTurned[1][c];
        }
        aLinear[r][2] = anAxes[2][r] * Scale[2];
    }
    const double aDeterminant = aLinear[0][0] * (aLinear[1][1] * aLinear[2][2] - aLinear[1][2] * aLinear[2][1])
                              - aLinear[0][1] * (aLinear[1][0] * aLinear[2][2] - aLinear[1][2] * aLinear[2][0])
                              + aLinear[0][2] * (aLinear[1][0] * aLinear[2][1] - aLinear[1][1] * aLinear[2][0]);
    // A z scale of zero lays the block flat in the insert's plane (drawings
    // of flat blocks write one); a zero scale in the plane places nothing.
    const bool isFlat = Scale[2] == 0.0 && std::abs (Scale[0] * Scale[1]) > 0.0;
    if ((!(std::abs (aDeterminant) > 0.0) && !isFlat) || !std::isfinite (aDeterminant)) {
        return false;
    }
    // The copy's point: the insertion point moved in the insert's plane by
    // the spacings, turned with the block but not scaled.
    const double aShift[2] = { static_cast<double> (theColumn) * Spacing[0], static_cast<double> (theRow) * Spacing[1] };
    const double aPoint[3] = { Point[0] + aCos * aShift[0] - aSin * aShift[1], Point[1] + aSin * aShift[0] + aCos * aShift[1], Point[2] };
    for (int r = 0; r < 3; ++r) {
        // The insertion point is in the insert's plane; the base point goes there.
        double aTranslation = anAxes[0][r] * aPoint[0] + anAxes[1][r] * aPoint[1] + anAxes[2][r] * aPoint[2];
        for (int c = 0; c < 3; ++c) {
            theMatrix[4 * r + c] = aLinear[r][c];
            aTranslation -= aLinear[r][c] * theBase[c];
        }
        theMatrix[4 * r + 3] = aTranslation;
    }
    return std::all_of (theMatrix, theMatrix + 12, [] (double theValue) { return std::isfinite (theValue); });
}

} // namespace internal
} // namespace velto
