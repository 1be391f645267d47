// Geometry placed by a mapping or by a transformation operator lands where
// OCCT's reader puts it: a representation mapped onto a placement or through
// a CARTESIAN_TRANSFORMATION_OPERATOR_3D, mappings nested in mappings, and an
// assembly occurrence placed by an operator instead of two placements.

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <STEPTestOcct.hxx>
#include <STEPTestTree.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace STEP_ReaderPlacementsTestLocal {

std::string ReadText (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

void WriteText (const std::string& thePath, const std::string& theText)
{
    std::ofstream (thePath, std::ios::binary) << theText;
}

//! theText with its shape definition pointing at a new shape representation
//! #900 whose only body comes through the mapping #901 of theMapped (BREP:
//! the original B-rep representation), and theRecords added: they define
//! the mapping target #903 and may use ORIGIN (the B-rep representation's
//! placement), CONTEXT (its context) and BREP.
std::string Mapped (const std::string& theText, const std::string& theRecords, const char* theMapped = "BREP")
{
    const std::regex aDefinition ("(SHAPE_DEFINITION_REPRESENTATION\\(#[0-9]+,)(#[0-9]+)\\)");
    std::smatch      aMatch;
    EXPECT_TRUE (std::regex_search (theText, aMatch, aDefinition));
    const std::string aBRep = aMatch[2];
    const std::regex  aRepresentation (aBRep + " = ADVANCED_BREP_SHAPE_REPRESENTATION\\('',\\((#[0-9]+),#[0-9]+\\),(#[0-9]+)\\)");
    EXPECT_TRUE (std::regex_search (theText, aMatch, aRepresentation));
    const std::string anOrigin = aMatch[1], aContext = aMatch[2];
    // One face of the box is red: its colour must follow the moved body.
    const std::regex aFaceRecord ("(#[0-9]+) = ADVANCED_FACE");
    EXPECT_TRUE (std::regex_search (theText, aMatch, aFaceRecord));
    const std::string aFace = aMatch[1];
    std::string       anAdded = "#900=SHAPE_REPRESENTATION('',(ORIGIN,#901),CONTEXT);\n#901=MAPPED_ITEM('',#902,#903);\n"
                          "#902=REPRESENTATION_MAP(ORIGIN," + std::string (theMapped) + ");\n"
                          "#904=CARTESIAN_POINT('',(10.,0.,0.));\n#905=DIRECTION('',(0.,0.,1.));\n"
                          "#906=DIRECTION('',(0.,1.,0.));\n#907=CARTESIAN_POINT('',(0.,0.,5.));\n"
                          "#920=STYLED_ITEM('',(#921)," + aFace + ");\n#921=PRESENTATION_STYLE_ASSIGNMENT((#922));\n"
                          "#922=SURFACE_STYLE_USAGE(.BOTH.,#923);\n#923=SURFACE_SIDE_STYLE('',(#924));\n"
                          "#924=SURFACE_STYLE_FILL_AREA(#925);\n#925=FILL_AREA_STYLE('',(#926));\n"
                          "#926=FILL_AREA_STYLE_COLOUR('',#927);\n#927=COLOUR_RGB('',1.,0.,0.);\n" + theRecords;
    anAdded = std::regex_replace (anAdded, std::regex ("ORIGIN"), anOrigin);
    anAdded = std::regex_replace (anAdded, std::regex ("CONTEXT"), aContext);
    anAdded = std::regex_replace (anAdded, std::regex ("BREP"), aBRep);
    std::string aText = std::regex_replace (theText, aDefinition, "$1#900)");
    aText.insert (aText.rfind ("ENDSEC;"), anAdded);
    return aText;
}

Bnd_Box Bounds (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    if (!theShape.IsNull()) {
        BRepBndLib::AddOptimal (theShape, aBox, false, false);
    }
    return aBox;
}

//! The faces of the model's parts (each part once, wherever it is placed;
//! mapped representations are parts of their own) that carry an appearance
//! of their own.
int ColouredFaces (const velto::ModelData_Model& theModel)
{
    int                    aCount = 0;
    std::set<const void*>  aSeen;
    std::function<void (const velto::ModelData_SceneGraphElement&)> aVisit = [&] (const velto::ModelData_SceneGraphElement& theElement) {
        if (!aSeen.insert (theElement.Impl()).second) {
            return;
        }
        if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            aVisit (static_cast<const velto::ModelData_Instance&> (theElement).Reference());
            return;
        }
        if (theElement.TypeId() != velto::ModelData_Part::GetTypeId()) {
            for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
                aVisit (anIt.Next());
            }
            return;
        }
        const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
        if (aRep.IsNull()) {
            return;
        }
        for (TopExp_Explorer aFace (aRep.Get().ToOCC(), TopAbs_FACE); aFace.More(); aFace.Next()) {
            aCount += aRep.Appearance (aFace.Current()).IsNull() ? 0 : 1;
        }
    };
    for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        aVisit (anIt.Next());
    }
    return aCount;
}

