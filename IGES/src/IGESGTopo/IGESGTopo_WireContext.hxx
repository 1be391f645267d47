#ifndef _IGESGTopo_WireContext_HeaderFile
#define _IGESGTopo_WireContext_HeaderFile

#include <IGESG_DriverContext.hxx>

#include <IGESSchema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! The context of a face's boundaries: the entity whose face is built (its
//! address keys the p-curves of the face) and its surface entity.
class VELTO_EXPORT IGESGTopo_WireContext : public IGESG_DriverContext
{
public:
    IGESGTopo_WireContext (Base_GeneratorV2* theGenerator, const IGESSchema_EntityPtr& theFace, const IGESSchema_EntityPtr& theSurface)
        : IGESG_DriverContext (theGenerator, IGESG_DriverContext::Shape), FaceEntity (theFace), SurfaceEntity (theSurface) {}

    IGESSchema_EntityPtr FaceEntity;
    IGESSchema_EntityPtr SurfaceEntity;
};

} // namespace internal
} // namespace velto

#endif
