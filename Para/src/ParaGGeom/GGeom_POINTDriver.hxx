#ifndef _GGeom_POINTDriver_HeaderFile
#define _GGeom_POINTDriver_HeaderFile

#include <GGeom_GeomEntityDriver.hxx>

namespace velto {
namespace internal {

//! Converts a POINT into a kernel Cartesian point.
class VELTO_EXPORT GGeom_POINTDriver : public GGeom_GeomEntityDriver
{
public:
    //! The XT node type POINT.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using GGeom_GeomEntityDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
