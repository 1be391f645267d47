// The model document and the ready-made element visitors.

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_AssemblyImpl.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_GuidDatum.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelData_SceneGraphElementFilterVisitor.hxx>
#include <ModelData_SceneGraphElementRootVisitor.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <ModelData_SceneGraphElementVisitorDispatcher.hxx>

#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace ModelData_ModelTest {

using velto::Base_UTF16String;
using velto::ModelData_Assembly;
using velto::ModelData_BaseObject;
using velto::ModelData_Instance;
using velto::ModelData_Layer;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelData_SceneGraphElement;

// The std::string is built inside the return expression, while any temporary made by ToUTF8 is
// still alive, so callers never hold a pointer into it.
std::string Utf8 (const Base_UTF16String& theText)
{
    return theText.ToUTF8().Data();
}

// Records a walk as text: a part gives "P:name ", an assembly or instance opens with "A:name{ " or
// "I:name{ " and closes with "} ". Both VisitEnter methods return true, so the tracer itself never
// cuts a walk short. Opening and closing are written by separate callbacks, so a leave without its
// enter shows up as a surplus brace.
class Tracer : public ModelData_Model::ElementVisitor
{
public:
    void operator() (const ModelData_Part& thePart) override { myText += "P:" + Utf8 (thePart.Name()) + " "; }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        myText += "A:" + Utf8 (theAssembly.Name()) + "{ ";
        return true;
    }
    void VisitLeave (const ModelData_Assembly&) override { myText += "} "; }
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        myText += "I:" + Utf8 (theInstance.Name()) + "{ ";
        return true;
    }
    void VisitLeave (const ModelData_Instance&) override { myText += "} "; }

    std::string myText;
};

//! An assembly "A" with instances "i1", "i2" of part "P", and "i3" of a
//! sub-assembly "S" holding part "Q".
struct SharedGraph
{
    // A full walk from myRoot traces as "A:A{ I:i1{ P:P } I:i2{ P:P } I:i3{ A:S{ I:iq{ P:Q } } } }
    // ". P is reached twice and Q lies two assemblies deep, which the tests on sharing and nesting
    // depend on. The members stay linked to the graph: a representation added to myPart or myOther
    // later is seen through myRoot.
    SharedGraph()
        : myPart ("P"), myOther ("Q"), myRoot ("A"), mySub ("S")
    {
        myRoot.AddInstance (myPart, Base_UTF16String ("i1"));
        myRoot.AddInstance (myPart, Base_UTF16String ("i2"));
        mySub.AddInstance (myOther, Base_UTF16String ("iq"));
        myRoot.AddInstance (mySub, Base_UTF16String ("i3"));
    }

    ModelData_Part     myPart;
    ModelData_Part     myOther;
    ModelData_Assembly myRoot;
    ModelData_Assembly mySub;
};