TopoDS_Shape ReadOurs (const std::string& thePath, velto::ModelData_Model& theModel)
{
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())));
    EXPECT_TRUE (aReader.Transfer (theModel));
    return velto::ModelData_ShapeConverter::Convert (theModel);
}

void ExpectBox (const Bnd_Box& theBox, const gp_Pnt& theMin, const gp_Pnt& theMax, const std::string& theContext)
{
    ASSERT_FALSE (theBox.IsVoid()) << theContext;
    const gp_Pnt aMin = theBox.CornerMin(), aMax = theBox.CornerMax();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR (aMin.Coord (i), theMin.Coord (i), 1e-6) << theContext << " min " << i;
        EXPECT_NEAR (aMax.Coord (i), theMax.Coord (i), 1e-6) << theContext << " max " << i;
    }
}

TEST (STEP_ReaderPlacements, MappedRepresentationsArePlaced)
{
    const std::string aBox = STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp");
    ASSERT_FALSE (aBox.empty());
    // Mapped onto (10,0,0) turned a quarter about Z, the box spans
    // [8,10] x [0,1] x [0,3].
    const gp_Pnt aTurnedMin (8., 0., 0.), aTurnedMax (10., 1., 3.);
    struct Case
    {
        const char* Name;
        std::string Records;
        gp_Pnt      Min, Max;
        const char* Warning; //!< nullptr: none expected
        bool        WithPeer;
        const char* Mapped = "BREP";
    };
    const Case aCases[] = {
        { "placement target", "#903=AXIS2_PLACEMENT_3D('',#904,#905,#906);\n", aTurnedMin, aTurnedMax, nullptr, true },
        { "operator target", "#903=CARTESIAN_TRANSFORMATION_OPERATOR_3D('','','',#906,$,#904,$,#905);\n", aTurnedMin, aTurnedMax,
          nullptr, true },
        { "operator with its origin only", "#903=CARTESIAN_TRANSFORMATION_OPERATOR_3D('','','',$,$,#904,$,$);\n", gp_Pnt (10., 0., 0.),
          gp_Pnt (11., 2., 3.), nullptr, true },
        // Other readers ignore the scale too; it is said.
        { "scaled operator", "#903=CARTESIAN_TRANSFORMATION_OPERATOR_3D('','','',#906,$,#904,2.,#905);\n", aTurnedMin, aTurnedMax,
          "scale is not applied", true },
        { "identity", "#903=AXIS2_PLACEMENT_3D('',#909,$,$);\n#909=CARTESIAN_POINT('',(0.,0.,0.));\n", gp_Pnt (0., 0., 0.),
          gp_Pnt (1., 2., 3.), nullptr, true },
        // The box first raised by 5 in an inner mapping, then turned and
        // moved by the outer one.
        { "nested mappings",
          "#903=AXIS2_PLACEMENT_3D('',#904,#905,#906);\n#910=SHAPE_REPRESENTATION('',(ORIGIN,#911),CONTEXT);\n"
          "#911=MAPPED_ITEM('',#912,#913);\n#912=REPRESENTATION_MAP(ORIGIN,BREP);\n#913=AXIS2_PLACEMENT_3D('',#907,$,$);\n",
          gp_Pnt (8., 0., 5.), gp_Pnt (10., 1., 8.), nullptr, true, "#910" },
        // Axes that span no frame leave the bodies where they are.
        { "parallel operator axes", "#903=CARTESIAN_TRANSFORMATION_OPERATOR_3D('','','',#905,$,#904,$,#905);\n", gp_Pnt (0., 0., 0.),
          gp_Pnt (1., 2., 3.), "unusable placement", false },
    };
    for (const Case& aCase : aCases) {
        const std::string aText = Mapped (aBox, aCase.Records, aCase.Mapped);
        const std::string aPath = VeltoTest::TempDir() + "/mapped.stp";
        WriteText (aPath, aText);
        VeltoTest::LogCapture  aLog;
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        const TopoDS_Shape     aShape = ReadOurs (aPath, aModel);
        ExpectBox (Bounds (aShape), aCase.Min, aCase.Max, aCase.Name);
        EXPECT_EQ (VeltoTest::Measure (aShape).Faces, 6) << aCase.Name;
        EXPECT_EQ (ColouredFaces (aModel), 1) << aCase.Name;
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
        if (aCase.Warning) {
            EXPECT_EQ (aLog.Count (aCase.Warning), 1u) << aCase.Name << "\n" << aLog.All();
        }
        if (aCase.WithPeer) {
            ExpectBox (Bounds (STEPTest::ReadPeer (aPath).Shape), aCase.Min, aCase.Max, std::string ("peer: ") + aCase.Name);
        }
    }
}

