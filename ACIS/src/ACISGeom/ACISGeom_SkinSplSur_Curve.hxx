#ifndef _ACISGeom_SkinSplSur_Curve_HeaderFile
#define _ACISGeom_SkinSplSur_Curve_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <gp_XYZ.hxx>

namespace velto {
namespace internal {

class ACISGeom_CurveDef;
class ACISGeom_PCurveDef;
class ACISGeom_SurfaceDef;
class ACISLaw_Law;

//! One section of a skinned surface: its curve with the data that go with
//! it. Not a record of its own.
class VELTO_EXPORT ACISGeom_SkinSplSur_Curve : public Standard_Transient
{
public:
    ACISGeom_SkinSplSur_Curve();
    ~ACISGeom_SkinSplSur_Curve() override;

public:
    double                                   real1;
    double                                   real2;
    double                                   real3;
    double                                   real4;
    double                                   real5;
    opencascade::handle<ACISGeom_CurveDef>   curve;
    gp_XYZ                                   vector;
    opencascade::handle<ACISGeom_SurfaceDef> surface;
    double                                   real6;
    opencascade::handle<ACISLaw_Law>         law;    //!< from version 400
    opencascade::handle<ACISGeom_PCurveDef>  pcurve; //!< from version 600

    DEFINE_STANDARD_RTTIEXT (ACISGeom_SkinSplSur_Curve, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
