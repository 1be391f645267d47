/*
 * Checks how the wrappers around kernel curves, pcurves and surfaces are copied, shared and
 * adapted. Copy functors clone the geometry and carry over flags and use counts, while attached
 * data and a pcurve's surface stay shared. Binders hand out the bound wrapper up to a share limit
 * and copies after it, and UseGeometry does the same for the geometry inside a surface wrapper,
 * with a limit of one. The remaining checks cover the 3D adaptors built from wrappers and the type
 * hierarchy.
 */
#include <BaseGGeom_CurveBinder.hxx>
#include <BaseGGeom_CurveResTraits.hxx>
#include <BaseGGeom_CurveTraits.hxx>
#include <BaseGGeom_PCurveBinder.hxx>
#include <BaseGGeom_SurfaceBinder.hxx>
#include <BaseGGeom_TrimmedCurveBinder.hxx>

#include <Base_CopyBinderFactory.hxx>

#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TCollection_HAsciiString.hxx>

#include <gtest/gtest.h>


namespace BaseGGeom_WrappersTest {

using namespace velto::internal;

// Each call makes a new line through (1, 2, 3) along X, so its point at parameter t is (1 + t, 2,
// 3).
opencascade::handle<Geom_Curve> ALine()
{
    return new Geom_Line (gp_Pnt (1., 2., 3.), gp_Dir (1., 0., 0.));
}

// Gives a transformation whose form is gp_Ax1Mirror, which the surface test can tell from the
// gp_Identity of a new wrapper.
gp_Trsf2d Mirror()
{
    gp_Trsf2d aTrsf;
    aTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (0.7071067811865475, 0.7071067811865475)));
    return aTrsf;
}



TEST (BaseGGeom_Wrappers, CurveCopy)
{
    // A wrapper without geometry must still copy, with its state. Three increments and two raised
    // flags make a copy that merely starts afresh show up.
    opencascade::handle<BaseGGeom_Curve> anEmpty = new BaseGGeom_Curve();
    anEmpty->IncrementUseCount();
    anEmpty->IncrementUseCount();
    anEmpty->IncrementUseCount();
    anEmpty->SetParameterisationChanged (true);
    anEmpty->SetSecondReaderFlag (true);
    const opencascade::handle<BaseGGeom_Curve> anEmptyCopy = opencascade::handle<BaseGGeom_Curve>::DownCast (BaseGGeom_CurveCopy() (anEmpty));
    ASSERT_FALSE (anEmptyCopy.IsNull());
    EXPECT_NE (anEmptyCopy.get(), anEmpty.get());
    EXPECT_TRUE (anEmptyCopy->Geometry().IsNull());
    EXPECT_EQ (anEmptyCopy->UseCount(), 3);
    EXPECT_TRUE (anEmptyCopy->IsParameterisationChanged());
    EXPECT_TRUE (anEmptyCopy->SecondReaderFlag());

    opencascade::handle<BaseGGeom_Curve> aCurve = new BaseGGeom_Curve (ALine());
    aCurve->SetExtraData (new TCollection_HAsciiString ("intersection"));
    const opencascade::handle<BaseGGeom_Curve> aCopy = opencascade::handle<BaseGGeom_Curve>::DownCast (BaseGGeom_CurveCopy() (aCurve));
    // The curve is cloned, so changing one wrapper's geometry leaves the other alone, but the
    // extra data is the same object in both.
    EXPECT_NE (aCopy->Curve().get(), aCurve->Curve().get());
    EXPECT_TRUE (aCopy->Curve()->Value (0.).IsEqual (aCurve->Curve()->Value (0.), 0.));
    EXPECT_EQ (aCopy->ExtraData().get(), aCurve->ExtraData().get());
    EXPECT_TRUE (BaseGGeom_CurveCopy() (nullptr).IsNull());

    // Transformed leaves the original where it was.
    gp_Trsf aMove;
    // The line's point at parameter 0 has Z = 3, so the moved one has 13. An empty wrapper can be
    // transformed too and stays empty.
    aMove.SetTranslation (gp_Vec (0., 0., 10.));
    const opencascade::handle<BaseGGeom_Curve> aMoved = aCurve->Transformed (aMove);
    EXPECT_NEAR (aMoved->Curve()->Value (0.).Z(), 13., 1e-12);
    EXPECT_NEAR (aCurve->Curve()->Value (0.).Z(), 3., 1e-12);
    EXPECT_TRUE (opencascade::handle<BaseGGeom_Curve> (new BaseGGeom_Curve())->Transformed (aMove)->Geometry().IsNull());
}

