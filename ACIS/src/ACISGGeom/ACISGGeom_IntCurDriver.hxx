#ifndef _ACISGGeom_IntCurDriver_HeaderFile
#define _ACISGGeom_IntCurDriver_HeaderFile

#include <ACISGGeom_CurveDefDriver.hxx>

namespace velto {
namespace internal {

//! Converts an int_cur from its stored B-spline, else from a stored pcurve on its surface;
//! the base of the drivers of its kinds.
class VELTO_EXPORT ACISGGeom_IntCurDriver : public ACISGGeom_CurveDefDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_CurveDefDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

    //! The curve from the data stored with the record (its B-spline, else a
    //! pcurve on its surface), unless the record stores none or stored data
    //! are not preferred and theForce is not set; true when the result holds it.
    static bool TryApprox (const opencascade::handle<Standard_Transient>& theSource,
                           opencascade::handle<Standard_Transient>&       theResult,
                           Base_GeneratorV2*                              theGenerator,
                           bool                                           theForce);
};

} // namespace internal
} // namespace velto

#endif
