/*
 * Declares the driver that the generator picks for X3DShape_LineProperties sources; it is
 * stateless, so one instance can serve many generators.
 */
#ifndef _JTWGMesh_LinePropertiesDriver_HeaderFile
#define _JTWGMesh_LinePropertiesDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! X3D line properties into a JT line style attribute.
class VELTO_EXPORT JTWGMesh_LinePropertiesDriver : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    // The driver table is keyed by this value, which must match the type that Paste casts its
    // source to.
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;
    // The source must be a non-null X3DShape_LineProperties, as the cast is unchecked; the
    // generator argument is not used.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
