#ifndef _AlgoRecognition_Curve2d_HeaderFile
#define _AlgoRecognition_Curve2d_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>

#include <array>

namespace velto {
namespace internal {

//! Decides whether a free-form 2D curve over a range is, within a tolerance,
//! a point, a line, a circle or an ellipse, from eight fixed samples and a
//! conic fitted through five of them. Status after Perform: 0 not
//! recognised, 1 a point (ResultPoint), 3 an analytic curve (Result, with
//! ResultRange the parameters on it of the range's ends).
class VELTO_EXPORT AlgoRecognition_Curve2d
{
public:
    AlgoRecognition_Curve2d (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, const std::array<double, 2>& theRange);
    explicit AlgoRecognition_Curve2d (const boost::intrusive_ptr<Geom2d_Curve>& theCurve);

    //! Replaces the curve and the range; an earlier result stays until the
    //! next Perform.
    void Init (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, const std::array<double, 2>& theRange);

    //! The largest distance allowed between a sample and the result; 0.1
    //! unless set.
    void SetTolerance (double theTolerance) { myTolerance = theTolerance; }

    //! True when the status becomes 1 or 3.
    bool Perform();

    int Status() const { return myStatus; }
    const gp_Pnt2d& ResultPoint() const { return myResultPoint; }
    const boost::intrusive_ptr<Geom2d_Curve>& Result() const { return myResult; }
    void ResultRange (std::array<double, 2>& theRange) const { theRange = myResultRange; }
    double MaxDeviation() const { return myMaxDeviation; }

private:
    boost::intrusive_ptr<Geom2d_Curve> myCurve;
    std::array<double, 2>              myRange;
    int                                myStatus;
    gp_Pnt2d                           myResultPoint;
    double                             myTolerance;
    boost::intrusive_ptr<Geom2d_Curve> myResult;
    std::array<double, 2>              myResultRange;
    double                             myMaxDeviation;
};

} // namespace internal
} // namespace velto

#endif
