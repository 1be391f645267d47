#ifndef _ModelProjector_PolyIntersector_HeaderFile
#define _ModelProjector_PolyIntersector_HeaderFile

#include <ModelProjector_PolyCurve.hxx>

namespace velto {
namespace internal {

//! Cuts projected segments where other projected segments cross them, so
//! that visibility can change only at a piece boundary.
class VELTO_EXPORT ModelProjector_PolyIntersector
{
public:
    //! The input is not changed; uncut segments are shared with the result.
    static ModelProjector_PolyCurveVector Perform (const ModelProjector_PolyCurveVector& theCurves, bool theParallel);
};

} // namespace internal
} // namespace velto

#endif
