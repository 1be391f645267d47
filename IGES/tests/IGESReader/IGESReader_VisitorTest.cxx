// Visiting the entity model: the order of Accept, the base part, VisitEnter
// returning false, the loop's edges, reference cycles, long chains, and
// releasing long chains.

#include <IGESTest.hxx>

#include <IGESBase_VoidEntityVisitor.hxx>
#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>
#include <IGESSchema_TransformationMatrix.hxx>
#include <IGESSchema_VertexList.hxx>

#include <atomic>

namespace {

namespace vi = velto::internal;

//! Writes "+Class#n" on entering and "-Class#n" on leaving, the base part as
//! "Base"; refuses to enter the entities of theRefused.
class Recorder : public vi::IGESBase_VoidEntityVisitor<>
{
public:
    // Keeps a reference to the model for looking up entity numbers, so the model must outlive the
    // recorder.
    explicit Recorder (const IGESTest::Model& theModel) : myModel (theModel) {}

    std::string              Text;
    // Addresses of the entities VisitEnter shall refuse. They still get their "+" entry, because
    // the text is written before the set is asked.
    std::set<const void*>    Refused;
    size_t                   NbSubfigures = 0;

// Makes the pair of overrides for one class, both passing on to Enter and Leave. It is undefined
// after its last use because it has a meaning only inside this class.
#define IGESREADER_VISITORTEST_RECORD(theClass, theName)                                     \
    bool VisitEnter (theClass& theEntity) override { return Enter (theName, theEntity); }   \
    void VisitLeave (theClass& theEntity) override { Leave (theName, theEntity); }
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_BaseEntity, "Base")
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_Line, "Line")
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_Face, "Face")
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_Loop, "Loop")
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_EdgeList, "EdgeList")
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_VertexList, "VertexList")
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_GenericData, "GenericData")
    IGESREADER_VISITORTEST_RECORD (vi::IGESSchema_TransformationMatrix, "Matrix")
#undef IGESREADER_VISITORTEST_RECORD

    bool VisitEnter (vi::IGESSchema_SubfigureDefinition& theEntity) override
    {
        ++NbSubfigures;
        // In a large model the visits are only counted. Otherwise the long chain would build a
        // text with a number lookup for each of its 100000 definitions.
        return myModel.Size() > 100 ? true : Enter ("Subfigure", theEntity);
    }
    void VisitLeave (vi::IGESSchema_SubfigureDefinition& theEntity) override
    {
        // Must use the same limit as VisitEnter, or the text would hold entries for entering
        // without those for leaving, or the reverse.
        if (myModel.Size() <= 100) {
            Leave ("Subfigure", theEntity);
        }
    }

private:
    bool Enter (const char* theName, vi::IGESSchema_BaseEntity& theEntity)
    {
        // An entity that is not in the model is written with the number 0.
        Text += std::string ("+") + theName + "#" + std::to_string (myModel.FindNumber (&theEntity)) + " ";
        return Refused.count (&theEntity) == 0;
    }
    void Leave (const char* theName, vi::IGESSchema_BaseEntity& theEntity)
    {
        Text += std::string ("-") + theName + "#" + std::to_string (myModel.FindNumber (&theEntity)) + " ";
    }

private:
    const IGESTest::Model& myModel;
};

IGESTest::ModelPtr Read (const std::vector<std::pair<int, std::string> >& theRows, bool theConcurrent = false)
{
    IGESTest::FileBuilder aBuilder;
    for (const auto& aRow : theRows) {
        // Picks the form each type needs here: 27 for 406, 1 for 402 and for types from 502 up,
        // and 0 for the rest. So 508 gets form 1 and 110 gets form 0. The rows are numbered 1, 3,
        // 5 and so on.
        aBuilder.Add (aRow.first, aRow.first == 406 ? 27 : (aRow.first >= 502 || aRow.first == 402 ? 1 : 0), aRow.second);
    }
    return IGESTest::ParseText (aBuilder.Text(), theConcurrent);
}

// The flag of Accept decides only about the base part of the entity it is called on. What that
// entity refers to is visited with its base part in both cases.
TEST (IGESReader_VisitorTest, FaceOrderDeepAndRefused)
{
    IGESTest::ModelPtr aModel = Read ({
        { 110, "110,0.,0.,0.,1.,1.,1.;" },       // 1
        { 508, "508,0;" },                       // 3
        { 510, "510,1,1,1,3;" },                 // 5
    });
    Recorder aShallow (*aModel);
    aModel->Find (5)->Accept (aShallow, false);
    // The face's own base part is left out; nested visits are deep.
    EXPECT_EQ (aShallow.Text, "+Face#5 +Line#1 +Base#1 -Base#1 -Line#1 +Loop#3 +Base#3 -Base#3 -Loop#3 -Face#5 ");
    Recorder aDeep (*aModel);
    aModel->Find (5)->Accept (aDeep, true);
    EXPECT_EQ (aDeep.Text, "+Face#5 +Base#5 -Base#5 +Line#1 +Base#1 -Base#1 -Line#1 +Loop#3 +Base#3 -Base#3 -Loop#3 -Face#5 ");
    Recorder aRefusing (*aModel);
    aRefusing.Refused.insert (aModel->Find (5).get());
    aModel->Find (5)->Accept (aRefusing, true);
    // A refusal skips the base part, the surface and the loop, but VisitLeave is still called. A
    // visitor must therefore not take leaving as proof that it was let in.
    EXPECT_EQ (aRefusing.Text, "+Face#5 -Face#5 ");
}

