// The one JT file written by another program: conrod.jt (JT 8.0), read by
// the library and, byte by byte, by the Python structure checker.

#include <JTTest.hxx>

#include <JTBase_Tools.hxx>
#include <JTDS_LSGGraphCombinedElementVisitor.hxx>
#include <JTDS_PMIDataSegment.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTE_FloatingPointPropertyAtomElement.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PMITableMetaDataElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>
#include <JTCodec_UniformQuantizerData.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace velto::internal;

namespace {

// Counts the elements whose dynamic type is T itself. Instances of classes derived from T are left
// out, unlike with a dynamic_cast, so the counts of different types never overlap and can be added
// up to the size of the list.
template <typename T>
int CountExactly (const JTDS_LSG::ElementList& theElements)
{
    int aCount = 0;
    for (const opencascade::handle<JTBase_Element>& anElement : theElements) {
        aCount += anElement->DynamicType() == STANDARD_TYPE (T) ? 1 : 0;
    }
    return aCount;
}

//! Counts what a walk from the root meets.
class CountingVisitor : public JTDS_LSGGraphCombinedElementVisitor
{
public:
    // Running totals of one walk. An element reached along several paths is counted once for each
    // of them.
    int Nodes = 0, Attributes = 0, Lights = 0;
    // Returning true lets the walk go on below the node.
    bool VisitEnter (const JTE_BaseNodeElement&) override { ++Nodes; return true; }
    void VisitLeave (const JTE_BaseNodeElement&) override {}
    void operator() (const JTE_BaseAttributeData&) override { ++Attributes; }
    void operator() (const JTE_BaseLightData&) override { ++Lights; }
};

} // namespace

// Takes the facts from the separate checker, so the numbers here do not depend on the library's
// own reading. The tests below expect the same numbers from the library.
TEST (JTFile_Conrod, BytesAsThePythonCheckerSeesThem)
{
    const JTTest::Structure aStructure = JTTest::CheckStructure (JTTest::ConrodPath(), false);
    // The facts mean something only after a successful run, so the test stops here otherwise and
    // shows the tool's output.
    ASSERT_EQ (0, aStructure.Status) << aStructure.Output;
    EXPECT_EQ (800, aStructure.Number ("version"));
    EXPECT_EQ ("blanks", aStructure.Facts.at ("version_tail"));
    EXPECT_EQ (0, aStructure.Number ("byte_order"));
    // The table of contents starts right behind the header at 105. Its 508 bytes are a count of 4
    // bytes and 18 entries of 28, which puts the first segment at 613.
    EXPECT_EQ (105, aStructure.Number ("toc_offset"));
    EXPECT_EQ (18, aStructure.Number ("toc_entries"));
    EXPECT_EQ (125, aStructure.Number ("lsg_graph_elements"));
    EXPECT_EQ (303, aStructure.Number ("lsg_atoms"));
    EXPECT_EQ (62, aStructure.Number ("property_entries"));
    EXPECT_EQ (201, aStructure.Number ("property_pairs"));
    EXPECT_EQ (1, aStructure.Number ("property_table_exact"));
    EXPECT_EQ (0, aStructure.Number ("end_markers")); // JT 8.0 single-element segments end with their data

    int aLODs = 0, aPMIs = 0;
    for (const std::string& aLine : aStructure.Segments) {
        // The blank after the digit belongs to the pattern: it keeps "type=1 " from matching a
        // two-digit type such as 17.
        if (aLine.find ("type=7 ") != std::string::npos) {
            ++aLODs;
            EXPECT_NE (std::string::npos, aLine.find ("flag=-1")) << aLine;
            EXPECT_NE (std::string::npos, aLine.find ("elements=10dd10ab-2ac8-11d1-9b6b-0080c7bb5997:4\0")) << aLine;
        } else if (aLine.find ("type=3 ") != std::string::npos) {
            ++aPMIs;
            EXPECT_NE (std::string::npos, aLine.find ("flag=2 algorithm=2")) << aLine;
            EXPECT_NE (std::string::npos, aLine.find ("elements=ce357249-38fb-11d1-a506-006097bdc6e1:9")) << aLine;
        } else if (aLine.find ("type=1 ") != std::string::npos) {
            EXPECT_NE (std::string::npos, aLine.find ("id=5f1632d0-dfdf-11d7-8000-93c131e9c7d7 flag=2 algorithm=2 inflated=29527")) << aLine;
        }
    }
    // The totals make sure that the checks in the loop ran at all. Together with the scene graph
    // segment, 9 and 8 account for the 18 entries of the table.
    EXPECT_EQ (9, aLODs);
    EXPECT_EQ (8, aPMIs);
}

