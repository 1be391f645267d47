#ifndef _ACISGGeom_EllipseDefDriver_HeaderFile
#define _ACISGGeom_EllipseDefDriver_HeaderFile

#include <ACISGGeom_CurveDefDriver.hxx>

namespace velto {
namespace internal {

//! Converts an ellipse into a Geom_Circle, a Geom_Ellipse or, when the stored axis is the minor one, a periodic B-spline.
class VELTO_EXPORT ACISGGeom_EllipseDefDriver : public ACISGGeom_CurveDefDriver
{
public:
    static const opencascade::handle<Standard_Type>& GetSourceType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using ACISGGeom_CurveDefDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
