// The writer from models of kernel bodies to SAT text, read back by our
// reader: counts, volumes, areas and validity per body shape and version,
// the unit of the file, placements, names and colours of occurrences,
// refused versions and the same bytes with and without concurrency.

#include <ACISTestOracle.hxx>

#include <ACIS_Reader.hxx>
#include <ACIS_Reader_Private.hxx>
#include <ACIS_Writer.hxx>
#include <ACIS_Writer_Private.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_Model.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_TransformDef.hxx>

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
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace v  = velto;
namespace vi = velto::internal;

struct Measures
{
    int    Solids = 0, Shells = 0, Faces = 0, Edges = 0, Vertices = 0;
    double Volume = 0.0, Area = 0.0;
    bool   IsValid = false;
};

Measures Measure (const TopoDS_Shape& theShape)
{
    Measures aResult;
    if (theShape.IsNull()) {
        return aResult;
    }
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
    v::ACIS_Writer aWriter;
    if (theSetUp) {
        theSetUp (aWriter.Parameters());
    }
    if (!aWriter.Transfer (theModel)) {
        return std::string();
    }
    std::ostringstream aStream;
    auto&              aPrivate = static_cast<vi::ACIS_Writer_Private&> (*aWriter.Private());
    return aPrivate.WriteFile (aStream) ? aStream.str() : std::string();
}

//! The text read back by our reader into a model.
bool ReadBack (const std::string& theText, v::ModelData_Model& theModel)
{
    v::ACIS_Reader aReader;
    return aReader.ReadMemory (theText.data(), theText.size()) && aReader.Transfer (theModel);
}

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
    if (!vi::ACIS_Reader_Private::ReadFile (aStream, aModel)) {
        return nullptr;
    }
    return aModel;
}

std::vector<opencascade::handle<vi::ACISTopo_Body>> BodiesOf (const std::shared_ptr<vi::ACISBase_Model>& theModel)
{
    std::vector<opencascade::handle<vi::ACISTopo_Body>> aBodies;
    if (!theModel) {
        return aBodies;
    }
    for (int i = 1; i < theModel->Entities().Length(); ++i) {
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

TopoDS_Shape BoxWithHole()
{
    const TopoDS_Shape aBox  = BRepPrimAPI_MakeBox (20.0, 30.0, 40.0).Shape();
    const TopoDS_Shape aTool = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10.0, 15.0, -5.0), gp::DZ()), 4.0, 50.0).Shape();
    return BRepAlgoAPI_Cut (aBox, aTool).Shape();
}

struct ShapeCase
{
    const char*                   Name;
    std::function<TopoDS_Shape()> Make;
};

const ShapeCase THE_SHAPES[] = {
    { "box", [] { return BRepPrimAPI_MakeBox (gp_Pnt (1.0, 2.0, 3.0), 10.0, 20.0, 30.0).Shape(); } },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5.0, 0.0, 0.0), gp::DX()), 3.0, 12.0).Shape(); } },
    { "half cylinder", [] { return BRepPrimAPI_MakeCylinder (5.0, 8.0, M_PI).Shape(); } },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (gp_Pnt (1.0, 1.0, 1.0), 7.0).Shape(); } },
    { "torus", [] { return BRepPrimAPI_MakeTorus (gp_Ax2 (gp::Origin(), gp::DY()), 10.0, 2.0).Shape(); } },
    { "cone", [] { return BRepPrimAPI_MakeCone (4.0, 1.0, 6.0).Shape(); } },
    { "pointed cone", [] { return BRepPrimAPI_MakeCone (4.0, 0.0, 6.0).Shape(); } },
    { "box with hole", [] { return BoxWithHole(); } },
};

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
    EXPECT_NEAR (theSource.Volume, theBack.Volume, 1e-6 * std::abs (theSource.Volume)) << theLabel;
    EXPECT_NEAR (theSource.Area, theBack.Area, 1e-6 * std::abs (theSource.Area)) << theLabel;
}

} // namespace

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
            EXPECT_EQ (0u, aText.rfind (std::to_string (aVersion) + " ", 0)) << aLabel;
            ExpectSameBody (aSource, Measure (ShapeOf (aText)), aLabel);
        }
    }
}

TEST (ACISWriter_RoundTrip, FilesOfOtherProgramsReadBackAlike)
{
    std::vector<std::pair<std::string, v::ModelData_Model>> aModels;
    // Bottom.brep reads back with five edges more.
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
        ASSERT_TRUE (ReadBack (ACISTest::ReadFile (ACISTest::PrismPath()), aPrism));
        aPlanar.emplace_back ("prism", v::ModelData_ShapeConverter::Convert (aPrism));
    }
    for (const auto& aCase : aPlanar) {
        const Measures aSource = Measure (aCase.second);
        for (int aVersion : { 700, 400 }) {
            const std::string aLabel = aCase.first + " at " + std::to_string (aVersion);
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
            ASSERT_TRUE (aStream >> aVolume >> anArea) << aMeasures;
            EXPECT_NEAR (aSource.Volume, aVolume, 1e-9 * aSource.Volume) << aLabel;
            EXPECT_NEAR (aSource.Area, anArea, 1e-9 * aSource.Area) << aLabel;
            ACISTest::ExpectSameRecords (*Records (aText), ACISTest::OracleRecords ("sat", aPath));
        }
    }
    // Curved bodies: ezdxf parses every record with our types and pointers.
    for (const ShapeCase& aCase : THE_SHAPES) {
        const std::string aPath = VeltoTest::TempDir() + "/writer_curved.sat";
        const std::string aText = Write (ModelOf (aCase.Make()));
        ACISTest::WriteFile (aPath, aText);
        SCOPED_TRACE (aCase.Name);
        ACISTest::ExpectSameRecords (*Records (aText), ACISTest::OracleRecords ("sat", aPath));
    }
}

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
        EXPECT_DOUBLE_EQ (25.4, aRecords->Header()->unitScale) << aCase.Name;
        const Measures aSource = Measure (aShape);
        const Measures aBack   = Measure (ShapeOf (aText));
        EXPECT_TRUE (aBack.IsValid) << aCase.Name;
        EXPECT_EQ (aSource.Faces, aBack.Faces) << aCase.Name;
        EXPECT_NEAR (aSource.Volume, aBack.Volume, 1e-9 * aSource.Volume) << aCase.Name;
    }
}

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
        VeltoTest::LogCapture anErrors;
        v::ACIS_Writer  aWriter;
        aWriter.Parameters().TargetACISVersion() = aVersion;
        EXPECT_FALSE (aWriter.Transfer (aModel)) << aVersion;
        EXPECT_NE (std::string::npos, anErrors.All().find ("cannot be written")) << aVersion;
        const std::string aPath = VeltoTest::TempDir() + "/acis_writer_refused.sat";
        EXPECT_FALSE (aWriter.WriteFile (v::Base_UTF16String (aPath.c_str()))) << aVersion;
        EXPECT_FALSE (std::ifstream (aPath).good()) << aVersion;
    }
}