// Reads the same facts through the library and checks that the segments fill the file from the end
// of the table without a gap.
TEST (JTFile_Conrod, HeaderAndTableOfContents)
{
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::ConrodPath());
    ASSERT_TRUE (aRead.IsRead);
    const JTBase_FileHeader& aHeader = *aRead.Model->Header();
    EXPECT_EQ (800, aHeader.Version());
    // The text is taken by explicit lengths, 11 characters and then 69, so the check needs no
    // terminating zero in the 80 characters.
    EXPECT_EQ (std::string ("Version 8.0"), std::string (aHeader.VersionText, 11));
    EXPECT_EQ (std::string (69, ' '), std::string (aHeader.VersionText + 11, 69));
    EXPECT_EQ (0, aHeader.FormatData.ByteOrder);
    EXPECT_EQ (105u, aHeader.TOCOffset);
    // The same identifier the checker reports on its line for the segment of type 1.
    EXPECT_EQ (JTBase_GUID ("5f1632d0-dfdf-11d7-8000-93c131e9c7d7"), aHeader.LSGSegmentId);
    ASSERT_EQ (18u, aRead.TOC.size());
    EXPECT_EQ (18, aRead.Model->NbDataSegments());
    // First byte behind the table: 105 + 508.
    uint64_t anExpected = 613;
    for (const JTBase_TOCEntry& anEntry : aRead.TOC) {
        EXPECT_EQ (anExpected, anEntry.Offset);
        // Each segment has to start where the one before it ends, so a gap, an overlap or a change
        // of order fails at the next entry.
        anExpected = anEntry.Offset + anEntry.Length;
    }
    // The end of the last segment; the segments take up 61578 - 613 = 60965 bytes.
    EXPECT_EQ (61578u, anExpected);
    EXPECT_EQ (1, aRead.TOC.front().SegmentType());
}

TEST (JTFile_Conrod, TableBehindTheSegments)
{
    // a writer may put the table of contents last: the same file with its
    // table moved there reads as the original does
    const std::string aPath = VeltoTest::TempDir() + "/conrod_toc_last.jt";
    std::string       anOutput;
    // The tool writes the changed copy. The quotes keep paths with blanks in one piece on the
    // command line.
    ASSERT_EQ (0, JTTest::RunTool ("jt_hostile.py", "toc-behind '" + JTTest::ConrodPath() + "' '" + aPath + "'", anOutput)) << anOutput;
    const JTTest::ReadResult anOriginal = JTTest::Read (JTTest::ConrodPath());
    // Late and immediate loading both have to cope with a table that lies behind the data it
    // describes.
    for (bool isDelayed : {true, false}) {
        // Made anew for each mode and before the read, so that the last check sees the messages of
        // this read alone.
        VeltoTest::LogCapture    aLog;
        const JTTest::ReadResult aRead = JTTest::Read (aPath, isDelayed);
        ASSERT_TRUE (aRead.IsRead) << aLog.All();
        // With the table's 508 bytes gone from the front, the segments end, and the table begins,
        // at 61070.
        EXPECT_EQ (61578u - 508u, aRead.Model->Header()->TOCOffset);
        ASSERT_EQ (18u, aRead.TOC.size());
        EXPECT_EQ (18, aRead.Model->NbDataSegments());
        for (size_t i = 0; i < aRead.TOC.size(); ++i) {
            // Every segment moves forward by the size of the table, the first one from 613 to 105;
            // the lengths stay as they were.
            EXPECT_EQ (anOriginal.TOC[i].Offset - 508u, aRead.TOC[i].Offset) << i;
            EXPECT_EQ (anOriginal.TOC[i].Length, aRead.TOC[i].Length) << i;
        }
        ASSERT_FALSE (aRead.Model->LSG().IsNull());
        EXPECT_EQ (125u, aRead.Model->LSG()->GraphElements.size());
        // An unusual but valid order must not cause even a warning.
        EXPECT_EQ (0u, aLog.Lines().size()) << aLog.All();
    }
}

