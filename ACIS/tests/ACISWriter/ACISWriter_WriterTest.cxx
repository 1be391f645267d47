// The writer from models of kernel bodies to SAT text, read back by our
// reader: counts, volumes, areas and validity per body shape and version,
// the unit of the file, placements, names and colours of occurrences,
// refused versions and the same bytes with and without concurrency.

#include <ACISTestGenerator.hxx>
#include <ACISTestOracle.hxx>

#include <ACIS_Reader.hxx>
#include <ACIS_Reader_Private.hxx>
#include <ACIS_Writer.hxx>
#include <ACIS_Writer_Private.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_Helper.hxx>
#include <ACISBase_Model.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISGeom_OffSplSur.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_RotSplSur.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISGeom_SumSplSur.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Wire.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_TransformDef.hxx>
#include <ACISWGGeom_Surface.hxx>
#include <ACISWGTopo_GeneratorContext.hxx>
#include <ACISWGTopo_GeneratorHelper.hxx>
#include <ACISWGTopo_SharedGeneratorContext.hxx>
#include <Base_AbstractBinderFactory.hxx>
#include <Base_RWInfo.hxx>
#include <Velto/tests/common/Base_TestChild.hxx>
#include <Velto/tests/common/VeltoBoundingNothing.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoThrowingBinders.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Reader.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>
#include <GeomConvert.hxx>
#include <Quantity_Color.hxx>
#include <Standard_ConstructionError.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace v  = velto;
namespace vi = velto::internal;

// What one shape is compared by: counts of distinct sub-shapes, integrated volume and area, and
// the kernel's own validity check. Measure fills it and ExpectSameBody compares two of them. The
// defaults are the answer for a null shape, with IsValid false, so a text that could not be read
// back fails the comparison and does not pass as an empty body.
struct Measures
{
    // Degenerated edges are also part of Edges; the separate count lets a test take them out
    // again, as the one on Bottom.brep does with Edges - Degenerated.
    int    Solids = 0, Shells = 0, Faces = 0, Edges = 0, Degenerated = 0, Vertices = 0;
    double Volume = 0.0, Area = 0.0;
    bool   IsValid = false;
};

// Counts, integrates and checks theShape. Both the source and the shape read back go through here,
// so an error of the integration itself tends to fall on both sides of a comparison alike.
Measures Measure (const TopoDS_Shape& theShape)
{
    Measures aResult;
    if (theShape.IsNull()) {
        return aResult;
    }
    // Sub-shapes are counted through a map, which holds a shape used twice once, whatever its
    // orientation. A plain exploration of a box would meet each edge from two faces and give 24;
    // the map gives 12 edges and 8 vertices. A writer that stopped sharing edges between faces
    // would therefore show up as a higher count.
    auto aCount = [&theShape] (TopAbs_ShapeEnum theType) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (theShape, theType, aMap);
        return aMap.Extent();
    };
    aResult.Solids   = aCount (TopAbs_SOLID);
    aResult.Shells   = aCount (TopAbs_SHELL);
    aResult.Faces    = aCount (TopAbs_FACE);
    aResult.Edges    = aCount (TopAbs_EDGE);
    aResult.Vertices = aCount (TopAbs_VERTEX);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    // The kernel's indexed maps run from 1 to Extent() inclusive.
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        aResult.Degenerated += BRep_Tool::Degenerated (TopoDS::Edge (anEdges (i))) ? 1 : 0;
    }
    GProp_GProps aVolume, anArea;
    // Integrated adaptively: the fixed-order rule moves by more than the
    // tolerance between two boundaries of one face split or parametrised
    // differently.
    BRepGProp::VolumeProperties (theShape, aVolume, 1e-9);
    BRepGProp::SurfaceProperties (theShape, anArea, 1e-9);
    aResult.Volume  = aVolume.Mass();
    aResult.Area    = anArea.Mass();
    aResult.IsValid = BRepCheck_Analyzer (theShape).IsValid();
    return aResult;
}

//! One part holding theShape under theName.
v::ModelData_Model ModelOf (const TopoDS_Shape& theShape, const char* theName = "part")
{
    v::ModelData_Model aModel;
    const v::ModelData_BRepRepresentation aRep (theShape);
    v::ModelData_Part                     aPart (aRep, v::Base_UTF16String (theName));
    aModel.AddRoot (aPart);
    return aModel;
}

//! The SAT text of theModel; empty when Transfer or writing fails.
std::string Write (const v::ModelData_Model& theModel, const std::function<void (v::ACIS_WriterParameters&)>& theSetUp = {})
{
    // The parameters are set before Transfer, since the conversion already depends on them: a
    // version outside the layouts is refused there, and the unit scales the geometry. Without
    // theSetUp the writer's defaults hold, which are version 700 and, as the tests in inches
    // compare against, millimetres.
    v::ACIS_Writer aWriter;
    if (theSetUp) {
        theSetUp (aWriter.Parameters());
    }
    if (!aWriter.Transfer (theModel)) {
        return std::string();
    }
    std::ostringstream aStream;
    // The text goes to a stream through the private interface, so the round trips need no file on
    // disk. Failure is reported as an empty string, which is why callers assert that the text is
    // not empty before they use it.
    auto&              aPrivate = static_cast<vi::ACIS_Writer_Private&> (*aWriter.Private());
    return aPrivate.WriteFile (aStream) ? aStream.str() : std::string();
}

//! The text read back by our reader into a model.
bool ReadBack (const std::string& theText, v::ModelData_Model& theModel)
{
    v::ACIS_Reader aReader;
    // Transfer runs only when the text was parsed; a failure of either gives false.
    return aReader.ReadMemory (theText.data(), theText.size()) && aReader.Transfer (theModel);
}

// The whole way back from text to one kernel shape. A text that cannot be read gives a null shape,
// including the empty one that Write returns on failure, and Measure turns that into zeros and an
// invalid result.
TopoDS_Shape ShapeOf (const std::string& theText)
{
    v::ModelData_Model aModel;
    if (!ReadBack (theText, aModel)) {
        return TopoDS_Shape();
    }
    return v::ModelData_ShapeConverter::Convert (aModel);
}

//! The text parsed into records.
std::shared_ptr<vi::ACISBase_Model> Records (const std::string& theText)
{
    std::istringstream              aStream (theText);
    std::shared_ptr<vi::ACISBase_Model> aModel;
    // This stops at the parsed records, before any kernel shape is made, so tests can look at what
    // the file itself says: its header, transforms, attributes and chains of lumps and wires. The
    // result is null when parsing fails, so it has to be checked before use.
    if (!vi::ACIS_Reader_Private::ReadFile (aStream, aModel)) {
        return nullptr;
    }
    return aModel;
}

// The bodies among the model's entities, in the order of the entities. Tests rely on that order
// when they take aBodies[0] for the first placement and aBodies[1] for the second. A null model
// gives an empty list.
std::vector<opencascade::handle<vi::ACISTopo_Body>> BodiesOf (const std::shared_ptr<vi::ACISBase_Model>& theModel)
{
    std::vector<opencascade::handle<vi::ACISTopo_Body>> aBodies;
    if (!theModel) {
        return aBodies;
    }
    for (int i = 1; i < theModel->Entities().Length(); ++i) {
        // DownCast gives null for an entity of another type and for a null handle alike, so
        // neither needs a test of its own.
        if (const auto aBody = opencascade::handle<vi::ACISTopo_Body>::DownCast (theModel->Entities().Value (i))) {
            aBodies.push_back (aBody);
        }
    }
    return aBodies;
}

//! The header lines 2 and 3 carry the product, the date and the clock.
std::string WithoutHeaderText (const std::string& theText)
{
    std::istringstream aStream (theText);
    std::string        aLine, aResult;
    for (int aNumber = 1; std::getline (aStream, aLine); ++aNumber) {
        if (aNumber != 2) {
            aResult += aLine + "\n";
        }
    }
    return aResult;
}

// A block drilled right through along z. The tool runs from z = -5 to z = 45 while the box ends at
// 0 and 40, so it sticks out by 5 on both sides; ending flush with the box would give the cut
// coincident faces to resolve.
TopoDS_Shape BoxWithHole()
{
    const TopoDS_Shape aBox  = BRepPrimAPI_MakeBox (20.0, 30.0, 40.0).Shape();
    const TopoDS_Shape aTool = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10.0, 15.0, -5.0), gp::DZ()), 4.0, 50.0).Shape();
    return BRepAlgoAPI_Cut (aBox, aTool).Shape();
}

//! A bulging B-spline from (5, 0, 0) to (5, 0, 10) in the XZ plane.
opencascade::handle<Geom_BSplineCurve> Bulge()
{
    // Four poles of degree 3 with two knots of multiplicity 4 make one Bezier span over [0, 1]:
    // the knots sum to 8 = 4 poles + degree + 1. The curve starts and ends on its outer poles and,
    // at parameter 0.5, reaches x = (5 + 3 * 9 + 3 * 9 + 5) / 8 = 8.
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles.SetValue (1, gp_Pnt (5.0, 0.0, 0.0));
    aPoles.SetValue (2, gp_Pnt (9.0, 0.0, 3.0));
    aPoles.SetValue (3, gp_Pnt (9.0, 0.0, 7.0));
    aPoles.SetValue (4, gp_Pnt (5.0, 0.0, 10.0));
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots.SetValue (1, 0.0);
    aKnots.SetValue (2, 1.0);
    aMults.Init (4);
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
}

//! A ring whose outer face turns the bulge about z: a surface of
//! revolution with its seam, between two annuli and an inner cylinder.
TopoDS_Shape RevolvedBulge (double theAngle)
{
    // The edges are added in the order in which they meet: up the bulge, inwards at z = 10, down
    // at x = 2 and outwards at z = 0. Each new edge has to touch the wire built so far. The
    // profile stays at x >= 2, clear of the axis, so the solid has no singular points.
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (Bulge()).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (5.0, 0.0, 10.0), gp_Pnt (2.0, 0.0, 10.0)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (2.0, 0.0, 10.0), gp_Pnt (2.0, 0.0, 0.0)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (2.0, 0.0, 0.0), gp_Pnt (5.0, 0.0, 0.0)).Edge());
    // The flag restricts the face to a plane through the wire; the profile lies in y = 0.
    const TopoDS_Face aProfile = BRepBuilderAPI_MakeFace (aWire.Wire(), true).Face();
    return BRepPrimAPI_MakeRevol (aProfile, gp::OZ(), theAngle).Shape();
}

