// Analytic faces made B-spline by the kernel come back as the analytic
// surfaces they were.

#include <ModelAlgo_AnalyticalRecognizer.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <VeltoTest.hxx>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <STEPControl_Reader.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ModelAlgo_AnalyticalRecognizerTest {

using namespace velto;

// Strips rectangular trims until the surface underneath is reached. A trimmed plane is of the
// trimmed type and not a Geom_Plane, so a kind test on the face's own surface would miss it. The
// face must have a surface, as the handle is dereferenced at once.
Handle (Geom_Surface) BasisOf (const TopoDS_Face& theFace)
{
    Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    while (aSurface->IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
        aSurface = Handle (Geom_RectangularTrimmedSurface)::DownCast (aSurface)->BasisSurface();
    }
    return aSurface;
}

// The mass of the surface properties at unit density is the area. The 1e-7 is the relative error
// asked of the integration, ten times finer than the tightest comparison made with the result.
double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps, 1e-7);
    return aProps.Mass();
}

// The sign follows the orientation of the faces: a closed shape turned inside out gives a negative
// volume.
double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps, 1e-7);
    return aProps.Mass();
}

// One primitive to convert and recognise, with what its main surface must look like afterwards.
struct Case
{
    const char*                   myName;
    std::function<TopoDS_Shape()> myMake;
    // Must turn up on at least one face; the others may be of another kind, like the flat caps of
    // a cylinder.
    Handle (Standard_Type)        myKind;
    // Called only with surfaces of myKind, so the casts inside the checks do not give null.
    std::function<bool (const Handle (Geom_Surface)&)> myCheck;
};

TEST (ModelAlgo_AnalyticalRecognizerTest, BSplineFacesComeBackAnalytic)
{
    // Oblique and away from the origin, so that a result placed at the origin or along a
    // coordinate axis fails the checks.
    const gp_Ax2 aFrame (gp_Pnt (1., 2., 3.), gp_Dir (1., 1., 1.));
    const Case aCases[] = {
        { "plane", [&] { return BRepPrimAPI_MakeBox (aFrame, 2., 3., 4.).Shape(); }, STANDARD_TYPE (Geom_Plane),
          [] (const Handle (Geom_Surface)&) { return true; } },
        { "cylinder", [&] { return BRepPrimAPI_MakeCylinder (aFrame, 2.5, 6.).Shape(); }, STANDARD_TYPE (Geom_CylindricalSurface),
          [&] (const Handle (Geom_Surface)& theS) {
              // A cylinder's location may lie anywhere along its axis, so the distance from the
              // frame's origin to the axis line is tested, not the distance between two points.
              // IsParallel accepts the opposite direction as well.
              const Handle (Geom_CylindricalSurface) aC = Handle (Geom_CylindricalSurface)::DownCast (theS);
              return std::abs (aC->Radius() - 2.5) < 1e-6 && aC->Axis().Direction().IsParallel (aFrame.Direction(), 1e-6)
                  && gp_Lin (aC->Axis()).Distance (aFrame.Location()) < 1e-6;
          } },
        // (The surface recogniser does not find cones on oblique axes yet.)
        { "cone", [&] { return BRepPrimAPI_MakeCone (gp_Ax2 (gp_Pnt (1., 2., 3.), gp::DZ()), 3., 1., 4.).Shape(); },
          STANDARD_TYPE (Geom_ConicalSurface),
          [&] (const Handle (Geom_Surface)& theS) {
              // The radius falls from 3 to 1 over a height of 4, so the half angle is atan (2 /
              // 4), about 0.4636. Its sign depends on which way the axis points, hence the inner
              // abs.
              const Handle (Geom_ConicalSurface) aC = Handle (Geom_ConicalSurface)::DownCast (theS);
              return aC->Axis().Direction().IsParallel (gp::DZ(), 1e-6) && gp_Lin (aC->Axis()).Distance (gp_Pnt (1., 2., 3.)) < 1e-6
                  && std::abs (std::abs (aC->SemiAngle()) - std::atan (2. / 4.)) < 1e-6;
          } },
        { "sphere", [&] { return BRepPrimAPI_MakeSphere (aFrame, 2.).Shape(); }, STANDARD_TYPE (Geom_SphericalSurface),
          [&] (const Handle (Geom_Surface)& theS) {
              const Handle (Geom_SphericalSurface) aS = Handle (Geom_SphericalSurface)::DownCast (theS);
              return std::abs (aS->Radius() - 2.) < 1e-6 && aS->Location().Distance (aFrame.Location()) < 1e-6;
          } },
        { "torus", [&] { return BRepPrimAPI_MakeTorus (aFrame, 5., 1.).Shape(); }, STANDARD_TYPE (Geom_ToroidalSurface),
          [&] (const Handle (Geom_Surface)& theS) {
              // Unlike a cylinder, a torus has one centre, so its location can be compared
              // directly.
              const Handle (Geom_ToroidalSurface) aT = Handle (Geom_ToroidalSurface)::DownCast (theS);
              return std::abs (aT->MajorRadius() - 5.) < 1e-6 && std::abs (aT->MinorRadius() - 1.) < 1e-6
                  && aT->Location().Distance (aFrame.Location()) < 1e-6
                  && aT->Axis().Direction().IsParallel (aFrame.Direction(), 1e-6);
          } },
    };
    const ModelAlgo_AnalyticalRecognizer aRecognizer;
    for (const Case& aCase : aCases) {
        const TopoDS_Shape anOriginal = aCase.myMake();
        // The flag asks for a copy, so anOriginal stays analytic and can serve as the reference
        // for area and volume.
        const TopoDS_Shape aSplines = BRepBuilderAPI_NurbsConvert (anOriginal, true).Shape();
        const TopoDS_Shape aBack = aRecognizer.Perform (ModelData_Shape (aSplines));
        ASSERT_FALSE (aBack.IsNull()) << aCase.myName;
        bool hasKind = false;
        for (TopExp_Explorer anExp (aBack, TopAbs_FACE); anExp.More(); anExp.Next()) {
            const Handle (Geom_Surface) aSurface = BasisOf (TopoDS::Face (anExp.Current()));
            EXPECT_FALSE (aSurface->IsKind (STANDARD_TYPE (Geom_BSplineSurface))) << aCase.myName;
            if (aSurface->IsKind (aCase.myKind)) {
                hasKind = true;
                EXPECT_TRUE (aCase.myCheck (aSurface)) << aCase.myName;
            }
            // Applies to the caps of the cylinder and the cone too, not just to the box. The
            // comparison is exact: a recognised plane may not keep a widened face tolerance.
            if (aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
                EXPECT_EQ (BRep_Tool::Tolerance (TopoDS::Face (anExp.Current())), 1e-7) << aCase.myName;
            }
        }
        EXPECT_TRUE (hasKind) << aCase.myName;
        EXPECT_TRUE (BRepCheck_Analyzer (aBack).IsValid()) << aCase.myName;
        // The limits are relative. For the 2 x 3 x 4 box the area is 52 and the volume 24, so they
        // may be off by 5.2e-5 and 2.4e-5.
        EXPECT_NEAR (Area (aBack), Area (anOriginal), 1e-6 * Area (anOriginal)) << aCase.myName;
        EXPECT_NEAR (Volume (aBack), Volume (anOriginal), 1e-6 * Volume (anOriginal)) << aCase.myName;
    }
    EXPECT_TRUE (aRecognizer.Perform (ModelData_Shape()).IsNull());
}

