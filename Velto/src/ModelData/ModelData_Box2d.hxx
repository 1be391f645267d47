#ifndef _ModelData_Box2d_HeaderFile
#define _ModelData_Box2d_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point2d.hxx>

class Bnd_Box2d;

namespace velto {

//! An axis-aligned 2D box with the conventions of ModelData_Box.
class VELTO_EXPORT ModelData_Box2d
{
public:
    //! The empty box.
    ModelData_Box2d();

    //! The corners are stored as given, not sorted.
    ModelData_Box2d (const ModelData_Point2d& theMin, const ModelData_Point2d& theMax)
        : myMin (theMin), myMax (theMax) {}

    //! A void kernel box gives the empty box; the kernel's gap is included
    //! and open sides read as +-1e100.
    ModelData_Box2d (const Bnd_Box2d& theBox);

    const ModelData_Point2d& MinCorner() const { return myMin; }
    const ModelData_Point2d& MaxCorner() const { return myMax; }
    ModelData_Point2d& MinCorner() { return myMin; }
    ModelData_Point2d& MaxCorner() { return myMax; }

    //! 0 the minimum corner, 1 the maximum corner.
    const ModelData_Point2d& Corner (int theIndex) const { return theIndex == 0 ? myMin : myMax; }

    ModelData_Point2d Center() const;

    double XRange() const { return Range (0); }
    double YRange() const { return Range (1); }
    double Range (int theAxis) const;

    void SetXRange (double theMin, double theMax) { SetRange (0, theMin, theMax); }
    void SetYRange (double theMin, double theMax) { SetRange (1, theMin, theMax); }
    void SetRange (int theAxis, double theMin, double theMax);

    //! Extends each axis independently; coordinates that are themselves unset
    //! are skipped, and an unset side takes the point's coordinate.
    void Add (const ModelData_Point2d& thePoint);
    void Add (const ModelData_Box2d& theBox);

    void Clear();

    //! Any coordinate beyond 1e100 in magnitude (an open side of exactly
    //! 1e100 is not infinite).
    bool IsInfinite() const;

    //! Each side grows by the given amount, half on each end.
    void Enlarge (double theDX, double theDY);
    ModelData_Box2d Enlarged (double theDX, double theDY) const
    { ModelData_Box2d aR (*this); aR.Enlarge (theDX, theDY); return aR; }

    //! Closed box test.
    bool IsIn (const ModelData_Point2d& thePoint) const;

    //! Touching boxes intersect.
    bool Intersects (const ModelData_Box2d& theOther) const;

    //! Scales all six coordinates; a negative factor swaps the corners so
    //! that the minimum stays below the maximum.
    void Multiply (double theFactor);
    ModelData_Box2d Multiplied (double theFactor) const
    { ModelData_Box2d aR (*this); aR.Multiply (theFactor); return aR; }

    //! The box enclosing the transformed box.
    void Transform (const ModelData_Transformation2d& theTrsf);
    ModelData_Box2d Transformed (const ModelData_Transformation2d& theTrsf) const
    { ModelData_Box2d aR (*this); aR.Transform (theTrsf); return aR; }

    ModelData_Box2d& operator*= (double theFactor) { Multiply (theFactor); return *this; }
    ModelData_Box2d& operator/= (double theFactor) { Multiply (1. / theFactor); return *this; }

    //! A kernel box over the six coordinates, gap 0.
    operator Bnd_Box2d() const;

private:
    ModelData_Point2d myMin;
    ModelData_Point2d myMax;
};

inline ModelData_Box2d operator* (const ModelData_Box2d& theBox, double theFactor) { return theBox.Multiplied (theFactor); }
inline ModelData_Box2d operator/ (const ModelData_Box2d& theBox, double theFactor) { return theBox.Multiplied (1. / theFactor); }

} // namespace velto

#endif
