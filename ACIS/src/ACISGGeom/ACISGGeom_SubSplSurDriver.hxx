/*
 * Declares the driver for sub-surfaces, which hands out the parent's surface without trimming it.
 */
#ifndef _ACISGGeom_SubSplSurDriver_HeaderFile
#define _ACISGGeom_SubSplSurDriver_HeaderFile

#include <ACISGGeom_SplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts a sub-surface into its whole basis surface.
class VELTO_EXPORT ACISGGeom_SubSplSurDriver : public ACISGGeom_SplSurDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // Must be overridden again although the body matches the base class: GetSourceType is static,
    // so the inherited version would report ACISGeom_SplSur.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_SplSurDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
