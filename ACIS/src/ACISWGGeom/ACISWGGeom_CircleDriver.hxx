/*
 * Declares the stateless driver that is selected by the type Geom_Circle and writes such a curve
 * as an ellipse with equal axes.
 */
#ifndef _ACISWGGeom_CircleDriver_HeaderFile
#define _ACISWGGeom_CircleDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_Circle.hxx>

namespace velto {
namespace internal {

//! Kernel circles into ACIS ellipses of ratio 1.
class VELTO_EXPORT ACISWGGeom_CircleDriver : public ACISWGGeom_GeometryDriver<Geom_Circle>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_Circle>::Paste;

    // The result is the ACIS curve itself, not a wrapper as for surfaces, with lengths already in
    // the file's unit.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
