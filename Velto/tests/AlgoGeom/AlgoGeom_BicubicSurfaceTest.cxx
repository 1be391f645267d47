#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_BicubicSurface.hxx>

#include <Standard_ConstructionError.hxx>

using velto::internal::AlgoGeom_BicubicSurface;
using velto::internal::Base_Array3D;

namespace {

// A 2 x 2 patch surface over knots (0, 1, 2) in both directions whose
// patches are the same polynomial shifted, so that each patch differs.
AlgoGeom_BicubicSurface AlgoGeom_BicubicTest_Make()
{
    Base_Array3D<double> aX (2, 2, 16), aY (2, 2, 16), aZ (2, 2, 16);
    for (size_t i = 0; i < 2; ++i) {
        for (size_t j = 0; j < 2; ++j) {
            aX[i][j][11] = 1.;                    // x = u
            aY[i][j][14] = 1.;                    // y = v
            aZ[i][j][0] = 0.1 * (i + 1);          // u^3 v^3
            aZ[i][j][5] = -0.3 * (j + 1);         // u^2 v^2
            aZ[i][j][10] = 0.7;                   // u v
            aZ[i][j][15] = double (i + 2 * j);    // constant
        }
    }
    return AlgoGeom_BicubicSurface ({ 0., 1., 2. }, { 0., 1., 2. }, aX, aY, aZ);
}

} // namespace

TEST (AlgoGeom_BicubicSurfaceTest, Patches)
{
    const AlgoGeom_BicubicSurface aS = AlgoGeom_BicubicTest_Make();
    EXPECT_EQ (aS.NbUPatches(), 2u);
    const struct { double myU, myV; size_t myI, myJ; } aCases[] = {
        { 1., 1., 0, 0 },        // a shared knot belongs to the lower patch
        { 1.5, 0.5, 1, 0 },
        { 0.2, 1.7, 0, 1 },
        { 2.5, 0.5, 1, 0 },      // beyond the last knot: the last patch
        { -1., 3., 0, 1 },
        { 5., 5., 1, 1 },
    };
    for (const auto& c : aCases) {
        const std::pair<size_t, size_t> aPatch = aS.FindPatch (c.myU, c.myV);
        EXPECT_EQ (aPatch.first, c.myI) << c.myU << " " << c.myV;
        EXPECT_EQ (aPatch.second, c.myJ) << c.myU << " " << c.myV;
    }
    // Just beyond the last knot the nearest patch continues: no jump.
    AlgoGeom_TestTools::ExpectNear (aS.D0 (2. + 1e-9, 1.5), aS.D0 (2., 1.5), 1e-7, "continued");

    // Derivatives against finite differences of the point and of D1U.
    for (const auto& aUV : { std::make_pair (0.3, 0.6), std::make_pair (1.4, 1.8), std::make_pair (0.7, 1.2) }) {
        const double u = aUV.first, v = aUV.second, h = 1e-6;
        AlgoGeom_TestTools::ExpectNear (aS.D1U (u, v), gp_Vec (aS.D0 (u - h, v), aS.D0 (u + h, v)) / (2. * h), 1e-6, "D1U");
        AlgoGeom_TestTools::ExpectNear (aS.D1V (u, v), gp_Vec (aS.D0 (u, v - h), aS.D0 (u, v + h)) / (2. * h), 1e-6, "D1V");
        AlgoGeom_TestTools::ExpectNear (aS.DUV (u, v), (aS.D1U (u, v + h) - aS.D1U (u, v - h)) / (2. * h), 1e-6, "DUV");
    }
}

TEST (AlgoGeom_BicubicSurfaceTest, SingleCoefficients)
{
    Base_Array3D<double> aX (1, 1, 16), aY (1, 1, 16), aZ (1, 1, 16);
    aX[0][0][15] = 1.;
    const AlgoGeom_BicubicSurface aConstant ({ 0., 1. }, { 0., 1. }, aX, aY, aZ);
    for (const auto& aUV : { std::make_pair (0.3, 0.6), std::make_pair (-2., 7.) }) {
        AlgoGeom_TestTools::ExpectNear (aConstant.D0 (aUV.first, aUV.second), gp_Pnt (1., 0., 0.), 0., "constant");
        EXPECT_EQ (aConstant.D1U (aUV.first, aUV.second).Magnitude() + aConstant.D1V (aUV.first, aUV.second).Magnitude()
                       + aConstant.DUV (aUV.first, aUV.second).Magnitude(),
                   0.);
    }
    Base_Array3D<double> aUVTerm (1, 1, 16);
    aUVTerm[0][0][10] = 1.;
    const AlgoGeom_BicubicSurface aSaddle ({ 0., 1. }, { 0., 1. }, Base_Array3D<double> (1, 1, 16), Base_Array3D<double> (1, 1, 16), aUVTerm);
    AlgoGeom_TestTools::ExpectNear (aSaddle.DUV (0.3, 0.8), gp_Vec (0., 0., 1.), 0., "DUV");
    AlgoGeom_TestTools::ExpectNear (aSaddle.D1U (0.3, 0.8), gp_Vec (0., 0., 0.8), 1e-15, "D1U");
    AlgoGeom_TestTools::ExpectNear (aSaddle.D1V (0.3, 0.8), gp_Vec (0., 0., 0.3), 1e-15, "D1V");

    // The patch form on raw coefficient arrays.
    EXPECT_EQ (AlgoGeom_BicubicSurface::D0 (aX[0][0], aY[0][0], aZ[0][0], 4., 5.).X(), 1.);

    // Inconsistent input is refused.
    EXPECT_THROW (AlgoGeom_BicubicSurface ({ 0. }, { 0., 1. }, aX, aY, aZ), Standard_ConstructionError);
    EXPECT_THROW (AlgoGeom_BicubicSurface ({ 0., 1., 2. }, { 0., 1. }, aX, aY, aZ), Standard_ConstructionError);
    EXPECT_THROW (AlgoGeom_BicubicSurface ({ 0., 1. }, { 0., 1. }, aX, aY, Base_Array3D<double> (1, 1, 15)), Standard_ConstructionError);
}
