#ifndef _IGESWGGeom_Surface_HeaderFile
#define _IGESWGGeom_Surface_HeaderFile

#include <BaseGGeom_TBaseSurface.hxx>
#include <IGESBase_HandledObjectWrapper.hxx>
#include <IGESSchema_BaseEntity.hxx>

namespace velto {
namespace internal {

//! What a surface driver returns: the IGES surface entity (in its wrapper)
//! and the map from the kernel surface's (u, v) to the written entity's
//! parameters, which the parameter-space curves of its faces go through.
class VELTO_EXPORT IGESWGGeom_Surface : public BaseGGeom_TBaseSurface<opencascade::handle<Standard_Transient> >
{
public:
    explicit IGESWGGeom_Surface (const opencascade::handle<IGESBase_HandledObjectWrapper>& theWrapper)
        : BaseGGeom_TBaseSurface<opencascade::handle<Standard_Transient> > (theWrapper) {}

    //! The IGES surface entity; null when there is none.
    IGESSchema_EntityPtr Entity() const { return IGESBase_WrappedObject<IGESSchema_BaseEntity> (myGeometry); }

    //! The wrapper of the entity.
    opencascade::handle<IGESBase_HandledObjectWrapper> Wrapper() const
    {
        return opencascade::handle<IGESBase_HandledObjectWrapper>::DownCast (myGeometry);
    }

    //! A result of its own with the same entity and map.
    opencascade::handle<IGESWGGeom_Surface> Copy() const
    {
        opencascade::handle<IGESWGGeom_Surface> aCopy = new IGESWGGeom_Surface (Wrapper());
        aCopy->myTrsf   = myTrsf;
        aCopy->myUScale = myUScale;
        aCopy->myVScale = myVScale;
        return aCopy;
    }
};

} // namespace internal
} // namespace velto

#endif
