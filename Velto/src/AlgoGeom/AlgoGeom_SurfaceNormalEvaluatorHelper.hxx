#ifndef _AlgoGeom_SurfaceNormalEvaluatorHelper_HeaderFile
#define _AlgoGeom_SurfaceNormalEvaluatorHelper_HeaderFile

#include <Base_Macro.hxx>

class gp_Ax3;
class gp_Cone;
class gp_Cylinder;
class gp_Dir;
class gp_Pln;
class gp_Sphere;
class gp_Torus;

namespace velto {
namespace internal {

//! Analytic unit normals of the elementary surfaces, oriented like the
//! parametric normal (D1U x D1V) and defined also where the derivatives
//! vanish (a sphere's poles). An indirect position reverses each normal.
class VELTO_EXPORT AlgoGeom_SurfaceNormalEvaluatorHelper
{
public:
    static bool PlaneNormal (const gp_Ax3& thePosition, gp_Dir& theNormal);
    static bool CylinderNormal (const gp_Ax3& thePosition, double theU, gp_Dir& theNormal);
    static bool SphereNormal (const gp_Ax3& thePosition, double theU, double theV, gp_Dir& theNormal);

    //! False for a cone without radius (|R tan a| below 1e-7), leaving the
    //! normal; false at the apex, with the normal set to the axis direction
    //! from the location to the apex.
    static bool ConeNormal (const gp_Ax3& thePosition, double theRefRadius, double theSemiAngle, double theU, double theV,
                            gp_Dir& theNormal);

    //! On a self-intersecting torus (minor radius not below the major) the
    //! inner part has its normal reversed, and the two singular circles give
    //! false.
    static bool TorusNormal (const gp_Ax3& thePosition, double theMajorRadius, double theMinorRadius, double theU, double theV,
                             gp_Dir& theNormal);

    static bool Normal (double theU, double theV, const gp_Pln& thePlane, gp_Dir& theNormal);
    static bool Normal (double theU, double theV, const gp_Cylinder& theCylinder, gp_Dir& theNormal);
    static bool Normal (double theU, double theV, const gp_Sphere& theSphere, gp_Dir& theNormal);
    static bool Normal (double theU, double theV, const gp_Cone& theCone, gp_Dir& theNormal);
    static bool Normal (double theU, double theV, const gp_Torus& theTorus, gp_Dir& theNormal);
};

} // namespace internal
} // namespace velto

#endif
