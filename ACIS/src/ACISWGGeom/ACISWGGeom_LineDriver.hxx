/*
 * Declares the driver that takes a Geom_Line as its source and overrides the handle-based Paste of
 * the shared driver template.
 */
#ifndef _ACISWGGeom_LineDriver_HeaderFile
#define _ACISWGGeom_LineDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_Line.hxx>

namespace velto {
namespace internal {

//! Kernel lines into ACIS straight curves.
class VELTO_EXPORT ACISWGGeom_LineDriver : public ACISWGGeom_GeometryDriver<Geom_Line>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_Line>::Paste;

    // Declaring this overload alone would hide any others of the base, hence the using
    // declaration.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
