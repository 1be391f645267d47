/*
 * Builds planar Bezier curves from plain arrays and reads them back through the kernel object.
 * Make turns the caller's arrays into a Geom2d_BezierCurve while the constructor's initializer
 * list runs, and the ModelData_Curve2d base receives the finished handle together with the Bezier
 * type tag. Later queries cast that handle back and ask the kernel, so poles and weights live in
 * one place only.
 */
#include <ModelData_BezierCurve2d.hxx>

#include <Geom2d_BezierCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <new>

namespace velto {

namespace ModelData_BezierCurve2dTool {

Handle (Geom2d_BezierCurve) Make (const ModelData_Point2d* thePoles, const double* theWeights, int theNbPoles)
{
    // Caller arrays start at 0 and the kernel array at 1, so with 3 poles the entries 0, 1, 2 go
    // to 1, 2, 3.
    TColgp_Array1OfPnt2d aPoles (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        aPoles.SetValue (i + 1, thePoles[i]);
    }
    // A null weight array selects the non-rational constructor; no array of ones has to be made
    // up.
    if (theWeights == nullptr) {
        return new Geom2d_BezierCurve (aPoles);
    }
    TColStd_Array1OfReal aWeights (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        aWeights.SetValue (i + 1, theWeights[i]);
    }
    return new Geom2d_BezierCurve (aPoles, aWeights);
}

} // namespace ModelData_BezierCurve2dTool

ModelData_BezierCurve2d::ModelData_BezierCurve2d (const opencascade::handle<Geom2d_BezierCurve>& theGeom)
    : ModelData_Curve2d (theGeom, ModelData_CT_Bezier)
{
}

ModelData_BezierCurve2d::ModelData_BezierCurve2d (const ModelData_Point2d* thePoles, int theNbPoles)
    : ModelData_Curve2d (ModelData_BezierCurve2dTool::Make (thePoles, nullptr, theNbPoles), ModelData_CT_Bezier)
{
}

ModelData_BezierCurve2d::ModelData_BezierCurve2d (const ModelData_Point2d* thePoles, const double* theWeights, int theNbPoles)
    : ModelData_Curve2d (ModelData_BezierCurve2dTool::Make (thePoles, theWeights, theNbPoles), ModelData_CT_Bezier)
{
}

// Each of these accessors dereferences the cast handle at once, which works because the
// constructors only take or make a Geom2d_BezierCurve. Indices are passed on unchanged and so
// count from 1.
int ModelData_BezierCurve2d::Degree() const        { return Handle (Geom2d_BezierCurve)::DownCast (myImpl.myGeom)->Degree(); }
int ModelData_BezierCurve2d::NumberOfPoles() const { return Handle (Geom2d_BezierCurve)::DownCast (myImpl.myGeom)->NbPoles(); }
ModelData_Point2d ModelData_BezierCurve2d::Pole (int theIndex) const { return Handle (Geom2d_BezierCurve)::DownCast (myImpl.myGeom)->Pole (theIndex); }
double ModelData_BezierCurve2d::Weight (int theIndex) const        { return Handle (Geom2d_BezierCurve)::DownCast (myImpl.myGeom)->Weight (theIndex); }

int ModelData_BezierCurve2d::Poles (ModelData_Point2d* thePoles) const
{
    if (thePoles == nullptr) {
        return 0;
    }
    const Handle (Geom2d_BezierCurve) aC = Handle (Geom2d_BezierCurve)::DownCast (myImpl.myGeom);
    const int aNb = aC->NbPoles();
    for (int i = 1; i <= aNb; ++i) {
        thePoles[i - 1] = aC->Pole (i);
    }
    return aNb;
}

int ModelData_BezierCurve2d::Weights (double* theWeights) const
{
    if (theWeights == nullptr) {
        return 0;
    }
    // The handle is cast once and held for the loop, which also keeps the curve alive while it is
    // copied.
    const Handle (Geom2d_BezierCurve) aC = Handle (Geom2d_BezierCurve)::DownCast (myImpl.myGeom);
    const int aNb = aC->NbPoles();
    for (int i = 1; i <= aNb; ++i) {
        // A non-rational curve has no stored weights, and the kernel answers 1 for each pole.
        theWeights[i - 1] = aC->Weight (i);
    }
    return aNb;
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_BezierCurve2d::operator const opencascade::handle<Geom2d_BezierCurve>& () const
{
    // Reading the stored handle in place gives a reference that stays good as long as this object
    // does. A handle made by DownCast would be a local temporary and could not be returned by
    // reference.
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_BezierCurve>*> (&myImpl.myGeom));
}

} // namespace velto
