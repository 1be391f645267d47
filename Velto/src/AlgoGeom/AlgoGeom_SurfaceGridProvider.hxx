#ifndef _AlgoGeom_SurfaceGridProvider_HeaderFile
#define _AlgoGeom_SurfaceGridProvider_HeaderFile

#include <AlgoGeom_CurveSplitHelper.hxx>

#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! Places the samples of a surface sampling grid (AlgoGeom_SurfaceGrid).
class VELTO_EXPORT AlgoGeom_SurfaceGridProvider
{
public:
    virtual ~AlgoGeom_SurfaceGridProvider();

    //! Fills theU and theV with the surface's sample parameters.
    virtual void BuildGrid (const boost::intrusive_ptr<Geom_Surface>& theSurface, AlgoGeom_CurveSplitHelper::ParameterList& theU,
                            AlgoGeom_CurveSplitHelper::ParameterList& theV) = 0;
};

} // namespace internal
} // namespace velto

#endif
