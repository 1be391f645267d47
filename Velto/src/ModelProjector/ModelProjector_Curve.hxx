#ifndef _ModelProjector_Curve_HeaderFile
#define _ModelProjector_Curve_HeaderFile

#include <Base_HandledObject.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>

#include <atomic>

namespace velto {
namespace internal {

//! One curve of an exact projection: its 3D piece and its image in the
//! plane. Records are shared between the source and the projected lists of
//! the collection, so a change through one list shows in the other.
class ModelProjector_Curve : public Base_HandledObject
{
public:
    enum Visibility : int32_t
    {
        Visible = 0,
        Hidden  = 1
    };

    ModelProjector_Curve() = default;

    ModelProjector_Curve (const opencascade::handle<Geom2d_Curve>& theCurve2d,
                          const opencascade::handle<Geom_Curve>&   theCurve,
                          double                                   theTolerance)
        : myCurve2d (theCurve2d), myCurve (theCurve), myTolerance (theTolerance)
    {
    }

    //! A copy starts with its own reference count.
    ModelProjector_Curve (const ModelProjector_Curve& theOther)
        : Base_HandledObject(),
          myCurve2d (theOther.myCurve2d),
          myCurve (theOther.myCurve),
          myTolerance (theOther.myTolerance),
          myVisibility (theOther.myVisibility.load (std::memory_order_relaxed))
    {
    }

    const opencascade::handle<Geom2d_Curve>& Curve2d() const { return myCurve2d; }
    void SetCurve2d (const opencascade::handle<Geom2d_Curve>& theCurve) { myCurve2d = theCurve; }

    const opencascade::handle<Geom_Curve>& Curve() const { return myCurve; }
    void SetCurve (const opencascade::handle<Geom_Curve>& theCurve) { myCurve = theCurve; }

    double Tolerance() const { return myTolerance; }
    void   SetTolerance (double theValue) { myTolerance = theValue; }

    //! Rays of several threads read and set it at once; it only ever goes
    //! from Visible to Hidden there, so relaxed order suffices.
    Visibility GetVisibility() const { return myVisibility.load (std::memory_order_relaxed); }
    void       SetVisibility (Visibility theValue) { myVisibility.store (theValue, std::memory_order_relaxed); }

private:
    opencascade::handle<Geom2d_Curve> myCurve2d;
    opencascade::handle<Geom_Curve>   myCurve;
    double                            myTolerance = 0.0;
    std::atomic<Visibility>           myVisibility {Visible};
};

} // namespace internal
} // namespace velto

#endif
