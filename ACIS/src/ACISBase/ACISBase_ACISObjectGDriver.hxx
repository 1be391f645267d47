#ifndef _ACISBase_ACISObjectGDriver_HeaderFile
#define _ACISBase_ACISObjectGDriver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_Macro.hxx>

#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! The base of the reader's converters of ACIS objects into kernel
//! geometry and topology; by itself it converts nothing.
class VELTO_EXPORT ACISBase_ACISObjectGDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
