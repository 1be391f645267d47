/*
 * Declares the stateless driver that is selected by the type Geom_Ellipse and yields an ACIS
 * curve.
 */
#ifndef _ACISWGGeom_EllipseDriver_HeaderFile
#define _ACISWGGeom_EllipseDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_Ellipse.hxx>

namespace velto {
namespace internal {

//! Kernel ellipses into ACIS ellipses.
class VELTO_EXPORT ACISWGGeom_EllipseDriver : public ACISWGGeom_GeometryDriver<Geom_Ellipse>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_Ellipse>::Paste;

    // The result is the bare ACIS curve, with its centre and major axis already in the file's
    // unit.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
