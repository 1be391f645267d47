#ifndef _Algo_SimplifyCurveProcessor_HeaderFile
#define _Algo_SimplifyCurveProcessor_HeaderFile

#include <Algo_CurveProcessor.hxx>

namespace velto {
namespace internal {

//! Strips trimming wrappers and replaces offset curves that are pointless
//! (zero, or two that cancel) or whose basis is a line or a circle by the
//! equivalent curve. A dropped trim leaves the range to the caller.
class VELTO_EXPORT Algo_SimplifyCurveProcessor : public Algo_CurveProcessor
{
public:
    using Algo_CurveProcessor::Process;

    //! Unwraps trims (theUnwrapTrimmed true).
    bool Process (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                  opencascade::handle<Geom_Curve>& theResult) const override;

    bool Process (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast,
                  opencascade::handle<Geom2d_Curve>& theResult) const override;

    //! With theUnwrapTrimmed false an outer trimmed curve is kept; trims
    //! nested in offsets are unwrapped all the same.
    bool Process (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                  opencascade::handle<Geom_Curve>& theResult, bool theUnwrapTrimmed) const;

    DEFINE_STANDARD_RTTIEXT (Algo_SimplifyCurveProcessor, Algo_CurveProcessor)
};

} // namespace internal
} // namespace velto

#endif
