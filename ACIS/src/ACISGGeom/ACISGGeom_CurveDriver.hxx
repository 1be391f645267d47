/*
 * Pairs a source type with its conversion: SourceType names the class to which Paste casts its
 * source without a check.
 */
#ifndef _ACISGGeom_CurveDriver_HeaderFile
#define _ACISGGeom_CurveDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! Converts a curve entity through its definition.
class VELTO_EXPORT ACISGGeom_CurveDriver : public ACISBase_ACISObjectGDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // Forwards to the static function, so a driver held through its base class reports the same
    // type as GetSourceType.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISBase_ACISObjectGDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
