/*
 * Declares the driver that the generator's table selects for point set LOD elements; SourceType()
 * gives the table key and Paste does the conversion.
 */
#ifndef _JTGMesh_PointSetShapeLODElementDriver_HeaderFile
#define _JTGMesh_PointSetShapeLODElementDriver_HeaderFile

#include <Base_GDriverV3.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! A point set LOD into a point set.
class VELTO_EXPORT JTGMesh_PointSetShapeLODElementDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;
    // Overriding one Paste would hide the other base overloads, hence the using declaration above.
    // The override is const because one driver object serves all generators.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
