// Written files as bytes: the same bytes with and without concurrency,
// written again after parsing, text and binary giving the same nodes, and
// every target version parsed back, also through its embedded schema.

#include <ParaWriterTest.hxx>

#include <ParaSchema_AllTypes.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

using namespace ParaWriterTest;

namespace {

//! An assembly of shared, placed and coloured parts of several kinds.
v::ModelData_Model ParaWriterFiles_Model()
{
    // The explorer reaches an edge once from each face that holds it, so the 12 edges of the box
    // come up 24 times; a repeat names the same edge with the same radius 2.
    const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (20., 20., 20.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    for (TopExp_Explorer anEdges (aBox, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        aFillet.Add (2., TopoDS::Edge (anEdges.Current()));
    }
    // The order matters below, since the index of a shape sets its name, colour, place and
    // assembly. The cylinder cut from the last box runs from z = -1 to z = 29, past both the
    // bottom at 0 and the top at 20, so its ends never coincide with a face of the box.
    const TopoDS_Shape aShapes[] = {
        aFillet.Shape(),
        BRepPrimAPI_MakeCylinder (5., 12.).Shape(),
        BRepPrimAPI_MakeCone (8., 3., 10.).Shape(),
        BRepPrimAPI_MakeTorus (10., 3.).Shape(),
        BRepPrimAPI_MakeSphere (4.).Shape(),
        BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (20., 20., 20.).Shape(), BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10., 10., -1.), gp_Dir (0., 0., 1.)), 4., 30.).Shape())
            .Shape(),
    };
    v::ModelData_Assembly aTop (v::Base_UTF16String ("top"));
    v::ModelData_Assembly aSub (v::Base_UTF16String ("sub"));
    int                   i = 0;
    for (const TopoDS_Shape& aShape : aShapes) {
        v::ModelData_Part aPart (v::ModelData_BRepRepresentation (aShape), v::Base_UTF16String (("part" + std::to_string (i)).c_str()));
        // The index varies the colour: part 3 gets about 0.3 as first component and 0.5 as fourth,
        // part 4 gets about 0.4 and 1.
        aPart.SetAppearance (v::ModelData_Appearance (v::ModelData_Color (0.1f * i, 0.5f, 0.2f, i % 2 ? 0.5f : 1.f)));
        gp_Trsf aTrsf;
        // Steps of 30 keep neighbours apart, as the widest shape, the torus, spans 2 * (10 + 3) =
        // 26. Parts 0, 2 and 4 go into the top assembly, parts 1, 3 and 5 into the sub-assembly.
        aTrsf.SetTranslation (gp_Vec (30. * i, 0., 0.));
        (i % 2 ? aSub : aTop).AddInstance (aPart, v::ModelData_Transformation (aTrsf), v::Base_UTF16String ("i"));
        ++i;
    }
    // Two instances of one sub-assembly make its three parts shared: the six parts have 3 + 2 * 3
    // = 9 placements.
    aTop.AddInstance (aSub, v::Base_UTF16String ("s1"));
    aTop.AddInstance (aSub, v::Base_UTF16String ("s2"));
    v::ModelData_Model aModel;
    aModel.AddRoot (aTop);
    return aModel;
}

//! The model's bytes without the header (its date changes).
std::string ParaWriterFiles_Bytes (const std::shared_ptr<vi::ParaBase_Model>& theModel, bool theIsBinary)
{
    std::ostringstream aStream;
    if (!vi::Para_Writer_Private::WriteFile (theModel, aStream, theIsBinary, true, true)) {
        // Two failed writes would compare equal as empty strings, so a caller has to rule out
        // emptiness before it trusts a match.
        return std::string();
    }
    return aStream.str();
}

// The class name of the node in each slot from 1 on, so entry k belongs to slot k + 1. An empty
// slot gives an empty name instead of being skipped, which makes a comparison of two lists cover
// the positions as well.
std::vector<std::string> ParaWriterFiles_Types (const vi::ParaBase_Model& theModel)
{
    std::vector<std::string> aTypes;
    for (int i = 1; i < theModel.NbSlots(); ++i) {
        const opencascade::handle<vi::ParaBase_Entity>& aNode = theModel.Entities().Value (i);
        aTypes.push_back (aNode.IsNull() ? "" : aNode->DynamicType()->Name());
    }
    return aTypes;
}

} // namespace