//! A face on theSurface offset by theOffset over the given bounds.
TopoDS_Shape OffsetSheet (const opencascade::handle<Geom_Surface>& theSurface, double theOffset, double theU1, double theU2,
                          double theV1, double theV2)
{
    // An offset surface has the parameters of its basis, so the bounds are those of theSurface and
    // not lengths on the offset. The result is a free face, without shell or solid.
    return BRepBuilderAPI_MakeFace (new Geom_OffsetSurface (theSurface, theOffset), theU1, theU2, theV1, theV2, 1e-7).Face();
}

// A named shape of the table below. The name labels failures, so that a loop over the table tells
// which shape went wrong.
struct ShapeCase
{
    const char*                   Name;
    // A function and not a shape: the modelling runs inside the test that asks for it, not during
    // static initialisation, and each call builds a new shape.
    std::function<TopoDS_Shape()> Make;
};

// Shapes shared by the round trips at both versions, the oracle, the inches and the concurrency
// tests; a row added here enters all four. The first ten are solids. The last two are single
// faces, for which Measure finds no solid, so tests treat their volume and shells differently.
const ShapeCase THE_SHAPES[] = {
    { "box", [] { return BRepPrimAPI_MakeBox (gp_Pnt (1.0, 2.0, 3.0), 10.0, 20.0, 30.0).Shape(); } },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5.0, 0.0, 0.0), gp::DX()), 3.0, 12.0).Shape(); } },
    { "half cylinder", [] { return BRepPrimAPI_MakeCylinder (5.0, 8.0, M_PI).Shape(); } },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (gp_Pnt (1.0, 1.0, 1.0), 7.0).Shape(); } },
    { "torus", [] { return BRepPrimAPI_MakeTorus (gp_Ax2 (gp::Origin(), gp::DY()), 10.0, 2.0).Shape(); } },
    { "cone", [] { return BRepPrimAPI_MakeCone (4.0, 1.0, 6.0).Shape(); } },
    { "pointed cone", [] { return BRepPrimAPI_MakeCone (4.0, 0.0, 6.0).Shape(); } },
    { "box with hole", [] { return BoxWithHole(); } },
    { "revolved spline", [] { return RevolvedBulge (2.0 * M_PI); } },
    { "quarter revolved spline", [] { return RevolvedBulge (M_PI / 2.0); } },
    { "offset revolution", [] {
          // Half a turn in u, and in v the whole knot range [0, 1] of the bulge.
          return OffsetSheet (new Geom_SurfaceOfRevolution (Bulge(), gp::OZ()), 1.5, 0.0, M_PI, 0.0, 1.0);
      } },
    { "offset B-spline", [] {
          // An extrusion has no end along its direction, so it is trimmed to v in [-2, 6] before
          // it can be converted to a B-spline. The converted surface keeps these bounds, and the
          // sheet below is cut with the same numbers.
          const opencascade::handle<Geom_Surface> aPatch =
              new Geom_RectangularTrimmedSurface (new Geom_SurfaceOfLinearExtrusion (Bulge(), gp::DY()), 0.0, 1.0, -2.0, 6.0);
          return OffsetSheet (GeomConvert::SurfaceToBSplineSurface (aPatch), -0.5, 0.0, 1.0, -2.0, 6.0);
      } },
};

// Compares a source with what came back; theLabel names shape and version in each message. The
// expectations do not stop at the first difference, so one run shows all the values that moved.
// Degenerated edges count among Edges, so a lost or added one is noticed here too.
void ExpectSameBody (const Measures& theSource, const Measures& theBack, const std::string& theLabel)
{
    EXPECT_TRUE (theBack.IsValid) << theLabel;
    EXPECT_EQ (theSource.Solids, theBack.Solids) << theLabel;
    if (theSource.Solids > 0) {
        // Free faces come back in the shell that every ACIS face needs.
        EXPECT_EQ (theSource.Shells, theBack.Shells) << theLabel;
    }
    EXPECT_EQ (theSource.Faces, theBack.Faces) << theLabel;
    EXPECT_EQ (theSource.Edges, theBack.Edges) << theLabel;
    EXPECT_EQ (theSource.Vertices, theBack.Vertices) << theLabel;
    // The tolerance is relative to the source: a box of 10 x 20 x 30 has volume 6000 and may move
    // by 0.006. The absolute value is needed because the volume integral over an open or inverted
    // boundary can be negative, and a negative tolerance would never be met.
    EXPECT_NEAR (theSource.Volume, theBack.Volume, 1e-6 * std::abs (theSource.Volume)) << theLabel;
    EXPECT_NEAR (theSource.Area, theBack.Area, 1e-6 * std::abs (theSource.Area)) << theLabel;
}

} // namespace

// Takes each shape of the table through writer and reader at both versions. The source is built
// and measured once, outside the loop over versions, so both texts are held against the same
// numbers.
TEST (ACISWriter_RoundTrip, AnalyticSolidsReadBackAlikeAtBothVersions)
{
    for (const ShapeCase& aCase : THE_SHAPES) {
        const TopoDS_Shape aShape  = aCase.Make();
        const Measures     aSource = Measure (aShape);
        for (int aVersion : { 700, 400 }) {
            const std::string aLabel = std::string (aCase.Name) + " at " + std::to_string (aVersion);
            const std::string aText  = Write (ModelOf (aShape), [aVersion] (v::ACIS_WriterParameters& theParameters) {
                theParameters.TargetACISVersion() = aVersion;
            });
            ASSERT_FALSE (aText.empty()) << aLabel;
            // Searching backwards from position 0 can match only at the very start, so this says
            // that the text begins with the version. The blank after the number keeps 400 from
            // matching a longer number with the same first digits.
            EXPECT_EQ (0u, aText.rfind (std::to_string (aVersion) + " ", 0)) << aLabel;
            ExpectSameBody (aSource, Measure (ShapeOf (aText)), aLabel);
        }
    }
}

// The same comparison for shapes this test did not model: kernel files wrapped into one part each,
// and STEP files that keep the parts and assemblies our reader gives them. All models are loaded
// first, so a data file that cannot be read stops the test before any writing.
TEST (ACISWriter_RoundTrip, FilesOfOtherProgramsReadBackAlike)
{
    std::vector<std::pair<std::string, v::ModelData_Model>> aModels;
    for (const char* aName : { "Ball.brep", "bottle.brep", "face1.brep", "wedge_ok.brep" }) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aShape, VeltoTest::DataPath (std::string ("brep/") + aName).c_str(), aBuilder)) << aName;
        aModels.emplace_back (aName, ModelOf (aShape, aName));
    }
    for (const char* aName : { "screw.step", "bug24283_spheres.stp", "as1-oc-214-mat.stp", "as1_motor.step", "linkrods.step",
                               "PQFP-240_32.1x32.1mm_P0.5mm.step" }) {
        v::STEP_Reader aReader;
        v::ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (v::Base_UTF16String (VeltoTest::DataPath (std::string ("step/") + aName).c_str()))) << aName;
        ASSERT_TRUE (aReader.Transfer (aModel)) << aName;
        aModels.emplace_back (aName, aModel);
    }
    for (const auto& aCase : aModels) {
        // The model is flattened into one shape with its placements applied. The same converter is
        // used on the text read back, so occurrences are counted alike on both sides.
        const Measures aSource = Measure (v::ModelData_ShapeConverter::Convert (aCase.second));
        for (int aVersion : { 700, 400 }) {
            const std::string aLabel = aCase.first + " at " + std::to_string (aVersion);
            const std::string aText  = Write (aCase.second, [aVersion] (v::ACIS_WriterParameters& theParameters) {
                theParameters.TargetACISVersion() = aVersion;
            });
            ASSERT_FALSE (aText.empty()) << aLabel;
            ExpectSameBody (aSource, Measure (ShapeOf (aText)), aLabel);
        }
    }
}

// A case of its own, because ExpectSameBody would demand equal edge counts and this file comes
// back with more degenerated edges.
TEST (ACISWriter_RoundTrip, GapsTheSourceClosedByToleranceComeBackClosedByDegeneratedEdges)
{
    // Bottom.brep closes 2D gaps of up to 0.018 at singular corners of four
    // B-spline faces by vertex and edge tolerances of up to 1e-2, and one of
    // its pcurves is extrapolated beyond its B-spline. SAT carries neither
    // the tolerances nor the extrapolation, so healing at the file's
    // resolution closes those gaps with five more degenerated edges, and
    // two more where the written pcurves of two faces stop 3e-6 short of a
    // pole, which the reader keeps as written; every other count, the
    // volume and the area stay the source's.
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, VeltoTest::DataPath ("brep/Bottom.brep").c_str(), aBuilder));
    const Measures aSource = Measure (aShape);
    const Measures aBack   = Measure (ShapeOf (Write (ModelOf (aShape))));
    EXPECT_TRUE (aBack.IsValid);
    EXPECT_EQ (aSource.Solids, aBack.Solids);
    EXPECT_EQ (aSource.Faces, aBack.Faces);
    EXPECT_EQ (aSource.Vertices, aBack.Vertices);
    // Ordinary edges are compared without the degenerated ones, so the added ones do not hide a
    // lost real edge.
    EXPECT_EQ (aSource.Edges - aSource.Degenerated, aBack.Edges - aBack.Degenerated);
    // Seven are the five at the gaps closed by tolerance plus the two at the pole. The number is
    // exact on purpose: a change of the healing in either direction shows here.
    EXPECT_EQ (aSource.Degenerated + 7, aBack.Degenerated);
    EXPECT_NEAR (aSource.Volume, aBack.Volume, 1e-6 * aSource.Volume);
    EXPECT_NEAR (aSource.Area, aBack.Area, 1e-6 * aSource.Area);
}

