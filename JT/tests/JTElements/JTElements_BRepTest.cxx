// JT B-rep, wireframe and XT B-rep elements: the entity model built from
// their arrays (ids, coedge owners, roots), wireframe reading, trivial
// knots, XT data written and read back in every layout, converting to the
// volume and area of the XT file it came from.

#include <JT/tests/JTCodec/JTCodec_Fixture.hxx>
#include <JTBRepFixture.hxx>

#include <JTBRep_CoEdge.hxx>
#include <JTBRep_Edge.hxx>
#include <JTBRep_MCSCurves.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_Region.hxx>
#include <JTBRep_Surfaces.hxx>
#include <JTBRepGGeom_GeomEntityDriverHelper.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTRWM_JTBRepElementRMDriver.hxx>
#include <JTRWM_WireframeRepElementRMDriver.hxx>
#include <JTRWM_XTBRepElement10V2RMDriver.hxx>
#include <JTRWM_XTBRepElementRMDriver.hxx>
#include <JTRWM_XTBRepElementWMDriver.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTBase_Formatter.hxx>
#include <ParaBase_Model.hxx>
#include <Para_Reader.hxx>
#include <Para_ReaderParameters.hxx>
#include <Para_Reader_Private.hxx>
#include <JTReaderTest.hxx>
#include <Para_Writer_Private.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace velto::internal;

namespace {

// Fills the element's counts and index arrays from the shape and, separately, theOwners, which
// maps a coedge index to the index of the face it belongs to. The map does not pass through
// JTBRep_Model, so the first test can use it as an independent answer to what the model works out
// from the arrays.
void FillFromShape (const TopoDS_Shape& theShape, JTE_JTBRepElement& theElement, std::map<int, int>& theOwners)
{
    JTBRepFixture::FillTopology (theShape, theElement, theOwners);
}

// A planar 20 by 20 face around the origin with a round hole of radius 3. It is the case where one
// face has more than one loop, so coedges of two separate loop ranges must end up with the same
// owner.
TopoDS_Shape FaceWithHole()
{
    BRepBuilderAPI_MakeFace aFace (gp_Pln(), -10., 10., -10., 10.);
    gp_Circ                 aCircle (gp::XOY(), 3.);
    BRepBuilderAPI_MakeWire aHole (BRepBuilderAPI_MakeEdge (aCircle).Edge());
    // The circle runs in the same sense as the outer boundary; it is added reversed because an
    // inner wire must run against the outer one to bound a hole.
    aFace.Add (TopoDS::Wire (aHole.Wire().Reversed()));
    return aFace.Face();
}

// Runs the wireframe driver over a body held in memory. theUsed gets the stream offset after the
// read, so a caller can compare it with the body size and see whether the driver stopped too early
// or ran on. When Paste throws, theUsed keeps the caller's value. The buffer is given pointers
// into theBody, which therefore has to stay alive for the whole call.
opencascade::handle<JTE_WireframeRepElement> ReadWireframe (const std::string& theBody, int theVersion, size_t& theUsed)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer                aBuffer (theBody.data(), theBody.data() + theBody.size());
    JTRWM_WireframeRepElementRMDriver    aDriver;
    opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    theUsed = aBuffer.Offset();
    return opencascade::handle<JTE_WireframeRepElement>::DownCast (anElement);
}

} // namespace

