#ifndef _AlgoTolerance_ToleranceProviderHelper_HeaderFile
#define _AlgoTolerance_ToleranceProviderHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>

namespace velto {
namespace internal {

//! The measuring primitive of the tolerance providers.
class VELTO_EXPORT AlgoTolerance_ToleranceProviderHelper
{
public:
    //! The largest distance found between the reference curve and the other
    //! one at theNbControl + 1 equally spaced parameters of the reference.
    //! With theSameParameter and equal ranges both are evaluated at the same
    //! parameter; otherwise the ends are compared and the inner points of the
    //! reference projected on the other curve (starting from the parameter at
    //! the same fraction of its range).
    static double ComputeDeviation (const Adaptor3d_Curve& theReference,
                                    const Adaptor3d_Curve& theOther,
                                    bool                   theSameParameter,
                                    int                    theNbControl);
};

} // namespace internal
} // namespace velto

#endif
