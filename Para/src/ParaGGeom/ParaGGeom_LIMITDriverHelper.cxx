/*
 * Translates a LIMIT node into the fixed-size end record of an intersection curve, giving it a
 * numeric kind and at most two scaled points.
 */
#include <ParaGGeom_LIMITDriverHelper.hxx>

#include <GGeom_GeomEntityDriver.hxx>
#include <ParaSchema_LIMIT.hxx>

#include <cctype>

namespace velto {
namespace internal {

AlgoGeom_IntersectionCurve::LimitDataType ParaGGeom_LIMITDriverHelper::Convert (const LIMIT& theLimit, double theCoef)
{
    AlgoGeom_IntersectionCurve::LimitDataType aRecord;
    aRecord.Points[0].SetCoord (0., 0., 0.);
    aRecord.Points[1].SetCoord (0., 0., 0.);
    // The cast matters because toupper is undefined for negative character values.
    switch (std::toupper (static_cast<unsigned char> (theLimit.type))) {
        case 'L': aRecord.Kind = 1; break;
        case 'T': aRecord.Kind = 2; break;
        case 'B': aRecord.Kind = 3; break;
        case 'H': aRecord.Kind = 4; break;
        default: aRecord.Kind = 0; break;
    }
    const size_t aCount = theLimit.hvec.size();
    // Further vectors are ignored; with fewer than two, the unused points keep the zeros set
    // above.
    aRecord.Count       = static_cast<int16_t> (aCount < 2 ? aCount : 2);
    for (int16_t i = 0; i < aRecord.Count; ++i) {
        aRecord.Points[i] = GGeom_GeomEntityDriver::Point (theLimit.hvec[static_cast<size_t> (i)], theCoef);
    }
    return aRecord;
}

} // namespace internal
} // namespace velto
