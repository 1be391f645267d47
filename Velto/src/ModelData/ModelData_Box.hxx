#ifndef _ModelData_Box_HeaderFile
#define _ModelData_Box_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point.hxx>

#include <cstddef>

class Bnd_Box;

namespace velto {

//! An axis-aligned 3D box: the minimum corner, then the maximum corner.
//! A coordinate of magnitude 1e100 or more counts as not set; the empty box
//! spans -DBL_MAX to +DBL_MAX on every axis, so it is both unset and
//! infinite.
class VELTO_EXPORT ModelData_Box
{
public:
    //! The empty box.
    ModelData_Box();

    //! The corners are stored as given, not sorted.
    ModelData_Box (const ModelData_Point& theMin, const ModelData_Point& theMax)
        : myMin (theMin), myMax (theMax) {}

    //! A void kernel box gives the empty box; the kernel's gap is included
    //! and open sides read as +-1e100.
    ModelData_Box (const Bnd_Box& theBox);

    const ModelData_Point& MinCorner() const { return myMin; }
    const ModelData_Point& MaxCorner() const { return myMax; }
    ModelData_Point& MinCorner() { return myMin; }
    ModelData_Point& MaxCorner() { return myMax; }

    //! 0 the minimum corner, 1 the maximum corner.
    const ModelData_Point& Corner (int theIndex) const { return theIndex == 0 ? myMin : myMax; }

    ModelData_Point Center() const;

    double XRange() const { return Range (0); }
    double YRange() const { return Range (1); }
    double ZRange() const { return Range (2); }
    double Range (int theAxis) const;

    void SetXRange (double theMin, double theMax) { SetRange (0, theMin, theMax); }
    void SetYRange (double theMin, double theMax) { SetRange (1, theMin, theMax); }
    void SetZRange (double theMin, double theMax) { SetRange (2, theMin, theMax); }
    void SetRange (int theAxis, double theMin, double theMax);

    //! Extends each axis independently; coordinates that are themselves unset
    //! are skipped, and an unset side takes the point's coordinate.
    void Add (const ModelData_Point& thePoint);
    void Add (const ModelData_Box& theBox);

    void Clear();

    //! Any coordinate beyond 1e100 in magnitude (an open side of exactly
    //! 1e100 is not infinite).
    bool IsInfinite() const;

    //! Each side grows by the given amount, half on each end.
    void Enlarge (double theDX, double theDY, double theDZ);
    ModelData_Box Enlarged (double theDX, double theDY, double theDZ) const
    { ModelData_Box aR (*this); aR.Enlarge (theDX, theDY, theDZ); return aR; }

    //! Closed box test.
    bool IsIn (const ModelData_Point& thePoint) const;

    //! Touching boxes intersect.
    bool Intersects (const ModelData_Box& theOther) const;

    //! Scales all six coordinates; a negative factor swaps the corners so
    //! that the minimum stays below the maximum.
    void Multiply (double theFactor);
    ModelData_Box Multiplied (double theFactor) const
    { ModelData_Box aR (*this); aR.Multiply (theFactor); return aR; }

    //! The box enclosing the transformed box.
    void Transform (const ModelData_Transformation& theTrsf);
    ModelData_Box Transformed (const ModelData_Transformation& theTrsf) const
    { ModelData_Box aR (*this); aR.Transform (theTrsf); return aR; }

    ModelData_Box& operator*= (double theFactor) { Multiply (theFactor); return *this; }
    ModelData_Box& operator/= (double theFactor) { Multiply (1. / theFactor); return *this; }

    //! A kernel box over the six coordinates, gap 0.
    operator Bnd_Box() const;

    static void* operator new (size_t theSize);
    static void  operator delete (void* thePtr);
    static void* operator new[] (size_t theSize);
    static void  operator delete[] (void* thePtr);
    static void* operator new (size_t, void* thePlace) { return thePlace; }
    static void  operator delete (void*, void*) {}

private:
    ModelData_Point myMin;
    ModelData_Point myMax;
};

inline ModelData_Box operator* (const ModelData_Box& theBox, double theFactor) { return theBox.Multiplied (theFactor); }
inline ModelData_Box operator/ (const ModelData_Box& theBox, double theFactor) { return theBox.Multiplied (1. / theFactor); }

} // namespace velto

#endif