// Builds the model from arrays made out of real shapes and checks three things: the numbering of
// entities, the face found for a coedge, and the root. A bare face is among the cases because it
// too has to come out under a single region, just as the solids do.
TEST (JTElements_BRep, ModelOfSolidsAndFaces)
{
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Shape;
    } THE_CASES[] = {{"box", BRepPrimAPI_MakeBox (1., 2., 3.).Shape()},
                     {"cylinder", BRepPrimAPI_MakeCylinder (2., 5.).Shape()},
                     {"face with a hole", FaceWithHole()}};
    for (const Case& aCase : THE_CASES) {
        opencascade::handle<JTE_JTBRepElement> anElement = new JTE_JTBRepElement (0);
        std::map<int, int>                     anOwners;
        FillFromShape (aCase.Shape, *anElement, anOwners);
        // The model is given a plain pointer to the element; the handle above is declared first
        // and so outlives it.
        JTBRep_Model aModel (anElement.get(), 905);
        const JTE_JTBRepElement::TopologicalEntityCounts_type& aCounts = anElement->TopologicalCounts;
        EXPECT_FALSE (aModel.IsWireframe());
        EXPECT_EQ (905, aModel.Version());
        // ids: the three geometry entities, then each kind in index order
        int aNumber = -2;
        // The start value -2 is none of the numbers expected below, so an output that was left
        // untouched cannot pass for a result.
        ASSERT_TRUE (aModel.FindNumber (aModel.MCSCurves(), aNumber));
        EXPECT_EQ (0, aNumber);
        ASSERT_TRUE (aModel.FindNumber (aModel.Surfaces(), aNumber));
        EXPECT_EQ (2, aNumber);
        const int aFirstEdge = 3 + aCounts.Vertices;
        ASSERT_TRUE (aModel.FindNumber (aModel.Entity (JTBRep_Model::Edges, 0), aNumber)) << aCase.Name;
        EXPECT_EQ (aFirstEdge, aNumber);
        // Numbers run on without gaps: vertices start at 3, and edges, coedges, loops, faces and
        // shells follow in that order, so this sum is the number of the first region. With 2
        // vertices, 3 edges and nothing else before the region it is 3 + 2 + 3 = 8, the case the
        // next test spells out.
        const int aLast = aFirstEdge + aCounts.Edges + aCounts.CoEdges + aCounts.Loops + aCounts.Faces + aCounts.Shells;
        EXPECT_EQ (aModel.Entity (JTBRep_Model::Regions, 0), aModel.Find (aLast).get()) << aCase.Name;
        // With one region the highest number is aLast. The list has one entry more than there are
        // numbers, a null one, hence aLast + 1 numbered entities plus 1.
        EXPECT_EQ (aLast + 2, aModel.Entities().Length());
        // every coedge belongs to the face that lists it
        EXPECT_EQ (static_cast<int> (anOwners.size()), aModel.CoEdgeFaces().Extent()) << aCase.Name;
        // The equal sizes checked above and a match for each expected pair together mean that the
        // two maps are the same; the loop alone would miss additional coedges in the model.
        for (const auto& anOwner : anOwners) {
            int aFace = -1;
            ASSERT_TRUE (aModel.FaceOfCoEdge (anOwner.first, aFace));
            EXPECT_EQ (anOwner.second, aFace) << aCase.Name << " coedge " << anOwner.first;
        }
        ASSERT_EQ (1, aModel.Roots().Length());
        EXPECT_EQ (aModel.Entity (JTBRep_Model::Regions, 0), aModel.Roots().First().get());
    }
}

// Sets the counts and ranges by hand, without a shape, so that numbers can be worked out on paper
// and ranges can be given that no valid shape would produce.
TEST (JTElements_BRep, ModelIdsAndBadRanges)
{
    // 2 vertices, 3 edges, 1 region: the first edge is id 5, the region last
    opencascade::handle<JTE_JTBRepElement> anElement = new JTE_JTBRepElement (0);
    anElement->TopologicalCounts.Vertices = 2;
    anElement->TopologicalCounts.Edges    = 3;
    anElement->TopologicalCounts.Regions  = 1;
    {
        JTBRep_Model aModel (anElement.get(), 1000);
        int          aNumber = 0;
        ASSERT_TRUE (aModel.FindNumber (aModel.Entity (JTBRep_Model::Edges, 0), aNumber));
        EXPECT_EQ (5, aNumber);
        EXPECT_EQ (aModel.Entity (JTBRep_Model::Regions, 0), aModel.Find (8).get());
        // Valid edge indices are 0 to 2. An index equal to the count has to give null and not the
        // entity of the next kind, which here would be the region with number 8.
        EXPECT_EQ (nullptr, aModel.Entity (JTBRep_Model::Edges, 3));
        EXPECT_EQ (0u, aModel.NbEntities (JTBRep_Model::Faces));
    }
    // loop and coedge ranges reversed, negative or past the arrays own nothing
    anElement->TopologicalCounts.Faces   = 4;
    anElement->TopologicalCounts.Loops   = 2;
    anElement->TopologicalCounts.CoEdges = 3;
    // Faces 0 to 3 get the loop ranges 1..0, 0..5, -1..0 and 0..1 while there are 2 loops. The
    // first is reversed, the second runs past the end and the third starts below zero, so only
    // face 3 keeps its loops, 0 and 1.
    anElement->Topology.Faces.FirstLoop  = {1, 0, -1, 0};
    anElement->Topology.Faces.LastLoop   = {0, 5, 0, 1};
    // Loop 0 claims coedges 2..9 of 3 and loop 1 claims 0..1. A bad range is dropped whole and not
    // cut to fit: coedge 2 stays without an owner although it exists and loop 0 starts at it. What
    // remains is coedges 0 and 1, both of face 3, which gives the extent of 2 below.
    anElement->Topology.Loops.FirstCoEdge = {2, 0};
    anElement->Topology.Loops.LastCoEdge  = {9, 1};
    // A new model is built after the arrays were changed, since the one in the block above was
    // made from the earlier counts and is already gone.
    JTBRep_Model aModel (anElement.get(), 905);
    EXPECT_EQ (2, aModel.CoEdgeFaces().Extent());
    int aFace = -1;
    EXPECT_TRUE (aModel.FaceOfCoEdge (1, aFace));
    EXPECT_EQ (3, aFace);
    EXPECT_FALSE (aModel.FaceOfCoEdge (2, aFace));
    // no regions: no roots
    anElement->TopologicalCounts.Regions = 0;
    JTBRep_Model anEmpty (anElement.get(), 905);
    EXPECT_EQ (0, anEmpty.Roots().Length());
}