// An independent reader judges the files, so that a mistake shared by our writer and our reader
// does not pass as a clean round trip. Planar bodies are compared by volume, area and records,
// curved ones by their records.
TEST (ACISWriter_Oracle, EzdxfReadsTheWrittenFiles)
{
    // Planar bodies: ezdxf meshes them to our volume and area.
    std::vector<std::pair<std::string, TopoDS_Shape>> aPlanar;
    aPlanar.emplace_back ("box", BRepPrimAPI_MakeBox (gp_Pnt (1.0, 2.0, 3.0), 10.0, 20.0, 30.0).Shape());
    {
        TopoDS_Shape aWedge;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aWedge, VeltoTest::DataPath ("brep/wedge_ok.brep").c_str(), aBuilder));
        aPlanar.emplace_back ("wedge", aWedge);
        v::ModelData_Model aPrism;
        // This body comes out of a SAT file itself: it is read by our reader, converted to a
        // kernel shape and then written anew.
        ASSERT_TRUE (ReadBack (ACISTest::ReadFile (ACISTest::PrismPath()), aPrism));
        aPlanar.emplace_back ("prism", v::ModelData_ShapeConverter::Convert (aPrism));
    }
    for (const auto& aCase : aPlanar) {
        const Measures aSource = Measure (aCase.second);
        for (int aVersion : { 700, 400 }) {
            const std::string aLabel = aCase.first + " at " + std::to_string (aVersion);
            // Name and version are both in the path, so each planar case leaves a file of its own
            // to look at after a failure.
            const std::string aPath  = VeltoTest::TempDir() + "/writer_" + aCase.first + "_" + std::to_string (aVersion) + ".sat";
            const std::string aText  = Write (ModelOf (aCase.second), [aVersion] (v::ACIS_WriterParameters& theParameters) {
                theParameters.TargetACISVersion() = aVersion;
            });
            ASSERT_FALSE (aText.empty()) << aLabel;
            ACISTest::WriteFile (aPath, aText);
            std::string aMeasures;
            ASSERT_TRUE (ACISTest::RunOracle ("measure '" + aPath + "'", aMeasures)) << aLabel;
            std::istringstream aStream (aMeasures);
            double             aVolume = 0.0, anArea = 0.0;
            // The oracle's answer is text with volume first and area second. Reading it is
            // asserted, as otherwise an error message in its place would be compared as zeros.
            ASSERT_TRUE (aStream >> aVolume >> anArea) << aMeasures;
            // Tighter than the round trips by a factor of a thousand: flat faces with straight
            // edges are meshed without a chord error, so nothing but rounding separates the two
            // values.
            EXPECT_NEAR (aSource.Volume, aVolume, 1e-9 * aSource.Volume) << aLabel;
            EXPECT_NEAR (aSource.Area, anArea, 1e-9 * aSource.Area) << aLabel;
            ACISTest::ExpectSameRecords (*Records (aText), ACISTest::OracleRecords ("sat", aPath));
        }
    }
    // Curved bodies: ezdxf parses every record with our types and pointers.
    for (const ShapeCase& aCase : THE_SHAPES) {
        // One path for all the curved shapes. Each is written, parsed by both sides and compared
        // within its own turn of the loop, before the next one overwrites the file.
        const std::string aPath = VeltoTest::TempDir() + "/writer_curved.sat";
        const std::string aText = Write (ModelOf (aCase.Make()));
        ACISTest::WriteFile (aPath, aText);
        SCOPED_TRACE (aCase.Name);
        ACISTest::ExpectSameRecords (*Records (aText), ACISTest::OracleRecords ("sat", aPath));
    }
}

// The file's numbers are in inches while the model stays in millimetres, so the reader has to
// scale them back by the unit the header states. A writer that scaled the geometry but not the
// header, or the reverse, would be off by 25.4 cubed, about 16387, in volume.
TEST (ACISWriter_RoundTrip, InchesKeepTheMillimetreVolumeAndSayTheUnit)
{
    for (const ShapeCase& aCase : THE_SHAPES) {
        const TopoDS_Shape aShape = aCase.Make();
        const std::string  aText  = Write (ModelOf (aShape), [] (v::ACIS_WriterParameters& theParameters) {
            theParameters.LengthUnit() = v::Base_LU_Inch;
        });
        ASSERT_FALSE (aText.empty()) << aCase.Name;
        const auto aRecords = Records (aText);
        ASSERT_TRUE (aRecords) << aCase.Name;
        // The header gives millimetres per unit of the file, 25.4 for an inch.
        EXPECT_DOUBLE_EQ (25.4, aRecords->Header()->unitScale) << aCase.Name;
        // Against the millimetre file: what the writer approximates on the
        // way (an offset profile) is the same in both units.
        const Measures aSource = Measure (ShapeOf (Write (ModelOf (aShape))));
        const Measures aBack   = Measure (ShapeOf (aText));
        EXPECT_TRUE (aBack.IsValid) << aCase.Name;
        EXPECT_EQ (aSource.Faces, aBack.Faces) << aCase.Name;
        if (aSource.Solids > 0) {
            EXPECT_NEAR (aSource.Volume, aBack.Volume, 1e-9 * aSource.Volume) << aCase.Name;
        } else {
            // The volume of an open sheet depends on how the faces are
            // parametrised; its area does not.
            EXPECT_NEAR (aSource.Area, aBack.Area, 1e-9 * aSource.Area) << aCase.Name;
        }
    }
}

// Probes the range of versions from both ends. 104 is refused while its neighbour 105 is written;
// at the upper end 2800 is written and 2900 refused. A version in the range has to give a file
// that reads back, not merely one that is not empty: the box of 1 x 2 x 3 must return with volume
// 6.
TEST (ACISWriter_Transfer, VersionsOutsideTheLayoutsAreRefused)
{
    const v::ModelData_Model aModel = ModelOf (BRepPrimAPI_MakeBox (1.0, 2.0, 3.0).Shape());
    for (int aVersion : { 105, 200, 500, 1000, 2000, 2800 }) {
        const std::string aText = Write (aModel, [aVersion] (v::ACIS_WriterParameters& theParameters) {
            theParameters.TargetACISVersion() = aVersion;
        });
        ASSERT_FALSE (aText.empty()) << aVersion;
        EXPECT_NEAR (6.0, Measure (ShapeOf (aText)).Volume, 1e-9) << aVersion;
    }
    for (int aVersion : { 104, 2900, 21800 }) {
        // The capture is new for each version, so the message found belongs to this refusal and
        // not to the one before.
        VeltoTest::LogCapture anErrors;
        v::ACIS_Writer  aWriter;
        aWriter.Parameters().TargetACISVersion() = aVersion;
        EXPECT_FALSE (aWriter.Transfer (aModel)) << aVersion;
        EXPECT_NE (std::string::npos, anErrors.All().find ("cannot be written")) << aVersion;
        const std::string aPath = VeltoTest::TempDir() + "/acis_writer_refused.sat";
        // After a refused Transfer the writer has nothing to write: WriteFile is false and must
        // not leave an empty file behind. The three versions share one path, so a file made by one
        // of them would also fail the check for the next.
        EXPECT_FALSE (aWriter.WriteFile (v::Base_UTF16String (aPath.c_str()))) << aVersion;
        EXPECT_FALSE (std::ifstream (aPath).good()) << aVersion;
    }
}

// A writer that was never given a model reports failure instead of writing an empty file. The test
// also pins the default version, 700, which the calls of Write without a set-up use.
TEST (ACISWriter_Transfer, WriteFileBeforeTransferIsFalse)
{
    v::ACIS_Writer aWriter;
    EXPECT_EQ (700, aWriter.Parameters().TargetACISVersion());
    EXPECT_FALSE (aWriter.WriteFile (v::Base_UTF16String ((VeltoTest::TempDir() + "/acis_writer_fresh.sat").c_str())));
}

// One part placed three times: unmoved, shifted, and turned and shifted. SAT has no shared
// definition here, so each placement must come out as a top-level body with the part's name, its
// own transform and its own colour.
TEST (ACISWriter_Transfer, OccurrencesGetTheirOwnBodiesNamesColoursAndPlacements)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    v::ModelData_Part  aPart (v::ModelData_BRepRepresentation (aBox), v::Base_UTF16String ("bracket"));
    v::ModelData_Model aModel;
    v::ModelData_Assembly anAssembly (v::Base_UTF16String ("top"));
    gp_Trsf aMove;
    // 254 mm is chosen to be exactly 10 inches, so the translation expected in the inch file is a
    // round number.
    aMove.SetTranslation (gp_Vec (254.0, 0.0, 0.0));
    gp_Trsf aTurn;
    aTurn.SetRotation (gp::OZ(), M_PI / 2.0);
    // The translation is set after the rotation, since SetRotation replaces the whole
    // transformation, its translation included. The other way round the shift of 50 would be lost.
    aTurn.SetTranslationPart (gp_Vec (0.0, 50.0, 0.0));
    anAssembly.AddInstance (aPart, v::ModelData_Transformation (gp_Trsf()), v::Base_UTF16String ("a"));
    anAssembly.AddInstance (aPart, v::ModelData_Transformation (aMove), v::Base_UTF16String ("b"));
    const v::ModelData_Instance& aTurned = anAssembly.AddInstance (aPart, v::ModelData_Transformation (aTurn), v::Base_UTF16String ("c"));
    // AddInstance hands the instance back as const, hence the cast. The colour is set on this one
    // placement and not on the part, so the other two placements must stay without it.
    const_cast<v::ModelData_Instance&> (aTurned).SetAppearance (v::ModelData_Appearance (v::ModelData_Color (1.0f, 0.0f, 0.0f)));
    aModel.AddRoot (anAssembly);

    for (bool isInches : { false, true }) {
        const std::string aText = Write (aModel, [isInches] (v::ACIS_WriterParameters& theParameters) {
            if (isInches) {
                theParameters.LengthUnit() = v::Base_LU_Inch;
            }
        });
        const auto aRecords = Records (aText);
        ASSERT_TRUE (aRecords);
        EXPECT_EQ (3, aRecords->Header()->numberOfTopLevelEntities);
        const auto aBodies = BodiesOf (aRecords);
        ASSERT_EQ (3u, aBodies.size());
        for (const auto& aBody : aBodies) {
            v::Base_UTF16String aName;
            ASSERT_TRUE (vi::ACISAttr_AttributeHelper::ConvertNameAttribute (vi::ACISAttr_AttributeHelper::FindNameAttribute (aBody), aName));
            // The body carries the name of the part, not the names "a", "b" and "c" of the
            // instances.
            EXPECT_EQ (std::string ("bracket"), std::string (aName.ToUTF8().Data()));
        }
        // The identity placement gives no transform; a translation does not
        // rotate; a rotation with a translation does.
        EXPECT_FALSE (aBodies[0]->transform.HasEntity());
        ASSERT_TRUE (aBodies[1]->transform.HasEntity());
        const auto& aShift = aBodies[1]->transform->definition;
        EXPECT_FALSE (aShift->rotate);
        // Translations are lengths and follow the unit of the file: 254 / 25.4 = 10 in inches. The
        // rotation beside it has no unit.
        EXPECT_NEAR (isInches ? 10.0 : 254.0, aShift->translation.X(), 1e-12);
        ASSERT_TRUE (aBodies[2]->transform.HasEntity());
        EXPECT_TRUE (aBodies[2]->transform->definition->rotate);
        // The first placement shares its part with the red one; a colour found here would mean
        // that the appearance of one occurrence had spread to the others.
        EXPECT_TRUE (vi::ACISAttr_AttributeHelper::FindColorAttribute (aBodies[0]).IsNull());
        v::ModelData_Color aColor;
        ASSERT_TRUE (vi::ACISAttr_AttributeHelper::ConvertColorAttribute (vi::ACISAttr_AttributeHelper::FindColorAttribute (aBodies[2]), aColor));
        EXPECT_NEAR (1.0, aColor.R(), 1e-6);

        // Read back, the three bodies stand where the instances put them.
        const TopoDS_Shape aBack = ShapeOf (aText);
        const Measures     aMeasures = Measure (aBack);
        EXPECT_EQ (3, aMeasures.Solids);
        // Three boxes of 10 x 10 x 10. The volume is in cubic millimetres for the inch file as
        // well, because the reader applies the header's unit.
        EXPECT_NEAR (3000.0, aMeasures.Volume, 1e-6);
    }
}

