#ifndef _ModelData_BezierCurve_HeaderFile
#define _ModelData_BezierCurve_HeaderFile

#include <ModelData_Curve.hxx>
#include <ModelData_Point.hxx>

class Geom_BezierCurve;

namespace velto {

//! A Bezier curve, wrapped around a kernel curve or built from plain arrays
//! of poles and optional weights. Single-element indices run from 1.
class VELTO_EXPORT ModelData_BezierCurve : public ModelData_Curve
{
public:
    ModelData_BezierCurve (const opencascade::handle<Geom_BezierCurve>& theGeom);

    //! The kernel checks the pole count and the weights.
    ModelData_BezierCurve (const ModelData_Point* thePoles, int theNbPoles);
    ModelData_BezierCurve (const ModelData_Point* thePoles, const double* theWeights, int theNbPoles);

    operator const opencascade::handle<Geom_BezierCurve>& () const;

    int Degree() const;
    int NumberOfPoles() const;
    ModelData_Point Pole (int theIndex) const;
    double Weight (int theIndex) const;

    //! Write all values (room for NumberOfPoles elements) and return the
    //! count; a null array gives 0.
    int Poles (ModelData_Point* thePoles) const;
    int Weights (double* theWeights) const;
};

} // namespace velto

#endif