TEST (ModelData_ModelTest, AddRootWrapsInstances)
{
    ModelData_Model aModel ("m");
    EXPECT_TRUE (aModel.IsEmpty());
    aModel.AddLayer (ModelData_Layer ("l"));
    EXPECT_TRUE (aModel.IsEmpty()); // layers do not count

    ModelData_Part aPart ("p");
    ModelData_Instance anInstance (aPart, Base_UTF16String ("i"));
    // The returned reference is the element that really became the root, here an unnamed assembly
    // put around the instance, not the instance passed in.
    const ModelData_SceneGraphElement& aRoot = aModel.AddRoot (anInstance);
    // Must be an ASSERT: the static_cast below is valid only if the root really is an assembly.
    ASSERT_EQ (aRoot.TypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_TRUE (aRoot.Name().IsEmpty());
    EXPECT_EQ (static_cast<const ModelData_Assembly&> (aRoot).NumberOfInstances(), 1u);
    EXPECT_EQ (aModel.NumberOfRoots(), 1u);

    aModel.AddRoot (aPart);
    EXPECT_EQ (aModel.NumberOfRoots(), 2u);
}

TEST (ModelData_ModelTest, MergeTakesRootsOnly)
{
    ModelData_Model aTarget ("target");
    aTarget.AddRoot (ModelData_Part (Base_UTF16String ("t")));
    ModelData_Model aSource ("source");
    for (int i = 0; i < 7; ++i) {
        aSource.AddRoot (ModelData_Part (Base_UTF16String ("s")));
    }
    aSource.AddLayer (ModelData_Layer ("layer"));

    aTarget.Merge (aSource);
    // One root of its own plus seven from the source. The source's layer and name are not taken
    // over, as the next two checks show.
    EXPECT_EQ (aTarget.NumberOfRoots(), 8u);
    EXPECT_FALSE (ModelData_Model::LayerIterator (aTarget).HasNext());
    EXPECT_TRUE (aTarget.Name() == Base_UTF16String ("target"));

    // The source list is the one being extended. Going from 8 to exactly 16 means that only the
    // roots present at the start are added again, not those appended along the way.
    aTarget.Merge (aTarget); // into itself: each root once more
    EXPECT_EQ (aTarget.NumberOfRoots(), 16u);
}

TEST (ModelData_ModelTest, ClearKeepsTheNameAndSparesOtherHandles)
{
    ModelData_Model aModel ("kept");
    aModel.AddRoot (ModelData_Part (Base_UTF16String ("p")));
    aModel.AddLayer (ModelData_Layer ("l"));
    // Copying a model copies a handle, and both then share one implementation. Clear must
    // therefore detach aModel from the shared data instead of emptying it, or aCopy would lose its
    // root too.
    const ModelData_Model aCopy = aModel;

    aModel.Clear();
    EXPECT_TRUE (aModel.IsEmpty());
    EXPECT_FALSE (ModelData_Model::LayerIterator (aModel).HasNext());
    EXPECT_TRUE (aModel.Name() == Base_UTF16String ("kept"));
    EXPECT_EQ (aCopy.NumberOfRoots(), 1u);
}

TEST (ModelData_ModelTest, AddGuidsGivesOneGuidPerObject)
{
    SharedGraph aGraph;
    ModelData_Model aModel;
    aModel.AddRoot (aGraph.myRoot);
    // The doubled parentheses force an object definition; with a single pair C++ may read the line
    // as the declaration of a function.
    velto::ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    aGraph.myPart.AddRepresentation (aRep);

    // Starts from sixteen zero bytes and sets the last one, giving a fixed value that differs from
    // the nil uuid and can be recognised afterwards.
    const boost::uuids::uuid anExisting = [] {
        boost::uuids::uuid aUuid = boost::uuids::uuid();
        aUuid.data[15] = 42;
        return aUuid;
    }();
    // Set before AddGuids runs, to show that an object which already has a guid keeps it and gets
    // no second one.
    aGraph.myOther.Impl()->SetGuid (anExisting);

    aModel.Impl()->AddGuids();
    aModel.Impl()->AddGuids(); // again: nothing more

    // Counts the guid attributes instead of looking for one, so a duplicate is noticed. Duplicates
    // could come from the second AddGuids call or, for myPart, from being reached through both i1
    // and i2.
    const auto aCount = [] (const ModelData_BaseObject& theObject) {
        size_t aNumber = 0;
        for (const auto& aDatum : theObject.Impl()->Attributes()) {
            aNumber += aDatum->TypeGuid().IsSame (velto::internal::ModelData_GuidDatum::GetTypeGuid()) ? 1 : 0;
        }
        return aNumber;
    };
    EXPECT_EQ (aCount (aGraph.myRoot), 1u);
    EXPECT_EQ (aCount (aGraph.myPart), 1u);
    EXPECT_EQ (aCount (aRep), 1u);
    EXPECT_EQ (aCount (aGraph.myOther), 1u);
    EXPECT_TRUE (aGraph.myOther.Impl()->Guid() == anExisting);
    // Guids must differ between objects, not merely be present.
    EXPECT_FALSE (aGraph.myRoot.Impl()->Guid() == aGraph.myPart.Impl()->Guid());
}

TEST (ModelData_ModelTest, HasBRepLooksWithoutLoading)
{
    SharedGraph aGraph;
    ModelData_Model aModel;
    aModel.AddRoot (aGraph.myRoot);
    EXPECT_FALSE (aModel.Impl()->HasBRep());
    // The representation goes to Q, which is reached only through i3, S and iq, so HasBRep has to
    // search nested assemblies. It is added after AddRoot, so the answer must also follow later
    // changes to the graph.
    aGraph.myOther.AddRepresentation (velto::ModelData_BRepRepresentation ((ModelData_BaseObject::initialized())));
    EXPECT_TRUE (aModel.Impl()->HasBRep());
}

TEST (ModelData_ModelTest, UniqueVisitorWalksEachSubtreeOnce)
{
    SharedGraph aGraph;
    // A second instance of S, so that a whole assembly is repeated and not only a part.
    aGraph.myRoot.AddInstance (aGraph.mySub, Base_UTF16String ("i4"));
    Tracer aTracer;
    velto::ModelData_SceneGraphElementUniqueVisitor aUnique (aTracer);
    aGraph.myRoot.Accept (aUnique);
    // Instances are shown each time, even when their content is known. On a repeat, part P is left
    // out altogether (i2 is empty), whereas assembly S is still entered and left but its content
    // is not walked again (i4 holds only "A:S{ } ").
    EXPECT_EQ (aTracer.myText, "A:A{ I:i1{ P:P } I:i2{ } I:i3{ A:S{ I:iq{ P:Q } } } I:i4{ A:S{ } } } ");
}

TEST (ModelData_ModelTest, UniqueVisitorCopiesShareOneSetAcrossThreads)
{
    std::vector<ModelData_Part> aParts;
    ModelData_Assembly anAssembly ("a");
    for (int i = 0; i < 200; ++i) {
        // All the parts have the same name, so the expected 200 can be reached only if elements
        // are told apart by identity.
        aParts.emplace_back (Base_UTF16String ("p"));
        anAssembly.AddInstance (aParts.back(), Base_UTF16String());
    }
    class Counter : public ModelData_Model::VoidElementVisitor
    {
    public:
        void operator() (const ModelData_Part&) override { ++myParts; }
        // Atomic because the visitor copies in all four threads forward to this one counter.
        std::atomic<int> myParts {0};
    } aCounter;
    velto::ModelData_SceneGraphElementUniqueVisitor aUnique (aCounter);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        // Each thread captures its own copy of aUnique; mutable is needed because calling the
        // visitor is a non-const operation on that copy. The parts are captured by reference and
        // only read.
        aThreads.emplace_back ([aUnique, &aParts]() mutable {
            for (const ModelData_Part& aPart : aParts) {
                aUnique (aPart);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // The threads offer 4 * 200 = 800 parts in total. Copies with separate sets would let all 800
    // through, and an unsynchronised shared set could let a part through twice.
    EXPECT_EQ (aCounter.myParts, 200);
}

//! Rejects elements by name.
class NameFilter : public velto::internal::ModelData_SceneGraphElementFilter
{
public:
    // True from the operators below lets an element through, and only an exact match with this
    // name rejects it. Parts, assemblies and instances are compared alike, so a name used by
    // several kinds would reject them all.
    explicit NameFilter (const char* theRejected) : myRejected (theRejected) {}
    bool operator() (const ModelData_Part& thePart) const override { return Utf8 (thePart.Name()) != myRejected; }
    bool operator() (const ModelData_Assembly& theAssembly) const override { return Utf8 (theAssembly.Name()) != myRejected; }
    bool operator() (const ModelData_Instance& theInstance) const override { return Utf8 (theInstance.Name()) != myRejected; }
    std::string myRejected;
};

TEST (ModelData_ModelTest, FilterVisitorStillLeaves)
{
    SharedGraph aGraph;
    // When S is rejected its content is skipped but its VisitLeave still arrives, so that trace
    // has five closing braces for four opening ones. A visitor that pushes on enter and pops on
    // leave must allow for this behind a filter. A rejected part simply vanishes, since parts have
    // no leave call. The last case rejects nothing and gives the plain walk for comparison.
    const struct Case { const char* myRejected; const char* myTrace; } THE_CASES[] = {
        { "S", "A:A{ I:i1{ P:P } I:i2{ P:P } I:i3{ } } } " },   // rejected S: leave without enter
        { "P", "A:A{ I:i1{ } I:i2{ } I:i3{ A:S{ I:iq{ P:Q } } } } " },
        { "none", "A:A{ I:i1{ P:P } I:i2{ P:P } I:i3{ A:S{ I:iq{ P:Q } } } } " },
    };
    for (const Case& aCase : THE_CASES) {
        Tracer aTracer;
        NameFilter aFilter (aCase.myRejected);
        velto::internal::ModelData_SceneGraphElementFilterVisitor aVisitor (aTracer, aFilter);
        aGraph.myRoot.Accept (aVisitor);
        // The rejected name is added to the message to tell which case failed.
        EXPECT_EQ (aTracer.myText, aCase.myTrace) << aCase.myRejected;
    }
}

TEST (ModelData_ModelTest, RootVisitorShowsTheRootsOnly)
{
    SharedGraph aGraph;
    ModelData_Model aModel;
    aModel.AddRoot (aGraph.myRoot);
    aModel.AddRoot (aGraph.myPart);
    Tracer aTracer;
    velto::internal::ModelData_SceneGraphElementRootVisitor aRoots (aTracer);
    aModel.Accept (aRoots);
    // The root assembly is entered and left without its instances being shown. P appears once, for
    // its own place as a root, and not for its uses inside A.
    EXPECT_EQ (aTracer.myText, "A:A{ } P:P ");
}

TEST (ModelData_ModelTest, CombinedVisitorSeesPartsAsEnterAndLeave)
{
    class Combined : public ModelData_Model::CombinedElementVisitor
    {
    public:
        // Taking the common base type lets one function receive every kind of element. Declaring
        // it hides the other VisitEnter overloads of the base class, and the using-declarations
        // below make them visible again; VisitLeave needs the same.
        bool VisitEnter (const ModelData_SceneGraphElement& theElement) override
        {
            myText += "+" + Utf8 (theElement.Name());
            return true;
        }
        void VisitLeave (const ModelData_SceneGraphElement& theElement) override { myText += "-" + Utf8 (theElement.Name()); }
        using ModelData_Model::CombinedElementVisitor::VisitEnter;
        using ModelData_Model::CombinedElementVisitor::VisitLeave;
        std::string myText;
    } aVisitor;
    ModelData_Part aPart ("p");
    aPart.Accept (aVisitor);
    // A part has no children, yet it arrives as an enter followed directly by a leave, so code
    // written against this visitor needs no separate case for parts.
    EXPECT_EQ (aVisitor.myText, "+p-p");
}

TEST (ModelData_ModelTest, DispatcherSendsEachKindToItsVisitor)
{
    SharedGraph aGraph;
    // Three separate tracers, so that each trace shows what was sent for one kind of element only.
    Tracer aParts, anAssemblies, anInstances;
    velto::internal::ModelData_SceneGraphElementVisitorDispatcher aDispatcher (aParts, anAssemblies, anInstances);
    aGraph.mySub.Accept (aDispatcher);
    EXPECT_EQ (aParts.myText, "P:Q ");
    // The assembly's visitor receives a complete walk of S, "A:S{ I:iq{ P:Q } } ", and then one
    // more "} " when the dispatcher itself leaves S. The instance trace below has the same surplus
    // brace. Visitors used here must therefore expect the content of an element as well as the
    // element.
    EXPECT_EQ (anAssemblies.myText, "A:S{ I:iq{ P:Q } } } ");
    EXPECT_EQ (anInstances.myText, "I:iq{ P:Q } } ");
}

TEST (ModelData_ModelTest, ModelIteratorsAndLayerVisitor)
{
    ModelData_Model aModel;
    aModel.AddRoot (ModelData_Part (Base_UTF16String ("a")));
    aModel.AddRoot (ModelData_Part (Base_UTF16String ("b")));
    aModel.AddLayer (ModelData_Layer ("l1"));
    // A layer without a name between two named ones: it adds nothing to the collected text, and
    // the layers on both sides must still come out in order.
    aModel.AddLayer (ModelData_Layer());
    aModel.AddLayer (ModelData_Layer ("l2"));

    std::string aRoots;
    // Next both returns the current root and moves on, so the loop has no increment and must ask
    // HasNext before each call.
    for (ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        aRoots += Utf8 (anIt.Next().Name());
    }
    EXPECT_EQ (aRoots, "ab");

    class Names : public ModelData_Model::LayerVisitor
    {
    public:
        void operator() (const ModelData_Layer& theLayer) override { myText += Utf8 (theLayer.Name()); }
        std::string myText;
    } aNames;
    aModel.Accept (aNames);
    EXPECT_EQ (aNames.myText, "l1l2");
}

TEST (ModelData_ModelTest, FailedOpenLeavesTheModelAsItWas)
{
    const std::string aPath = VeltoTest::TempDir() + "/scene-model-not-native.xml";
    {
        // The inner block ends the stream's life, which flushes and closes the file before Open
        // reads it. The content is well-formed XML with a foreign root element, so parsing alone
        // cannot reject it.
        std::ofstream aFile (aPath);
        aFile << "<?xml version=\"1.0\"?><not-a-model/>";
    }
    const std::string aShort = VeltoTest::TempDir() + "/scene-model-four-bytes.vlt";
    {
        std::ofstream aFile (aShort);
        aFile << "abcd";
    }
    // Replacing and appending are both tried, each on a fresh model, against a foreign file, a
    // missing one and one of only four bytes.
    for (const bool isAppend : { false, true }) {
        ModelData_Model aModel ("mine");
        aModel.AddRoot (ModelData_Part (Base_UTF16String ("p")));
        const ModelData_Model aBefore = aModel;
        EXPECT_FALSE (aModel.Open (Base_UTF16String (aPath.c_str()), isAppend));
        EXPECT_FALSE (aModel.Open (Base_UTF16String ("/nonexistent/dir/model.vlt"), isAppend));
        EXPECT_FALSE (aModel.Open (Base_UTF16String (aShort.c_str()), isAppend));
        // The same implementation object, not merely equal content: a failed Open must not swap
        // it, or handles copied earlier would no longer share data with this model.
        EXPECT_TRUE (aModel.Impl() == aBefore.Impl());
        EXPECT_EQ (aModel.NumberOfRoots(), 1u);
        EXPECT_TRUE (aModel.Name() == Base_UTF16String ("mine"));
    }
}

// Appending keeps the roots there are, adds the file's and takes the file's
// name; a cancelled status fails Open and Save and leaves the model alone.
TEST (ModelData_ModelTest, OpenAppendsAndCancelledStatusFails)
{
    for (const ModelData_Model::FileFormatType aFormat : { ModelData_Model::XML, ModelData_Model::Binary }) {
        // The format's number keeps the two files apart. Both end in ".vlt" and Open is not told
        // the format, so it has to work out by itself which one it is reading.
        const std::string aPath = VeltoTest::TempDir() + "/model-" + std::to_string (static_cast<int> (aFormat)) + ".vlt";
        ModelData_Model aSaved ("saved");
        aSaved.AddRoot (ModelData_Part (Base_UTF16String ("from file")));
        ASSERT_TRUE (aSaved.Save (Base_UTF16String (aPath.c_str()), aFormat));

        ModelData_Model aModel ("mine");
        aModel.AddRoot (ModelData_Part (Base_UTF16String ("kept")));
        ASSERT_TRUE (aModel.Open (Base_UTF16String (aPath.c_str()), true)) << aFormat;
        // Must be an ASSERT, because the iterator below calls Next twice without asking HasNext.
        ASSERT_EQ (aModel.NumberOfRoots(), 2u);
        ModelData_Model::ElementIterator aRoots (aModel);
        EXPECT_TRUE (aRoots.Next().Name() == Base_UTF16String ("kept"));
        EXPECT_TRUE (aRoots.Next().Name() == Base_UTF16String ("from file"));
        EXPECT_TRUE (aModel.Name() == Base_UTF16String ("saved"));

        velto::Base_ProgressStatus aCancelled;
        // Cancelled before any work starts, so Open and Save must notice a status that is already
        // cancelled on entry. The file itself is valid and was opened above, which leaves the
        // status as the only reason to fail.
        aCancelled.Cancel();
        for (const bool isAppend : { false, true }) {
            const ModelData_Model aBefore = aModel;
            EXPECT_FALSE (aModel.Open (Base_UTF16String (aPath.c_str()), isAppend, aCancelled)) << aFormat;
            EXPECT_TRUE (aModel.Impl() == aBefore.Impl());
            EXPECT_EQ (aModel.NumberOfRoots(), 2u);
        }
        // A path of its own, so the cancelled Save cannot touch the good file written earlier in
        // this pass.
        const std::string anOther = aPath + ".cancelled";
        EXPECT_FALSE (aModel.Save (Base_UTF16String (anOther.c_str()), aFormat, aCancelled)) << aFormat;
    }
}

TEST (ModelData_ModelTest, SaveToAnUnwritablePlaceFails)
{
    ModelData_Model aModel ("m");
    aModel.AddRoot (ModelData_Part (Base_UTF16String ("p")));
    // The directory does not exist, so the file cannot be created, and Save must report that by
    // returning false. The first call relies on the default format, the second asks for Binary.
    EXPECT_FALSE (aModel.Save (Base_UTF16String ("/nonexistent/dir/model.vltx")));
    EXPECT_FALSE (aModel.Save (Base_UTF16String ("/nonexistent/dir/model.vltb"), ModelData_Model::Binary));
}

} // namespace ModelData_ModelTest
