#ifndef _ACISGGeom_ExpParCurDriver_HeaderFile
#define _ACISGGeom_ExpParCurDriver_HeaderFile

#include <ACISGGeom_ParCurDriver.hxx>

namespace velto {
namespace internal {

//! Converts an explicit parameter-space curve into a BaseGGeom_PCurve of its 2D B-spline.
class VELTO_EXPORT ACISGGeom_ExpParCurDriver : public ACISGGeom_ParCurDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_ParCurDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