// Covers the three layouts of the wireframe element and a count that cannot be true. The bodies
// are put together byte by byte, so the order of the calls on Bytes is the order in which the
// driver has to read.
TEST (JTElements_BRep, WireframeRead)
{
    // edge arrays with PredLag1 in 9.x and PredNULL in 10.x; a CAD tag flag
    // other than 1 reads nothing more
    for (int aVersion : {905, 1000}) {
        // The packets have to be written with the predictor the driver undoes for that version.
        // With the wrong one the values would still decode, but to other numbers, and the
        // comparison with EdgeArray2 would fail.
        const int         aPredictor = aVersion < 1000 ? JTCodec_CodecDriver::PredLag1 : JTCodec_CodecDriver::PredNULL;
        JTCodec_CDP2Int32 aPacket;
        JTCodecTest::Bytes aBytes;
        aBytes.I32 (11);
        if (aVersion < 1000) {
            aBytes.U8 (1).U8 (0);
        } else {
            aBytes.U8 (1);
        }
        // Four edges, then two arrays of four values each, one per edge. The closing 2 is the tag
        // flag; as it is not 1 the body ends there, and the size check below shows that the driver
        // asks for nothing behind it.
        aBytes.I32 (4).I32 (0)
          .Raw (JTCodecTest::Write (aPacket, std::vector<int32_t> {0, 1, 2, 3}, aVersion, aPredictor))
          .Raw (JTCodecTest::Write (aPacket, std::vector<int32_t> {5, -1, 7, 9}, aVersion, aPredictor))
          .I32 (0).U32 (2);
        size_t     aUsed     = 0;
        const auto anElement = ReadWireframe (aBytes.Data(), aVersion, aUsed);
        EXPECT_EQ (aBytes.Data().size(), aUsed) << aVersion;
        EXPECT_EQ ((std::vector<int32_t> {5, -1, 7, 9}), anElement->EdgeArray2);
        ASSERT_TRUE (anElement->Model);
        JTBRep_Model& aModel = *anElement->Model;
        EXPECT_TRUE (aModel.IsWireframe());
        // A wireframe has a single geometry entity, the curves with number 0, in place of the
        // three of a B-rep. Its edges therefore start at 1, and each of them is a root because
        // there is no region to hold them.
        EXPECT_EQ (6, aModel.Entities().Length()); // null, curves, four edges
        ASSERT_EQ (4, aModel.Roots().Length());
        for (int i = 0; i < 4; ++i) {
            int aNumber = 0;
            ASSERT_TRUE (aModel.FindNumber (opencascade::handle<JTBRep_Entity>::DownCast (aModel.Roots().Value (i)), aNumber));
            EXPECT_EQ (i + 1, aNumber);
        }
    }
    {
        // 8.x, nothing: two counts, the I32 and one byte
        const std::string aBody = JTCodecTest::Bytes().I32 (0).I32 (0).I32 (0).U8 (0).Data();
        size_t            aUsed = 0;
        const auto        anElement = ReadWireframe (aBody, 801, aUsed);
        EXPECT_EQ (aBody.size(), aUsed);
        EXPECT_EQ (0, anElement->Model->Roots().Length());
    }
    {
        // an edge count the arrays do not back fails the element
        JTCodec_CDP2Int32 aPacket;
        // The body claims 1073741824 edges while each array holds a single value. The count has to
        // be checked against the arrays, and the read has to end with a data error.
        const std::string aBody = JTCodecTest::Bytes()
                                    .I32 (11).U8 (1).U8 (0).I32 (1 << 30).I32 (0)
                                    .Raw (JTCodecTest::Write (aPacket, std::vector<int32_t> {0}, 905, 0))
                                    .Raw (JTCodecTest::Write (aPacket, std::vector<int32_t> {0}, 905, 0))
                                    .I32 (0).U32 (0)
                                    .Data();
        size_t aUsed = 0;
        EXPECT_THROW (ReadWireframe (aBody, 905, aUsed), JTBase_DataError);
    }
}

