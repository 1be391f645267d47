#ifndef _ACISGeom_Bs3CurveDef_HeaderFile
#define _ACISGeom_Bs3CurveDef_HeaderFile

#include <ACISGeom.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

class ACISBase_Formatter;
class ACISBase_Parser;

//! A 3D B-spline curve inline in a procedural record (the approximation of
//! an int_cur, a loft section). Knots and control points as in
//! ACISGeom_Bs2CurveDef.
class VELTO_EXPORT ACISGeom_Bs3CurveDef : public Standard_Transient
{
public:
    ACISGeom_Bs3CurveDef();
    ~ACISGeom_Bs3CurveDef() override;

    virtual void Read (std::istream& theStream, ACISBase_Parser* theParser);
    virtual void Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const;

public:
    ACISGeom::Spline                         kind; //!< "nullbs": no curve, the arrays stay null
    int                                      degree;
    ACISGeom::Closure                        closure;
    opencascade::handle<TColStd_HArray1OfReal>    knots;
    opencascade::handle<TColStd_HArray1OfInteger> multiplicities;
    opencascade::handle<TColgp_HArray1OfPnt>    controlPoints;
    opencascade::handle<TColStd_HArray1OfReal>    weights; //!< "nurbs" only

    DEFINE_STANDARD_RTTIEXT (ACISGeom_Bs3CurveDef, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
