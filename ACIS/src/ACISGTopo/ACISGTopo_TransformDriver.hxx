#ifndef _ACISGTopo_TransformDriver_HeaderFile
#define _ACISGTopo_TransformDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! Converts a transform into an ACISGTopo_Trsf; the translation is scaled by the length coefficient.
class VELTO_EXPORT ACISGTopo_TransformDriver : public ACISBase_ACISObjectGDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISBase_ACISObjectGDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
