// The B-spline conversion against the kernel's NURBS conversion and the
// input's own mass properties.

#include <ModelAlgoTestTools.hxx>
#include <VeltoTest.hxx>

#include <ModelAlgo_BSplineConverter.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <STEPControl_Reader.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ModelAlgo_BSplineConverterTest {

using namespace velto;

// Area and volume of one shape, used to tell whether a conversion kept the geometry.
struct Mass
{
    double myArea;
    double myVolume;
};

// The volume is signed: a shape whose faces are oriented inwards gives a negative one, so callers
// take its absolute value before using it as a scale.
Mass MassOf (const TopoDS_Shape& theShape)
{
    // Adaptive integration: the fixed rule is too coarse on rational
    // B-splines of few spans.
    GProp_GProps aSurface, aVolume;
    // The last argument is the relative error allowed in the integration. At 1e-9 it stays far
    // below the 1e-4 used in the comparisons, so a difference found there comes from the shapes.
    BRepGProp::SurfaceProperties (theShape, aSurface, 1e-9);
    BRepGProp::VolumeProperties (theShape, aVolume, 1e-9);
    return { aSurface.Mass(), aVolume.Mass() };
}

// Strips rectangular trimming, however deeply nested, so that the type test sees the underlying
// surface. The face must have a surface.
Handle (Geom_Surface) BasisOf (const TopoDS_Face& theFace)
{
    Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    while (aSurface->IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
        aSurface = Handle (Geom_RectangularTrimmedSurface)::DownCast (aSurface)->BasisSurface();
    }
    return aSurface;
}

//! Every face a B-spline within the limits.
void ExpectBSplinesWithin (const TopoDS_Shape& theShape, int theDegree, int theSpans, const std::string& theWhat)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const Handle (Geom_BSplineSurface) aSpline = Handle (Geom_BSplineSurface)::DownCast (BasisOf (TopoDS::Face (anExp.Current())));
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with its
        // next statement.
        ASSERT_FALSE (aSpline.IsNull()) << theWhat;
        EXPECT_LE (aSpline->UDegree(), theDegree) << theWhat;
        EXPECT_LE (aSpline->VDegree(), theDegree) << theWhat;
        // The distinct knots bound the spans, so there is one span fewer than knots: two knots
        // make one span.
        EXPECT_LE (aSpline->NbUKnots() - 1, theSpans) << theWhat;
        EXPECT_LE (aSpline->NbVKnots() - 1, theSpans) << theWhat;
    }
}

// Returns a null shape if the file cannot be read, which the caller has to check. Several roots in
// the file come back as one compound.
TopoDS_Shape ReadStep (const std::string& thePath)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return TopoDS_Shape();
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

// If the file cannot be opened the shape stays null, the same signal as from ReadStep.
TopoDS_Shape ReadBRep (const std::string& thePath)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    BRepTools::Read (aShape, thePath.c_str(), aBuilder);
    return aShape;
}

TEST (ModelAlgo_BSplineConverterTest, DefaultsAndSharing)
{
    ModelAlgo_BSplineConverterParameters aParams;
    EXPECT_EQ (aParams.MaxDegree(), 9);
    EXPECT_EQ (aParams.MaxNumOfSpans(), 10000);
    EXPECT_EQ (aParams.MaxTolerance(), 1e-6);
    EXPECT_EQ (aParams.PriorityConstraint(), ModelAlgo_BSplineConverterParameters::Degree);
    EXPECT_TRUE (aParams.ProcessSurfaces() && aParams.ProcessCurves() && aParams.ProcessCurves2d());

    // The parameters stay non-const and in use after this point, because the test goes on to
    // change them behind the converter's back.
    const ModelAlgo_BSplineConverter aConverter (aParams);
    aParams.SetProcessSurfaces (false); // seen by the converter: one record
    EXPECT_FALSE (aConverter.Parameters().ProcessSurfaces());
    // The accessor returns a reference, so this assignment writes into the record the converter
    // reads as well.
    aParams.MaxDegree() = 5;
    EXPECT_EQ (aConverter.Parameters().MaxDegree(), 5);
    EXPECT_TRUE (aConverter.Perform (ModelData_Shape()).IsNull());
}