// Parts of other programs made B-spline come back valid, with their mass.
TEST (ModelAlgo_AnalyticalRecognizerTest, RealPartsRoundTrip)
{
    // Parts as written and turned into splines first; the ball mixes
    // spline and analytic curves on its faces.
    const struct
    {
        const char* myFile;
        bool        myToSplines;
        // Relative, for area and volume alike; the ball turned into splines gets ten times the
        // room of the others.
        double      myTolerance;
    } aCases[] = {
        { "brep/wedge_ok.brep", true, 1e-6 }, { "step/screw.step", true, 1e-6 }, { "brep/Ball.brep", false, 1e-6 },
        { "brep/Ball.brep", true, 1e-5 },
    };
    const ModelAlgo_AnalyticalRecognizer aRecognizer;
    for (const auto& aCase : aCases) {
        const std::string aPath = VeltoTest::DataPath (aCase.myFile);
        TopoDS_Shape anOriginal;
        // The dot is part of the search, so the extension decides and not the folder name "brep/".
        if (std::string (aCase.myFile).find (".brep") != std::string::npos) {
            BRep_Builder aBuilder;
            BRepTools::Read (anOriginal, aPath.c_str(), aBuilder);
        } else {
            STEPControl_Reader aReader;
            // On a failed read the shape stays null and the assertion below names the file.
            // OneShape gathers what TransferRoots has produced, so it must come second.
            if (aReader.ReadFile (aPath.c_str()) == IFSelect_RetDone) {
                aReader.TransferRoots();
                anOriginal = aReader.OneShape();
            }
        }
        ASSERT_FALSE (anOriginal.IsNull()) << aCase.myFile;
        // Checked before the run, so that an invalid result cannot be blamed on the file.
        ASSERT_TRUE (BRepCheck_Analyzer (anOriginal).IsValid()) << aCase.myFile;
        // The result is compared with anOriginal and not with anInput, so any deviation the
        // conversion adds also counts against the tolerance.
        const TopoDS_Shape anInput = aCase.myToSplines ? BRepBuilderAPI_NurbsConvert (anOriginal, true).Shape() : anOriginal;
        const TopoDS_Shape aBack   = aRecognizer.Perform (ModelData_Shape (anInput));
        ASSERT_FALSE (aBack.IsNull()) << aCase.myFile;
        EXPECT_TRUE (BRepCheck_Analyzer (aBack).IsValid()) << aCase.myFile << " " << aCase.myToSplines;
        EXPECT_NEAR (Area (aBack), Area (anOriginal), aCase.myTolerance * Area (anOriginal)) << aCase.myFile << " " << aCase.myToSplines;
        // abs keeps the limit positive if the volume is negative; EXPECT_NEAR could not pass with
        // a negative one.
        EXPECT_NEAR (Volume (aBack), Volume (anOriginal), aCase.myTolerance * std::abs (Volume (anOriginal)))
            << aCase.myFile << " " << aCase.myToSplines;
    }
}