//! An assembly holding a box placed at (10,0,0) turned a quarter about Z,
//! written by OCCT with its placement as an operator instead of two
//! placements.
TEST (STEP_ReaderPlacements, OccurrencePlacedByOperator)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const TDF_Label anAssembly = aTool->NewShape();
    const TDF_Label aBox       = aTool->AddShape (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), false);
    gp_Trsf         aPlacement;
    aPlacement.SetTransformation (gp_Ax3 (gp_Pnt (10., 0., 0.), gp::DZ(), gp::DY()), gp_Ax3());
    aTool->AddComponent (anAssembly, aBox, TopLoc_Location (aPlacement));
    aTool->UpdateAssemblies();
    const std::string aWritten = VeltoTest::TempDir() + "/assembly.stp";
    STEPCAFControl_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
    ASSERT_EQ (aWriter.Write (aWritten.c_str()), IFSelect_RetDone);
    anApp->Close (aDoc);

    std::string aText = ReadText (aWritten);
    const std::regex anItemDefined ("ITEM_DEFINED_TRANSFORMATION\\('',\\s*'',\\s*#[0-9]+,\\s*#[0-9]+\\)");
    ASSERT_TRUE (std::regex_search (aText, anItemDefined));
    aText = std::regex_replace (aText, anItemDefined, "CARTESIAN_TRANSFORMATION_OPERATOR_3D('','','',#906,$,#904,$,#905)");
    aText.insert (aText.rfind ("ENDSEC;"),
                  "#904=CARTESIAN_POINT('',(10.,0.,0.));\n#905=DIRECTION('',(0.,0.,1.));\n#906=DIRECTION('',(0.,1.,0.));\n");
    const std::string aPath = VeltoTest::TempDir() + "/operator.stp";
    WriteText (aPath, aText);

    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const TopoDS_Shape     aShape = ReadOurs (aPath, aModel);
    ExpectBox (Bounds (aShape), gp_Pnt (8., 0., 0.), gp_Pnt (10., 1., 3.), "ours");
    STEPTest::PeerView aPeer = STEPTest::ReadPeer (aPath);
    STEPTest::Sort (aPeer.Leaves);
    ASSERT_EQ (aPeer.Leaves.size(), 1u);
    STEPTest::ExpectSameLeaves (STEPTest::Leaves (aModel), aPeer.Leaves);
}

} // namespace STEP_ReaderPlacementsTestLocal
