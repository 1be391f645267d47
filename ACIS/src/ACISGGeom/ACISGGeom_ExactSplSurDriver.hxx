/*
 * Declares the driver that links exact spline surfaces to the shared spline surface conversion,
 * using the same static and virtual type functions as its sibling drivers.
 */
#ifndef _ACISGGeom_ExactSplSurDriver_HeaderFile
#define _ACISGGeom_ExactSplSurDriver_HeaderFile

#include <ACISGGeom_SplSurDriver.hxx>

namespace velto {
namespace internal {

//! Converts an exact spline surface from its stored B-spline.
class VELTO_EXPORT ACISGGeom_ExactSplSurDriver : public ACISGGeom_SplSurDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_SplSurDriver::Paste;

    // The source must be of the type returned by GetSourceType, and the method keeps no state
    // between calls.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
