#ifndef _ModelProjector_TrianglesIntersector_HeaderFile
#define _ModelProjector_TrianglesIntersector_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

#include <array>
#include <utility>

namespace velto {
namespace internal {

//! The segment along which two triangles cross (the interval method of
//! Moeller's triangle-triangle test). Triangles that touch, share an edge or
//! a corner, or lie in one plane give none; so does a corner within 1e-7 of
//! the other triangle's plane.
class VELTO_EXPORT ModelProjector_TrianglesIntersector
{
public:
    typedef std::array<gp_Pnt, 3>     Triangle;
    typedef std::pair<gp_Pnt, double> ParamPoint;

    ModelProjector_TrianglesIntersector (const Triangle& theFirst, const Triangle& theSecond);

    bool Perform();

    std::pair<gp_Pnt, gp_Pnt> GetIntersectionPoints() const { return myPoints; }

    //! Signed distances of theOther's corners to theTriangle's plane (scaled
    //! by the normal's length, exact 0 below 1e-7); returns that normal.
    gp_XYZ ComputeTriangleNormalAndSignedDistances (const Triangle& theTriangle, const Triangle& theOther, double& theD0,
                                                    double& theD1, double& theD2) const;

    //! Whether the corners of triangle theIndex (0 first, 1 second) lie on
    //! both sides of the other plane.
    bool HasIntersection (int theIndex) const;

    void ComputeProjectionsToLine (const gp_XYZ& theLine, int theIndex);

    void ComputeIntersection (int theIndex, int theI, int theJ, int theLone, ParamPoint& theFirst, ParamPoint& theSecond) const;

    void ComputeParametersAndPoints (int theIndex, ParamPoint& theFirst, ParamPoint& theSecond) const;

    bool CheckParameters (ParamPoint theA0, ParamPoint theA1, ParamPoint theB0, ParamPoint theB1);

private:
    const Triangle& Corners (int theIndex) const { return theIndex == 0 ? myFirst : mySecond; }
    const std::array<double, 3>& Distances (int theIndex) const { return theIndex == 0 ? myFirstDist : mySecondDist; }
    const std::array<double, 3>& Projections (int theIndex) const { return theIndex == 0 ? myFirstPrj : mySecondPrj; }

private:
    Triangle                  myFirst;
    Triangle                  mySecond;
    std::array<double, 3>     myFirstPrj {};
    std::array<double, 3>     mySecondPrj {};
    std::array<double, 3>     myFirstDist {};
    std::array<double, 3>     mySecondDist {};
    double                    myStart = 0.0;
    double                    myEnd   = 0.0;
    std::pair<gp_Pnt, gp_Pnt> myPoints;
};

//! p_i + d_i / (d_i − d_l) × (p_l − p_i).
double ComputeParameter (double thePi, double thePl, double theDi, double theDl);

//! V_i + (V_l − V_i) / (|d_l / d_i| + 1): where edge (i, l) crosses the plane.
gp_XYZ ComputePoint (const gp_XYZ& theVi, const gp_XYZ& theVl, double theDi, double theDl);

} // namespace internal
} // namespace velto

#endif
