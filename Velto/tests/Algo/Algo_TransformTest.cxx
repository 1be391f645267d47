// Transformation questions and the shape transformer.

#include <AlgoTest_Shapes.hxx>

#include <Algo_Transform.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Ax2.hxx>
#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>

namespace Algo_TransformTest {

using velto::internal::Algo_Transform;

TEST (Algo_TransformTest, Identity)
{
    // SetForm changes only the form flag, so the translation of 5 stays in the numbers while the
    // form says identity. The expected true means that the form alone settles the answer, whatever
    // the translation holds.
    gp_Trsf aNotNormalised;
    aNotNormalised.SetTranslation (gp_Vec (5., 0., 0.));
    aNotNormalised.SetForm (gp_Identity);
    EXPECT_TRUE (Algo_Transform::IsIdentity (aNotNormalised));

    // A scale factor other than 1 takes the form away from identity, so here the numbers decide.
    // The two factors bracket the tolerance: a deviation of 2e-9 counts as a transformation, one
    // of 5e-10 does not.
    gp_Trsf aScaled;
    aScaled.SetScaleFactor (1. + 2e-9);
    EXPECT_FALSE (Algo_Transform::IsIdentity (aScaled));
    gp_Trsf aBarelyScaled;
    aBarelyScaled.SetScaleFactor (1. + 5e-10);
    EXPECT_TRUE (Algo_Transform::IsIdentity (aBarelyScaled));
}

TEST (Algo_TransformTest, InversionAndRigidMotion)
{
    struct Case
    {
        const char* myName;
        gp_Trsf     myTrsf;
        bool        myIsInversion;
        bool        myIsSimple;
    };
    // An inversion has a negative determinant. Both the plane and the point mirror have one, while
    // the half-turn about X is diag (1, -1, -1) with determinant +1. Scale 2 has a positive
    // determinant as well, but it changes lengths, so it answers false to both questions.
    gp_Trsf aPlaneMirror, aPointMirror, anAxisMirror, aMotion, aScale, aNearScale;
    aPlaneMirror.SetMirror (gp_Ax2 (gp_Pnt (1., 2., 3.), gp_Dir (0., 1., 1.)));
    aPointMirror.SetMirror (gp_Pnt (1., 1., 1.));
    anAxisMirror.SetMirror (gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (1., 0., 0.)));
    aMotion.SetRotation (gp_Ax1 (gp_Pnt (1., 0., 0.), gp_Dir (0., 0., 1.)), 0.3);
    // Has to follow SetRotation, which writes the translation part itself because the axis does
    // not pass through the origin. In the other order this vector would be overwritten.
    aMotion.SetTranslationPart (gp_Vec (1., 2., 3.));
    aScale.SetScale (gp_Pnt (0., 0., 0.), 2.);
    aNearScale.SetRotation (gp_Ax1 (gp_Pnt (0., 0., 0.), gp_Dir (0., 1., 0.)), 1.);
    // SetRotation resets the scale to 1, so the factor comes after it. IsSimple accepts this
    // deviation of 5e-8 although IsIdentity already refuses 2e-9: the two questions work with
    // different tolerances.
    aNearScale.SetScaleFactor (1.00000005);
    const Case THE_CASES[] = {
        { "plane mirror", aPlaneMirror, true, false },
        { "point mirror", aPointMirror, true, false },
        { "axis mirror (a half-turn)", anAxisMirror, false, true },
        { "rotation and translation", aMotion, false, true },
        { "uniform scale 2", aScale, false, false },
        { "rotation, scale 1.00000005", aNearScale, false, true },
    };
    for (const Case& aCase : THE_CASES) {
        EXPECT_EQ (Algo_Transform::IsInversion (aCase.myTrsf), aCase.myIsInversion) << aCase.myName;
        EXPECT_EQ (Algo_Transform::IsSimple (aCase.myTrsf), aCase.myIsSimple) << aCase.myName;
    }
}

