#ifndef _ModelData_BSplineCurve2d_HeaderFile
#define _ModelData_BSplineCurve2d_HeaderFile

#include <ModelData_Curve2d.hxx>
#include <ModelData_Point2d.hxx>

class Geom2d_BSplineCurve;

namespace velto {

//! A 2D B-spline curve, wrapped around a kernel curve or built from plain
//! arrays: poles in curve order, optional weights (one per pole), distinct
//! knots and one multiplicity per knot. Single-element indices run from 1.
class VELTO_EXPORT ModelData_BSplineCurve2d : public ModelData_Curve2d
{
public:
    ModelData_BSplineCurve2d (const opencascade::handle<Geom2d_BSplineCurve>& theGeom);

    //! Throws std::invalid_argument when the counts do not fit; the kernel's
    //! own construction errors pass through.
    ModelData_BSplineCurve2d (const ModelData_Point2d* thePoles, int theNbPoles,
                            const double* theKnots, int theNbKnots,
                            const int* theMults, int theDegree, bool theIsPeriodic);

    //! The rational form.
    ModelData_BSplineCurve2d (const ModelData_Point2d* thePoles, const double* theWeights, int theNbPoles,
                            const double* theKnots, int theNbKnots,
                            const int* theMults, int theDegree, bool theIsPeriodic);

    operator const opencascade::handle<Geom2d_BSplineCurve>& () const;

    int Degree() const;
    int NumberOfKnots() const;
    int NumberOfPoles() const;

    double Knot (int theIndex) const;
    int Multiplicity (int theIndex) const;
    ModelData_Point2d Pole (int theIndex) const;
    double Weight (int theIndex) const;

    //! Each writes every value in order into the caller's array (room for
    //! NumberOfKnots or NumberOfPoles elements) and returns the count
    //! written; a null array writes nothing and gives 0.
    int Knots (double* theKnots) const;
    int Multiplicities (int* theMults) const;
    int Poles (ModelData_Point2d* thePoles) const;
    int Weights (double* theWeights) const;
};

} // namespace velto

#endif