// Checks the knots that are made up when only the degree and the length of the knot vector are
// known, first in the form with standard vectors and then in the form with kernel arrays.
TEST (JTElements_BRep, TrivialKnots)
{
    // Count is the number of knots with repeats, so the multiplicities add up to it. The end knots
    // have multiplicity degree + 1 and the inner ones the degree. For degree 2 and count 10, the
    // ends take 3 + 3, and the 4 left make two inner knots of multiplicity 2. Inner knots need not
    // be evenly spaced: a single one lies at 0.4 for degree 3 and at 2/3 for degree 1, not at 0.5.
    struct Case
    {
        int                 Degree;
        int                 Count;
        std::vector<double> Knots;
        std::vector<int>    Mults;
    } THE_CASES[] = {{3, 8, {0., 1.}, {4, 4}},
                     {2, 10, {0., 1. / 3., 2. / 3., 1.}, {3, 2, 2, 3}},
                     {3, 11, {0., 0.4, 1.}, {4, 3, 4}},
                     // degree 1 with two interior knots would reach 1 early: uniform instead
                     {1, 6, {0., 1. / 3., 2. / 3., 1.}, {2, 1, 1, 2}},
                     {1, 5, {0., 2. / 3., 1.}, {2, 1, 2}}};
    for (const Case& aCase : THE_CASES) {
        std::vector<double> aKnots;
        std::vector<int>    aMults;
        JTBRepGGeom_GeomEntityDriverHelper::FillTrivialKnots (aCase.Degree, aCase.Count, aKnots, aMults);
        ASSERT_EQ (aCase.Knots.size(), aKnots.size()) << aCase.Degree << " " << aCase.Count;
        for (size_t i = 0; i < aKnots.size(); ++i) {
            EXPECT_NEAR (aCase.Knots[i], aKnots[i], 1e-12) << aCase.Degree << " " << aCase.Count << " " << i;
        }
        EXPECT_EQ (aCase.Mults, aMults);
        opencascade::handle<TColStd_HArray1OfReal>    aKernelKnots;
        opencascade::handle<TColStd_HArray1OfInteger> aKernelMults;
        // The kernel arrays count from 1 where the vectors count from 0, so the first multiplicity
        // is at index 1 and the last knot at Upper(). Length and end values are compared with the
        // vector form, which has been checked in full above.
        JTBRepGGeom_GeomEntityDriverHelper::FillTrivialKnots (aCase.Degree, aCase.Count, aKernelKnots, aKernelMults);
        ASSERT_EQ (static_cast<int> (aKnots.size()), aKernelKnots->Length());
        EXPECT_EQ (1, aKernelKnots->Lower());
        EXPECT_EQ (aKnots.back(), aKernelKnots->Value (aKernelKnots->Upper()));
        EXPECT_EQ (aMults.front(), aKernelMults->Value (1));
    }
}

namespace {

// The B-rep counterpart of ReadWireframe, with the same rules: theUsed is the offset where the
// driver stopped and stays as it was when the read throws.
opencascade::handle<JTE_JTBRepElement> ReadBRep (const std::string& theBody, int theVersion, size_t& theUsed)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer               aBuffer (theBody.data(), theBody.data() + theBody.size());
    JTRWM_JTBRepElementRMDriver         aDriver;
    opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    theUsed = aBuffer.Offset();
    return opencascade::handle<JTE_JTBRepElement>::DownCast (anElement);
}

//! An integer array packet of the version: a first-generation null packet
//! before 10.0 (values stored as their first differences), else written.
std::string BRepArray (const std::vector<int32_t>& theValues, int theVersion, int thePredictor)
{
    if (theVersion >= 1000) {
        JTCodec_CDP2Int32 aPacket (true);
        return JTCodecTest::Write (aPacket, theValues, theVersion, thePredictor);
    }
    JTCodecTest::Bytes aBytes;
    // A zero byte, the count and then the values as plain 32-bit words. The first value is stored
    // as it is; a later one is stored relative to its predecessor. For example 5, 7, 4 becomes 5,
    // 2, -3 with PredLag1 and 5, 2, 3 with PredXor1. A one-value array thus has the same bytes
    // with either predictor.
    aBytes.U8 (0).I32 (static_cast<int32_t> (theValues.size()));
    for (size_t i = 0; i < theValues.size(); ++i) {
        int32_t aResidual = theValues[i];
        if (i > 0 && thePredictor == JTCodec_CodecDriver::PredLag1) {
            aResidual -= theValues[i - 1];
        } else if (i > 0 && thePredictor == JTCodec_CodecDriver::PredXor1) {
            aResidual ^= theValues[i - 1];
        }
        aBytes.I32 (aResidual);
    }
    return aBytes.Data();
}

} // namespace

