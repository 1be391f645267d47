#ifndef _GGeom_CONEDriver_HeaderFile
#define _GGeom_CONEDriver_HeaderFile

#include <GGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

//! Converts a CONE into a kernel cone; its V parameter, a distance along the axis, becomes one along the generating line.
class VELTO_EXPORT GGeom_CONEDriver : public GGeom_SurfaceDriver
{
public:
    //! The XT node type CONE.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using GGeom_SurfaceDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

    //! Tells theSource as misshapen, at error level naming the node, when
    //! theSine and theCosine are not those of one angle.
    static void CheckHalfAngle (const opencascade::handle<Standard_Transient>& theSource, double theSine, double theCosine,
                                Base_GeneratorV2* theGenerator);
};

} // namespace internal
} // namespace velto

#endif
