/*
 * Builds Bezier curves from plain arrays and answers questions about them through the kernel
 * object. The array constructors call Make, which copies the input into kernel arrays and creates
 * the Geom_BezierCurve that is then handed to the ModelData_Curve base. The query methods cast the
 * stored handle back to the Bezier class on each call, so this class keeps no poles or weights of
 * its own.
 */
#include <ModelData_BezierCurve.hxx>

#include <Geom_BezierCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <new>

namespace velto {

namespace ModelData_BezierCurveTool {

Handle (Geom_BezierCurve) Make (const ModelData_Point* thePoles, const double* theWeights, int theNbPoles)
{
    // The kernel array is given bounds 1 to theNbPoles, hence the shift by one: thePoles[0]
    // becomes pole 1.
    TColgp_Array1OfPnt aPoles (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        aPoles.SetValue (i + 1, thePoles[i]);
    }
    // Without weights the curve is non-rational, and Weight then reports 1 for its poles.
    if (theWeights == nullptr) {
        return new Geom_BezierCurve (aPoles);
    }
    TColStd_Array1OfReal aWeights (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        aWeights.SetValue (i + 1, theWeights[i]);
    }
    return new Geom_BezierCurve (aPoles, aWeights);
}

} // namespace ModelData_BezierCurveTool

ModelData_BezierCurve::ModelData_BezierCurve (const opencascade::handle<Geom_BezierCurve>& theGeom)
    : ModelData_Curve (theGeom, ModelData_CT_Bezier)
{
}

ModelData_BezierCurve::ModelData_BezierCurve (const ModelData_Point* thePoles, int theNbPoles)
    : ModelData_Curve (ModelData_BezierCurveTool::Make (thePoles, nullptr, theNbPoles), ModelData_CT_Bezier)
{
}

ModelData_BezierCurve::ModelData_BezierCurve (const ModelData_Point* thePoles, const double* theWeights, int theNbPoles)
    : ModelData_Curve (ModelData_BezierCurveTool::Make (thePoles, theWeights, theNbPoles), ModelData_CT_Bezier)
{
}

// DownCast yields a null handle for another curve class, so these calls rely on the constructors,
// which accept or create only a Geom_BezierCurve. The degree is one less than the pole count: 4
// poles give degree 3.
int ModelData_BezierCurve::Degree() const        { return Handle (Geom_BezierCurve)::DownCast (myImpl.myGeom)->Degree(); }
int ModelData_BezierCurve::NumberOfPoles() const { return Handle (Geom_BezierCurve)::DownCast (myImpl.myGeom)->NbPoles(); }
ModelData_Point ModelData_BezierCurve::Pole (int theIndex) const { return Handle (Geom_BezierCurve)::DownCast (myImpl.myGeom)->Pole (theIndex); }
double ModelData_BezierCurve::Weight (int theIndex) const        { return Handle (Geom_BezierCurve)::DownCast (myImpl.myGeom)->Weight (theIndex); }

int ModelData_BezierCurve::Poles (ModelData_Point* thePoles) const
{
    if (thePoles == nullptr) {
        return 0;
    }
    // One cast serves the whole loop instead of one for each pole.
    const Handle (Geom_BezierCurve) aC = Handle (Geom_BezierCurve)::DownCast (myImpl.myGeom);
    const int aNb = aC->NbPoles();
    for (int i = 1; i <= aNb; ++i) {
        thePoles[i - 1] = aC->Pole (i);
    }
    return aNb;
}

int ModelData_BezierCurve::Weights (double* theWeights) const
{
    if (theWeights == nullptr) {
        return 0;
    }
    const Handle (Geom_BezierCurve) aC = Handle (Geom_BezierCurve)::DownCast (myImpl.myGeom);
    const int aNb = aC->NbPoles();
    for (int i = 1; i <= aNb; ++i) {
        theWeights[i - 1] = aC->Weight (i);
    }
    return aNb;
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_BezierCurve::operator const opencascade::handle<Geom_BezierCurve>& () const
{
    // The conversion returns a reference, so it must refer to the stored handle; the result of
    // DownCast would be a temporary that is gone on return. The reference lasts no longer than
    // this object.
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_BezierCurve>*> (&myImpl.myGeom));
}

} // namespace velto
