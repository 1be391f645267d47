/*
 * Declares the driver that turns point records into kernel points.
 */
#ifndef _ACISGGeom_PointDriver_HeaderFile
#define _ACISGGeom_PointDriver_HeaderFile

#include <ACISGGeom_GeometryDriver.hxx>

namespace velto {
namespace internal {

//! Converts a point into a Geom_CartesianPoint.
class VELTO_EXPORT ACISGGeom_PointDriver : public ACISGGeom_GeometryDriver
{
public:
    // Static, so that the handled type can be asked for without creating a driver.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // Gives the same answer through the base class interface.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_GeometryDriver::Paste;

    // Expects theSource to be an ACISGeom_Point, since the cast is unchecked.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
