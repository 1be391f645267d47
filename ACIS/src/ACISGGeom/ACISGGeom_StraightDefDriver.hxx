/*
 * Declares the driver that the source type ACISGeom_StraightDef is matched to.
 */
#ifndef _ACISGGeom_StraightDefDriver_HeaderFile
#define _ACISGGeom_StraightDefDriver_HeaderFile

#include <ACISGGeom_CurveDefDriver.hxx>

namespace velto {
namespace internal {

//! Converts a straight line into a Geom_Line parametrised by kernel length.
class VELTO_EXPORT ACISGGeom_StraightDefDriver : public ACISGGeom_CurveDefDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_CurveDefDriver::Paste;

    // theSource must be an ACISGeom_StraightDef, since it is cast without a check. On invalid data
    // a failure is added to the generator and theResult is left as it was.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