// Builds the same tiny B-rep in each layout the driver has to tell apart. Using up the body
// exactly is the main check, because a field missed or read twice in one version shifts whatever
// follows it.
TEST (JTElements_BRep, BRepElementLayouts)
{
    // one region over one shell over one face, no loops (their block is
    // absent); 8.x and 9.x carry the reserved word and four model values,
    // 8.x with a B-rep version of 4 has no CAD tag flag
    for (int aVersion : {801, 905, 1000}) {
        for (int aBRepVersion : {4, 5}) {
            // The B-rep version is written to the body in 8.x only, so from 9.0 on the value 4
            // would ask for a body without a flag that those versions do carry. Four layouts
            // remain: 801 with 4 and with 5, 905 and 1000.
            if (aVersion >= 900 && aBRepVersion == 4) {
                continue;
            }
            const int          aLag = JTCodec_CodecDriver::PredLag1, aXor = JTCodec_CodecDriver::PredXor1;
            JTCodecTest::Bytes aBytes;
            if (aVersion >= 900) {
                aBytes.I32 (21);
            }
            if (aVersion >= 1000) {
                aBytes.U8 (1);
            } else if (aVersion >= 900) {
                aBytes.U8 (1).U8 (0);
            } else {
                aBytes.I32 (aBRepVersion);
            }
            if (aVersion < 1000) {
                aBytes.U32 (7);
            }
            // Seven counts, with regions, shells and faces at 1 and the rest at 0. As loops,
            // coedges, edges and vertices are absent, the arrays written below belong to the first
            // three kinds.
            aBytes.I32 (1).I32 (1).I32 (1).I32 (0).I32 (0).I32 (0).I32 (0);
            aBytes.I32 (0).I32 (0).I32 (0).I32 (0);
            if (aVersion < 1000) {
                aBytes.I64 (0).I64 (0).I64 (0).I64 (0);
            }
            for (int i = 0; i < 3; ++i) {
                aBytes.Raw (BRepArray ({0}, aVersion, aLag));
            }
            for (int aPredictor : {aLag, aLag, aLag, aXor}) {
                aBytes.Raw (BRepArray ({0}, aVersion, aPredictor));
            }
            // The values 3, 2 and 1 differ from each other and from the zeros before them, so a
            // driver that is one array off is noticed: FirstLoop has to receive the 3 and Reversed
            // the 1.
            aBytes.Raw (BRepArray ({3}, aVersion, aLag)).Raw (BRepArray ({2}, aVersion, aLag));
            for (int aPredictor : {aLag, aLag, aXor}) {
                aBytes.Raw (BRepArray ({1}, aVersion, aPredictor));
            }
            // The seven closing words hold their own index, so finding 6 in the last one shows
            // that they were read in order and in full.
            for (int i = 0; i < 7; ++i) {
                aBytes.I32 (i);
            }
            if (aBRepVersion > 4) {
                aBytes.U32 (0);
            }
            size_t     aUsed     = 0;
            const auto anElement = ReadBRep (aBytes.Data(), aVersion, aUsed);
            EXPECT_EQ (aBytes.Data().size(), aUsed) << aVersion << " " << aBRepVersion;
            EXPECT_EQ (aVersion < 1000 ? 7u : 0u, anElement->ReservedValue);
            EXPECT_EQ ((std::vector<int32_t> {3}), anElement->Topology.Faces.FirstLoop) << aVersion;
            EXPECT_EQ ((std::vector<int32_t> {1}), anElement->Topology.Faces.Reversed);
            EXPECT_EQ (6, anElement->TrailingValues[6]);
            ASSERT_TRUE (anElement->Model);
            EXPECT_EQ (0, anElement->Model->CoEdgeFaces().Extent());
            EXPECT_EQ (1, anElement->Model->Roots().Length());
        }
    }
    {
        // 9.x without regions ends after the model values; the model is empty
        const std::string aBody = JTCodecTest::Bytes().I32 (21).U8 (1).U8 (0).U32 (0).I32 (0).I32 (5).I32 (0).I32 (0).I32 (0).I32 (0)
                                    .I32 (0).I32 (0).I32 (0).I32 (0).I32 (0).I64 (0).I64 (0).I64 (0).I64 (0).Data();
        size_t     aUsed     = 0;
        const auto anElement = ReadBRep (aBody, 905, aUsed);
        EXPECT_EQ (aBody.size(), aUsed);
        EXPECT_EQ (0, anElement->Model->Roots().Length());
        // The body claims 5 shells in its second count. Without a region the arrays are not there
        // to back them, so the model has to report none in spite of that count.
        EXPECT_EQ (0u, anElement->Model->NbEntities (JTBRep_Model::Shells));
    }
    {
        // counts that the arrays do not back fail the element
        JTCodecTest::Bytes aBytes;
        // The region count is 1073741824, but the three arrays that follow hold one value each.
        // The read has to end with a data error and not with a model of that size.
        aBytes.I32 (21).U8 (1).U8 (0).U32 (0).I32 (1 << 30).I32 (0).I32 (0).I32 (0).I32 (0).I32 (0).I32 (0);
        aBytes.I32 (0).I32 (0).I32 (0).I32 (0).I64 (0).I64 (0).I64 (0).I64 (0);
        for (int i = 0; i < 3; ++i) {
            aBytes.Raw (BRepArray ({0}, 905, JTCodec_CodecDriver::PredLag1));
        }
        size_t aUsed = 0;
        EXPECT_THROW (ReadBRep (aBytes.Data(), 905, aUsed), JTBase_DataError);
    }
}