TEST (ModelAlgo_BSplineConverterTest, AgainstTheKernelNurbsConversion)
{
    // Each shape is wrapped in a function, so it is built or read only when its turn comes. The
    // first four are analytic primitives, the last two come from data files.
    std::vector<std::pair<std::string, std::function<TopoDS_Shape()> > > aShapes = {
        { "cylinder", [] { return BRepPrimAPI_MakeCylinder (2., 5.).Shape(); } },
        { "sphere", [] { return BRepPrimAPI_MakeSphere (3.).Shape(); } },
        { "cone", [] { return BRepPrimAPI_MakeCone (3., 1., 4.).Shape(); } },
        { "torus", [] { return BRepPrimAPI_MakeTorus (5., 1.).Shape(); } },
        { "wedge", [] { return ReadBRep (VeltoTest::DataPath ("brep/wedge_ok.brep")); } },
        { "screw", [] { return ReadStep (VeltoTest::DataPath ("step/screw.step")); } },
    };
    const ModelAlgo_BSplineConverter aConverter;
    for (const auto& aCase : aShapes) {
        const TopoDS_Shape anInput = aCase.second();
        if (anInput.IsNull()) {
            // Records a failure but lets the remaining shapes run, unlike the assertion further
            // down, which ends the test.
            ADD_FAILURE() << "cannot read " << aCase.first;
            continue;
        }
        const Mass aBefore = MassOf (anInput);
        const TopoDS_Shape aConverted = aConverter.Perform (ModelData_Shape (anInput));
        ASSERT_FALSE (aConverted.IsNull()) << aCase.first;
        // The single-shape form must return a new shape and not hand back its input.
        EXPECT_FALSE (aConverted.IsSame (anInput)) << aCase.first;
        // The limits repeat the default parameters, since the converter was built without any.
        ExpectBSplinesWithin (aConverted, 9, 10000, aCase.first);
        // Validity is compared, not demanded: the conversion must not change the verdict of the
        // check, whatever it was for the input.
        EXPECT_EQ (BRepCheck_Analyzer (aConverted).IsValid(), BRepCheck_Analyzer (anInput).IsValid()) << aCase.first;
        const Mass anAfter = MassOf (aConverted);
        // The tolerance is relative. For the cylinder of radius 2 and height 5 the area is 28 pi,
        // about 87.96, so a difference of about 0.0088 is accepted.
        EXPECT_NEAR (anAfter.myArea, aBefore.myArea, 1e-4 * aBefore.myArea) << aCase.first;
        // Without the absolute value a negative volume would give a negative tolerance, which no
        // result could meet.
        EXPECT_NEAR (anAfter.myVolume, aBefore.myVolume, 1e-4 * std::abs (aBefore.myVolume)) << aCase.first;

        // The kernel's exact conversion gives the same mass.
        const Mass aKernel = MassOf (BRepBuilderAPI_NurbsConvert (anInput, true).Shape());
        EXPECT_NEAR (anAfter.myArea, aKernel.myArea, 1e-4 * aKernel.myArea) << aCase.first;
    }
}

