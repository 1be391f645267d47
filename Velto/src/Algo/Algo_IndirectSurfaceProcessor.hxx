#ifndef _Algo_IndirectSurfaceProcessor_HeaderFile
#define _Algo_IndirectSurfaceProcessor_HeaderFile

#include <Algo_SurfaceProcessor.hxx>

namespace velto {
namespace internal {

//! Turns elementary surfaces with a left-handed position, and cones with a
//! negative semi-angle, into the right-handed equivalent. The recorded
//! mirrors ignore the period of a periodic direction.
class VELTO_EXPORT Algo_IndirectSurfaceProcessor : public Algo_SurfaceProcessor
{
public:
    using Algo_SurfaceProcessor::Process;

    bool Process (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2,
                  double theV1, double theV2, opencascade::handle<Geom_Surface>& theResult,
                  bool& theReversed, gp_Trsf2d& theTrsf) const override;

    DEFINE_STANDARD_RTTIEXT (Algo_IndirectSurfaceProcessor, Algo_SurfaceProcessor)
};

} // namespace internal
} // namespace velto

#endif
