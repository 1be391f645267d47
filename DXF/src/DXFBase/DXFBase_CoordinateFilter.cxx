#include <DXFBase_CoordinateFilter.hxx>

#include <Base_ModelSize.hxx>
#include <DXFBase_PairReader.hxx>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Why a coordinate's text cannot be held, or null when it can (or is no
//! number at all, which is not this filter's matter).
const char* DXFBase_CoordinateFilter_Fault (const std::string& theText, bool theIsSingle, double theMillimetres)
{
    const char* aFrom = theText.c_str();
    const char* aLast = aFrom + theText.size();
    if (*aFrom == '+') {
        ++aFrom;
    }
    double     aValue = 0.0;
    const auto aRead  = std::from_chars (aFrom, aLast, aValue);
    if (aRead.ptr == aFrom) {
        return nullptr;
    }
    if (aRead.ec == std::errc::result_out_of_range) {
        const char* const anExponent = std::find_if (aFrom, aRead.ptr, [] (char c) { return c == 'e' || c == 'E'; });
        const bool        isTiny     = anExponent + 1 < aRead.ptr && anExponent[1] == '-';
        return isTiny ? nullptr : "too large to hold";
    }
    if (!std::isfinite (aValue)) {
        return "not a finite number";
    }
    if (theIsSingle) {
        // The importer holds corners as floats, and scales the digits by a
        // float power of ten: an exponent past 38 is infinite there
        // whatever the digits before it.
        const char* const anExponent = std::find_if (aFrom, aRead.ptr, [] (char c) { return c == 'e' || c == 'E'; });
        const bool        isPastFloat =
            anExponent != aRead.ptr && std::strtol (std::string (anExponent + 1, aRead.ptr).c_str(), nullptr, 10) > 38;
        if (isPastFloat || std::abs (aValue) > static_cast<double> (std::numeric_limits<float>::max())) {
            return "too large to hold in single precision";
        }
    }
    return Base_ModelSize::IsWithin (aValue * theMillimetres * 1e-3) ? nullptr : "beyond any model's size";
}

//! An entity of the kinds looked at, while it is read.
struct DXFBase_CoordinateFilter_Entity
{
    std::string myType;   //!< empty when no entity looked at is open
    std::string mySub;    //!< a polyline's VERTEX or SEQEND being read, else empty
    std::string myHandle;
    size_t      myStart = 0;
    size_t      myLine  = 0;
    std::string myFault;  //!< names the first corner that cannot be held; empty when none
};

} // namespace

bool DXFBase_CoordinateFilter::Filter (const char* theData, size_t theSize, double theMillimetres, std::string& theText, size_t& theCount,
                                       std::string& theFirst)
{
    theCount = 0;
    theFirst.clear();
    if (!theData || theSize == 0) {
        return false;
    }
    std::vector<std::pair<size_t, size_t> > aCuts; // byte ranges left out
    DXFBase_PairReader                      aPairs (theData, theSize);
    DXFBase_CoordinateFilter_Entity         anEntity;
    bool                                    isSection = false, isNamed = false, isGeometry = false;
    const auto aClose = [&] (size_t theEnd) {
        if (!anEntity.myType.empty() && !anEntity.myFault.empty()) {
            aCuts.emplace_back (anEntity.myStart, theEnd);
            if (theCount++ == 0) {
                theFirst = anEntity.myType + (anEntity.myHandle.empty() ? "" : " of handle " + anEntity.myHandle) + " on line "
                         + std::to_string (anEntity.myLine) + " (" + anEntity.myFault + ")";
            }
        }
        anEntity = DXFBase_CoordinateFilter_Entity();
    };
    while (aPairs.Next()) {
        const int          aCode  = aPairs.GroupCode();
        const std::string& aValue = aPairs.Value();
        if (aCode == 0) {
            const bool isPolylinePart = anEntity.myType == "POLYLINE" && anEntity.mySub != "SEQEND" && (aValue == "VERTEX" || aValue == "SEQEND");
            if (isPolylinePart) {
                anEntity.mySub = aValue;
                continue;
            }
            aClose (aPairs.Start());
            if (aValue == "SECTION") {
                isSection = true;
                isNamed   = false;
            } else if (aValue == "ENDSEC" || aValue == "EOF") {
                isSection  = false;
                isGeometry = false;
            } else if (isGeometry
                       && (aValue == "3DFACE" || aValue == "LINE" || aValue == "3DLINE" || aValue == "POLYLINE" || aValue == "LWPOLYLINE")) {
                anEntity.myType  = aValue;
                anEntity.myStart = aPairs.Start();
                anEntity.myLine  = aPairs.Line();
            }
            continue;
        }
        if (isSection && !isNamed && aCode == 2) {
            isNamed    = true;
            isGeometry = aValue == "ENTITIES" || aValue == "BLOCKS";
            continue;
        }
        if (anEntity.myType.empty()) {
            continue;
        }
        if (aCode == 5 && anEntity.myHandle.empty() && anEntity.mySub.empty()) {
            anEntity.myHandle = aValue;
            continue;
        }
        const bool isCorner = (aCode >= 10 && aCode <= 13) || (aCode >= 20 && aCode <= 23) || (aCode >= 30 && aCode <= 33);
        if (!isCorner || !anEntity.myFault.empty()) {
            continue;
        }
        // A polyline's own point is no corner; its vertices' are. The
        // LWPOLYLINE points are read in double precision.
        const bool isLight = anEntity.myType == "LWPOLYLINE";
        if ((anEntity.myType == "POLYLINE" && anEntity.mySub != "VERTEX") || (isLight && aCode > 20)) {
            continue;
        }
        if (const char* aFault = DXFBase_CoordinateFilter_Fault (aValue, !isLight, theMillimetres)) {
            anEntity.myFault = "group code " + std::to_string (aCode) + ": \"" + aValue + "\" is " + aFault;
        }
    }
    aClose (aPairs.Position());
    if (aCuts.empty()) {
        return false;
    }
    theText.clear();
    size_t aFrom = 0;
    for (const std::pair<size_t, size_t>& aCut : aCuts) {
        theText.append (theData + aFrom, aCut.first - aFrom);
        aFrom = aCut.second;
    }
    theText.append (theData + aFrom, theSize - aFrom);
    return true;
}

} // namespace internal
} // namespace velto
