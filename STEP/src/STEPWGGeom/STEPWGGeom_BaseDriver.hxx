#ifndef _STEPWGGeom_BaseDriver_HeaderFile
#define _STEPWGGeom_BaseDriver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_Macro.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! A simpler base for geometry drivers that work with the generator itself
//! rather than a call context. A null source is refused with a Fail before
//! the conversion runs, and a conversion that makes nothing leaves the
//! caller's result as it was.
class VELTO_EXPORT STEPWGGeom_BaseDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

    //! Converts a non-null source; leaves theResult null when it cannot.
    virtual void DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                          opencascade::handle<Standard_Transient>&       theResult,
                          Base_GeneratorV2*                              theGenerator) const = 0;
};

} // namespace internal
} // namespace velto

#endif
