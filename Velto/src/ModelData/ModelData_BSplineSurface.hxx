#ifndef _ModelData_BSplineSurface_HeaderFile
#define _ModelData_BSplineSurface_HeaderFile

#include <ModelData_Point.hxx>
#include <ModelData_Surface.hxx>

class Geom_BSplineSurface;

namespace velto {

//! A B-spline surface, wrapped around a kernel surface or built from plain
//! arrays. The pole net (and weight net) is U-major: pole (i, j), both from
//! 1, is element (i - 1) * nbVPoles + (j - 1). Knots and multiplicities
//! come per direction. Single-element indices run from 1.
class VELTO_EXPORT ModelData_BSplineSurface : public ModelData_Surface
{
public:
    ModelData_BSplineSurface (const opencascade::handle<Geom_BSplineSurface>& theGeom);

    //! Throws std::invalid_argument when the counts of a direction do not
    //! fit; the kernel's own construction errors pass through.
    ModelData_BSplineSurface (const ModelData_Point* thePoles, int theNbUPoles, int theNbVPoles,
                              const double* theUKnots, const double* theVKnots,
                              int theNbUKnots, int theNbVKnots,
                              const int* theUMults, const int* theVMults,
                              int theUDegree, int theVDegree,
                              bool theIsUPeriodic, bool theIsVPeriodic);

    ModelData_BSplineSurface (const ModelData_Point* thePoles, const double* theWeights,
                              int theNbUPoles, int theNbVPoles,
                              const double* theUKnots, const double* theVKnots,
                              int theNbUKnots, int theNbVKnots,
                              const int* theUMults, const int* theVMults,
                              int theUDegree, int theVDegree,
                              bool theIsUPeriodic, bool theIsVPeriodic);

    operator const opencascade::handle<Geom_BSplineSurface>& () const;

    int UDegree() const;
    int VDegree() const;
    int NumberOfUKnots() const;
    int NumberOfVKnots() const;
    int NumberOfUPoles() const;
    int NumberOfVPoles() const;

    double UKnot (int theIndex) const;
    double VKnot (int theIndex) const;
    int UMultiplicity (int theIndex) const;
    int VMultiplicity (int theIndex) const;
    ModelData_Point Pole (int theUIndex, int theVIndex) const;
    double Weight (int theUIndex, int theVIndex) const;

    //! Bulk reads into the caller's arrays (room for the full count); each
    //! returns the count written, 0 for a null array.
    int UKnots (double* theKnots) const;
    int VKnots (double* theKnots) const;
    int UMultiplicities (int* theMults) const;
    int VMultiplicities (int* theMults) const;
    int Poles (ModelData_Point* thePoles) const;
    int Weights (double* theWeights) const;
};

} // namespace velto

#endif