TEST (Algo_TransformTest, Convert)
{
    gp_Trsf aResult;
    // The fourth argument multiplies the translation: (1, 2, 3) * 10 = (10, 20, 30). The third
    // argument, 5, must not reach the scale factor while the last argument is false, hence the 1
    // expected below.
    ASSERT_TRUE (Algo_Transform::Convert (gp_Mat (1, 0, 0, 0, 1, 0, 0, 0, 1), gp_XYZ (1., 2., 3.), 5., 10., aResult, false));
    EXPECT_TRUE (aResult.TranslationPart().IsEqual (gp_XYZ (10., 20., 30.), 1e-12));
    EXPECT_DOUBLE_EQ (aResult.ScaleFactor(), 1.);

    // With the last argument true the scale is kept. The matrix has determinant -1, and its sign
    // moves into the factor: -1 * 2 = -2.
    ASSERT_TRUE (Algo_Transform::Convert (gp_Mat (-1, 0, 0, 0, 1, 0, 0, 0, 1), gp_XYZ(), 2., 1., aResult, true));
    EXPECT_DOUBLE_EQ (aResult.ScaleFactor(), -2.);
    EXPECT_TRUE (Algo_Transform::IsInversion (aResult));

    ASSERT_TRUE (Algo_Transform::Convert (gp_Mat (1, 0, 0, 0, 1, 0, 0, 0, 1), gp_XYZ(), 1., 1., aResult, true));
    // The form is checked, not just the numbers. aResult still carries the -2 of the call before,
    // so nothing of an earlier result may survive a successful conversion.
    EXPECT_EQ (aResult.Form(), gp_Identity);

    // No placement from a singular matrix or a zero scale: false, result kept.
    aResult.SetTranslation (gp_Vec (7., 0., 0.));
    // Each failing call has one cause. Here the first two rows are equal, which makes the
    // determinant 0; in the next call the matrix is the identity and only the scale is 0.
    EXPECT_FALSE (Algo_Transform::Convert (gp_Mat (1, 0, 0, 1, 0, 0, 0, 0, 1), gp_XYZ(), 1., 1., aResult, true));
    EXPECT_FALSE (Algo_Transform::Convert (gp_Mat (1, 0, 0, 0, 1, 0, 0, 0, 1), gp_XYZ(), 0., 1., aResult, true));
    EXPECT_DOUBLE_EQ (aResult.TranslationPart().X(), 7.);
}

TEST (Algo_TransformTest, NewCurve2d)
{
    gp_Trsf aMirror;
    aMirror.SetMirror (gp_Ax2 (gp_Pnt(), gp_Dir (1., 0., 0.)));
    opencascade::handle<velto::internal::TrsfModification> aModification = new velto::internal::TrsfModification (aMirror);
    EXPECT_STREQ (aModification->DynamicType()->Name(), "TrsfModification");

    // An edge with no pcurve on the face.
    opencascade::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 1.);
    // The surface has to be curved: for a plane, BRep_Tool can compute a missing pcurve by
    // projection, and the edge would then not count as one without a pcurve.
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aCylinder, 0., 1., 0., 1., 1e-7);
    const TopoDS_Edge aFree = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 5.), gp_Pnt (1., 0., 5.));
    opencascade::handle<Geom2d_Curve> aCurve;
    double aTolerance = 0.;
    EXPECT_FALSE (aModification->NewCurve2d (aFree, aFace, aFree, aFace, aCurve, aTolerance));

    // A trimmed pcurve comes back as its basis.
    opencascade::handle<Geom2d_TrimmedCurve> aTrimmed =
      new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0.5, 0.), gp_Dir2d (0., 1.)), 0., 1.);
    // The edge and its pcurve describe the same segment: on the unit cylinder u = 0.5 and v from 0
    // to 1 give (cos 0.5, sin 0.5, v).
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (std::cos (0.5), std::sin (0.5), 0.),
                                                        gp_Pnt (std::cos (0.5), std::sin (0.5), 1.));
    BRep_Builder().UpdateEdge (anEdge, aTrimmed, aFace, 1e-7);
    // Makes sure that the edge really stores a trimmed curve; otherwise the last check could pass
    // without any unwrapping. aTolerance only receives the parameter range here, and its value is
    // not used.
    ASSERT_TRUE (BRep_Tool::CurveOnSurface (anEdge, aFace, aTolerance, aTolerance)->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve)));
    ASSERT_TRUE (aModification->NewCurve2d (anEdge, aFace, anEdge, aFace, aCurve, aTolerance));
    EXPECT_FALSE (aCurve->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve)));
}

// A mirrored body is rebuilt, not relocated: valid, of the same volume, with
// the centroid mirrored.
TEST (Algo_TransformTest, MirroredBottle)
{
    VELTO_REQUIRE_DATA (VeltoTest::DataPath ("brep/bottle.brep"));
    const TopoDS_Shape aBottle = AlgoTest::ReadShape ("brep/bottle.brep");
    gp_Trsf aMirror;
    aMirror.SetMirror (gp_Ax2 (gp_Pnt (3., -1., 2.), gp_Dir (1., 2., -0.5)));
    velto::internal::Transform aTransform (aBottle, aMirror);
    ASSERT_TRUE (aTransform.IsDone());
    const TopoDS_Shape aResult = aTransform.Shape();
    EXPECT_TRUE (aResult.Location().IsIdentity());
    EXPECT_TRUE (BRepCheck_Analyzer (aResult).IsValid());

    GProp_GProps aBefore, anAfter;
    BRepGProp::VolumeProperties (aBottle, aBefore);
    BRepGProp::VolumeProperties (aResult, anAfter);
    EXPECT_NEAR (anAfter.Mass(), aBefore.Mass(), 1e-6 * std::abs (aBefore.Mass()));
    // Turned-in faces would give a negative volume. A mirror flips the sense of every face, so the
    // sign is checked on its own, besides the comparison of the sizes.
    EXPECT_GT (anAfter.Mass(), 0.);
    EXPECT_TRUE (anAfter.CentreOfMass().IsEqual (aBefore.CentreOfMass().Transformed (aMirror), 1e-6));
}

} // namespace Algo_TransformTest