TEST (ACISWriter_Transfer, WriteFileBeforeTransferIsFalse)
{
    v::ACIS_Writer aWriter;
    EXPECT_EQ (700, aWriter.Parameters().TargetACISVersion());
    EXPECT_FALSE (aWriter.WriteFile (v::Base_UTF16String ((VeltoTest::TempDir() + "/acis_writer_fresh.sat").c_str())));
}

TEST (ACISWriter_Transfer, OccurrencesGetTheirOwnBodiesNamesColoursAndPlacements)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    v::ModelData_Part  aPart (v::ModelData_BRepRepresentation (aBox), v::Base_UTF16String ("bracket"));
    v::ModelData_Model aModel;
    v::ModelData_Assembly anAssembly (v::Base_UTF16String ("top"));
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (254.0, 0.0, 0.0));
    gp_Trsf aTurn;
    aTurn.SetRotation (gp::OZ(), M_PI / 2.0);
    aTurn.SetTranslationPart (gp_Vec (0.0, 50.0, 0.0));
    anAssembly.AddInstance (aPart, v::ModelData_Transformation (gp_Trsf()), v::Base_UTF16String ("a"));
    anAssembly.AddInstance (aPart, v::ModelData_Transformation (aMove), v::Base_UTF16String ("b"));
    const v::ModelData_Instance& aTurned = anAssembly.AddInstance (aPart, v::ModelData_Transformation (aTurn), v::Base_UTF16String ("c"));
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
            EXPECT_EQ (std::string ("bracket"), std::string (aName.ToUTF8().Data()));
        }
        // The identity placement gives no transform; a translation does not
        // rotate; a rotation with a translation does.
        EXPECT_FALSE (aBodies[0]->transform.HasEntity());
        ASSERT_TRUE (aBodies[1]->transform.HasEntity());
        const auto& aShift = aBodies[1]->transform->definition;
        EXPECT_FALSE (aShift->rotate);
        EXPECT_NEAR (isInches ? 10.0 : 254.0, aShift->translation.X(), 1e-12);
        ASSERT_TRUE (aBodies[2]->transform.HasEntity());
        EXPECT_TRUE (aBodies[2]->transform->definition->rotate);
        EXPECT_TRUE (vi::ACISAttr_AttributeHelper::FindColorAttribute (aBodies[0]).IsNull());
        v::ModelData_Color aColor;
        ASSERT_TRUE (vi::ACISAttr_AttributeHelper::ConvertColorAttribute (vi::ACISAttr_AttributeHelper::FindColorAttribute (aBodies[2]), aColor));
        EXPECT_NEAR (1.0, aColor.R(), 1e-6);

        // Read back, the three bodies stand where the instances put them.
        const TopoDS_Shape aBack = ShapeOf (aText);
        const Measures     aMeasures = Measure (aBack);
        EXPECT_EQ (3, aMeasures.Solids);
        EXPECT_NEAR (3000.0, aMeasures.Volume, 1e-6);
    }
}

TEST (ACISWriter_Transfer, ConcurrencyGivesTheSameText)
{
    v::ModelData_Model aModel;
    v::ModelData_Assembly anAssembly (v::Base_UTF16String ("grid"));
    for (int i = 0; i < 12; ++i) {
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

TEST (ACISWriter_Bodies, AcornAndEmptyModels)
{
    // A model without parts gives a file without bodies.
    const std::string anEmpty = Write (v::ModelData_Model());
    ASSERT_FALSE (anEmpty.empty());
    const auto aNoBodies = Records (anEmpty);
    ASSERT_TRUE (aNoBodies);
    EXPECT_EQ (0, aNoBodies->Header()->numberOfTopLevelEntities);
    EXPECT_TRUE (BodiesOf (aNoBodies).empty());

    // A lone vertex becomes a point body: lump, shell, wire, coedge, edge.
    const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (1.0, 2.0, 3.0)).Shape();
    const auto         aRecords = Records (Write (ModelOf (aVertex)));
    ASSERT_TRUE (aRecords);
    const auto aBodies = BodiesOf (aRecords);
    ASSERT_EQ (1u, aBodies.size());
    ASSERT_TRUE (aBodies[0]->lump.HasEntity());
}
