#ifndef _ACISGGeom_SplSurDriver_HeaderFile
#define _ACISGGeom_SplSurDriver_HeaderFile

#include <ACISBase_SubTypeObjectGDriver.hxx>

namespace velto {
namespace internal {

//! Converts a generic spline surface from its stored approximation; the base of every spline-surface driver.
class VELTO_EXPORT ACISGGeom_SplSurDriver : public ACISBase_SubTypeObjectGDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISBase_SubTypeObjectGDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
