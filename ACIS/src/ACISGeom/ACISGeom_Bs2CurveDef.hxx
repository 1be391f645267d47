#ifndef _ACISGeom_Bs2CurveDef_HeaderFile
#define _ACISGeom_Bs2CurveDef_HeaderFile

#include <ACISGeom.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

class ACISBase_Formatter;
class ACISBase_Parser;

//! A 2D B-spline curve inline in a procedural record (a pcurve, a support's
//! curve). Knots are distinct values with their multiplicities, an end knot
//! of a clamped curve carrying the degree (one less than the kernel's
//! convention); control points = sum of multiplicities - degree + 1.
class VELTO_EXPORT ACISGeom_Bs2CurveDef : public Standard_Transient
{
public:
    ACISGeom_Bs2CurveDef();
    ~ACISGeom_Bs2CurveDef() override;

    virtual void Read (std::istream& theStream, ACISBase_Parser* theParser);
    virtual void Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const;

public:
    ACISGeom::Spline                         kind; //!< "nullbs": no curve, the arrays stay null
    int                                      degree;
    ACISGeom::Closure                        closure;
    opencascade::handle<TColStd_HArray1OfReal>    knots;
    opencascade::handle<TColStd_HArray1OfInteger> multiplicities;
    opencascade::handle<TColgp_HArray1OfPnt2d>    controlPoints;
    opencascade::handle<TColStd_HArray1OfReal>    weights; //!< "nurbs" only

    DEFINE_STANDARD_RTTIEXT (ACISGeom_Bs2CurveDef, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
