/*
 * Checks the helpers that convert whole shapes, walk chains of entities and read finished results
 * back from a generator. Each generator test builds a generator with a small driver or applier,
 * runs a helper and then compares what the driver recorded, or what the memo holds, with the
 * expected shapes. The recording driver may run on several threads, so its state is kept under one
 * mutex, and the tests read it after the conversion call has returned. Results are looked up by
 * the identity of the source, so the tests keep their sources alive and compare addresses or
 * shared topology, not geometry.
 */
#include <Base_GeneratorHelper.hxx>

#include <Generator_TestTools.hxx>

#include <Algo_ThreadSafeReShape.hxx>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>

#include <tbb/task_arena.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>


namespace Base_GeneratorHelperTest {

using namespace velto::internal;
using Generator_TestTools::Entity;
using Generator_TestTools::Value;

// The driver base that the shape mapper expects; the recording driver below derives from it.
typedef Base_GMapperTypeTraits<TopoDS_Shape>::DriverType ShapeDriver;

//! Holds each shape and records which shapes it converted, and on which
//! threads, and that the sub-shapes of edges and faces were done before them.
class RecordingDriver : public ShapeDriver
{
public:
    // Reports the general shape type, the same key it is bound under in MakeShapeGenerator, so
    // this one driver receives faces, edges and vertices alike.
    TopAbs_ShapeEnum SourceType() const override { return TopAbs_SHAPE; }
    void Paste (const TopoDS_Shape& theSource, opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2* theGenerator) const override
    {
        // Picks the kind of sub-shape that must be finished first: edges for a face, vertices for
        // an edge. TopAbs_SHAPE stands for nothing to check, which is the case for a vertex.
        const TopAbs_ShapeEnum aBelow = theSource.ShapeType() == TopAbs_FACE ? TopAbs_EDGE
                                      : theSource.ShapeType() == TopAbs_EDGE ? TopAbs_VERTEX : TopAbs_SHAPE;
        bool isOrdered = true;
        if (aBelow != TopAbs_SHAPE) {
            // Looks the sub-shapes up in the memo without converting them. A missing binder, or
            // one that is not done yet, means the source came too early, and one such case is
            // enough to clear the flag.
            for (TopExp_Explorer anExp (theSource, aBelow); anExp.More(); anExp.Next()) {
                const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator->Impl().Result (anExp.Current());
                isOrdered = isOrdered && aBinder && aBinder->IsDone();
            }
        }
        // The wait comes before the lock below because it takes the same mutex, which is not
        // recursive; the other way round the thread would block itself.
        if (myIsWaitingForCompany) {
            waitForSecondThread();
        }
        std::lock_guard<std::mutex> aLock (myMutex);
        // The TShape address is the key, so occurrences that differ just in orientation or
        // location count as one, and a second conversion of a shared face would show up as 2.
        myCalls[theSource.TShape().get()]++;
        myThreads.insert (std::this_thread::get_id());
        myIsOrdered = myIsOrdered && isOrdered;
        theResult = new TopoDS_HShape (theSource);
    }
    //! Holds the conversions back until a second thread has entered the
    //! driver, or a few seconds passed, so that a parallel loop shows more
    //! than one thread also on a machine too busy to start its workers soon.
    void waitForSecondThread() const
    {
        // The condition variable releases this lock while it waits, which lets the second thread
        // in to register itself.
        std::unique_lock<std::mutex> aLock (myMutex);
        myEntered.insert (std::this_thread::get_id());
        // A default time point means that no deadline is set yet. The first thread to enter sets
        // it and later calls share it, so the delay is bounded by 10 seconds for the whole run and
        // not for each conversion.
        if (myDeadline == std::chrono::steady_clock::time_point()) {
            myDeadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);
        }
        myCompany.notify_all();
        // The condition is tested before any sleep, so once two threads have entered, further
        // conversions pass straight through. After the deadline they pass as well, and the thread
        // count in the test then tells the outcome.
        myCompany.wait_until (aLock, myDeadline, [this] { return myEntered.size() > 1; });
    }

