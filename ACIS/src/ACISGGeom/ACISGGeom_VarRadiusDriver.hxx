#ifndef _ACISGGeom_VarRadiusDriver_HeaderFile
#define _ACISGGeom_VarRadiusDriver_HeaderFile

#include <ACISBase_ACISObjectGDriver.hxx>

class Geom2d_BSplineCurve;
class gp_Pnt2d;

namespace velto {
namespace internal {

//! The base of the radius-law drivers; gives no law of its own.
class VELTO_EXPORT ACISGGeom_VarRadiusDriver : public ACISBase_ACISObjectGDriver
{
public:
    using ACISBase_ACISObjectGDriver::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

protected:
    //! The degree-1 law from theStart to theEnd over [0, 1]; null, with a
    //! Fail message on the source, when a value is not finite.
    static opencascade::handle<Geom2d_BSplineCurve> LinearLaw (const gp_Pnt2d&                                theStart,
                                                              const gp_Pnt2d&                                theEnd,
                                                              const opencascade::handle<Standard_Transient>& theSource,
                                                              Base_GeneratorV2*                              theGenerator);
};

} // namespace internal
} // namespace velto

#endif