namespace {

//! A box at theX one of whose edges has its range backwards: the writer
//! leaves out the faces along it and names them.
TopoDS_Shape ACISWriter_BackwardsEdge (double theX)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (theX, 0., 0.), 1., 2., 3.).Shape();
    // The shape handle is const, but the range is kept in the edge's shared representation, so
    // setting it through this copy of the edge changes the box itself. First = 5 and last = -5 is
    // a range no edge can have.
    BRep_Builder().Range (TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current()), 5., -5.);
    return aBox;
}

} // namespace

// Two unnamed parts of an assembly go by the assembly's name, and each
// placement is a body of the file: the faces the writer names are named by
// the body of the file that holds them (a part's first placement), so that
// two parts' faces are told apart and a part placed twice is named once.
// Both parts' faces were named "face 1 of body 1 of "pair"", told as one.
TEST (ACISWriter_Transfer, FacesOfPartsOfOneNameAreNamedByTheirBodyInTheFile)
{
    // Both parts have an empty name, so messages have nothing but the assembly's name "pair" and
    // the number of the body to tell them apart. The second box stands at x = 10, a different
    // shape and not a copy of the first.
    v::ModelData_Part     aFirst (v::ModelData_BRepRepresentation (ACISWriter_BackwardsEdge (0.)), v::Base_UTF16String());
    v::ModelData_Part     aSecond (v::ModelData_BRepRepresentation (ACISWriter_BackwardsEdge (10.)), v::Base_UTF16String());
    v::ModelData_Assembly anAssembly (v::Base_UTF16String ("pair"));
    gp_Trsf               aMove;
    aMove.SetTranslation (gp_Vec (0., 20., 0.));
    // The order of the instances decides the numbers of the bodies: the first part gives bodies 1
    // and 2, the second part body 3.
    anAssembly.AddInstance (aFirst, v::ModelData_Transformation (gp_Trsf()), v::Base_UTF16String());
    anAssembly.AddInstance (aFirst, v::ModelData_Transformation (aMove), v::Base_UTF16String());
    anAssembly.AddInstance (aSecond, v::ModelData_Transformation (gp_Trsf()), v::Base_UTF16String());
    v::ModelData_Model anInput;
    anInput.AddRoot (anAssembly);
    for (const bool isConcurrent : { false, true }) {
        SCOPED_TRACE (isConcurrent);
        // The private Transfer is called directly, since the test needs the converted model and
        // the log but no text. The switch for concurrency sits in the implementation of the
        // parameters.
        v::ACIS_WriterParameters aParameters;
        aParameters.Impl()->myConcurrency = isConcurrent;
        std::shared_ptr<vi::ACISBase_Model> aModel;
        VeltoTest::LogCapture               aLog;
        ASSERT_TRUE (vi::ACIS_Writer_Private::Transfer (anInput, aModel, aParameters, vi::Base_RWInfo::Create()));
        // All three bodies are written even though each has lost faces: a face left out does not
        // take its body with it.
        EXPECT_EQ (3u, BodiesOf (aModel).size());
        const std::string aTail = " of \"pair\" is left out";
        // The same line for both placements of the first part: the console
        // shows a line once.
        EXPECT_LE (1u, aLog.Count ("SAT writer: face 1 of body 1" + aTail)) << aLog.All();
        // Body 2 is the moved placement of the first part, whose faces go by body 1. A line with
        // this number would tell of the same face twice.
        EXPECT_EQ (0u, aLog.Count ("SAT writer: face 1 of body 2" + aTail)) << aLog.All();
        EXPECT_LE (1u, aLog.Count ("SAT writer: face 1 of body 3" + aTail)) << aLog.All();
    }
}

// Bodies converted at the same time may finish in any order, so this checks that entities, their
// numbering and their attributes are laid down in the order of the model. Mixed shapes make the
// bodies take different times and pass through different converters.
TEST (ACISWriter_Transfer, ConcurrencyGivesTheSameText)
{
    v::ModelData_Model aModel;
    v::ModelData_Assembly anAssembly (v::Base_UTF16String ("grid"));
    for (int i = 0; i < 12; ++i) {
        // The table has twelve rows, so the loop uses each one once; the remainder keeps the index
        // valid should the table become shorter. The copies are spread 100 apart along x.
        const TopoDS_Shape aShape = THE_SHAPES[i % (sizeof (THE_SHAPES) / sizeof (THE_SHAPES[0]))].Make();
        v::ModelData_Part  aPart (v::ModelData_BRepRepresentation (aShape), v::Base_UTF16String (std::to_string (i).c_str()));
        gp_Trsf            aMove;
        aMove.SetTranslation (gp_Vec (100.0 * i, 0.0, 0.0));
        anAssembly.AddInstance (aPart, v::ModelData_Transformation (aMove));
    }
    aModel.AddRoot (anAssembly);
    const std::string aSerial = Write (aModel, [] (v::ACIS_WriterParameters& theParameters) { theParameters.Impl()->myConcurrency = false; });
    const std::string aParallel = Write (aModel, [] (v::ACIS_WriterParameters& theParameters) { theParameters.Impl()->myConcurrency = true; });
    ASSERT_FALSE (aSerial.empty());
    EXPECT_EQ (WithoutHeaderText (aSerial), WithoutHeaderText (aParallel));
}

//! An exception of our own whose message is empty.
struct ACISWriter_SilentError : std::exception
{
    // An empty text, not a null pointer, so the writer has to notice the lack of words itself. The
    // type stands outside the unnamed namespace, and the expected message spells its name bare.
    const char* what() const noexcept override { return ""; }
};

namespace {

//! What a solid's binder throws, and how the writer then names the body.
struct ACISWriter_Throw
{
    std::function<void()> myThrow;
    const char*           myMessage;
};

// The rows are addressed by their index: BodyThatThrows passes it to a child process, and
// BodyThatThrowsChild looks up the same row of the same table. They go from an exception with a
// message, over two without one, to a thrown int, which has no exception type to ask.
const ACISWriter_Throw THE_ACISWriter_Throws[] = {
    { [] { throw std::runtime_error ("no binder for a solid"); }, "SAT writer: body 1 of \"box and wire\" is left out: no binder for a solid" },
    // Without a message the exception's type says what went wrong.
    { [] { throw ACISWriter_SilentError(); },
      "SAT writer: body 1 of \"box and wire\" is left out: its conversion threw ACISWriter_SilentError, without a message" },
    { [] { throw Standard_ConstructionError(); },
      "SAT writer: body 1 of \"box and wire\" is left out: its conversion threw Standard_ConstructionError, without a message" },
    { [] { throw 7; }, "SAT writer: body 1 of \"box and wire\" is left out: its conversion threw an exception of an unknown type" },
};

} // namespace

TEST (ACISWriter_Bodies, BodyThatThrows)
{
    // The child process runs the same program. Without this a child that came to this test would
    // start children of its own.
    if (Base_TestChild::IsChild()) {
        GTEST_SKIP();
    }
    // The solid binders of the writer's table are replaced for the process
    // that runs the child: a fresh one, whose table has cached nothing yet.
    for (size_t i = 0; i < sizeof (THE_ACISWriter_Throws) / sizeof (THE_ACISWriter_Throws[0]); ++i) {
        SCOPED_TRACE (THE_ACISWriter_Throws[i].myMessage);
        int               aStatus = -1;
        // One process for each row, as a binder once replaced stays in the table for the life of
        // the process. The row travels in an environment variable.
        const std::string anOut   = Base_TestChild::Run ("ACISWriter_Bodies.BodyThatThrowsChild", "ACISWRITER_THROW=" + std::to_string (i), &aStatus);
        EXPECT_EQ (0, aStatus) << anOut;
        // Exit status 0 alone is not enough: a child whose filter matched no test, or whose test
        // was skipped, can end with it too. The summary line shows that exactly one test ran and
        // passed.
        EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
    }
}

TEST (ACISWriter_Bodies, BodyThatThrowsChild)
{
    VELTO_CHILD_ONLY();
    const char* aRow = std::getenv ("ACISWRITER_THROW");
    ASSERT_NE (aRow, nullptr);
    // The index comes from the loop in BodyThatThrows, which stays within the table.
    const ACISWriter_Throw& aThrow = THE_ACISWriter_Throws[std::strtoul (aRow, nullptr, 10)];
    // The static tables are set up first; the binders for solids are then replaced in the table
    // that the writer's generators use.
    vi::ACISBase_Helper::InitStatic();
    // The body converter itself asks for the solid's binder, outside the
    // drivers that catch a failing face or shell.
    ASSERT_TRUE (vi::ACISWGTopo_GeneratorHelper::ShapeBinderFactoryTable()->Bind (
        TopAbs_SOLID, boost::shared_ptr<vi::Base_AbstractBinderFactory> (new VeltoTest::ThrowingBinders (aThrow.myThrow))));
    // One part of a box and a wire body: the box's body fails alone, in a
    // serial and in a concurrent conversion, and the wire is written.
    v::ModelData_BRepRepresentation aRep;
    // The order counts: the box is added first and becomes body 1, the body named in the expected
    // messages. The wire after it shows that the conversion goes on past the failure.
    aRep.Add (BRepPrimAPI_MakeBox (1.0, 2.0, 3.0).Shape());
    aRep.Add (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.))).Wire());
    v::ModelData_Model anInput;
    anInput.AddRoot (v::ModelData_Part (aRep, v::Base_UTF16String ("box and wire")));
    for (const bool isConcurrent : { false, true }) {
        SCOPED_TRACE (isConcurrent);
        v::ACIS_WriterParameters aParameters;
        aParameters.Impl()->myConcurrency = isConcurrent;
        std::shared_ptr<vi::ACISBase_Model>    aModel;
        const std::shared_ptr<vi::Base_RWInfo> anInfo = vi::Base_RWInfo::Create();
        VeltoTest::LogCapture                  aLog;
        // The transfer as a whole succeeds although one body was lost; the loss is told by the
        // fail count and the log. Of the two bodies the one left must be the wire, so it has a
        // wire and no lump.
        ASSERT_TRUE (vi::ACIS_Writer_Private::Transfer (anInput, aModel, aParameters, anInfo));
        const auto aBodies = BodiesOf (aModel);
        ASSERT_EQ (1u, aBodies.size()) << aLog.All();
        EXPECT_TRUE (aBodies[0]->wire.HasEntity());
        EXPECT_FALSE (aBodies[0]->lump.HasEntity());
        EXPECT_EQ (1u, anInfo->myFailCount.load());
        // Named as a face left out is: by the body's index and its part.
        EXPECT_EQ (1u, aLog.Count (aThrow.myMessage)) << aLog.All();
    }
}