    // Read by the worker threads without the lock, so it has to be set before the conversion
    // starts.
    bool                                             myIsWaitingForCompany = false;
    mutable std::condition_variable                  myCompany;
    mutable std::set<std::thread::id>                myEntered;
    mutable std::chrono::steady_clock::time_point    myDeadline;
    // Guards the mutable members around it. They are mutable because Paste is const, and Paste may
    // run on several threads at once.
    mutable std::mutex                               myMutex;
    mutable std::map<const void*, int>               myCalls;
    mutable std::set<std::thread::id>                myThreads;
    mutable bool                                     myIsOrdered = true;
};

// Builds a generator with just a shape mapper, whose driver map has the given driver as its single
// entry. The caller keeps its own pointer to the driver to read the records afterwards.
boost::shared_ptr<Base_GeneratorV2> MakeShapeGenerator (const boost::shared_ptr<RecordingDriver>& theDriver)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = Base_GeneratorV2::Create (true, 1., 1., nullptr, nullptr);
    typedef Base_GeneratorImplV2::ShapeMapper Mapper;
    boost::shared_ptr<Mapper> aMapper (new Mapper());
    boost::shared_ptr<Mapper::DriverMapType> aDrivers (new Mapper::DriverMapType());
    aDrivers->Bind (TopAbs_SHAPE, theDriver);
    aMapper->SetDrivers (aDrivers);
    aMapper->SetBinderFactories (Base_GMapperTypeTraits<TopoDS_Shape>::DefaultBinders());
    aGen->Impl().myShapeMapper = aMapper;
    return aGen;
}

// Makes a unit square in the plane z = 0, from theX to theX + 1; the last polygon argument closes
// the outline. Each call creates new topology, so two faces are never the same shape even for
// equal theX.
TopoDS_Face SquareFace (double theX)
{
    BRepBuilderAPI_MakePolygon aPoly (gp_Pnt (theX, 0, 0), gp_Pnt (theX + 1, 0, 0), gp_Pnt (theX + 1, 1, 0), gp_Pnt (theX, 1, 0), Standard_True);
    return BRepBuilderAPI_MakeFace (aPoly.Wire());
}

//! Follows a table of successors.
class NextInTable : public Base_GeneratorHelper::NextEntityProvider
{
public:
    opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theEntity) const override
    {
        const auto anIt = myNext.find (theEntity.get());
        // An entity without an entry gives a null handle, which stands for the end of the chain.
        return anIt == myNext.end() ? nullptr : anIt->second;
    }
    // Keyed by raw address, which does not keep the key entity alive; the caller has to hold it.
    std::map<const void*, opencascade::handle<Standard_Transient>> myNext;
};

class SkipAll : public Base_GeneratorHelper::SkipEntityFunctor
{
public:
    bool operator() (const opencascade::handle<Standard_Transient>&) const override { return true; }
};

//! Turns a Value result into a vertex at x = value.
class ValueToVertex : public Base_GeneratorHelper::VoidShapeConverterFunctor
{
public:
    using Base_GeneratorHelper::VoidShapeConverterFunctor::operator();
    // The using-declaration above keeps the other call operators of the base visible, which this
    // override would hide. The result must be a Value, as DownCast gives a null handle for another
    // type.
    TopoDS_Shape operator() (const opencascade::handle<Standard_Transient>& theResult) const override
    {
        return BRepBuilderAPI_MakeVertex (gp_Pnt (static_cast<double> (opencascade::handle<Value>::DownCast (theResult)->myValue), 0, 0));
    }
};

// Counts direct children and does not descend. A shape that was added twice counts twice.
int CountChildren (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        ++aCount;
    }
    return aCount;
}