// Checks the scene graph by exact type counts, then the root's name, the units, the inch
// transforms and a walk from the root.
TEST (JTFile_Conrod, SceneGraph)
{
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::ConrodPath());
    ASSERT_TRUE (aRead.IsRead);
    const opencascade::handle<JTDS_LSG> anLSG = aRead.Model->LSG();
    ASSERT_FALSE (anLSG.IsNull());
    EXPECT_EQ (125u, anLSG->GraphElements.size());
    EXPECT_EQ (303u, anLSG->PropertyAtoms.size());
    // The nine counts from here on add up to the 125 graph elements, so no element is of a type
    // missing from this list.
    EXPECT_EQ (1, CountExactly<JTE_PartitionNodeElement> (anLSG->GraphElements));
    EXPECT_EQ (14, CountExactly<JTE_MetaDataNodeElement> (anLSG->GraphElements));
    EXPECT_EQ (16, CountExactly<JTE_GroupNodeElement> (anLSG->GraphElements));
    EXPECT_EQ (22, CountExactly<JTE_InstanceNodeElement> (anLSG->GraphElements));
    EXPECT_EQ (8, CountExactly<JTE_PartNodeElement> (anLSG->GraphElements));
    EXPECT_EQ (8, CountExactly<JTE_RangeLODNodeElement> (anLSG->GraphElements));
    EXPECT_EQ (9, CountExactly<JTE_TriStripSetShapeNodeElement> (anLSG->GraphElements));
    EXPECT_EQ (30, CountExactly<JTE_GeometricTransformAttributeElement> (anLSG->GraphElements));
    EXPECT_EQ (17, CountExactly<JTE_MaterialAttributeElement> (anLSG->GraphElements));
    // The four atom counts give 270 + 17 + 8 + 8 = 303, again the whole list.
    EXPECT_EQ (270, CountExactly<JTE_StringPropertyAtomElement> (anLSG->PropertyAtoms));
    EXPECT_EQ (17, CountExactly<JTE_LateLoadedPropertyAtomElement> (anLSG->PropertyAtoms));
    EXPECT_EQ (8, CountExactly<JTE_FloatingPointPropertyAtomElement> (anLSG->PropertyAtoms));
    EXPECT_EQ (8, CountExactly<JTE_DatePropertyAtomElement> (anLSG->PropertyAtoms));
    // Elements that have properties, and the key and value pairs over all of them; both agree with
    // the checker's figures.
    EXPECT_EQ (62u, anLSG->PropertyTable.ElementOrder().size());
    EXPECT_EQ (201u, anLSG->PropertyTable.NbPairs());

    ASSERT_FALSE (anLSG->Root().IsNull());
    TCollection_ExtendedString aName;
    ASSERT_TRUE (anLSG->FindName (anLSG->Root().get(), aName, false));
    EXPECT_EQ ("conrod.asm;17;0:", JTBase_Tools::ToUTF8 (aName));

    // units: millimetres on 20 nodes; inches on one meta data node and its part
    int                        aMillimeters = 0, anInches = 0;
    std::vector<const JTBase_Element*> anInchNodes;
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG->GraphElements) {
        // Reset for each element, so that a value found for one cannot carry over to the next.
        JTBase_Units aUnits = JTBase_Units_Unknown;
        // Elements without units are passed over and enter neither count.
        if (!anLSG->FindUnits (anElement.get(), aUnits)) {
            continue;
        }
        if (aUnits == JTBase_Units_Millimeters) {
            ++aMillimeters;
        } else if (aUnits == JTBase_Units_Inches) {
            ++anInches;
            anInchNodes.push_back (anElement.get());
        }
    }
    EXPECT_EQ (20, aMillimeters);
    ASSERT_EQ (2, anInches);
    // One of the two inch nodes has to be exactly a part node, which leaves the other for the meta
    // data node.
    EXPECT_EQ (1, static_cast<int> (std::count_if (anInchNodes.begin(), anInchNodes.end(), [] (const JTBase_Element* theNode) {
                   return theNode->DynamicType() == STANDARD_TYPE (JTE_PartNodeElement);
               })));
    // Counts the transforms that scale by 25.4, the millimetres in an inch, as needed where inch
    // parts stand in a millimetre assembly.
    int aScaled = 0;
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG->GraphElements) {
        if (const JTE_GeometricTransformAttributeElement* aTransform = dynamic_cast<const JTE_GeometricTransformAttributeElement*> (anElement.get())) {
            const double aScale = std::sqrt (aTransform->Matrix[15] * aTransform->Matrix[15] + aTransform->Matrix[14] * aTransform->Matrix[14]
                                             + aTransform->Matrix[13] * aTransform->Matrix[13]);
            // The tolerance of 1e-4 absorbs the rounding of the stored numbers and is far too
            // small to let another unit's factor through.
            aScaled += std::fabs (aScale - 25.4) < 1e-4 ? 1 : 0;
        }
    }
    EXPECT_EQ (4, aScaled);

    // the walk from the root meets every node of every path
    CountingVisitor aVisitor;
    anLSG->Accept (aVisitor);
    // Only a lower bound is checked, because the totals depend on how often shared nodes are
    // reached and not just on the 125 elements.
    EXPECT_GT (aVisitor.Nodes, 0);
    EXPECT_GT (aVisitor.Attributes, 0);
}