// The ends of the range of models: nothing at all, assemblies without a shape, and a body of a
// single point. The first is tried at two levels, because the private conversion accepts an empty
// model while the public writer refuses it.
TEST (ACISWriter_Bodies, AcornAndEmptyModels)
{
    // The conversion of a model without parts gives a file without bodies.
    std::shared_ptr<vi::ACISBase_Model> anEmptyModel;
    // A model without parts is no error at this level: the result is a model with a valid header
    // and no top-level entities, and it can be written and parsed again.
    ASSERT_TRUE (vi::ACIS_Writer_Private::Transfer (v::ModelData_Model(), anEmptyModel, v::ACIS_WriterParameters(), vi::Base_RWInfo::Create()));
    std::ostringstream  anEmptyText;
    v::Base_ProgressStatus aStatus;
    ASSERT_TRUE (vi::ACIS_Writer_Private::WriteFile (anEmptyModel, aStatus, anEmptyText));
    const auto aNoBodies = Records (anEmptyText.str());
    ASSERT_TRUE (aNoBodies);
    EXPECT_EQ (0, aNoBodies->Header()->numberOfTopLevelEntities);
    EXPECT_TRUE (BodiesOf (aNoBodies).empty());
    // Such a file holds nothing of the model, so the writer refuses a model
    // without a part that has a shape, assemblies or not (a scene of
    // lights), and says why, once.
    v::ModelData_Assembly aScene (v::Base_UTF16String ("Scene"));
    aScene.AddInstance (v::ModelData_Assembly (v::Base_UTF16String ("Lamp")), v::Base_UTF16String ("lamp"));
    aScene.AddInstance (v::ModelData_Part (v::Base_UTF16String ("empty")), v::Base_UTF16String ("nothing"));
    v::ModelData_Model aLights;
    aLights.AddRoot (aScene);
    for (const v::ModelData_Model& aModel : { v::ModelData_Model(), aLights }) {
        VeltoTest::LogCapture aLog;
        // Write goes through the public Transfer, whose refusal arrives here as an empty text.
        EXPECT_TRUE (Write (aModel).empty());
        EXPECT_EQ (1u, aLog.Count ("SAT writer: the model holds no shape this format can write")) << aLog.All();
        // The single reason above must stand alone, without a second line about assemblies that
        // would not apply to the model without any.
        EXPECT_EQ (0u, aLog.Count ("assemblies")) << aLog.All();
    }

    // A lone vertex becomes a point body: lump, shell, wire, coedge, edge.
    const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (1.0, 2.0, 3.0)).Shape();
    const auto         aRecords = Records (Write (ModelOf (aVertex)));
    ASSERT_TRUE (aRecords);
    const auto aBodies = BodiesOf (aRecords);
    ASSERT_EQ (1u, aBodies.size());
    ASSERT_TRUE (aBodies[0]->lump.HasEntity());
}

// Order and number of the pieces are checked twice: along the chain in the records and by position
// after reading back. The pieces stand 10 apart in x, so a piece's place tells its index.
TEST (ACISWriter_Bodies, ManyShellsAndWiresKeepTheirOrder)
{
    // A sheet of loose faces (as a mesh becomes) gives a lump per face and a
    // wire body a wire per wire, chained as the compounds hold them, nested
    // compounds included.
    struct Case
    {
        const char*   myName;
        TopAbs_ShapeEnum myType;
    };
    for (const Case& aCase : { Case { "sheet", TopAbs_FACE }, Case { "wires", TopAbs_EDGE } }) {
        SCOPED_TRACE (aCase.myName);
        BRep_Builder    aBuilder;
        TopoDS_Compound anOuter, anInner;
        aBuilder.MakeCompound (anOuter);
        aBuilder.MakeCompound (anInner);
        const int aCount = 5;
        for (int i = 0; i < aCount; ++i) {
            const double x = 10.0 * i;
            const TopoDS_Shape aPiece =
              aCase.myType == TopAbs_FACE
                ? TopoDS_Shape (BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (x, 0., 0.), gp::DZ()), 0., 4., 0., 4.).Face())
                : TopoDS_Shape (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Pnt (x, 0., 0.), gp_Pnt (x + 4., 0., 0.))).Wire());
            // Pieces 1 and 2 go into the inner compound, which joins the outer one right after
            // piece 2. The outer compound then holds 0, (1, 2), 3, 4, and walking it in depth
            // gives x = 0, 10, 20, 30, 40. Added at any other time, the nested pair would break
            // the rising order that is expected below.
            aBuilder.Add (i == 1 || i == 2 ? anInner : anOuter, aPiece);
            if (i == 2) {
                aBuilder.Add (anOuter, anInner);
            }
        }
        const std::string aText    = Write (ModelOf (anOuter));
        const auto        aRecords = Records (aText);
        ASSERT_TRUE (aRecords);
        const auto aBodies = BodiesOf (aRecords);
        ASSERT_EQ (1u, aBodies.size());
        int aChained = 0;
        if (aCase.myType == TopAbs_FACE) {
            // The count in the condition ends the walk over a chain that loops back on itself: it
            // stops at 6, which then fails the comparison with 5 instead of hanging the test.
            for (auto aLump = aBodies[0]->lump.Entity(); !aLump.IsNull() && aChained <= aCount; aLump = aLump->nextLump.Entity()) {
                // Each lump has to point back to the body it is chained from, not just the first
                // one.
                EXPECT_EQ (aBodies[0].get(), aLump->body.get());
                ++aChained;
            }
        } else {
            for (auto aWire = aBodies[0]->wire.Entity(); !aWire.IsNull() && aChained <= aCount; aWire = aWire->nextWire.Entity()) {
                ++aChained;
            }
        }
        EXPECT_EQ (aCount, aChained);
        // Read back, the pieces come in the order written.
        const TopoDS_Shape aBack = ShapeOf (aText);
        std::vector<double> aStarts;
        // A sheet is explored by faces and the wires by edges, and each piece has exactly one of
        // these, so there is one start for each piece.
        for (TopExp_Explorer anExp (aBack, aCase.myType); anExp.More(); anExp.Next()) {
            Bnd_Box aBox;
            BRepBndLib::Add (anExp.Current(), aBox);
            aStarts.push_back (aBox.CornerMin().X());
        }
        ASSERT_EQ (static_cast<size_t> (aCount), aStarts.size());
        for (int i = 0; i < aCount; ++i) {
            // The bounding box is widened by the tolerance of the shape, so its lower corner lies
            // slightly below 10 * i; 1e-3 covers that and is far below the spacing of 10.
            EXPECT_NEAR (10.0 * i, aStarts[i], 1e-3) << i;
        }
    }
}

namespace {

//! A writing generator of one body in theUnit, and the wrapper it makes of
//! a kernel surface.
struct SurfaceWriting
{
    explicit SurfaceWriting (v::Base_LengthUnit theUnit = v::Base_LU_Millimeter)
    {
        // The static tables come first, as the generator made below finds its binders through
        // them. The representation is empty: these tests hand surfaces and faces to the generator
        // one by one instead of converting a part.
        vi::ACISBase_Helper::InitStatic();
        v::ACIS_WriterParameters aParameters;
        aParameters.LengthUnit() = theUnit;
        const boost::shared_ptr<vi::ACISWGTopo_SharedGeneratorContext> aShared (new vi::ACISWGTopo_SharedGeneratorContext (aParameters));
        const auto aContext = std::make_shared<vi::ACISWGTopo_GeneratorContext> (v::ModelData_BRepRepresentation(), aShared);
        Generator = vi::ACISWGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString ("surfaces"), nullptr, aContext);
    }

    // Converts one surface and gives its wrapper, or null when the conversion failed. Calls on one
    // SurfaceWriting share its generator, so pasting a surface and then its basis shows whether
    // both refer to the same definition.
    opencascade::handle<vi::ACISWGGeom_Surface> Paste (const opencascade::handle<Geom_Surface>& theSurface)
    {
        opencascade::handle<Standard_Transient> aResult;
        Generator->Paste (opencascade::handle<Standard_Transient> (theSurface), aResult, true);
        return opencascade::handle<vi::ACISWGGeom_Surface>::DownCast (aResult);
    }

    // The spline surface behind the wrapper's definition, as type T; null when the definition is
    // not a spline or its surface is of another kind, so one check by the caller covers both.
    // theWrapper itself must not be null.
    template <typename T>
    static opencascade::handle<T> SplSurOf (const opencascade::handle<vi::ACISWGGeom_Surface>& theWrapper)
    {
        const auto aDef = opencascade::handle<vi::ACISGeom_SplineDef>::DownCast (theWrapper->Surface()->definition);
        return aDef.IsNull() ? opencascade::handle<T>() : opencascade::handle<T>::DownCast (aDef->splSur);
    }

    boost::shared_ptr<vi::Base_GeneratorV2> Generator;
};

opencascade::handle<Geom_Curve> Segment (const gp_Pnt& theStart, const gp_Dir& theDirection, double theLength)
{
    // A direction has unit length, so the line's parameter is a distance and the segment runs over
    // [0, theLength] whatever the direction.
    return new Geom_TrimmedCurve (new Geom_Line (theStart, theDirection), 0.0, theLength);
}

} // namespace