TEST (Base_GeneratorHelper, CreateOneShape)
{
    Base_GeneratorHelper::ShapeList aList;
    EXPECT_TRUE (Base_GeneratorHelper::CreateOneShape (aList).IsNull());
    // The face is reversed so that the IsEqual check below, which compares orientation too, shows
    // that a single shape comes back exactly as it was given.
    const TopoDS_Face aFace = TopoDS::Face (SquareFace (0.).Reversed());
    aList.push_back (aFace);
    const TopoDS_Shape aSingle = Base_GeneratorHelper::CreateOneShape (aList);
    EXPECT_TRUE (aSingle.IsEqual (aFace));
    // With a null shape the list has two entries, so the result is a compound, but the null one is
    // left out of it and one child remains.
    aList.push_back (TopoDS_Shape());
    const TopoDS_Shape aCompound = Base_GeneratorHelper::CreateOneShape (aList);
    ASSERT_EQ (aCompound.ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ (CountChildren (aCompound), 1);
}

TEST (Base_GeneratorHelper, PreConversionIsParallelAndBottomUp)
{
    boost::shared_ptr<RecordingDriver> aDriver (new RecordingDriver());
    // TBB follows the process's affinity mask, not the machine's core count.
    const bool isParallel = tbb::this_task_arena::max_concurrency() > 1;
    // Waiting makes sense just where a second thread can come; with a single thread the first
    // conversion would sit out the full deadline.
    aDriver->myIsWaitingForCompany = isParallel;
    boost::shared_ptr<Base_GeneratorV2> aGen = MakeShapeGenerator (aDriver);
    // A null shape is accepted and converts nothing.
    Base_GeneratorHelper::ApplyConcurrentConversion (*aGen, TopoDS_Shape());
    EXPECT_TRUE (aDriver->myCalls.empty());

    // Many boxes sharing nothing, plus a face that two shells share.
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    // The boxes are 1 wide and 3 apart. Each brings 6 faces, 12 edges and 8 vertices, so 40 of
    // them give 1040 sub-shapes; the shared square adds 1 + 4 + 4, which makes 1049 expected
    // conversions.
    for (int i = 0; i < 40; ++i) {
        aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (gp_Pnt (3. * i, 0, 0), 1, 1, 1).Shape());
    }
    const TopoDS_Face aShared = SquareFace (-5.);
    for (int i = 0; i < 2; ++i) {
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        aBuilder.Add (aShell, aShared);
        aBuilder.Add (aCompound, aShell);
    }
    Base_GeneratorHelper::ApplyConcurrentConversion (*aGen, aCompound);

    // The map keeps one entry for each distinct sub-shape, whatever its orientation, which matches
    // the way the driver counts by TShape.
    TopTools_IndexedMapOfShape aSubs;
    TopExp::MapShapes (aCompound, TopAbs_FACE, aSubs);
    TopExp::MapShapes (aCompound, TopAbs_EDGE, aSubs);
    TopExp::MapShapes (aCompound, TopAbs_VERTEX, aSubs);
    EXPECT_EQ (aDriver->myCalls.size(), static_cast<size_t> (aSubs.Extent()));
    for (const auto& aCall : aDriver->myCalls) {
        EXPECT_EQ (aCall.second, 1);
    }
    EXPECT_TRUE (aDriver->myIsOrdered) << "an edge or face was converted before its sub-shapes";
    // The index operator would insert a missing key, so this check has to come after the size
    // comparison.
    EXPECT_EQ (aDriver->myCalls[aShared.TShape().get()], 1);
    EXPECT_FALSE (aGen->Impl().Result (aCompound)) << "the body itself is left to the caller";
    if (isParallel) {
        EXPECT_GT (aDriver->myThreads.size(), 1u);
    }
}

