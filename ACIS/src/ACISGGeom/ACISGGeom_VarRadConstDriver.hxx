/*
 * Ties the source type ACISGeom_VarRadConst to its conversion, with Paste relying on the base
 * class's LinearLaw to build the curve.
 */
#ifndef _ACISGGeom_VarRadConstDriver_HeaderFile
#define _ACISGGeom_VarRadConstDriver_HeaderFile

#include <ACISGGeom_VarRadiusDriver.hxx>

namespace velto {
namespace internal {

//! Converts a constant radius into a law (x: radius, y: 0).
class VELTO_EXPORT ACISGGeom_VarRadConstDriver : public ACISGGeom_VarRadiusDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // Gives the static type through the virtual call, so both ways of asking agree.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_VarRadiusDriver::Paste;

    // A radius that is not finite leaves theResult null and adds a Fail on theSource.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
