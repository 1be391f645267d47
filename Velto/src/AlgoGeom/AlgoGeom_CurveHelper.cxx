/*
 * Hands out curve copies held by boost::intrusive_ptr, and measures parameter ranges. Both the
 * pointer and the handle overloads answer null themselves and send everything else to the
 * reference overload, where the kernel's virtual Copy is called.
 */
#include <AlgoGeom_CurveHelper.hxx>

namespace velto {
namespace internal {

boost::intrusive_ptr<Geom_Curve> AlgoGeom_CurveHelper::Copy (const Geom_Curve& theCurve)
{
    // The handle owns the new object until the returned pointer has taken its own reference; with
    // the raw pointer alone, nothing would hold the copy. The downcast relies on the copy of a
    // curve being a curve.
    const opencascade::handle<Geom_Geometry> aCopy = theCurve.Copy();
    return boost::intrusive_ptr<Geom_Curve> (static_cast<Geom_Curve*> (aCopy.get()));
}

boost::intrusive_ptr<Geom_Curve> AlgoGeom_CurveHelper::Copy (const boost::intrusive_ptr<Geom_Curve>& theCurve)
{
    return theCurve ? Copy (*theCurve) : boost::intrusive_ptr<Geom_Curve>();
}

boost::intrusive_ptr<Geom_Curve> AlgoGeom_CurveHelper::Copy (const opencascade::handle<Geom_Curve>& theCurve)
{
    return theCurve.IsNull() ? boost::intrusive_ptr<Geom_Curve>() : Copy (*theCurve);
}

boost::intrusive_ptr<Geom2d_Curve> AlgoGeom_CurveHelper::Copy (const Geom2d_Curve& theCurve)
{
    const opencascade::handle<Geom2d_Geometry> aCopy = theCurve.Copy();
    return boost::intrusive_ptr<Geom2d_Curve> (static_cast<Geom2d_Curve*> (aCopy.get()));
}

boost::intrusive_ptr<Geom2d_Curve> AlgoGeom_CurveHelper::Copy (const boost::intrusive_ptr<Geom2d_Curve>& theCurve)
{
    return theCurve ? Copy (*theCurve) : boost::intrusive_ptr<Geom2d_Curve>();
}

boost::intrusive_ptr<Geom2d_Curve> AlgoGeom_CurveHelper::Copy (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    return theCurve.IsNull() ? boost::intrusive_ptr<Geom2d_Curve>() : Copy (*theCurve);
}

// An unbounded curve gives a huge finite number: a Geom_Line runs from -2e100 to 2e100, so its
// length is 4e100.
double AlgoGeom_CurveHelper::ParametricLength (const Geom_Curve& theCurve)
{
    return theCurve.LastParameter() - theCurve.FirstParameter();
}

double AlgoGeom_CurveHelper::ParametricLength (const Geom2d_Curve& theCurve)
{
    return theCurve.LastParameter() - theCurve.FirstParameter();
}

} // namespace internal
} // namespace velto