TEST (Base_GeneratorHelper, InternalFirstOccurrenceIsLeftOut)
{
    // The two passes hold the same face twice, once INTERNAL and once plain, and differ in the
    // order alone. The occurrence met first decides: with INTERNAL first the face is not converted
    // at all, although a plain one follows.
    for (bool isInternalFirst : { true, false }) {
        boost::shared_ptr<RecordingDriver> aDriver (new RecordingDriver());
        boost::shared_ptr<Base_GeneratorV2> aGen = MakeShapeGenerator (aDriver);
        const TopoDS_Face aFace = SquareFace (0.);
        TopoDS_Compound aCompound;
        BRep_Builder aBuilder;
        aBuilder.MakeCompound (aCompound);
        aBuilder.Add (aCompound, isInternalFirst ? aFace.Oriented (TopAbs_INTERNAL) : TopoDS_Shape (aFace));
        aBuilder.Add (aCompound, isInternalFirst ? TopoDS_Shape (aFace) : aFace.Oriented (TopAbs_INTERNAL));
        Base_GeneratorHelper::ApplyConcurrentConversion (*aGen, aCompound);
        // Both occurrences share one TShape, so this count covers them together and says whether
        // the face was converted at all.
        EXPECT_EQ (aDriver->myCalls.count (aFace.TShape().get()), isInternalFirst ? 0u : 1u);
    }

    // A single vertex is pasted once.
    boost::shared_ptr<RecordingDriver> aVertexDriver (new RecordingDriver());
    boost::shared_ptr<Base_GeneratorV2> aVertexGen = MakeShapeGenerator (aVertexDriver);
    // Here the vertex is itself the shape passed in, and it is converted, unlike the compound in
    // the test above.
    Base_GeneratorHelper::ApplyConcurrentConversion (*aVertexGen, BRepBuilderAPI_MakeVertex (gp::Origin()).Shape());
    EXPECT_EQ (aVertexDriver->myCalls.size(), 1u);
}

TEST (Base_GeneratorHelper, SiblingChains)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    // A chain 1 -> 2 -> 3 -> back to 1.
    const opencascade::handle<Entity> aE1 = new Entity (1), aE2 = new Entity (2), aE3 = new Entity (3);
    NextInTable aNext;
    aNext.myNext = { { aE1.get(), aE2 }, { aE2.get(), aE3 }, { aE3.get(), aE1 } };

    TopoDS_Compound aResult;
    BRep_Builder().MakeCompound (aResult);
    // The return value tells whether something was added, so a chain that is skipped throughout
    // gives false and leaves the compound empty.
    EXPECT_FALSE (Base_GeneratorHelper::PasteAndAddSiblings (aNext, SkipAll(), aE1, aResult, aGen.get()));
    EXPECT_EQ (CountChildren (aResult), 0);
    EXPECT_FALSE (aGen->Impl().Result (aE1)) << "skipped entities are not pasted";

    // Value results are no shape holders: the void converter adds nothing.
    EXPECT_FALSE (Base_GeneratorHelper::PasteAndAddSiblings (aNext, aE1, aResult, aGen.get()));
    EXPECT_EQ (CountChildren (aResult), 0);
    // The entity was converted although no shape came of it, and the chain leading back to it did
    // not convert it again.
    EXPECT_EQ (aE1->myConversions, 1);

    // Still the empty compound, now held as a plain shape, so the count below covers just what
    // this call adds.
    TopoDS_Shape aShape = aResult;
    ASSERT_TRUE (Base_GeneratorHelper::PasteAndAddSiblings (aNext, Base_GeneratorHelper::VoidSkipEntityFunctor(),
                                                            ValueToVertex(), aE2, aShape, aGen.get()));
    // Starting from the second entity the walk goes 2, 3, 1 and meets 2 again, so three vertices
    // are added.
    EXPECT_EQ (CountChildren (aShape), 3) << "the chain stops where it comes back";
    EXPECT_EQ (aE2->myConversions, 1);
}