namespace {

//! The shared XT file read through the stream reader JT elements use.
std::shared_ptr<ParaBase_Model> ReadRgbBox()
{
    std::ifstream                   aFile (VeltoTest::DataPath ("xt/native-rgb-box.x_t"), std::ios::binary);
    std::shared_ptr<ParaBase_Model> aModel;
    // A failed expectation does not leave this helper, so the model may be null on return; the
    // round-trip test asserts it before going on.
    EXPECT_TRUE (Para_Reader_Private::ReadFile (aFile, aModel, false, velto::Base_ProgressStatus()));
    return aModel;
}

//! The model as a binary transmit stream without header: what an element holds.
std::string XTBytes (const std::shared_ptr<ParaBase_Model>& theModel)
{
    std::ostringstream aStream;
    // The round-trip test compares the results of two calls byte for byte, so it relies on equal
    // models being written as equal bytes.
    EXPECT_TRUE (Para_Writer_Private::WriteFile (theModel, aStream, true, true, false));
    return aStream.str();
}

opencascade::handle<JTE_XTBRepElement> ReadXT (const std::string& theBody, int theVersion, bool theIsSecond, size_t& theUsed)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer                 aBuffer (theBody.data(), theBody.data() + theBody.size());
    JTRWM_XTBRepElementRMDriver           aPlain;
    JTRWM_XTBRepElement10V2RMDriver       aSecond;
    // Both operands are objects that outlive the reference, and the second driver binds as its
    // base class without being copied. Calls through aDriver thus reach the overrides of whichever
    // driver was picked.
    const JTRWM_XTBRepElementRMDriver&    aDriver   = theIsSecond ? aSecond : aPlain;
    opencascade::handle<JTBase_Element>   anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    theUsed = aBuffer.Offset();
    return opencascade::handle<JTE_XTBRepElement>::DownCast (anElement);
}

//! Volume and area of every body of a model's B-reps.
std::pair<double, double> XTMeasure (const velto::ModelData_Model& theModel)
{
    struct Measure : public velto::ModelData_Model::VoidElementVisitor
    {
        double Volume = 0., Area = 0.;
        void   operator() (const velto::ModelData_Part& thePart) override
        {
            for (velto::ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
                const velto::ModelData_Representation& aRep = anIt.Next();
                // The type is compared before the static_cast below, which makes no check of its
                // own; other kinds of representation add nothing to the sums.
                if (aRep.TypeId() != velto::ModelData_BRepRepresentation::GetTypeId()) {
                    continue;
                }
                const velto::ModelData_BodyList& aBodies = static_cast<const velto::ModelData_BRepRepresentation&> (aRep).Get();
                // A null body list is tested ahead of Size() in the same condition, so such a
                // representation counts as zero.
                for (size_t i = 0; !aBodies.IsNull() && i < aBodies.Size(); ++i) {
                    Volume += JTReaderTest::Volume (aBodies.Element (i));
                    Area += JTReaderTest::Area (aBodies.Element (i));
                }
            }
        }
    } aMeasure;
    theModel.Accept (aMeasure);
    return {aMeasure.Volume, aMeasure.Area};
}

//! The same of what an XT model converts to through the XT reader's
//! transfer (conversion not delayed).
std::pair<double, double> XTMeasure (const std::shared_ptr<ParaBase_Model>& theModel)
{
    velto::ModelData_Model       aTarget;
    velto::Base_ProgressStatus   aProgress;
    velto::Para_ReaderParameters aParameters;
    EXPECT_TRUE (Para_Reader_Private::Transfer (theModel, aTarget, aProgress, aParameters, std::make_shared<Base_RWInfo>()));
    return XTMeasure (aTarget);
}

// Writes the element to memory in the layout of the given version. Errors of the driver pass
// through to the caller, which the round-trip test uses to see a version refused.
std::string WriteXT (const opencascade::handle<JTE_XTBRepElement>& theElement, int theVersion)
{
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (theVersion));
    std::ostringstream          aStream;
    JTRWM_XTBRepElementWMDriver aDriver;
    aDriver.Paste (theElement, aFormatter, aStream);
    return aStream.str();
}

} // namespace

