#ifndef _AlgoGeom_DeflectionSurfaceGridProvider_HeaderFile
#define _AlgoGeom_DeflectionSurfaceGridProvider_HeaderFile

#include <AlgoGeom_SurfaceGridProvider.hxx>

namespace velto {
namespace internal {

//! Samples a surface over its bounds by the deflection surface splitter
//! with the provider's angle.
class VELTO_EXPORT AlgoGeom_DeflectionSurfaceGridProvider : public AlgoGeom_SurfaceGridProvider
{
public:
    explicit AlgoGeom_DeflectionSurfaceGridProvider (double theAngularDeflection) : myAngularDeflection (theAngularDeflection) {}

    void BuildGrid (const boost::intrusive_ptr<Geom_Surface>& theSurface, AlgoGeom_CurveSplitHelper::ParameterList& theU,
                    AlgoGeom_CurveSplitHelper::ParameterList& theV) override;

private:
    double myAngularDeflection;
};

} // namespace internal
} // namespace velto

#endif
