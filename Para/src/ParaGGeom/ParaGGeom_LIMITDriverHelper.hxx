#ifndef _ParaGGeom_LIMITDriverHelper_HeaderFile
#define _ParaGGeom_LIMITDriverHelper_HeaderFile

#include <AlgoGeom_IntersectionCurve.hxx>

namespace velto {
namespace internal {

class LIMIT;

//! The end record of a procedural intersection curve from a LIMIT node.
class VELTO_EXPORT ParaGGeom_LIMITDriverHelper
{
public:
    //! The kind from the type letter (L, T, B, H in either case; 0 for any
    //! other) and the first two vectors scaled by theCoef.
    static AlgoGeom_IntersectionCurve::LimitDataType Convert (const LIMIT& theLimit, double theCoef);
};

} // namespace internal
} // namespace velto

#endif
