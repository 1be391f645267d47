#ifndef _ParaGGeom_INTERSECTIONExtraData_HeaderFile
#define _ParaGGeom_INTERSECTIONExtraData_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! What an intersection curve moved onto a blend's boundary keeps for the
//! halfedge on the blend face: its 2D curve on the blend surface and whether
//! that curve runs with the 3D curve's parameter.
class VELTO_EXPORT ParaGGeom_INTERSECTIONExtraData : public Standard_Transient
{
public:
    ParaGGeom_INTERSECTIONExtraData (const opencascade::handle<Geom2d_Curve>& theCurve, bool theIsSameParameter)
        : myCurve (theCurve), myIsSameParameter (theIsSameParameter)
    {}

    opencascade::handle<Geom2d_Curve> myCurve;
    bool                              myIsSameParameter;

    DEFINE_STANDARD_RTTI_INLINE (ParaGGeom_INTERSECTIONExtraData, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