// Follows each shape node to its LOD segment and makes that segment load, then does the same for
// the PMI segments found in the entity table.
TEST (JTFile_Conrod, ShapeNodesFindTheirLODs)
{
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::ConrodPath());
    ASSERT_TRUE (aRead.IsRead);
    const opencascade::handle<JTDS_LSG> anLSG = aRead.Model->LSG();
    // Filled in the order of the graph elements, so the comparison after the loop checks their
    // order as well as their values.
    std::vector<int> aPolygons;
    int              aVertices = 0;
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG->GraphElements) {
        const JTE_TriStripSetShapeNodeElement* aShape = dynamic_cast<const JTE_TriStripSetShapeNodeElement*> (anElement.get());
        if (!aShape) {
            continue;
        }
        // The second value of the range is the one collected; the decoding test below compares it
        // with the number of triangles in the strips.
        aPolygons.push_back (aShape->PolygonCountRange[1]);
        aVertices += aShape->VertexCountRange[1];
        EXPECT_TRUE (aShape->HasBinding81);
        const JTBase_DataSegment* aSegment = nullptr;
        // The lookup hands out the segment without loading it, which the check of IsLoaded a few
        // lines down confirms.
        ASSERT_TRUE (aShape->FindLOD (*anLSG, aSegment));
        ASSERT_NE (nullptr, aSegment);
        EXPECT_EQ (JTDS_ShapeLODSegment::GetTypeId(), aSegment->TypeId());
        // Has to stand before the question for the number of elements, as that one loads the
        // segment.
        EXPECT_FALSE (aSegment->IsLoaded());
        const JTDS_ShapeLODSegment* aLOD = dynamic_cast<const JTDS_ShapeLODSegment*> (aSegment);
        ASSERT_NE (nullptr, aLOD);
        EXPECT_EQ (1, aLOD->NumberOfElements());
        // The downcast gives null for an element of any other type, so this checks the type and
        // the presence of the element in one go.
        EXPECT_FALSE (opencascade::handle<JTE_TriStripSetShapeLODElement>::DownCast (aLOD->Element()).IsNull());
    }
    EXPECT_EQ ((std::vector<int> {847, 5567, 168, 2278, 2130, 1018, 1016, 1019, 3900}), aPolygons);
    EXPECT_EQ (19451, aVertices);

    // the eight PMI segments hold one PMI table each, all empty
    int aPMIs = 0;
    // The PMI segments are looked for among all entities of the model, not through the scene
    // graph; the downcast drops the others.
    for (JTBase_Model::EntityTable::Iterator anIt (aRead.Model->Entities()); anIt.More(); anIt.Next()) {
        const opencascade::handle<JTDS_PMIDataSegment> aPMI = opencascade::handle<JTDS_PMIDataSegment>::DownCast (anIt.Value());
        if (aPMI.IsNull()) {
            continue;
        }
        ++aPMIs;
        ASSERT_EQ (1, aPMI->NumberOfElements());
        const opencascade::handle<JTE_PMITableMetaDataElement> aTable = opencascade::handle<JTE_PMITableMetaDataElement>::DownCast (aPMI->Element());
        ASSERT_FALSE (aTable.IsNull());
        const JTE_PMITableMetaDataElement::PMIEntities_type& anEntities = aTable->Entities;
        // All of the entity lists must be empty; one filled list is enough to fail the check.
        EXPECT_TRUE (anEntities.Dimension.empty() && anEntities.Note.empty() && anEntities.DatumFeatureSymbol.empty()
                     && anEntities.DatumTarget.empty() && anEntities.FeatureControlFrame.empty() && anEntities.LineWeld.empty()
                     && anEntities.SpotWeld.empty() && anEntities.SurfaceFinish.empty() && anEntities.MeasurementPoint.empty()
                     && anEntities.Locator.empty() && anEntities.ReferenceGeometry.empty() && anEntities.DesignGroup.empty()
                     && anEntities.CoordinateSystem.empty());
        EXPECT_TRUE (aTable->Associations.empty() && aTable->UserAttributes.empty() && aTable->Strings.empty()
                     && aTable->ModelViews.empty() && aTable->GenericEntities.empty() && aTable->CADTags.EntityIds.empty());
        // Asking an empty table for an association must give null and not reach into the empty
        // list.
        EXPECT_EQ (nullptr, aTable->EntityFromAssociation (0));
    }
    // Without this total the loop would pass even if no PMI segment had been found.
    EXPECT_EQ (8, aPMIs);
}