TEST (IGESReader_VisitorTest, LoopVisitsTheEdgesItUses)
{
    // Each edge in the list #5 gives a curve, then list and index of its start and end vertices.
    // Each use in the loop gives a type, a list, an index, an orientation and a number of
    // parameter curves. The uses are 0,5,2,1,0 and 0,5,7,1,0, whose index 7 exceeds the two edges,
    // and 1,5,1,1,1,0,1, which brings the curve #1.
    IGESTest::ModelPtr aModel = Read ({
        { 110, "110,0.,0.,0.,1.,1.,1.;" },                   // 1
        { 502, "502,1,0.,0.,0.;" },                          // 3
        { 504, "504,2,1,3,1,3,1,1,3,1,3,1;" },               // 5
        { 508, "508,3,0,5,2,1,0,0,5,7,1,0,1,5,1,1,1,0,1;" }, // 7: edge 2, an edge beyond, a vertex type naming the edge list
    });
    Recorder aRecorder (*aModel);
    aModel->Find (7)->Accept (aRecorder, false);
    // The first use visits the edge list, then the line and the vertex list twice, once for each
    // end of the edge. The second stops after the list because the index finds no edge. The third
    // visits the list it names and then its own parameter curve.
    EXPECT_EQ (aRecorder.Text,
               "+Loop#7 "
               "+EdgeList#5 +Base#5 -Base#5 -EdgeList#5 +Line#1 +Base#1 -Base#1 -Line#1 "
               "+VertexList#3 +Base#3 -Base#3 -VertexList#3 +VertexList#3 +Base#3 -Base#3 -VertexList#3 "
               "+EdgeList#5 +Base#5 -Base#5 -EdgeList#5 "
               "+EdgeList#5 +Base#5 -Base#5 -EdgeList#5 "
               "+Line#1 +Base#1 -Base#1 -Line#1 "
               "-Loop#7 ");
}

