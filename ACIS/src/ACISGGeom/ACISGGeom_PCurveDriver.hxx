/*
 * Declares the driver that ties the ACISGeom_PCurve type to its conversion.
 */
#ifndef _ACISGGeom_PCurveDriver_HeaderFile
#define _ACISGGeom_PCurveDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! Converts a pcurve entity through its definition.
class VELTO_EXPORT ACISGGeom_PCurveDriver : public ACISBase_ACISObjectGDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // GetSourceType() is static and cannot be overridden, so each driver also needs this override;
    // without it the inherited one would answer for the base's type.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISBase_ACISObjectGDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
