#ifndef _ACISGeom_CurveDef_HeaderFile
#define _ACISGeom_CurveDef_HeaderFile

#include <ACISBase_ACISObject.hxx>

namespace velto {
namespace internal {

//! The geometry of a curve record, written inline after the entity fields:
//! the parameter range (unbounded ends are -2e100 and 2e100) and the mapping
//! between the record's parameters and a kernel curve's.
class VELTO_EXPORT ACISGeom_CurveDef : public ACISBase_ACISObject
{
public:
    ACISGeom_CurveDef();

    //! Visits nothing.
    void Accept (ACISBase_EntityVisitor& theVisitor) const override;

    //! The record-parameter range of the curve's natural extent.
    virtual double DefUMin() const = 0;
    virtual double DefUMax() const = 0;
    //! The record parameter of the same point on the reversed curve.
    virtual double FromReversedParameter (double theU) const = 0;
    //! Record parameter to kernel parameter, lengths scaled by theFactor.
    //! The base body returns theU.
    virtual double ConvertedParameter (double theU, double theFactor) const = 0;
    //! Kernel parameter to record parameter.
    virtual double OriginalParameter (double theT, double theFactor) const = 0;
    virtual void   OriginalRange (double theT0, double theT1, double theFactor, double& theU0,
                                  double& theU1) const = 0;
    //! Kernel parameter speed over record parameter speed.
    virtual double ParamScale (double theFactor) const = 0;

public:
    double rangeStart;
    double rangeEnd;

    DEFINE_STANDARD_RTTIEXT (ACISGeom_CurveDef, ACISBase_ACISObject)
};

} // namespace internal
} // namespace velto

#endif
