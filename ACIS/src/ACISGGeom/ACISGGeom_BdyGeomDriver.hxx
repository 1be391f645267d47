#ifndef _ACISGGeom_BdyGeomDriver_HeaderFile
#define _ACISGGeom_BdyGeomDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

//! The base of the vertex-blend boundary drivers; gives nothing of its own.
class VELTO_EXPORT ACISGGeom_BdyGeomDriver : public ACISBase_ACISObjectGDriver
{
public:
    using ACISBase_ACISObjectGDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
