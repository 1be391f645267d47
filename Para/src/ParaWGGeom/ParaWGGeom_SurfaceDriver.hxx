#ifndef _ParaWGGeom_SurfaceDriver_HeaderFile
#define _ParaWGGeom_SurfaceDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! Base of the writer's surface drivers: a kernel surface in, a
//! ParaWGGeom_Surface out. Every driver ends with this Paste, which does
//! nothing. Drivers hold no data.
class VELTO_EXPORT ParaWGGeom_SurfaceDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