TEST (Base_GeneratorHelper, ResultingShapesAfterReShape)
{
    typedef boost::intrusive_ptr<Base_HandledObject> Handled;
    // Carries no data, since the applier tells the records apart by address.
    class Record : public Base_HandledObject {};
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    class FaceApplier : public Base_GDriverApplier<Handled>
    {
    public:
        // Must list each record that is pasted; for another one the index operator would yield a
        // null shape.
        std::map<const void*, TopoDS_Shape> myFaces;
        void operator() (const Handled& theSource, opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext&) override
        {
            theResult = new TopoDS_HShape (myFaces[theSource.get()]);
        }
    };
    boost::shared_ptr<FaceApplier> anApplier (new FaceApplier());
    aGen->Impl().AddHandledObjectMapper (anApplier, nullptr);

    const TopoDS_Face aSplit = SquareFace (0.), aSwapped = SquareFace (2.), aRemoved = SquareFace (4.), aKept = SquareFace (6.);
    const Handled aSplitRec (new Record()), aSwappedRec (new Record()), aRemovedRec (new Record()), aKeptRec (new Record()), aNever (new Record());
    anApplier->myFaces = { { aSplitRec.get(), aSplit }, { aSwappedRec.get(), aSwapped }, { aRemovedRec.get(), aRemoved }, { aKeptRec.get(), aKept } };
    // Fills the memo with the faces as they were before healing. The lookups below read from it
    // and apply the replacements afterwards.
    for (const Handled& aRec : { aSplitRec, aSwappedRec, aRemovedRec, aKeptRec }) {
        opencascade::handle<Standard_Transient> aResult;
        ASSERT_TRUE (aGen->Paste (aRec, aResult, false));
    }

    // Healing split one face into a shell of two, replaced another, removed a third.
    const TopoDS_Face aHalf1 = SquareFace (10.), aHalf2 = SquareFace (11.), aNew = SquareFace (20.);
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    BRep_Builder().Add (aShell, aHalf1);
    BRep_Builder().Add (aShell, aHalf2);
    const boost::intrusive_ptr<BRepTools_ReShape> aReShape (new Algo_ThreadSafeReShape());
    aReShape->Replace (aSplit, aShell);
    aReShape->Replace (aSwapped, aNew);
    aReShape->Remove (aRemoved);

    // The shell put in place of the face is broken up into its faces, given in the order they were
    // added.
    const Base_GeneratorHelper::ResultShapes aSplitShapes = Base_GeneratorHelper::ResultingShapes (aSplitRec, *aGen, aReShape);
    ASSERT_EQ (aSplitShapes.size(), 2u);
    EXPECT_TRUE (aSplitShapes[0].IsSame (aHalf1));
    EXPECT_TRUE (aSplitShapes[1].IsSame (aHalf2));
    const Base_GeneratorHelper::ResultShapes aSwappedShapes = Base_GeneratorHelper::ResultingShapes (aSwappedRec, *aGen, aReShape);
    ASSERT_EQ (aSwappedShapes.size(), 1u);
    EXPECT_TRUE (aSwappedShapes[0].IsSame (aNew));
    // A removed face and a record that was never pasted both give an empty list, so the caller
    // cannot tell them apart by it. The lookup does not start a conversion.
    EXPECT_TRUE (Base_GeneratorHelper::ResultingShapes (aRemovedRec, *aGen, aReShape).empty());
    EXPECT_TRUE (Base_GeneratorHelper::ResultingShapes (aNever, *aGen, aReShape).empty());
    const Base_GeneratorHelper::ResultShapes aKeptShapes = Base_GeneratorHelper::ResultingShapes (aKeptRec, *aGen, nullptr);
    ASSERT_EQ (aKeptShapes.size(), 1u);
    EXPECT_TRUE (aKeptShapes[0].IsSame (aKept));

    // The transient form reports the split.
    const opencascade::handle<Entity> anEntity = new Entity (1);
    // Binding stores the result directly, so the entity needs no run of the driver.
    aGen->Impl().Bind (opencascade::handle<Standard_Transient> (anEntity), new TopoDS_HShape (aSplit));
    bool isSplit = false;
    // This form returns a single shape, so the shell comes back whole and the flag reports the
    // split, where the form for records lists the two faces.
    const TopoDS_Shape aShape = Base_GeneratorHelper::ResultingShape (anEntity, *aGen, opencascade::handle<BRepTools_ReShape> (aReShape.get()), isSplit);
    EXPECT_TRUE (isSplit);
    EXPECT_EQ (aShape.ShapeType(), TopAbs_SHELL);
    // Without a reshape the original face is returned: the lookup above left the stored shape as
    // it was.
    EXPECT_TRUE (Base_GeneratorHelper::ResultingShape (anEntity, *aGen).IsSame (aSplit));
    EXPECT_TRUE (Base_GeneratorHelper::ResultingShape (new Entity (2), *aGen).IsNull());
}

}