// Writes a real XT model into an element, reads it back and compares on three levels: the bytes of
// the layout, the XT stream written once more from the model read, and the volume and area after
// conversion. The last one is held against the same file read by the public XT reader, a path that
// involves no JT element.
TEST (JTElements_BRep, XTElementRoundTrip)
{
    const std::shared_ptr<ParaBase_Model> aModel = ReadRgbBox();
    ASSERT_TRUE (aModel);
    const std::string anXT = XTBytes (aModel);
    ASSERT_FALSE (anXT.empty());
    // the .x_t file read directly by the XT reader
    std::pair<double, double> aSource;
    {
        velto::Para_Reader     aReader;
        velto::ModelData_Model aDirect;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (VeltoTest::DataPath ("xt/native-rgb-box.x_t").c_str())));
        ASSERT_TRUE (aReader.Transfer (aDirect));
        aSource = XTMeasure (aDirect);
        // The tolerances further down are relative, 1e-9 times these values. A zero here would
        // mean that nothing was converted, and two empty results would then agree.
        ASSERT_GT (aSource.first, 0.);
        ASSERT_GT (aSource.second, 0.);
    }
    struct Case
    {
        int         Version;
        std::string Head; // after the object id: version number and kernel versions
    };
    // The 9.x head is four words, with the build number 7 at the end; the 8.x head is three and
    // has no place for it.
    const Case aCases[] = {
        {905, JTCodecTest::Bytes().I32 (2).I32 (19).I32 (1).I32 (7).Data()},
        {801, JTCodecTest::Bytes().I32 (1).I32 (19).I32 (1).Data()},
    };
    for (const Case& aCase : aCases) {
        opencascade::handle<JTE_XTBRepElement> anElement = new JTE_XTBRepElement (0);
        anElement->ParasolidMajorVersion = 19;
        anElement->ParasolidMinorVersion = 1;
        anElement->ParasolidBuildNumber  = 7;
        anElement->XTModel               = aModel;
        const std::string aBytes = WriteXT (anElement, aCase.Version);
        // The object id takes 4 bytes from 9.0 on and is absent before. For 905 the length word is
        // therefore at 4 + 16 = 20 and the XT data start at 24; for 801 they are at 12 and 16.
        const size_t      aHead  = aCase.Version >= 900 ? 4 : 0;
        // Makes sure that head and length word are there before the body is cut up, as substr
        // throws for a start beyond the end.
        ASSERT_GE (aBytes.size(), aHead + aCase.Head.size() + 4) << aCase.Version;
        EXPECT_EQ (aCase.Head, aBytes.substr (aHead, aCase.Head.size())) << aCase.Version;
        // the length counts exactly the XT bytes up to the element's end
        const size_t anAt = aHead + aCase.Head.size();
        EXPECT_EQ (JTCodecTest::Bytes().I32 (static_cast<int32_t> (anXT.size())).Data(), aBytes.substr (anAt, 4));
        EXPECT_EQ (anXT, aBytes.substr (anAt + 4)) << aCase.Version;

        size_t     aUsed = 0;
        const auto aRead = ReadXT (aBytes, aCase.Version, false, aUsed);
        EXPECT_EQ (aBytes.size(), aUsed);
        EXPECT_EQ (19, aRead->ParasolidMajorVersion);
        EXPECT_EQ (1, aRead->ParasolidMinorVersion);
        // The build number is lost in 8.x, so the element read back has 0 although 7 was set on
        // the one written.
        EXPECT_EQ (aCase.Version >= 900 ? 7 : 0, aRead->ParasolidBuildNumber);
        ASSERT_TRUE (aRead->XTModel);
        EXPECT_EQ (aModel->Entities().Length(), aRead->XTModel->Entities().Length());
        EXPECT_EQ (anXT, XTBytes (aRead->XTModel)) << aCase.Version;
        EXPECT_FALSE (aRead->FaceIds || aRead->EdgeIds || aRead->BodyIds);
        // the model read back converts to the solid the .x_t file holds
        const std::pair<double, double> aReadMeasure = XTMeasure (aRead->XTModel);
        EXPECT_NEAR (aSource.first, aReadMeasure.first, 1e-9 * aSource.first) << aCase.Version;
        EXPECT_NEAR (aSource.second, aReadMeasure.second, 1e-9 * aSource.second) << aCase.Version;
    }
    // JT 10 reading wants lists this kit cannot make: refused, not misread
    opencascade::handle<JTE_XTBRepElement> anElement = new JTE_XTBRepElement (0);
    anElement->XTModel                               = aModel;
    EXPECT_THROW (WriteXT (anElement, 1000), JTBase_WriteError);
    // no model: an empty XT section
    anElement->XTModel.reset();
    const std::string anEmpty = WriteXT (anElement, 905);
    // Six words: the object id, the version number 2, three kernel numbers left at zero and a
    // length of 0. A missing model is no error in 9.x; the section is written with nothing in it.
    EXPECT_EQ (JTCodecTest::Bytes().I32 (0).I32 (2).I32 (0).I32 (0).I32 (0).I32 (0).Data(), anEmpty);
}