// Edges inside or outside a face bound nothing: written as coedges of its
// loop, the face read back with another boundary and invalid. They are left
// out, said so, the face keeps its boundary; a face of such edges alone is
// no face.
TEST (ACISWriter_Faces, EdgesThatBoundNothing)
{
    // One arrangement of a square face and an extra segment, with the words the writer must leave
    // on the segment's wire and on the face. What matters is whether the segment shares the outer
    // wire or has its own, and whether there is an outer wire at all.
    struct Case
    {
        const char*        myName;
        TopAbs_Orientation myOrientation;
        bool               isInOuterWire; //!< else a wire of its own
        bool               hasOuterWire;
        // A wire that loses all its edges is a failure, one that loses just some of them a
        // warning: the outer wire with an internal edge still has its four sides.
        Message_Gravity    myGravity;     //!< of the words on the wire of the segment
        const char*        myWireWords;
        const char*        myFaceWords;   //!< on the face, if any
    };
    const Case aCases[] = {
        { "internal wire", TopAbs_INTERNAL, false, true, Message_Fail, "No edges converted", "Failed to convert wire 2" },
        { "external wire", TopAbs_EXTERNAL, false, true, Message_Fail, "No edges converted", "Failed to convert wire 2" },
        { "internal edge of the outer wire", TopAbs_INTERNAL, true, true, Message_Warning, "Not all edges converted", nullptr },
        { "internal wire alone", TopAbs_INTERNAL, false, false, Message_Fail, "No edges converted", "No wires converted" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const VeltoTest::BoundingNothing aShapes = VeltoTest::MakeBoundingNothing (aCase.myOrientation, aCase.isInOuterWire, aCase.hasOuterWire);
        const TopoDS_Face&               aFace   = aShapes.Face;
        SurfaceWriting                          aWriting;
        opencascade::handle<Standard_Transient> aResult;
        aWriting.Generator->Paste (aFace, aResult, true);
        // Joins all messages of one gravity that the generator keeps for a shape. Because the
        // joined text is compared as a whole, a second, unexpected message fails the test as well.
        // A shape without a binder gives an empty text.
        const auto Words = [&aWriting] (const TopoDS_Shape& theShape, Message_Gravity theGravity) {
            const boost::intrusive_ptr<vi::Base_Binder> aBinder = aWriting.Generator->Impl().Result (theShape);
            std::string                                 aTexts;
            if (!aBinder) {
                return aTexts;
            }
            for (vi::Base_Binder::MessageList::Iterator anIt (aBinder->Messages (theGravity)); anIt.More(); anIt.Next()) {
                aTexts += TCollection_AsciiString (anIt.Value()).ToCString();
            }
            return aTexts;
        };
        EXPECT_EQ (Words (aShapes.Segment, aCase.myGravity), aCase.myWireWords);
        if (aCase.myFaceWords) {
            // With an outer wire the face survives and the lost wire is a warning on it; without
            // one no boundary is left, and the face itself fails.
            EXPECT_EQ (Words (aFace, aCase.hasOuterWire ? Message_Warning : Message_Fail), aCase.myFaceWords);
        }
        const opencascade::handle<vi::ACISTopo_Face> anAcisFace = opencascade::handle<vi::ACISTopo_Face>::DownCast (aResult);
        if (!aCase.hasOuterWire) {
            EXPECT_TRUE (anAcisFace.IsNull());
            continue;
        }
        // One loop, of the square's four sides.
        ASSERT_FALSE (anAcisFace.IsNull());
        const opencascade::handle<vi::ACISTopo_Loop> aLoop = anAcisFace->loop.Entity();
        ASSERT_FALSE (aLoop.IsNull());
        // A second loop would be the segment written as a boundary after all.
        EXPECT_FALSE (aLoop->nextLoop.HasEntity());
        int                                  aCount = 0;
        const opencascade::handle<vi::ACISTopo_CoEdge> aFirst = aLoop->coedge.Entity();
        opencascade::handle<vi::ACISTopo_CoEdge>       aCoEdge = aFirst;
        // The coedges of a loop form a ring, so the walk ends when it is back at the first one. A
        // null link stops the test, and the limit of 100 ends a walk that enters a ring without
        // the first coedge.
        do {
            ASSERT_FALSE (aCoEdge.IsNull());
            aCoEdge = aCoEdge->nextCoedge.Entity();
            ++aCount;
        } while (aCoEdge != aFirst && aCount < 100);
        EXPECT_EQ (aCount, 4);
    }
}

// An extrusion is the point sum C(u) + v * D, which is written as a sum surface of the curve and a
// straight. The tube is a circle of radius 4 swept along z; u is the angle on the circle and v the
// distance along the sweep.
TEST (ACISWriter_Surfaces, ExtrusionsBecomeSumsOfTheCurveAndAStraight)
{
    const opencascade::handle<Geom_Surface> aTube =
        new Geom_SurfaceOfLinearExtrusion (new Geom_Circle (gp_Ax2 (gp::Origin(), gp::DZ()), 4.0), gp::DZ());
    for (v::Base_LengthUnit aUnit : { v::Base_LU_Millimeter, v::Base_LU_Inch }) {
        SurfaceWriting aWriting (aUnit);
        const auto     aWrapper = aWriting.Paste (aTube);
        ASSERT_FALSE (aWrapper.IsNull());
        const auto aSum = SurfaceWriting::SplSurOf<vi::ACISGeom_SumSplSur> (aWrapper);
        ASSERT_FALSE (aSum.IsNull());
        ASSERT_TRUE (aSum->curve1->IsKind (STANDARD_TYPE (vi::ACISGeom_EllipseDef)));
        const auto aLine = opencascade::handle<vi::ACISGeom_StraightDef>::DownCast (aSum->curve2);
        ASSERT_FALSE (aLine.IsNull());
        // The straight runs through the origin: the circle already gives the position, and a root
        // elsewhere would shift the whole surface. The comparison is exact in both units.
        EXPECT_TRUE (aLine->rootPoint.IsEqual (gp_XYZ (0.0, 0.0, 0.0), 0.0));
        EXPECT_TRUE (aLine->direction.IsEqual (gp_XYZ (0.0, 0.0, 1.0), 0.0));
        EXPECT_EQ (vi::ACISGeom::Closure_Periodic, aSum->uClosure);
        EXPECT_EQ (vi::ACISGeom::Closure_Open, aSum->vClosure);
        EXPECT_DOUBLE_EQ (0.0, aSum->uRangeStart);
        EXPECT_DOUBLE_EQ (2.0 * M_PI, aSum->uRangeEnd);
        // The extrusion is unbounded, and the kernel's infinite value 2e100 is written as it
        // stands. It is the same in inches, not divided by 25.4.
        EXPECT_DOUBLE_EQ (-2e100, aSum->vRangeStart);
        EXPECT_DOUBLE_EQ (2e100, aSum->vRangeEnd);
        EXPECT_DOUBLE_EQ (aSum->ownVEnd, aSum->vRangeEnd);
        EXPECT_FALSE (opencascade::handle<vi::ACISGeom_SplineDef>::DownCast (aWrapper->Surface()->definition)->reversed);
        EXPECT_DOUBLE_EQ (1.0, aWrapper->myUScale);
        // u is an angle and needs no scale, while v is a length: a point at v = 25.4 mm of the
        // kernel's surface is at v = 1 in a file in inches.
        EXPECT_DOUBLE_EQ (aUnit == v::Base_LU_Inch ? 1.0 / 25.4 : 1.0, aWrapper->myVScale);
        EXPECT_FALSE (aWrapper->IsNormalReversed());
    }
}

// The kernel has the angle in u and the profile in v, the written surface the profile in u and the
// angle in v. The test follows that swap through ranges, closures, singularity, the sense of the
// surface and the transformation of a point.
TEST (ACISWriter_Surfaces, RevolutionsSwapTheirParameters)
{
    struct Case
    {
        const char*                     Name;
        opencascade::handle<Geom_Curve> Profile;
        // Expected singularity along the profile. The second profile starts on the axis, where the
        // whole circle of revolution shrinks to a point, so u is singular at its low end; the
        // first stays 3 away from the axis.
        int                             USingularity;
    };
    const Case aCases[] = {
        { "segment off the axis", Segment (gp_Pnt (3.0, 0.0, 0.0), gp::DZ(), 10.0), vi::ACISGeom::Singularity_None },
        { "segment from the axis", Segment (gp::Origin(), gp_Dir (1.0, 0.0, 1.0), 10.0), vi::ACISGeom::Singularity_Low },
    };
    for (const Case& aCase : aCases) {
        SurfaceWriting aWriting;
        const auto     aWrapper = aWriting.Paste (new Geom_SurfaceOfRevolution (aCase.Profile, gp::OZ()));
        ASSERT_FALSE (aWrapper.IsNull()) << aCase.Name;
        const auto aRot = SurfaceWriting::SplSurOf<vi::ACISGeom_RotSplSur> (aWrapper);
        ASSERT_FALSE (aRot.IsNull()) << aCase.Name;
        EXPECT_TRUE (aRot->profile->IsKind (STANDARD_TYPE (vi::ACISGeom_StraightDef))) << aCase.Name;
        EXPECT_TRUE (aRot->axisDirection.IsEqual (gp_XYZ (0.0, 0.0, 1.0), 0.0)) << aCase.Name;
        EXPECT_DOUBLE_EQ (0.0, aRot->ownUStart) << aCase.Name;
        EXPECT_DOUBLE_EQ (10.0, aRot->ownUEnd) << aCase.Name;
        EXPECT_DOUBLE_EQ (2.0 * M_PI, aRot->ownVEnd) << aCase.Name;
        EXPECT_DOUBLE_EQ (10.0, aRot->uRangeEnd) << aCase.Name;
        EXPECT_DOUBLE_EQ (2.0 * M_PI, aRot->vRangeEnd) << aCase.Name;
        EXPECT_EQ (vi::ACISGeom::Closure_Open, aRot->uClosure) << aCase.Name;
        EXPECT_EQ (vi::ACISGeom::Closure_Periodic, aRot->vClosure) << aCase.Name;
        EXPECT_EQ (aCase.USingularity, aRot->uSingularity) << aCase.Name;
        EXPECT_EQ (vi::ACISGeom::Singularity_None, aRot->vSingularity) << aCase.Name;
        // Exchanging the parameters exchanges the factors of the cross product of the derivatives
        // and so turns the normal over. The spline is therefore marked as reversed, and the
        // wrapper needs no reversal of its own on the next line.
        EXPECT_TRUE (opencascade::handle<vi::ACISGeom_SplineDef>::DownCast (aWrapper->Surface()->definition)->reversed) << aCase.Name;
        EXPECT_FALSE (aWrapper->IsNormalReversed()) << aCase.Name;
        gp_Pnt2d aPoint (M_PI, 3.0);
        // The kernel's point (angle pi, 3 along the profile) becomes (3, pi) in the written
        // surface. A curve on the surface has to go through the same transformation as this point.
        aWrapper->Transform (aPoint);
        EXPECT_NEAR (3.0, aPoint.X(), 1e-12) << aCase.Name;
        EXPECT_NEAR (M_PI, aPoint.Y(), 1e-12) << aCase.Name;
    }

    // A profile without an ACIS curve leaves the surface without one.
    SurfaceWriting                          aWriting;
    const opencascade::handle<Geom_Surface> aSurface =
        new Geom_SurfaceOfRevolution (new Geom_OffsetCurve (Bulge(), 1.0, gp::DY()), gp::OZ());
    EXPECT_TRUE (aWriting.Paste (aSurface).IsNull());
    // The failure is recorded on the surface, where a face that uses it can find the reason.
    EXPECT_EQ ("Failed to translate basis curve", ACISTest::Messages (*aWriting.Generator, aSurface, Message_Fail));
}

// An offset is written as a reference to its basis, the progenitor, and a distance. Its ranges,
// scales and swap of parameters must be the basis's own, since curves on the offset are given in
// those parameters. The blocks cover a plane, a B-spline, a revolution and a basis that has no
// ACIS surface.
TEST (ACISWriter_Surfaces, OffsetsReferToTheirBasisAndKeepItsParameters)
{
    // A bicubic patch closed in u and periodic in v.
    TColgp_Array2OfPnt aPoles (1, 4, 1, 4);
    // The first index runs along u and the second around z. Rows 1 and 4 have radius 2 and z = 0,
    // rows 2 and 3 radius 5 and z = 3 and 6, which makes a closed section. The four columns stand
    // at 0, 90, 180 and 270 degrees.
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            const double anAngle = 2.0 * M_PI * (j - 1) / 4.0;
            const double aRadius = i == 1 || i == 4 ? 2.0 : 5.0;
            aPoles.SetValue (i, j, gp_Pnt (aRadius * std::cos (anAngle), aRadius * std::sin (anAngle), i == 4 ? 0.0 : 3.0 * (i - 1)));
        }
    }
    aPoles.SetValue (4, 1, aPoles.Value (1, 1));
    aPoles.SetValue (4, 2, aPoles.Value (1, 2));
    aPoles.SetValue (4, 3, aPoles.Value (1, 3));
    aPoles.SetValue (4, 4, aPoles.Value (1, 4));
    TColStd_Array1OfReal    aUKnots (1, 2), aVKnots (1, 5);
    TColStd_Array1OfInteger aUMults (1, 2), aVMults (1, 5);
    aUKnots.SetValue (1, 0.0);
    aUKnots.SetValue (2, 1.0);
    aUMults.Init (4);
    // Five simple knots 0, 1, 2, 3, 4 give the periodic direction a period of 4 and need four
    // poles, the last knot being the first one again. In u the two knots of multiplicity 4 clamp
    // the surface to its end poles.
    for (int k = 1; k <= 5; ++k) {
        aVKnots.SetValue (k, k - 1.0);
        aVMults.SetValue (k, 1);
    }
    const opencascade::handle<Geom_Surface> aClosedPeriodic =
        new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3, false, true);

    {
        SurfaceWriting                          aWriting (v::Base_LU_Inch);
        // The offset holds a copy of the plane it is given.
        const opencascade::handle<Geom_OffsetSurface> aSource = new Geom_OffsetSurface (new Geom_Plane (gp::XOY()), 5.0);
        const auto                                    aResult = aWriting.Paste (aSource);
        const auto                                    aBasis  = aWriting.Paste (aSource->BasisSurface());
        ASSERT_FALSE (aResult.IsNull());
        const auto anOffset = SurfaceWriting::SplSurOf<vi::ACISGeom_OffSplSur> (aResult);
        ASSERT_FALSE (anOffset.IsNull());
        // The same object, not an equal one: the offset must refer to the definition that its
        // basis gets when it is converted itself.
        EXPECT_TRUE (aBasis->Surface()->definition == anOffset->progenitor);
        // The distance is a length and follows the unit: 5 mm are written as about 0.19685 inches.
        EXPECT_NEAR (5.0 / 25.4, anOffset->offsetDistance, 1e-15);
        EXPECT_DOUBLE_EQ (anOffset->progenitor->uRangeStart, anOffset->uRangeStart);
        EXPECT_DOUBLE_EQ (anOffset->progenitor->vRangeEnd, anOffset->vRangeEnd);
        // For an offset of a plane the closures are left unset, unlike in the blocks below, where
        // they are stated for each direction.
        EXPECT_EQ (vi::ACISGeom::Closure_Unset, anOffset->uClosure);
        EXPECT_EQ (vi::ACISGeom::Closure_Unset, anOffset->vClosure);
        EXPECT_DOUBLE_EQ (aBasis->myUScale, aResult->myUScale);
    }
    {
        SurfaceWriting aWriting;
        const auto     anOffset = SurfaceWriting::SplSurOf<vi::ACISGeom_OffSplSur> (aWriting.Paste (new Geom_OffsetSurface (aClosedPeriodic, 0.5)));
        ASSERT_FALSE (anOffset.IsNull());
        // In u the poles meet, but the surface is not periodic there, and the offset is expected
        // to be open; v is periodic over [0, 4].
        EXPECT_EQ (vi::ACISGeom::Closure_Open, anOffset->uClosure);
        EXPECT_EQ (vi::ACISGeom::Closure_Periodic, anOffset->vClosure);
        EXPECT_DOUBLE_EQ (4.0, anOffset->vRangeEnd);
    }
    {
        // Over a revolution the offset is swapped like its basis.
        SurfaceWriting                          aWriting;
        const opencascade::handle<Geom_Surface> aRevolution = new Geom_SurfaceOfRevolution (Bulge(), gp::OZ());
        const auto aResult = aWriting.Paste (new Geom_OffsetSurface (aRevolution, 1.0));
        ASSERT_FALSE (aResult.IsNull());
        const auto aBasis = aWriting.Paste (aRevolution);
        // The transformations of the parameters are compared by value, as the offset works on its
        // own copy of the revolution and not on the surface pasted here.
        EXPECT_EQ (aBasis->myTrsf.Form(), aResult->myTrsf.Form());
        EXPECT_NEAR (0.0, (aBasis->myTrsf.HVectorialPart().Column (1) - aResult->myTrsf.HVectorialPart().Column (1)).Modulus(), 1e-15);
        const auto anOffset = SurfaceWriting::SplSurOf<vi::ACISGeom_OffSplSur> (aResult);
        ASSERT_FALSE (anOffset.IsNull());
        // After the swap u runs along the bulge, which has two ends, and v is the angle.
        EXPECT_EQ (vi::ACISGeom::Closure_Open, anOffset->uClosure);
        EXPECT_EQ (vi::ACISGeom::Closure_Periodic, anOffset->vClosure);
    }
    {
        SurfaceWriting                          aWriting;
        const opencascade::handle<Geom_Surface> anOffset = new Geom_OffsetSurface (new Geom_BezierSurface (aPoles), 1.0);
        EXPECT_TRUE (aWriting.Paste (anOffset).IsNull());
        // The Bezier patch has no ACIS counterpart, so the offset over it fails as a whole and
        // says that its basis was the reason.
        EXPECT_EQ ("Failed to translate basis surface", ACISTest::Messages (*aWriting.Generator, anOffset, Message_Fail));
    }
}

