#ifndef _ACISGeom_Bs3SurfaceDef_HeaderFile
#define _ACISGeom_Bs3SurfaceDef_HeaderFile

#include <ACISGeom.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfPnt.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

class ACISBase_Formatter;
class ACISBase_Parser;

//! A B-spline surface inline in a spline surface record: knots as in
//! ACISGeom_Bs2CurveDef in each direction; control point (i, j) has the u
//! index i (rows) and the v index j (columns), the u index running fastest
//! in the file.
class VELTO_EXPORT ACISGeom_Bs3SurfaceDef : public Standard_Transient
{
public:
    ACISGeom_Bs3SurfaceDef();
    ~ACISGeom_Bs3SurfaceDef() override;

    //! Files up to version 102 hold surface blocks of another layout:
    //! Standard_NotImplemented.
    virtual void Read (std::istream& theStream, ACISBase_Parser* theParser);
    virtual void Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const;

public:
    ACISGeom::Spline                              kind;
    int                                           uDegree;
    int                                           vDegree;
    ACISGeom::SplineRationalType                  rationalType; //!< in the file for "nurbs" only
    ACISGeom::Closure                             uClosure;
    ACISGeom::Closure                             vClosure;
    ACISGeom::Singularity                         uSingularity;
    ACISGeom::Singularity                         vSingularity;
    opencascade::handle<TColStd_HArray1OfReal>    uKnots;
    opencascade::handle<TColStd_HArray1OfReal>    vKnots;
    opencascade::handle<TColStd_HArray1OfInteger> uMultiplicities;
    opencascade::handle<TColStd_HArray1OfInteger> vMultiplicities;
    opencascade::handle<TColgp_HArray2OfPnt>      controlPoints;
    opencascade::handle<TColStd_HArray2OfReal>    weights; //!< "nurbs" only

    DEFINE_STANDARD_RTTIEXT (ACISGeom_Bs3SurfaceDef, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