TEST (BaseGGeom_Wrappers, PCurveAndSurfaceCopies)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    opencascade::handle<BaseGGeom_PCurve> aPCurve = new BaseGGeom_PCurve (new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)));
    aPCurve->SetSurface (aPlane);
    const opencascade::handle<BaseGGeom_PCurve> aPCopy = opencascade::handle<BaseGGeom_PCurve>::DownCast (BaseGGeom_PCurveCopy() (aPCurve));
    // Only the 2D curve is cloned. The surface stays the same object, so pcurves on one surface
    // still refer to a common one after copying.
    EXPECT_EQ (aPCopy->Surface().get(), aPlane.get());
    EXPECT_NE (aPCopy->Curve().get(), aPCurve->Curve().get());

    // A surface of another wrapper class still copies into a BaseGGeom_Surface.
    opencascade::handle<BaseGGeom_TBaseSurface<opencascade::handle<Geom_Surface>>> aSurface =
        new BaseGGeom_TBaseSurface<opencascade::handle<Geom_Surface>> (aPlane, 2., 3.);
    // These values and the scales 2 and 3 differ from the defaults checked at the end of this
    // test, so a member left out of the copy is noticed.
    aSurface->myTrsf = Mirror();
    aSurface->SetNormalReversed (true);
    aSurface->SetPCurvesUnusable (true);
    aSurface->IncrementUseCount();
    const opencascade::handle<Standard_Transient> aCopied = BaseGGeom_SurfaceCopy() (aSurface);
    // Compares the exact type: the source is an instance of the base template, and the copy has to
    // be the concrete wrapper class.
    ASSERT_EQ (aCopied->DynamicType(), STANDARD_TYPE (BaseGGeom_Surface));
    const opencascade::handle<BaseGGeom_Surface> aCopy = opencascade::handle<BaseGGeom_Surface>::DownCast (aCopied);
    EXPECT_EQ (aCopy->myUScale, 2.);
    EXPECT_EQ (aCopy->myVScale, 3.);
    EXPECT_EQ (aCopy->myTrsf.Form(), gp_Ax1Mirror);
    EXPECT_TRUE (aCopy->IsNormalReversed());
    EXPECT_TRUE (aCopy->IsPCurvesUnusable());
    EXPECT_EQ (aCopy->UseCount(), 1);
    EXPECT_NE (aCopy->Surface().get(), aPlane.get());
    EXPECT_FALSE (aCopy->Surface().IsNull());

    // Assign takes the re-parametrisation and flags, not the geometry or count.
    opencascade::handle<BaseGGeom_Surface> aTarget = new BaseGGeom_Surface (new Geom_CylindricalSurface (gp::XOY(), 1.));
    // Remembers the target's own cylinder, to show that Assign does not put the source's plane in
    // its place.
    const Standard_Transient* aCylinder = aTarget->Geometry().get();
    aTarget->Assign (aSurface);
    EXPECT_EQ (aTarget->myUScale, 2.);
    EXPECT_EQ (aTarget->myVScale, 3.);
    EXPECT_EQ (aTarget->myTrsf.Form(), gp_Ax1Mirror);
    EXPECT_EQ (aTarget->Geometry().get(), aCylinder);
    EXPECT_EQ (aTarget->UseCount(), 0);
    // Assigning null is allowed and keeps the values taken before.
    aTarget->Assign (nullptr);
    EXPECT_EQ (aTarget->myUScale, 2.);

    const opencascade::handle<BaseGGeom_Surface> aPlain = new BaseGGeom_Surface (aPlane);
    EXPECT_EQ (aPlain->myTrsf.Form(), gp_Identity);
    EXPECT_EQ (aPlain->myUScale, 1.);
    EXPECT_FALSE (aPlain->IsNormalReversed());
}

