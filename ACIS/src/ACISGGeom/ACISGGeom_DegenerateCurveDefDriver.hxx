#ifndef _ACISGGeom_DegenerateCurveDefDriver_HeaderFile
#define _ACISGGeom_DegenerateCurveDefDriver_HeaderFile

#include <ACISGGeom_CurveDefDriver.hxx>

namespace velto {
namespace internal {

//! Converts a curve collapsed to a point into a degree-1 B-spline of range [0, 1].
class VELTO_EXPORT ACISGGeom_DegenerateCurveDefDriver : public ACISGGeom_CurveDefDriver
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