TEST (ModelAlgo_BSplineConverterTest, SurfacesKeptWhenNotProcessed)
{
    ModelAlgo_BSplineConverterParameters aParams;
    // Only surfaces are switched off. Curves keep their default of being processed, which the edge
    // loop below relies on.
    aParams.SetProcessSurfaces (false);
    const TopoDS_Shape aConverted = ModelAlgo_BSplineConverter (aParams).Perform (ModelData_Shape (BRepPrimAPI_MakeCylinder (2., 5.).Shape()));
    bool hasCylinder = false;
    for (TopExp_Explorer anExp (aConverted, TopAbs_FACE); anExp.More(); anExp.Next()) {
        // One cylindrical face is enough, as the two caps are planes.
        hasCylinder = hasCylinder || BasisOf (TopoDS::Face (anExp.Current()))->IsKind (STANDARD_TYPE (Geom_CylindricalSurface));
    }
    EXPECT_TRUE (hasCylinder);
    for (TopExp_Explorer anExp (aConverted, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        // A degenerated edge has no 3D curve, so the type test below would meet a null handle.
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        Handle (Geom_Curve) aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        // A trimmed curve only wraps another one, so the wrapping is removed before the type is
        // checked.
        while (aCurve->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
            aCurve = Handle (Geom_TrimmedCurve)::DownCast (aCurve)->BasisCurve();
        }
        EXPECT_TRUE (aCurve->IsKind (STANDARD_TYPE (Geom_BSplineCurve)));
    }
}

//! A model of two parts, one placed twice, with three bodies in one part.
ModelData_Model TwoParts (std::vector<ModelData_Body>& theBodies)
{
    // The doubled parentheses make the argument an expression, so the line cannot be taken for a
    // function declaration.
    ModelData_BRepRepresentation aThree ((ModelData_BaseObject::initialized()));
    for (int i = 0; i < 3; ++i) {
        // Radii 1, 2 and 3 on axes 10 apart keep the bodies clear of each other and give each its
        // own area.
        aThree.Add (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10. * i, 0., 0.), gp::DZ()), 1. + i, 3.).Shape());
    }
    const ModelData_Part aFirst (aThree, Base_UTF16String ("three"));
    const ModelData_Part aSecond (ModelData_BRepRepresentation (BRepPrimAPI_MakeSphere (2.).Shape()), Base_UTF16String ("sphere"));
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    anAssembly.AddInstance (aFirst, Base_UTF16String());
    anAssembly.AddInstance (aSecond, Base_UTF16String());
    // The second instance of the same part makes a traversal meet the sphere twice, though there
    // is only one body to convert.
    anAssembly.AddInstance (aSecond, Base_UTF16String());
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    // Collects by part, not by instance, which gives 3 + 1 = 4 bodies in a fixed order. They refer
    // to the bodies inside the model, so the caller sees them change.
    for (const ModelData_Part& aPart : { aFirst, aSecond }) {
        const ModelData_BodyList& aBodies = aPart.BRepRepresentation().Get();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            theBodies.push_back (aBodies.Element (i));
        }
    }
    return aModel;
}

// Parts and bodies convert in place, each once, in parallel or in order with
// the same result.
TEST (ModelAlgo_BSplineConverterTest, ModelsConvertInPlaceAlike)
{
    // Index 0 holds the areas of the parallel pass, index 1 those of the sequential one.
    std::vector<double> anAreas[2];
    for (bool aParallel : { true, false }) {
        const ModelAlgoTestTools::ConcurrencySetting aSetting (aParallel);
        std::vector<ModelData_Body> aBodies;
        // Each pass needs a new model, because the conversion changes the bodies in place and a
        // second pass would start from B-splines.
        const ModelData_Model aModel = TwoParts (aBodies);
        std::vector<TopoDS_Shape> aBefore;
        for (const ModelData_Body& aBody : aBodies) {
            // Keeps the shape the body has now, so that it can be compared after the body has
            // received another.
            aBefore.push_back (aBody);
        }
        ModelAlgo_BSplineConverter().Perform (aModel);
        for (size_t i = 0; i < aBodies.size(); ++i) {
            // Read again through the same body object: if the conversion had only returned new
            // bodies, this would still be the old shape.
            const TopoDS_Shape& anAfter = aBodies[i];
            EXPECT_FALSE (anAfter.IsSame (aBefore[i]));
            ExpectBSplinesWithin (anAfter, 9, 10000, "body");
            anAreas[aParallel ? 0 : 1].push_back (MassOf (anAfter).myArea);
        }
    }
    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ (anAreas[0].size(), anAreas[1].size());
    for (size_t i = 0; i < anAreas[0].size(); ++i) {
        // Compares to within a few units in the last place, much tighter than the 1e-4 used
        // against the kernel, since both passes should do the same arithmetic for a body.
        EXPECT_DOUBLE_EQ (anAreas[0][i], anAreas[1][i]);
    }
}

} // namespace ModelAlgo_BSplineConverterTest