TEST (BaseGGeom_Wrappers, TrimmedCurveCopyChoosesByType)
{
    // A bare Geom_TrimmedCurve is returned as the same object, not cloned. Curve and pcurve
    // wrappers are copied, each into its own class, and null gives null.
    const opencascade::handle<Standard_Transient> aTrimmed = new Geom_TrimmedCurve (ALine(), 0., 1.);
    EXPECT_EQ (BaseGGeom_TrimmedCurveCopy() (aTrimmed).get(), aTrimmed.get());
    const opencascade::handle<Standard_Transient> aCurve = new BaseGGeom_Curve (ALine());
    const opencascade::handle<Standard_Transient> aCurveCopy = BaseGGeom_TrimmedCurveCopy() (aCurve);
    EXPECT_NE (aCurveCopy.get(), aCurve.get());
    EXPECT_TRUE (aCurveCopy->IsKind (STANDARD_TYPE (BaseGGeom_Curve)));
    const opencascade::handle<Standard_Transient> aPCurve = new BaseGGeom_PCurve (new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)));
    const opencascade::handle<Standard_Transient> aPCurveCopy = BaseGGeom_TrimmedCurveCopy() (aPCurve);
    EXPECT_NE (aPCurveCopy.get(), aPCurve.get());
    EXPECT_TRUE (aPCurveCopy->IsKind (STANDARD_TYPE (BaseGGeom_PCurve)));
    EXPECT_TRUE (BaseGGeom_TrimmedCurveCopy() (nullptr).IsNull());
}

// The first myLimit calls of ShareResult return the bound object and later ones a copy of the same
// dynamic type. With limit 0 even call 1 copies; with limit 2 calls 1 and 2 share and call 3
// copies.
TEST (BaseGGeom_Wrappers, BindersCopyAfterTheShareLimit)
{
    struct Case { uint32_t myLimit; };
    for (const Case& aCase : { Case { 0 }, Case { 2 } }) {
        const boost::intrusive_ptr<Base_Binder> aBinders[] = {
            Base_CopyBinderFactory<BaseGGeom_CurveBinder> (aCase.myLimit).Create(),
            Base_CopyBinderFactory<BaseGGeom_SurfaceBinder> (aCase.myLimit).Create(),
            Base_CopyBinderFactory<BaseGGeom_PCurveBinder> (aCase.myLimit).Create(),
            Base_CopyBinderFactory<BaseGGeom_TrimmedCurveBinder> (aCase.myLimit).Create(),
        };
        // The order must match aBinders, since both are read with the same index. The trimmed
        // curve binder gets a curve wrapper, because a bare Geom_TrimmedCurve would come back from
        // the copy functor as itself.
        const opencascade::handle<Standard_Transient> aResults[] = {
            new BaseGGeom_Curve (ALine()),
            new BaseGGeom_Surface (new Geom_Plane (gp::XOY())),
            new BaseGGeom_PCurve (new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.))),
            new BaseGGeom_Curve (ALine()),
        };
        for (int b = 0; b < 4; ++b) {
            aBinders[b]->Bind (aResults[b]);
            for (uint32_t i = 1; i <= 3; ++i) {
                const opencascade::handle<Standard_Transient> aShared = aBinders[b]->ShareResult();
                ASSERT_FALSE (aShared.IsNull());
                EXPECT_EQ (aShared.get() == aResults[b].get(), i <= aCase.myLimit) << "binder " << b << " call " << i;
                EXPECT_EQ (aShared->DynamicType(), aResults[b]->DynamicType());
            }
        }
        EXPECT_TRUE (aBinders[0]->IsKind (STANDARD_TYPE (BaseGGeom_CurveBinder)));
        EXPECT_TRUE (aBinders[1]->IsKind (STANDARD_TYPE (Base_CountBinder)));
    }
}