// The load test for the concurrent conversion: one part placed a thousand times. The texts of both
// runs must agree, and the bodies read back must stand where the grid puts them.
TEST (ACISWriter_Transfer, ThousandScrewsWriteAlikeInParallelAndReadBack)
{
    v::STEP_Reader     aReader;
    v::ModelData_Model aScrewModel;
    ASSERT_TRUE (aReader.ReadFile (v::Base_UTF16String (VeltoTest::DataPath ("step/screw.step").c_str())));
    ASSERT_TRUE (aReader.Transfer (aScrewModel));
    const TopoDS_Shape aScrew = v::ModelData_ShapeConverter::Convert (aScrewModel);
    const Measures     aOne   = Measure (aScrew);
    ASSERT_GT (aOne.Volume, 0.0);

    const v::ModelData_Part aPart (v::ModelData_BRepRepresentation (aScrew), v::Base_UTF16String ("screw"));
    v::ModelData_Assembly   aGrid (v::Base_UTF16String ("grid"));
    const int               aCount = 1000;
    for (int i = 0; i < aCount; ++i) {
        gp_Trsf aPlace;
        aPlace.SetRotation (gp::OZ(), 0.001 * i);
        // Rows of 40: the remainder gives the column and the quotient the row, 25 rows in all.
        // Each screw is also turned by a little more than the one before, so no two placements are
        // alike. As for any rotation, the translation is set after it.
        aPlace.SetTranslationPart (gp_Vec (40.0 * (i % 40), 40.0 * (i / 40), 0.0));
        aGrid.AddInstance (aPart, v::ModelData_Transformation (aPlace));
    }
    v::ModelData_Model aModel;
    aModel.AddRoot (aGrid);

    const std::string aSerial = Write (aModel, [] (v::ACIS_WriterParameters& theParameters) { theParameters.Impl()->myConcurrency = false; });
    std::string aParallel;
    {
        // The limit of 8 threads holds while the object lives; the braces end it right after the
        // concurrent run.
        tbb::global_control aThreads (tbb::global_control::max_allowed_parallelism, 8);
        aParallel = Write (aModel, [] (v::ACIS_WriterParameters& theParameters) { theParameters.Impl()->myConcurrency = true; });
    }
    ASSERT_FALSE (aSerial.empty());
    // Compared as a bool, so that a difference does not print two texts of a thousand bodies.
    EXPECT_TRUE (WithoutHeaderText (aSerial) == WithoutHeaderText (aParallel));

    const auto aRecords = Records (aParallel);
    ASSERT_TRUE (aRecords);
    const auto aBodies = BodiesOf (aRecords);
    ASSERT_EQ (static_cast<size_t> (aCount), aBodies.size());
    // Every occurrence has its own body and its own placement.
    EXPECT_TRUE (aBodies[0]->lump.Entity() != aBodies[1]->lump.Entity());
    ASSERT_TRUE (aBodies[1]->transform.HasEntity());
    ASSERT_TRUE (aBodies[999]->transform.HasEntity());
    // Placement 999 is at column 999 % 40 = 39 and row 999 / 40 = 24, so at x = 1560 and y = 960.
    EXPECT_NEAR (40.0 * 39, aBodies[999]->transform->definition->translation.X(), 1e-9);
    EXPECT_NEAR (40.0 * 24, aBodies[999]->transform->definition->translation.Y(), 1e-9);

    const TopoDS_Shape         aBack = ShapeOf (aParallel);
    TopTools_IndexedMapOfShape aSolids, aFaces;
    TopExp::MapShapes (aBack, TopAbs_SOLID, aSolids);
    TopExp::MapShapes (aBack, TopAbs_FACE, aFaces);
    EXPECT_EQ (aCount * aOne.Solids, aSolids.Extent());
    EXPECT_EQ (aCount * aOne.Faces, aFaces.Extent());
    // The loop below measures single solids against the whole screw, which is a fair comparison
    // only when the screw is one solid.
    ASSERT_EQ (1, aOne.Solids);
    // The first and the last solid stand for the rest; the adaptive integration of all thousand
    // would add time and little else.
    for (int anIndex : { 1, aSolids.Extent() }) {
        ExpectSameBody (aOne, Measure (aSolids.FindKey (anIndex)), "screw " + std::to_string (anIndex));
    }
}

