#ifndef _JTGMesh_TriStripSetShapeLODElementDriver_HeaderFile
#define _JTGMesh_TriStripSetShapeLODElementDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! A tri-strip set LOD into a face set of triangles (JT 8 vertex-based
//! strips, or the topologically compressed mesh of later files).
class VELTO_EXPORT JTGMesh_TriStripSetShapeLODElementDriver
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