// Each LOD's tri-strips decode to the triangles and vertices its shape node
// counts, inside the node's box and area, with unit normals on the front side
// of their triangles (the share is printed: 99.3 % of the corners of
// triangles with an area; a seventh of the strips' triangles are the
// degenerate ones that join strips).
TEST (JTFile_Conrod, TriStripLODsDecode)
{
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::ConrodPath());
    ASSERT_TRUE (aRead.IsRead);
    const opencascade::handle<JTDS_LSG> anLSG = aRead.Model->LSG();
    // Shapes and corners are summed over the whole file, since the share of front-side normals is
    // judged once at the end.
    int    aShapes  = 0;
    size_t aCorners = 0, aFront = 0;
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG->GraphElements) {
        const JTE_TriStripSetShapeNodeElement* aShape = dynamic_cast<const JTE_TriStripSetShapeNodeElement*> (anElement.get());
        if (!aShape) {
            continue;
        }
        ++aShapes;
        const JTBase_DataSegment* aSegment = nullptr;
        ASSERT_TRUE (aShape->FindLOD (*anLSG, aSegment));
        const opencascade::handle<JTE_TriStripSetShapeLODElement> aLOD =
          opencascade::handle<JTE_TriStripSetShapeLODElement>::DownCast (dynamic_cast<const JTDS_ShapeLODSegment*> (aSegment)->Element());
        ASSERT_FALSE (aLOD.IsNull());
        // The pointer is not const because the decoding below stores its results inside this data.
        JTE_VertexShapeLODElement::DataV8* aData = dynamic_cast<JTE_VertexShapeLODElement::DataV8*> (aLOD->Data.get());
        ASSERT_NE (nullptr, aData);
        JTE_VertexShapeLODElement::VertexBasedShapeCompressedRepData_type& aRep = aData->Representation;
        // Everything after this line reads the lossy branch, so a representation of the other kind
        // stops the test here.
        ASSERT_TRUE (aRep.IsLossy());
        JTE_VertexShapeLODElement::LossyQuantizedRawVertexData_type& aLossy = aRep.Lossy;
        const JTCodec_UniformQuantizerData* aQuantizers[3] = {&aLossy.Coordinates.Quantizer.X, &aLossy.Coordinates.Quantizer.Y,
                                                              &aLossy.Coordinates.Quantizer.Z};
        // Nine bits give 512 levels and so 511 steps along the axis; the box check below works out
        // its tolerance from this.
        EXPECT_EQ (9, aQuantizers[0]->NumberOfBits);
        EXPECT_EQ (3, aLossy.Normals.NumberOfBits);
        // ComputeData has to succeed before ToData is used, as it turns the quantized codes into
        // the floats read there.
        ASSERT_TRUE (aLossy.Coordinates.ComputeData());
        ASSERT_TRUE (aLossy.Normals.ComputeData());
        // These point into the arrays of the decoded data and stay valid only as long as aLOD
        // keeps its element.
        const std::vector<float>* aXYZ[3]  = {&aLossy.Coordinates.ToData (0), &aLossy.Coordinates.ToData (1), &aLossy.Coordinates.ToData (2)};
        const std::vector<float>* aNXYZ[3] = {&aLossy.Normals.ToData (0), &aLossy.Normals.ToData (1), &aLossy.Normals.ToData (2)};
        // Positions and normals are read with the same index, so their arrays must have the same
        // length.
        ASSERT_EQ (aXYZ[0]->size(), aNXYZ[0]->size());
        // Strip k takes the indices from aStrips[k] up to, but not including, aStrips[k + 1]; the
        // last entry only closes the last strip. With {0, 5, 9} there are two strips of 5 and 4
        // indices, which make 3 + 2 = 5 triangles.
        const std::vector<int>& aStrips   = aRep.PrimitiveListIndices;
        const std::vector<int>& anIndices = aLossy.VertexDataIndices;
        ASSERT_FALSE (aStrips.empty());
        EXPECT_EQ (0, aStrips.front());
        // Together with the check that the strip starts never decrease, this keeps every access to
        // anIndices in range.
        ASSERT_EQ (static_cast<size_t> (aStrips.back()), anIndices.size());
        // The node counts vertices once per use in a strip, so the comparison is with the indices
        // and not with the distinct positions.
        EXPECT_EQ (aShape->VertexCountRange[1], static_cast<int> (anIndices.size()));

        const float aBoxMin[3] = {aShape->UntransformedBox.Min.x, aShape->UntransformedBox.Min.y, aShape->UntransformedBox.Min.z};
        const float aBoxMax[3] = {aShape->UntransformedBox.Max.x, aShape->UntransformedBox.Max.y, aShape->UntransformedBox.Max.z};
        for (int a = 0; a < 3; ++a) {
            // The size of one quantization step. An axis from 0 to 511 at 9 bits has a step of 1,
            // and decoded points may lie that far outside the node's box.
            const double aStep = (aQuantizers[a]->Max - aQuantizers[a]->Min) / ((1 << aQuantizers[a]->NumberOfBits) - 1);
            const auto   aRange = std::minmax_element (aXYZ[a]->begin(), aXYZ[a]->end());
            EXPECT_GE (*aRange.first, aBoxMin[a] - aStep);
            EXPECT_LE (*aRange.second, aBoxMax[a] + aStep);
        }
        for (size_t i = 0; i < aNXYZ[0]->size(); ++i) {
            const double aLength = std::sqrt ((*aNXYZ[0])[i] * (*aNXYZ[0])[i] + (*aNXYZ[1])[i] * (*aNXYZ[1])[i] + (*aNXYZ[2])[i] * (*aNXYZ[2])[i]);
            // An assertion, so that a wrong decoding stops at the first bad normal and does not
            // report thousands.
            ASSERT_NEAR (1., aLength, 1e-6) << i;
        }

        int    aTriangles = 0;
        double anArea     = 0.;
        // Written as k + 1 < size because size() - 1 would wrap around for an empty unsigned size.
        for (size_t k = 0; k + 1 < aStrips.size(); ++k) {
            ASSERT_LE (aStrips[k], aStrips[k + 1]);
            // A strip of n indices gives n - 2 triangles, and one with fewer than three gives
            // none.
            for (int j = aStrips[k]; j + 2 < aStrips[k + 1]; ++j) {
                ++aTriangles;
                int aCorner[3] = {anIndices[j], anIndices[j + 1], anIndices[j + 2]};
                // Neighbouring triangles of a strip run in opposite directions, so every second
                // one has two corners swapped. The strip a b c d becomes (a, b, c) and (b, d, c),
                // both facing the same way.
                if ((j - aStrips[k]) % 2 == 1) {
                    std::swap (aCorner[1], aCorner[2]);
                }
                double aP[3][3];
                for (int c = 0; c < 3; ++c) {
                    // The bounds are checked before the index is used, the lower one first because
                    // the cast to an unsigned type would hide a negative value.
                    ASSERT_GE (aCorner[c], 0);
                    ASSERT_LT (static_cast<size_t> (aCorner[c]), aXYZ[0]->size());
                    for (int a = 0; a < 3; ++a) {
                        aP[c][a] = (*aXYZ[a])[aCorner[c]];
                    }
                }
                const double aU[3] = {aP[1][0] - aP[0][0], aP[1][1] - aP[0][1], aP[1][2] - aP[0][2]};
                const double aV[3] = {aP[2][0] - aP[0][0], aP[2][1] - aP[0][1], aP[2][2] - aP[0][2]};
                // The cross product of two edges: its direction is the front side given by the
                // corner order, its length twice the area of the triangle.
                const double aN[3] = {aU[1] * aV[2] - aU[2] * aV[1], aU[2] * aV[0] - aU[0] * aV[2], aU[0] * aV[1] - aU[1] * aV[0]};
                const double aTwiceArea = std::sqrt (aN[0] * aN[0] + aN[1] * aN[1] + aN[2] * aN[2]);
                anArea += 0.5 * aTwiceArea;
                // A triangle without an area has no front side to compare with. It has already
                // been counted as a triangle, since the node's polygon count includes the ones
                // that join strips.
                if (aTwiceArea == 0.) {
                    continue;
                }
                for (int c = 0; c < 3; ++c) {
                    const int i = aCorner[c];
                    ++aCorners;
                    // A positive dot product puts the normal on the front side; exactly 0 does not
                    // count. A vertex used by several triangles is tested once for each of them.
                    aFront += (*aNXYZ[0])[i] * aN[0] + (*aNXYZ[1])[i] * aN[1] + (*aNXYZ[2])[i] * aN[2] > 0. ? 1 : 0;
                }
            }
        }
        EXPECT_EQ (aShape->PolygonCountRange[1], aTriangles);
        // One percent is allowed because the area comes from positions rounded to the quantizer's
        // steps.
        EXPECT_NEAR (aShape->Area, anArea, 0.01 * aShape->Area);
    }
    EXPECT_EQ (9, aShapes);
    // With no corners at all the last check would read 0 >= 0 and pass, so at least one is
    // required.
    ASSERT_GT (aCorners, 0u);
    std::printf ("normals on the front side at %zu of %zu corners\n", aFront, aCorners);
    // The limit of 90 % leaves room for normals that lean away from small or narrow triangles, yet
    // a wrong winding or swapped normal axes would fall well below it.
    EXPECT_GE (static_cast<double> (aFront), 0.9 * static_cast<double> (aCorners));
}