// With surfaces switched off the faces must stay B-spline while the edges still become lines,
// which shows that the two are handled separately.
TEST (ModelAlgo_AnalyticalRecognizerTest, FlagsChooseWhatIsOffered)
{
    const TopoDS_Shape aSplines = BRepBuilderAPI_NurbsConvert (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), true).Shape();
    ModelAlgo_AnalyticalRecognizerParameters aParams;
    const ModelAlgo_AnalyticalRecognizer aRecognizer (aParams);
    // Had the constructor taken a copy, the faces would come back as planes and the first loop
    // would fail.
    aParams.SetProcessSurfaces (false); // seen by the recognizer: one record
    const TopoDS_Shape aCurvesOnly = aRecognizer.Perform (ModelData_Shape (aSplines));
    for (TopExp_Explorer anExp (aCurvesOnly, TopAbs_FACE); anExp.More(); anExp.Next()) {
        EXPECT_TRUE (BasisOf (TopoDS::Face (anExp.Current()))->IsKind (STANDARD_TYPE (Geom_BSplineSurface)));
    }
    for (TopExp_Explorer anExp (aCurvesOnly, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        double aFirst = 0., aLast = 0.;
        Handle (Geom_Curve) aCurve = BRep_Tool::Curve (TopoDS::Edge (anExp.Current()), aFirst, aLast);
        // The same stripping as in BasisOf, for curves. A box has no degenerated edges, so each
        // edge has a 3D curve to look at.
        while (aCurve->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
            aCurve = Handle (Geom_TrimmedCurve)::DownCast (aCurve)->BasisCurve();
        }
        EXPECT_TRUE (aCurve->IsKind (STANDARD_TYPE (Geom_Line)));
    }
    // Vertices keep their points.
    TopExp_Explorer aBefore (aSplines, TopAbs_VERTEX), anAfter (aCurvesOnly, TopAbs_VERTEX);
    // Pairs vertices by traversal order, so the result must keep the order of the input. The
    // explorer meets a shared vertex once per use: 6 faces x 4 edges x 2 ends make 48 pairs for 8
    // corners. A distance of exactly 0 allows no shift, not even within tolerance.
    for (; aBefore.More() && anAfter.More(); aBefore.Next(), anAfter.Next()) {
        EXPECT_EQ (BRep_Tool::Pnt (TopoDS::Vertex (aBefore.Current())).Distance (BRep_Tool::Pnt (TopoDS::Vertex (anAfter.Current()))), 0.);
    }
}

// This overload takes a model and its result is read back through aPart, the handle held from
// before the run.
TEST (ModelAlgo_AnalyticalRecognizerTest, PartsChangeInPlace)
{
    const TopoDS_Shape aSplines = BRepBuilderAPI_NurbsConvert (BRepPrimAPI_MakeCylinder (1., 2.).Shape(), true).Shape();
    const ModelData_Part aPart (ModelData_BRepRepresentation (aSplines), Base_UTF16String ("p"));
    ModelData_Model aModel;
    aModel.AddRoot (aPart);
    // Taken before the run, to be compared with the body the part holds afterwards.
    const ModelData_Body aBody = aPart.BRepRepresentation().Get().Element (0);
    ModelAlgo_AnalyticalRecognizer().Perform (aModel);
    EXPECT_EQ (aPart.BRepRepresentation().Get().Element (0).Impl(), aBody.Impl()); // the same body object
    // An unchanged body object would also be found if nothing had happened, so the faces inside
    // are examined too. One cylindrical face is enough, as the caps are planes.
    bool hasCylinder = false;
    for (TopExp_Explorer anExp (aPart.BRepRepresentation().Get().ToOCC(), TopAbs_FACE); anExp.More(); anExp.Next()) {
        hasCylinder = hasCylinder || BasisOf (TopoDS::Face (anExp.Current()))->IsKind (STANDARD_TYPE (Geom_CylindricalSurface));
    }
    EXPECT_TRUE (hasCylinder);
}

} // namespace ModelAlgo_AnalyticalRecognizerTest