// For each of two edge modes, the model is transferred and written as text three times: without
// concurrency, with it, and with the concurrency setting left as constructed.
TEST (ParaWriter_Files, SameBytesWithAndWithoutConcurrency)
{
    const v::ModelData_Model aModel = ParaWriterFiles_Model();
    for (const int aMode : {0, 2}) {
        SCOPED_TRACE (aMode);
        std::string aBytes[2];
        for (const bool isConcurrent : {false, true}) {
            v::Para_WriterParameters aParameters;
            aParameters.Impl()->myConcurrency                                            = isConcurrent;
            // The edge mode is a member of the derived implementation class, hence the cast; it
            // relies on the parameters being constructed with that class.
            static_cast<vi::Para_WriterParametersImpl&> (*aParameters.Impl()).myEdgeMode = aMode;
            aBytes[isConcurrent ? 1 : 0] = ParaWriterFiles_Bytes (Transfer (aModel, aParameters), false);
        }
        ASSERT_FALSE (aBytes[0].empty());
        EXPECT_TRUE (aBytes[0] == aBytes[1]);
        // And again: nothing depends on the run.
        v::Para_WriterParameters aParameters;
        // These parameters are new, so the mode has to be set again for the bytes to be
        // comparable.
        static_cast<vi::Para_WriterParametersImpl&> (*aParameters.Impl()).myEdgeMode = aMode;
        EXPECT_TRUE (aBytes[0] == ParaWriterFiles_Bytes (Transfer (aModel, aParameters), false));
    }
}

TEST (ParaWriter_Files, WrittenAgainAfterParsingAndTextLikeBinary)
{
    const std::shared_ptr<vi::ParaBase_Model> aModel = Transfer (ParaWriterFiles_Model());
    ASSERT_TRUE (aModel);
    const std::string aText   = Bytes (aModel, false);
    const std::string aBinary = Bytes (aModel, true);
    ASSERT_FALSE (aText.empty());
    ASSERT_FALSE (aBinary.empty());
    const std::shared_ptr<vi::ParaBase_Model> aFromText   = Parse (aText);
    const std::shared_ptr<vi::ParaBase_Model> aFromBinary = Parse (aBinary);
    ASSERT_TRUE (aFromText);
    ASSERT_TRUE (aFromBinary);
    // Both comparisons include the header, so its contents must survive parsing too.
    EXPECT_TRUE (aText == Bytes (aFromText, false));
    EXPECT_TRUE (aBinary == Bytes (aFromBinary, true));
    // Both parsed models are written as text here, which makes nodes from different encodings
    // comparable; the headers stay out of it.
    EXPECT_TRUE (ParaWriterFiles_Bytes (aFromText, false) == ParaWriterFiles_Bytes (aFromBinary, false));
    EXPECT_EQ (aModel->NbSlots(), aFromText->NbSlots());
}

TEST (ParaWriter_Files, EveryTargetVersion)
{
    const v::ModelData_Model aModel = ParaWriterFiles_Model();
    for (int aVersion = 12; aVersion <= 31; ++aVersion) {
        SCOPED_TRACE (aVersion);
        v::Para_WriterParameters aParameters;
        aParameters.TargetParasolidVersion()              = aVersion;
        const std::shared_ptr<vi::ParaBase_Model> anXT    = Transfer (aModel, aParameters);
        ASSERT_TRUE (anXT);
        // The schema is read from the transferred model, not derived from the version, and serves
        // below as the expected value and as the text to replace.
        const int aSchema = anXT->Header()->FileSchemaId;
        EXPECT_EQ (aVersion, anXT->Header()->MajorVersion);
        for (const bool isBinary : {false, true}) {
            std::string aBytes = Bytes (anXT, isBinary);
            ASSERT_FALSE (aBytes.empty());
            const std::shared_ptr<vi::ParaBase_Model> aBack = Parse (aBytes);
            ASSERT_TRUE (aBack);
            EXPECT_EQ (aSchema, aBack->Header()->FileSchemaId);
            const std::vector<std::string> aTypes = ParaWriterFiles_Types (*aBack);
            EXPECT_EQ (ParaWriterFiles_Types (*anXT), aTypes);
            // Lower schemas end here, after the plain round trip; this moves on to the other
            // encoding, not to the next version.
            if (aSchema <= 13006) {
                continue;
            }
            // Read as a schema the reader does not know: through the schema
            // the file embeds.
            ASSERT_TRUE (ParaTest::ReplaceInFile (aBytes, "_" + std::to_string (aSchema) + "_13006", "_33000_13006"));
            const std::shared_ptr<vi::ParaBase_Model> anEmbedded = Parse (aBytes);
            ASSERT_TRUE (anEmbedded);
            // Shows that the parser took the replaced number from the bytes, so the node
            // comparison below does concern the renamed schema.
            EXPECT_EQ (33000, anEmbedded->Header()->FileSchemaId);
            EXPECT_EQ (aTypes, ParaWriterFiles_Types (*anEmbedded));
        }
    }
}
