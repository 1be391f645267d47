#ifndef _AlgoGeom_BlendBoundSurface_HeaderFile
#define _AlgoGeom_BlendBoundSurface_HeaderFile

#include <AlgoGeom_UserDefinedSurface.hxx>

namespace velto {
namespace internal {

//! One boundary of a rolling-ball blend presented as a degenerate surface.
//! Declared here so that the geometry toolkit can recognise it; its data and
//! evaluation come with the procedural geometry.
class VELTO_EXPORT AlgoGeom_BlendBoundSurface : public AlgoGeom_UserDefinedSurface
{
public:
    DEFINE_STANDARD_RTTIEXT (AlgoGeom_BlendBoundSurface, AlgoGeom_UserDefinedSurface)
};

} // namespace internal
} // namespace velto

#endif
