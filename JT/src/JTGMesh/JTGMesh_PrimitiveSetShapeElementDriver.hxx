#ifndef _JTGMesh_PrimitiveSetShapeElementDriver_HeaderFile
#define _JTGMesh_PrimitiveSetShapeElementDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! A primitive set into a group of one meshed shape per primitive (boxes,
//! cylinders and cones, pyramids, spheres, triangular prisms).
class VELTO_EXPORT JTGMesh_PrimitiveSetShapeElementDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
