#ifndef _ModelData_BezierCurve2d_HeaderFile
#define _ModelData_BezierCurve2d_HeaderFile

#include <ModelData_Curve2d.hxx>
#include <ModelData_Point2d.hxx>

class Geom2d_BezierCurve;

namespace velto {

//! A 2D Bezier curve, wrapped around a kernel curve or built from plain arrays
//! of poles and optional weights. Single-element indices run from 1.
class VELTO_EXPORT ModelData_BezierCurve2d : public ModelData_Curve2d
{
public:
    ModelData_BezierCurve2d (const opencascade::handle<Geom2d_BezierCurve>& theGeom);

    //! The kernel checks the pole count and the weights.
    ModelData_BezierCurve2d (const ModelData_Point2d* thePoles, int theNbPoles);
    ModelData_BezierCurve2d (const ModelData_Point2d* thePoles, const double* theWeights, int theNbPoles);

    operator const opencascade::handle<Geom2d_BezierCurve>& () const;

    int Degree() const;
    int NumberOfPoles() const;
    ModelData_Point2d Pole (int theIndex) const;
    double Weight (int theIndex) const;

    //! Write all values (room for NumberOfPoles elements) and return the
    //! count; a null array gives 0.
    int Poles (ModelData_Point2d* thePoles) const;
    int Weights (double* theWeights) const;
};

} // namespace velto

#endif
