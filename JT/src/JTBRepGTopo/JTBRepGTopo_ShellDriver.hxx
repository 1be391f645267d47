/*
 * Declares the generator driver that answers for shell entities and pastes each one as a shell of
 * faces.
 */
#ifndef _JTBRepGTopo_ShellDriver_HeaderFile
#define _JTBRepGTopo_ShellDriver_HeaderFile

#include <JTBRepGTopo_TopoEntityDriverHelper.hxx>

namespace velto {
namespace internal {

//! A JT B-rep shell of its faces.
class VELTO_EXPORT JTBRepGTopo_ShellDriver : public JTBRepGTopo_Driver
{
public:
    // Static, so that the type can be asked for without a driver; SourceType returns the same
    // handle.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>&        SourceType() const override { return GetSourceType(); }

    using JTBRepGTopo_Driver::Paste;
    // theResult is left untouched when there is no element, no face in the model or no valid face
    // range.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
