// Surface drivers on hand-built entities: the kernel surfaces and the
// parameter mappings of the worked values.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGES_ReaderParameters.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESG_GeneratorHelper.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>

#include <IGESSchema_ConicalSurface.hxx>
#include <IGESSchema_Direction.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_RuledSurface.hxx>
#include <IGESSchema_SplineSurface.hxx>
#include <IGESSchema_SurfaceOfRevolution.hxx>
#include <IGESSchema_ToroidalSurface.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_Surface.hxx>

#include <cmath>

namespace IGESConversion_SurfaceDriverTestLocal {

namespace vi = velto::internal;

opencascade::handle<vi::BaseGGeom_Surface> Surface (const vi::IGESSchema_EntityPtr& theEntity, double theUnit = 1.)
{
    std::shared_ptr<vi::IGES_ReaderParametersImpl> aParameters = std::make_shared<vi::IGES_ReaderParametersImpl>();
    aParameters->myLengthCoefficient = theUnit;
    boost::shared_ptr<vi::Base_GeneratorV2> aGen = vi::IGESG_GeneratorHelper::Create (velto::Base_UTF16String(), aParameters, nullptr);
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<vi::Base_Binder>   aBinder;
    vi::IGESGTopo_TopoEntityDriverHelper::Convert (theEntity, *aGen, vi::IGESG_DriverContext::Geometry3d, aResult, aBinder, false);
    return opencascade::handle<vi::BaseGGeom_Surface>::DownCast (aResult);
}

boost::intrusive_ptr<vi::IGESSchema_Point> PointAt (double x, double y, double z)
{
    boost::intrusive_ptr<vi::IGESSchema_Point> aPoint (new vi::IGESSchema_Point());
    aPoint->point = { x, y, z };
    return aPoint;
}

boost::intrusive_ptr<vi::IGESSchema_Direction> DirectionOf (double x, double y, double z)
{
    boost::intrusive_ptr<vi::IGESSchema_Direction> aDirection (new vi::IGESSchema_Direction());
    aDirection->direction = { x, y, z };
    return aDirection;
}

boost::intrusive_ptr<vi::IGESSchema_Line> LineOf (std::array<double, 3> theStart, std::array<double, 3> theEnd)
{
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    aLine->startPoint = theStart;
    aLine->endPoint = theEnd;
    return aLine;
}

//! The file parameter point mapped onto the kernel's.
gp_Pnt2d Mapped (const vi::BaseGGeom_Surface& theSurface, double u, double v)
{
    gp_Pnt2d aPoint (u, v);
    theSurface.Transform (aPoint);
    return aPoint;
}

TEST (IGESConversion_SurfaceDrivers, ParameterMappings)
{
    // A cone of semi-angle 30°: VScale 1/cos(π/6).
    boost::intrusive_ptr<vi::IGESSchema_ConicalSurface> aCone (new vi::IGESSchema_ConicalSurface());
    aCone->location = PointAt (0., 0., 0.);
    aCone->axis = DirectionOf (0., 0., 1.);
    aCone->radius = 5.;
    aCone->semiAngle = 30.;
    opencascade::handle<vi::BaseGGeom_Surface> aSurface = Surface (aCone);
    ASSERT_FALSE (aSurface.IsNull());
    EXPECT_NEAR (aSurface->myVScale, 1.1547005383792515, 1e-15);
    EXPECT_NEAR (aSurface->myUScale, M_PI / 180., 1e-15);
    EXPECT_TRUE (aSurface->IsPCurvesUnusable()); // form 0: no reference direction

    // A torus: (u, v) becomes (−a·v, a·u): the file's u runs round the tube
    // (the kernel's writer writes them so).
    boost::intrusive_ptr<vi::IGESSchema_ToroidalSurface> aTorus (new vi::IGESSchema_ToroidalSurface());
    aTorus->location = PointAt (0., 0., 0.);
    aTorus->axis = DirectionOf (0., 0., 1.);
    aTorus->majorRadius = 10.;
    aTorus->minorRadius = 2.;
    aSurface = Surface (aTorus);
    ASSERT_FALSE (aSurface.IsNull());
    const gp_Pnt2d aTorusPoint = Mapped (*aSurface, 30., 60.);
    EXPECT_NEAR (aTorusPoint.X(), -60. * M_PI / 180., 1e-12);
    EXPECT_NEAR (aTorusPoint.Y(), 30. * M_PI / 180., 1e-12);

    // A revolution of a line of length 20 read with k = 0.5: (0.5, 1) maps
    // to (1, 5), and faces on it are reversed.
    boost::intrusive_ptr<vi::IGESSchema_SurfaceOfRevolution> aRevolution (new vi::IGESSchema_SurfaceOfRevolution());
    aRevolution->axisLine = LineOf ({ 0., 0., 0. }, { 0., 0., 1. });
    aRevolution->generatrix = LineOf ({ 5., 0., 0. }, { 5., 0., 20. });
    aRevolution->startAngle = 0.;
    aRevolution->terminateAngle = 2. * M_PI;
    aSurface = Surface (aRevolution, 0.5);
    ASSERT_FALSE (aSurface.IsNull());
    EXPECT_NEAR (aSurface->myVScale, 10., 1e-12);
    EXPECT_TRUE (aSurface->IsNormalReversed());
    const gp_Pnt2d aRevolutionPoint = Mapped (*aSurface, 0.5, 1.);
    EXPECT_NEAR (aRevolutionPoint.X(), 1., 1e-12);
    EXPECT_NEAR (aRevolutionPoint.Y(), 5., 1e-12);
}

TEST (IGESConversion_SurfaceDrivers, SplineAndRuledSurfaces)
{
    // Two bicubic patches along u (break points 0, 1, 3), one along v:
    // x = u − TU(a), y = v, z = s·t + t³, with s, t from the patch start.
    boost::intrusive_ptr<vi::IGESSchema_SplineSurface> aSpline (new vi::IGESSchema_SplineSurface());
    aSpline->uBreakPoints = { 0., 1., 3. };
    aSpline->vBreakPoints = { 0., 2. };
    for (int a = 0; a < 2; ++a) {
        std::array<double, 16> x {}, y {}, z {};
        x[0] = a == 0 ? 0. : 1.; // value at the patch start
        x[1] = 1.;               // s
        y[4] = 1.;               // t
        z[5] = 1.;               // s·t
        z[12] = 1.;              // t³
        if (a == 1) {
            z[4] = 1.; // t, continuing s·t from the first patch's end (s = 1)
        }
        aSpline->xCoefficients.push_back ({ x });
        aSpline->yCoefficients.push_back ({ y });
        aSpline->zCoefficients.push_back ({ z });
    }
    opencascade::handle<vi::BaseGGeom_Surface> aSurface = Surface (aSpline);
    ASSERT_FALSE (aSurface.IsNull());
    for (double u : { 0., 0.5, 1., 2., 3. }) {
        for (double v : { 0., 0.7, 2. }) {
            const double s = u <= 1. ? u : u - 1.;
            const double aZ = u <= 1. ? s * v + v * v * v : v + s * v + v * v * v;
            const gp_Pnt aPoint = aSurface->Surface()->Value (u, v);
            EXPECT_NEAR (aPoint.Distance (gp_Pnt (u, v, aZ)), 0., 1e-12) << u << " " << v;
        }
    }
    aSpline->uBreakPoints = { 0. };
    EXPECT_TRUE (Surface (aSpline).IsNull());

    // A ruled surface between two parallel lines, the second reversed by
    // the direction flag; its parameters run over (0, 1) both ways.
    boost::intrusive_ptr<vi::IGESSchema_RuledSurface> aRuled (new vi::IGESSchema_RuledSurface());
    aRuled->firstCurve = LineOf ({ 0., 0., 0. }, { 10., 0., 0. });
    aRuled->secondCurve = LineOf ({ 10., 5., 0. }, { 0., 5., 0. });
    aRuled->directionFlag = 1;
    aSurface = Surface (aRuled);
    ASSERT_FALSE (aSurface.IsNull());
    EXPECT_TRUE (aSurface->IsPCurvesUnusable());
    double u1, u2, v1, v2;
    aSurface->Surface()->Bounds (u1, u2, v1, v2);
    const gp_Pnt aCorner = aSurface->Surface()->Value (u1, v2);
    const gp_Pnt anOther = aSurface->Surface()->Value (u2, v1);
    EXPECT_NEAR (aCorner.Distance (gp_Pnt (0., 5., 0.)) * anOther.Distance (gp_Pnt (10., 0., 0.)), 0., 1e-9);
}

} // namespace IGESConversion_SurfaceDriverTestLocal
