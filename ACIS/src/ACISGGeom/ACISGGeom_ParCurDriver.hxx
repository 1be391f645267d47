#ifndef _ACISGGeom_ParCurDriver_HeaderFile
#define _ACISGGeom_ParCurDriver_HeaderFile

#include <ACISBase_SubTypeObjectGDriver.hxx>

namespace velto {
namespace internal {

//! The base of the parameter-space curve drivers; a bare par_cur gives nothing.
class VELTO_EXPORT ACISGGeom_ParCurDriver : public ACISBase_SubTypeObjectGDriver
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