// The first call gives away the wrapped plane and the second a copy of it, so two consumers never
// hold the same object. Each call raises the use count, which ends at 2.
TEST (BaseGGeom_Wrappers, FirstConsumerTakesTheGeometryItself)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    opencascade::handle<BaseGGeom_Surface> aSurface = new BaseGGeom_Surface (aPlane);
    const opencascade::handle<Standard_Transient> aFirst = aSurface->UseGeometry();
    const opencascade::handle<Standard_Transient> aSecond = aSurface->UseGeometry();
    EXPECT_EQ (aFirst.get(), aPlane.get());
    EXPECT_NE (aSecond.get(), aPlane.get());
    EXPECT_TRUE (aSecond->IsKind (STANDARD_TYPE (Geom_Plane)));
    EXPECT_EQ (aSurface->UseCount(), 2);
}

TEST (BaseGGeom_Wrappers, AdaptorsAndTypes)
{
    // Null and a wrapper without a curve both give a null adaptor, so callers have to test the
    // result before evaluating it.
    EXPECT_TRUE (BaseGGeom_CurveResTraits<BaseGGeom_Curve>::CreateAdaptor (nullptr).IsNull());
    EXPECT_TRUE (BaseGGeom_CurveResTraits<BaseGGeom_Curve>::CreateAdaptor (new BaseGGeom_Curve()).IsNull());
    const opencascade::handle<Adaptor3d_Curve> aLine = BaseGGeom_CurveResTraits<BaseGGeom_Curve>::CreateAdaptor (new BaseGGeom_Curve (ALine()));
    ASSERT_FALSE (aLine.IsNull());
    EXPECT_TRUE (aLine->Value (2.).IsEqual (gp_Pnt (3., 2., 3.), 1e-12));

    opencascade::handle<BaseGGeom_PCurve> aPCurve = new BaseGGeom_PCurve (new Geom2d_Line (gp_Pnt2d (0., 1.), gp_Dir2d (1., 0.)));
    // A pcurve has a place in 3D only through its surface, so without one there is no adaptor.
    EXPECT_TRUE (BaseGGeom_CurveResTraits<BaseGGeom_PCurve>::CreateAdaptor (aPCurve).IsNull()) << "no surface";
    aPCurve->SetSurface (new Geom_CylindricalSurface (gp::XOY(), 2.));
    const opencascade::handle<Adaptor3d_Curve> anOnSurface = BaseGGeom_CurveResTraits<BaseGGeom_PCurve>::CreateAdaptor (aPCurve);
    ASSERT_FALSE (anOnSurface.IsNull());
    // At parameter pi / 2 the pcurve is at (pi / 2, 1). On the cylinder of radius 2 that is (2
    // cos(pi / 2), 2 sin(pi / 2), 1) = (0, 2, 1).
    EXPECT_TRUE (anOnSurface->Value (M_PI / 2.).IsEqual (gp_Pnt (0., 2., 1.), 1e-12));

    // The template argument is the dimension of the curve: 3 selects the curve wrapper and 2 the
    // pcurve wrapper.
    EXPECT_EQ (BaseGGeom_CurveTraits<3>::DynamicType(), STANDARD_TYPE (BaseGGeom_Curve));
    EXPECT_EQ (BaseGGeom_CurveTraits<2>::DynamicType(), STANDARD_TYPE (BaseGGeom_PCurve));
    EXPECT_TRUE (STANDARD_TYPE (BaseGGeom_Curve)->SubType (STANDARD_TYPE (BaseGGeom_UseCounter)));
    EXPECT_TRUE (STANDARD_TYPE (BaseGGeom_Surface)->SubType (STANDARD_TYPE (BaseGGeom_UseCounter)));
    EXPECT_TRUE (STANDARD_TYPE (BaseGGeom_Surface)->SubType (STANDARD_TYPE (BaseGGeom_BaseSurface)));
    // Unlike curve and surface wrappers, a pcurve wrapper is no use counter, so a downcast to
    // BaseGGeom_UseCounter gives null for it.
    EXPECT_FALSE (STANDARD_TYPE (BaseGGeom_PCurve)->SubType (STANDARD_TYPE (BaseGGeom_UseCounter)));
}

}