// Reads the forms of the 10.x element from bodies built by hand, as the writer refuses that
// version. The two drivers differ in whether a reference flag is expected and whether id lists
// follow the XT data.
TEST (JTElements_BRep, XTElementLayouts)
{
    const std::string anXT = XTBytes (ReadRgbBox());
    JTCodec_CDP2Int32 aPacket (true);
    const std::string aFaces = JTCodecTest::Write (aPacket, std::vector<int32_t> {4, 5, 6}, 1000, JTCodec_CodecDriver::PredNULL);
    const std::string anEdges = JTCodecTest::Write (aPacket, std::vector<int32_t> {-1, 9}, 1000, JTCodec_CodecDriver::PredNULL);
    const std::string aBodies = JTCodecTest::Write (aPacket, std::vector<int32_t> {3, 8}, 1000, JTCodec_CodecDriver::PredNULL);
    // The block shared by the last two cases: three kernel numbers, one byte, the length and the
    // XT data. No field is compared with the byte, but a driver that did not step over it would
    // take the length from the wrong place.
    const std::string aKernel = JTCodecTest::Bytes().I32 (30).I32 (0).I32 (212).U8 (0xAB).I32 (static_cast<int32_t> (anXT.size())).Raw (anXT).Data();
    const std::string anId    = JTCodecTest::Bytes().I32 (0).Data();
    {
        // reference form: body ids and nothing after them
        const std::string aBody = anId + JTCodecTest::Bytes().U8 (1).U8 (1).U32 (2).Raw (aBodies).Data();
        size_t            aUsed = 0;
        // The extra text stands for data that belong to someone else. The offset has to stop in
        // front of it, which shows that the reference form ends with the body ids.
        const auto        anElement = ReadXT (aBody + "trailing", 1000, false, aUsed);
        EXPECT_EQ (aBody.size(), aUsed);
        ASSERT_TRUE (anElement->BodyIds);
        EXPECT_EQ ((std::vector<int32_t> {3, 8}), *anElement->BodyIds);
        EXPECT_FALSE (anElement->XTModel);
    }
    {
        // plain driver: face and edge lists after the XT data, since the model has both
        const std::string aBody = anId + JTCodecTest::Bytes().U8 (1).U8 (0).Raw (aKernel).Raw (aFaces).Raw (anEdges).Data();
        // The face list has three values and the edge list two, one of them negative. Lists taken
        // in the wrong order or read as unsigned would not match.
        size_t            aUsed = 0;
        const auto        anElement = ReadXT (aBody, 1000, false, aUsed);
        EXPECT_EQ (aBody.size(), aUsed);
        EXPECT_EQ (30, anElement->ParasolidMajorVersion);
        EXPECT_EQ (212, anElement->ParasolidBuildNumber);
        ASSERT_TRUE (anElement->XTModel && anElement->FaceIds && anElement->EdgeIds);
        EXPECT_EQ ((std::vector<int32_t> {4, 5, 6}), *anElement->FaceIds);
        EXPECT_EQ ((std::vector<int32_t> {-1, 9}), *anElement->EdgeIds);
        EXPECT_FALSE (anElement->BodyIds);
    }
    {
        // second driver: no reference flag, no lists
        const std::string aBody = anId + JTCodecTest::Bytes().U8 (1).Raw (aKernel).Data();
        size_t            aUsed = 0;
        // What follows the body here is a well-formed face list, so a driver that looked for one
        // would find it and read on. The offset has to show that it was left alone.
        const auto        anElement = ReadXT (aBody + aFaces, 1000, true, aUsed);
        EXPECT_EQ (aBody.size(), aUsed);
        EXPECT_EQ (30, anElement->ParasolidMajorVersion);
        EXPECT_TRUE (anElement->XTModel);
        EXPECT_FALSE (anElement->FaceIds || anElement->EdgeIds);
    }
}

// Separates two kinds of damage. XT data that cannot be read but have a correct length cost the
// model alone, whereas a length that does not fit the stream makes the whole element fail.
TEST (JTElements_BRep, DamagedXTElements)
{
    {
        // XT data that do not read: no model, the JT data stay aligned
        for (const std::string& anXT : {std::string(), std::string ("PS\0\0garbage", 11)}) {
            // The second sample is built with an explicit length of 11 because it contains zero
            // bytes, at which a plain C string would end after two characters. The length word
            // matches the data in both samples, so the driver knows where the section ends
            // whatever is in it.
            const std::string aBody = JTCodecTest::Bytes().I32 (0).I32 (2).I32 (30).I32 (0).I32 (1)
                                        .I32 (static_cast<int32_t> (anXT.size())).Raw (anXT).Data();
            size_t     aUsed     = 0;
            const auto anElement = ReadXT (aBody + "next", 905, false, aUsed);
            EXPECT_EQ (aBody.size(), aUsed);
            EXPECT_FALSE (anElement->XTModel);
        }
    }
    // A negative length, and one of 1000 with 3 bytes left. In neither case can the end of the
    // section be found, so there is no position from which to read on.
    for (int32_t aLength : {-1, 1000}) {
        const std::string aBody = JTCodecTest::Bytes().I32 (0).I32 (2).I32 (30).I32 (0).I32 (1).I32 (aLength).Raw ("abc").Data();
        size_t            aUsed = 0;
        EXPECT_THROW (ReadXT (aBody, 905, false, aUsed), JTBase_DataError) << aLength;
    }
}