TEST (IGESReader_VisitorTest, GenericDataPairsAndMatrixChains)
{
    IGESTest::DirectoryFields aFields;
    // The matrix #5 names #3 as its own transformation, which makes a chain of two.
    aFields.Matrix = "3";
    IGESTest::FileBuilder aBuilder;
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;");                     // 1
    aBuilder.Add (124, 0, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;");   // 3
    aBuilder.Add (124, 0, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;", aFields); // 5
    aBuilder.Add (406, 27, "406,1,1HX,2,4,1,1,7;");                       // 7
    IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text());
    Recorder aData (*aModel);
    aModel->Find (7)->Accept (aData, false);
    // The pairs are (4, 1) and (1, 7). Only the first is a pointer and leads to line #1. The 7 of
    // the second is a plain number and is not followed, although an entity #7 exists.
    EXPECT_EQ (aData.Text, "+GenericData#7 +Line#1 +Base#1 -Base#1 -Line#1 -GenericData#7 ");
    Recorder aChain (*aModel);
    aModel->Find (5)->Accept (aChain, true);
    // The transformation belongs to the base part, so #3 appears between "+Base#5" and "-Base#5".
    // A visit without the base part would not reach it.
    EXPECT_EQ (aChain.Text, "+Matrix#5 +Base#5 +Matrix#3 +Base#3 -Base#3 -Matrix#3 -Base#5 -Matrix#5 ");
}

// The visit itself must end on a cycle: #1 holds #3, which holds both #1 and itself. An entity
// whose visit is still under way is not entered again, so each appears once.
TEST (IGESReader_VisitorTest, CyclesEnd)
{
    // Built by hand: the parser would cut the cycle.
    IGESTest::Model aModel;
    boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition> a (new vi::IGESSchema_SubfigureDefinition());
    boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition> b (new vi::IGESSchema_SubfigureDefinition());
    aModel.Insert (1, a);
    aModel.Insert (3, b);
    a->entities.push_back (b);
    b->entities.push_back (a);
    b->entities.push_back (b);
    Recorder aRecorder (aModel);
    a->Accept (aRecorder, false);
    EXPECT_EQ (aRecorder.Text, "+Subfigure#1 +Subfigure#3 +Base#3 -Base#3 -Subfigure#3 -Subfigure#1 ");
    // Entities that refer to each other keep their reference counts above 0. Emptying this list
    // breaks both cycles, so the two are freed when the pointers and the model go.
    b->entities.clear(); // let the two go
}

//! A subfigure definition that counts its destructions.
class CountedSubfigure : public vi::IGESSchema_SubfigureDefinition
{
public:
    // The counter is held by reference and must outlive the last definition, since the destructor
    // still writes to it.
    explicit CountedSubfigure (std::atomic<size_t>& theCount) : myCount (theCount) {}
    ~CountedSubfigure() override { ++myCount; }

private:
    std::atomic<size_t>& myCount;
};

// With one call nested in another per link, 100000 definitions could exhaust the stack, both when
// visiting and when the first one's release frees the next. Ending normally with the full counts
// is what the test asks for.
TEST (IGESReader_VisitorTest, LongChainsVisitAndReleaseWithoutRecursion)
{
    const size_t aLength = 100000;
    std::atomic<size_t> aDestroyed (0);
    IGESTest::Model aModel;
    boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition> aHead (new CountedSubfigure (aDestroyed));
    for (size_t i = 0; i < 200; ++i) { // a model of more than 100 entities makes the recorder count only
        aModel.Insert (2 * i + 1, IGESTest::EntityPtr (new vi::IGESSchema_Line()));
    }
    vi::IGESSchema_SubfigureDefinition* aLast = aHead.get();
    for (size_t i = 1; i < aLength; ++i) {
        boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition> aNext (new CountedSubfigure (aDestroyed));
        aLast->entities.push_back (aNext);
        // A plain pointer is enough, because the list of the previous definition now owns the new
        // one. After this round that is its only reference, so the chain hangs on aHead alone.
        aLast = aNext.get();
    }
    Recorder aRecorder (aModel);
    aHead->Accept (aRecorder, true);
    EXPECT_EQ (aRecorder.NbSubfigures, aLength);
    aHead.reset();
    // The count is complete as soon as reset() returns, so nothing of the chain is left to be
    // freed later.
    EXPECT_EQ (aDestroyed.load(), aLength);
}

// Only the reference that leads back to an entity above it is cut: #1 to #3 to #1 is a cycle,
// whereas #5 to #3 merely reaches the same definition by a second way.
TEST (IGESReader_VisitorTest, ParserCutsCycles)
{
    IGESTest::LogCapture aLog;
    IGESTest::ModelPtr aModel = Read ({
        { 308, "308,0,1HA,2,3,5;" },   // 1
        { 308, "308,0,1HB,1,1;" },     // 3: back to #1
        { 308, "308,0,1HC,1,3;" },     // 5: to #3, no cycle
    });
    ASSERT_EQ (aModel->Size(), 3u);
    EXPECT_EQ (aLog.Count ("closes a cycle"), 1u) << aLog.Text();
    EXPECT_NE (aLog.Text().find ("entity #3 to entity #1"), std::string::npos) << aLog.Text();
    const vi::IGESSchema_SubfigureDefinition& aB = static_cast<vi::IGESSchema_SubfigureDefinition&> (*aModel->Find (3));
    ASSERT_EQ (aB.entities.size(), 1u);
    EXPECT_FALSE (aB.entities[0]);   // the reference is dropped, its place kept
    EXPECT_EQ (static_cast<vi::IGESSchema_SubfigureDefinition&> (*aModel->Find (5)).entities.size(), 1u);
    Recorder aRecorder (*aModel);
    aModel->Find (1)->Accept (aRecorder, false);
    // #3 is visited twice, once from #1 and once from #5. The guard against cycles does not stop
    // an entity from being visited again after it was left.
    EXPECT_EQ (aRecorder.Text,
               "+Subfigure#1 +Subfigure#3 +Base#3 -Base#3 -Subfigure#3 "
               "+Subfigure#5 +Base#5 -Base#5 +Subfigure#3 +Base#3 -Base#3 -Subfigure#3 -Subfigure#5 -Subfigure#1 ");

    // The same cuts when the references are listed in parallel: a ring of
    // 150 groups (the last back to the first), a self-reference and a
    // group that names the ring twice.
    std::vector<std::pair<int, std::string> > aRows;
    for (int i = 0; i < 150; ++i) {
        // Group i has the number 2 * i + 1 and names the next one. The last, i = 149, is #299 and
        // names #1, which closes the ring.
        aRows.push_back ({ 402, "402,1," + std::to_string (i == 149 ? 1 : 2 * i + 3) + ";" });
    }
    aRows.push_back ({ 402, "402,2,301,1;" });       // 301: itself and the ring
    aRows.push_back ({ 402, "402,2,1,1;" });         // 303
    for (bool isConcurrent : { false, true }) {
        IGESTest::LogCapture aRingLog;
        IGESTest::ModelPtr aRing = Read (aRows, isConcurrent);
        ASSERT_EQ (aRing->Size(), 152u);
        // Only #299 to #1 and #301 to itself are cut. From #301 or #303 into the ring there is no
        // way back, and naming #1 twice is no cycle either.
        EXPECT_EQ (aRingLog.Count ("closes a cycle"), 2u) << aRingLog.Text();
        // The blank after the last number keeps "#1" from also matching "#10" or "#101".
        EXPECT_NE (aRingLog.Text().find ("entity #299 to entity #1 "), std::string::npos) << aRingLog.Text();
        EXPECT_NE (aRingLog.Text().find ("entity #301 to entity #301 "), std::string::npos) << aRingLog.Text();
    }
}

} // namespace
