#ifndef _GGeom_INTERSECTIONDriver_HeaderFile
#define _GGeom_INTERSECTIONDriver_HeaderFile

#include <GGeom_CurveDriver.hxx>

namespace velto {
namespace internal {

//! Converts an INTERSECTION into a procedural intersection curve, or into the intersection of its surfaces fitted to its chart (or the chart interpolated), moved onto a blend's boundary when one surface is a blend bound.
class VELTO_EXPORT GGeom_INTERSECTIONDriver : public GGeom_CurveDriver
{
public:
    //! The XT node type INTERSECTION.
    static const opencascade::handle<Standard_Type>& GetSourceType();
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    using GGeom_CurveDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
