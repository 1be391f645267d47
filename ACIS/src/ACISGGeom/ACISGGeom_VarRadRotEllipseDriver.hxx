#ifndef _ACISGGeom_VarRadRotEllipseDriver_HeaderFile
#define _ACISGGeom_VarRadRotEllipseDriver_HeaderFile

#include <ACISGGeom_VarRadiusDriver.hxx>

namespace velto {
namespace internal {

//! Converts the two radii of an elliptical section into a linear law of both.
class VELTO_EXPORT ACISGGeom_VarRadRotEllipseDriver : public ACISGGeom_VarRadiusDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_VarRadiusDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