namespace {

//! The name of a label, empty when it has none.
std::string LabelName (const TDF_Label& theLabel)
{
    // A label without a name is a normal case here and gives an empty string, so a part without a
    // name still enters the set of names.
    opencascade::handle<TDataStd_Name> aName;
    if (!theLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
        return std::string();
    }
    return v::Base_UTF16String (aName->Get()).ToUTF8().Data();
}

//! A colour to 8 bits a channel, as a text that sorts.
std::string ColourKey (double theR, double theG, double theB)
{
    char aText[16];
    // Each channel becomes two hex digits, so (1, 0.5, 0) gives "ff8000", as 127.5 rounds up to
    // 128. Rounding to 8 bits lets colours that took different ways through float and double
    // compare as equal.
    std::snprintf (aText, sizeof (aText), "%02x%02x%02x", static_cast<int> (std::lround (theR * 255.0)),
                   static_cast<int> (std::lround (theG * 255.0)), static_cast<int> (std::lround (theB * 255.0)));
    return aText;
}

//! The names of the parts placed below theLabel, and the colours set on
//! them and on their sub-shapes, as the kernel's document has them.
void CollectPlaced (const TDF_Label&                              theLabel,
                    const opencascade::handle<XCAFDoc_ColorTool>& theColours,
                    std::set<std::string>&                        theNames,
                    std::set<std::string>&                        theColourKeys)
{
    // A component of an assembly is a reference; name, kind and sub-shapes belong to the label it
    // refers to, so that one is looked up first. A free shape is no reference and is taken as it
    // is.
    TDF_Label aShape = theLabel;
    if (XCAFDoc_ShapeTool::IsReference (theLabel)) {
        XCAFDoc_ShapeTool::GetReferredShape (theLabel, aShape);
    }
    auto aCollect = [&theColours, &theColourKeys] (const TDF_Label& theOwner) {
        // General and surface colours are collected; colours set for curves alone are not asked
        // for.
        for (XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf }) {
            Quantity_Color aColour;
            if (theColours->GetColor (theOwner, aType, aColour)) {
                // The kernel keeps colours linear; files and our model have
                // them as sRGB.
                double aR = 0.0, aG = 0.0, aB = 0.0;
                aColour.Values (aR, aG, aB, Quantity_TOC_sRGB);
                theColourKeys.insert (ColourKey (aR, aG, aB));
            }
        }
    };
    // An assembly is only walked through: its own name and colours are not collected, because the
    // bodies of the SAT file carry the names of parts. Sets hold the result, so a part placed many
    // times counts once.
    if (XCAFDoc_ShapeTool::IsAssembly (aShape)) {
        TDF_LabelSequence aComponents;
        XCAFDoc_ShapeTool::GetComponents (aShape, aComponents);
        for (int i = 1; i <= aComponents.Length(); ++i) {
            CollectPlaced (aComponents.Value (i), theColours, theNames, theColourKeys);
        }
        return;
    }
    theNames.insert (LabelName (aShape));
    aCollect (aShape);
    TDF_LabelSequence aSubShapes;
    XCAFDoc_ShapeTool::GetSubShapes (aShape, aSubShapes);
    for (int i = 1; i <= aSubShapes.Length(); ++i) {
        // Colours on single faces of a part sit on labels of their own below it.
        aCollect (aSubShapes.Value (i));
    }
}

} // namespace

// The kernel's own STEP reader gives the expected names and colours, so an error of our STEP
// reader is caught as well as one of the SAT writer. Both sides start from the same file and end
// in sets; how often a name or colour occurs is not compared.
TEST (ACISWriter_Oracle, NamesAndColoursAsTheKernelReadsTheStepFiles)
{
    for (const char* aFile : { "as1-oc-214-mat.stp", "as1_motor.step", "linkrods.step", "PQFP-240_32.1x32.1mm_P0.5mm.step" }) {
        SCOPED_TRACE (aFile);
        const std::string aPath = VeltoTest::DataPath (std::string ("step/") + aFile);

        opencascade::handle<TDocStd_Document> aDoc;
        XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
        STEPCAFControl_Reader aKernelReader;
        // Names and colours are transferred only when asked for, so both modes are set before the
        // transfer into the document.
        aKernelReader.SetNameMode (true);
        aKernelReader.SetColorMode (true);
        ASSERT_EQ (IFSelect_RetDone, aKernelReader.ReadFile (aPath.c_str()));
        ASSERT_TRUE (aKernelReader.Transfer (aDoc));
        std::set<std::string> aKernelNames, aKernelColours;
        TDF_LabelSequence     aFree;
        // Free shapes are those that no other shape refers to, the roots; CollectPlaced reaches
        // everything else through their components.
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        for (int i = 1; i <= aFree.Length(); ++i) {
            CollectPlaced (aFree.Value (i), XCAFDoc_DocumentTool::ColorTool (aDoc->Main()), aKernelNames, aKernelColours);
        }

        v::STEP_Reader     aReader;
        v::ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (v::Base_UTF16String (aPath.c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        const auto aRecords = Records (Write (aModel));
        ASSERT_TRUE (aRecords);
        std::set<std::string> aNames, aColours;
        for (const auto& aBody : BodiesOf (aRecords)) {
            v::Base_UTF16String aName;
            vi::ACISAttr_AttributeHelper::ConvertNameAttribute (vi::ACISAttr_AttributeHelper::FindNameAttribute (aBody), aName);
            aNames.insert (aName.ToUTF8().Data());
        }
        // All entities are looked at and not the bodies alone, because a colour may be attached to
        // a single face.
        for (int i = 1; i < aRecords->Entities().Length(); ++i) {
            const opencascade::handle<vi::ACISBase_Entity>& anEntity = aRecords->Entities().Value (i);
            v::ModelData_Color aColour;
            if (!anEntity.IsNull()
                && vi::ACISAttr_AttributeHelper::ConvertColorAttribute (vi::ACISAttr_AttributeHelper::FindColorAttribute (anEntity), aColour)) {
                aColours.insert (ColourKey (aColour.R(), aColour.G(), aColour.B()));
            }
        }
        EXPECT_EQ (aKernelNames, aNames);
        EXPECT_EQ (aKernelColours, aColours);
    }
}

namespace {

//! A circle of radius 0.3 about (0.5, 0.5) in the parameters of a bulged
//! B-spline patch, as one periodic B-spline; theRanges are its edges.
TopoDS_Shape PeriodicTrim (const std::vector<std::pair<double, double>>& theRanges)
{
    // A patch of degree 2 over 10 x 10 whose middle pole is lifted to 3. At the centre that pole
    // has the weight 0.5 * 0.5, so the surface rises to 0.75 there. The trimming circle covers 0.2
    // to 0.8 in both parameters and stays clear of the patch's borders.
    TColgp_Array2OfPnt aPoles (1, 3, 1, 3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            aPoles.SetValue (i, j, gp_Pnt (5. * (i - 1), 5. * (j - 1), i == 2 && j == 2 ? 3. : 0.));
        }
    }
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots.SetValue (1, 0.);
    aKnots.SetValue (2, 1.);
    aMults.Init (3);
    const opencascade::handle<Geom_BSplineSurface> aPatch = new Geom_BSplineSurface (aPoles, aKnots, aKnots, aMults, aMults, 2, 2);
    // One curve object with the period 2 * pi serves all edges; they differ just in their ranges
    // on it. Consecutive ranges have to meet, since the wire is joined at their ends.
    const opencascade::handle<Geom2d_BSplineCurve> aCircle =
        Geom2dConvert::CurveToBSplineCurve (new Geom2d_Circle (gp_Circ2d (gp_Ax2d (gp_Pnt2d (0.5, 0.5), gp_Dir2d (1., 0.)), 0.3)));
    BRepBuilderAPI_MakeWire aWire;
    for (const std::pair<double, double>& aRange : theRanges) {
        aWire.Add (BRepBuilderAPI_MakeEdge (aCircle, aPatch, aRange.first, aRange.second).Edge());
    }
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aPatch, aWire.Wire()).Face();
    // Edges made from a curve in the parameters of a surface have no curve in space; it is
    // computed here, before the face is measured or written.
    BRepLib::BuildCurves3d (aFace);
    return aFace;
}

} // namespace

// Trims on one periodic circle, its edges across the circle's start or past
// its end as Rhino's closed trims are: each edge's curve is written over
// its whole range. Cut at the period, 12 % and 18 % of the face were lost,
// silently. The area is compared with the trim of one edge over a period:
// the kernel's integration of a periodic curve past its period errs.
TEST (ACISWriter_RoundTrip, PeriodicTrimsKeepTheirRanges)
{
    const double                     aTwoPi = 2. * M_PI;
    // The reference runs from 0 to 2 * pi, exactly one period from the curve's start, so no part
    // of it lies outside the period.
    const Measures                   anOwn  = Measure (PeriodicTrim ({ { 0., aTwoPi } }));
    const struct
    {
        const char*                            Name;
        // In each row the ranges add up to one full turn and lie partly outside [0, 2 * pi], which
        // is about [0, 6.283]. The first row ends at 7.283, the second starts at -1, and in the
        // third the edge from 5 to 8 passes the end and the next goes on to 11.283.
        std::vector<std::pair<double, double>> Ranges;
    } THE_TRIMS[] = {
        { "one edge begun elsewhere", { { 1., 1. + aTwoPi } } },
        { "two edges, one across the start", { { -1., 2. }, { 2., aTwoPi - 1. } } },
        { "two edges, one past the end", { { 5., 8. }, { 8., 5. + aTwoPi } } },
    };
    for (const auto& aTrim : THE_TRIMS) {
        SCOPED_TRACE (aTrim.Name);
        VeltoTest::LogCapture aLog;
        const std::string     aText = Write (ModelOf (PeriodicTrim (aTrim.Ranges)));
        ASSERT_FALSE (aText.empty());
        // The writer's message on a changed area must not appear: these trims are to be written as
        // they are, not written with a loss and reported.
        EXPECT_EQ (aLog.Count ("its area changes by"), 0u) << aLog.All();
        const Measures aBack = Measure (ShapeOf (aText));
        EXPECT_EQ (aBack.Faces, 1);
        // All three rows describe the same circle as the reference, so one area serves them all; a
        // trim cut at the period would miss it by far more than one part in a million.
        EXPECT_NEAR (aBack.Area, anOwn.Area, 1e-6 * anOwn.Area);
    }
}
