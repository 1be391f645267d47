#ifndef _AlgoRecognition_Curve3d_HeaderFile
#define _AlgoRecognition_Curve3d_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <gp_Pnt.hxx>

#include <array>

namespace velto {
namespace internal {

//! The 3D twin of AlgoRecognition_Curve2d: a line or conic (also under trims
//! and offsets) is its own result; any other curve is recognised in its
//! plane, and a non-planar curve never.
class VELTO_EXPORT AlgoRecognition_Curve3d
{
public:
    AlgoRecognition_Curve3d (const boost::intrusive_ptr<Geom_Curve>& theCurve, const std::array<double, 2>& theRange);
    explicit AlgoRecognition_Curve3d (const boost::intrusive_ptr<Geom_Curve>& theCurve);
    ~AlgoRecognition_Curve3d();

    void Init (const boost::intrusive_ptr<Geom_Curve>& theCurve, const std::array<double, 2>& theRange);
    void SetTolerance (double theTolerance) { myTolerance = theTolerance; }
    bool Perform();

    int Status() const { return myStatus; }
    const gp_Pnt& ResultPoint() const { return myResultPoint; }
    const boost::intrusive_ptr<Geom_Curve>& Result() const { return myResult; }
    void ResultRange (std::array<double, 2>& theRange) const { theRange = myResultRange; }
    double MaxDeviation() const { return myMaxDeviation; }

private:
    boost::intrusive_ptr<Geom_Curve> myCurve;
    std::array<double, 2>            myRange;
    int                              myStatus;
    gp_Pnt                           myResultPoint;
    double                           myTolerance;
    boost::intrusive_ptr<Geom_Curve> myResult;
    std::array<double, 2>            myResultRange;
    double                           myMaxDeviation;
};

} // namespace internal
} // namespace velto

#endif
