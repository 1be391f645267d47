/*
 * Checks how a generator converts a source once, memoises the outcome and reports trouble. The
 * tests plug small drivers or appliers into its mappers, paste sources through it and then inspect
 * the returned object, the driver's call count, the binder found by Result and the collected log.
 * Mappers have to be in place before the first paste, as a new generator comes without them.
 * Several tests paste from many threads at once, so the counters of the drivers used there are
 * atomic and results are compared after the threads are joined.
 */
#include <Base_ConversionErrors.hxx>
#include <Base_CopyBinderFactory.hxx>
#include <Base_GeomBinder.hxx>
#include <Base_HandledObjectTransientWrapper.hxx>

#include <Generator_TestTools.hxx>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools_ReShape.hxx>
#include <Geom_Line.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>


namespace Base_GeneratorTest {

using namespace velto::internal;
using Generator_TestTools::Entity;
using Generator_TestTools::Value;

// The mapper types are named here because the tests assemble driver and binder factory maps by
// hand.
typedef Base_GeneratorImplV2::ShapeMapper     ShapeMapper;
typedef Base_GeneratorImplV2::TransientMapper TransientMapper;
typedef Base_GMapperTypeTraits<TopoDS_Shape>::DriverType                            ShapeDriver;
typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DriverType TransientDriver;

//! Wraps every shape into a holder and counts its calls.
class HolderDriver : public ShapeDriver
{
public:
    TopAbs_ShapeEnum SourceType() const override { return TopAbs_SHAPE; }
    void Paste (const TopoDS_Shape& theSource, opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*) const override
    {
        ++myCalls;
        theResult = new TopoDS_HShape (theSource);
    }
    // Mutable because Paste is const; the tests read it to tell a conversion from an answer out of
    // the memo.
    mutable std::atomic<int> myCalls { 0 };
};

//! Throws, optionally after it assigned a result.
class ThrowingDriver : public TransientDriver
{
public:
    // The flag selects between a failure that leaves no result and one that happens after a result
    // was already handed over.
    explicit ThrowingDriver (bool theAssignFirst) : myAssignFirst (theAssignFirst) {}
    const opencascade::handle<Standard_Type>& SourceType() const override { return STANDARD_TYPE (Entity); }
    void Paste (const opencascade::handle<Standard_Transient>&, opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*) const override
    {
        // Counted before the throw, so a failed attempt counts too and a retry would be noticed.
        ++myCalls;
        if (myAssignFirst) {
            // The result goes out through the reference, so the caller still has it after the
            // exception.
            theResult = new Value (5);
        }
        throw Standard_Failure ("broken entity");
    }
    bool myAssignFirst;
    mutable std::atomic<int> myCalls { 0 };
};

//! Converts a kernel line into a copy of itself, slowly, counting its calls.
class SlowLineDriver : public TransientDriver
{
public:
    const opencascade::handle<Standard_Type>& SourceType() const override { return STANDARD_TYPE (Geom_Line); }
    void Paste (const opencascade::handle<Standard_Transient>& theSource, opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2*) const override
    {
        ++myCalls;
        // Keeps the conversion open for 20 ms, so that other threads ask for the same line while
        // it is still running.
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
        // A copy has a different address from the source, so a test can tell the converted object
        // from the line that was passed in.
        theResult = opencascade::handle<Geom_Line>::DownCast (theSource)->Copy();
    }
    mutable std::atomic<int> myCalls { 0 };
};

// Without a driver the mapper still gets a driver map, just an empty one. That gives a generator
// that accepts shapes but finds nothing to convert them with.
boost::shared_ptr<ShapeMapper> MakeShapeMapper (const boost::shared_ptr<ShapeDriver>& theDriver)
{
    boost::shared_ptr<ShapeMapper> aMapper (new ShapeMapper());
    boost::shared_ptr<ShapeMapper::DriverMapType> aDrivers (new ShapeMapper::DriverMapType());
    if (theDriver) {
        // The driver names its own key, so the entry cannot disagree with its SourceType.
        aDrivers->Bind (theDriver->SourceType(), theDriver);
    }
    aMapper->SetDrivers (aDrivers);
    aMapper->SetBinderFactories (Base_GMapperTypeTraits<TopoDS_Shape>::DefaultBinders());
    return aMapper;
}

// Makes a generator without mappers; each test adds the ones it needs.
boost::shared_ptr<Base_GeneratorV2> NewGenerator()
{
    return Base_GeneratorV2::Create (true, 1., 1., nullptr, nullptr);
}

// A closed unit square at z = 0 starting at theX. Each call gives new topology, so a face from a
// second call is a different source even at the same place.
TopoDS_Face SquareFace (double theX)
{
    BRepBuilderAPI_MakePolygon aPoly (gp_Pnt (theX, 0, 0), gp_Pnt (theX + 1, 0, 0), gp_Pnt (theX + 1, 1, 0), gp_Pnt (theX, 1, 0), Standard_True);
    return BRepBuilderAPI_MakeFace (aPoly.Wire());
}



TEST (Base_Generator, MemoisedResultsAndSharing)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
    boost::shared_ptr<SlowLineDriver> aDriver (new SlowLineDriver());
    // The mapper is created first and its binder factories are replaced below, before anything is
    // pasted, since the binder of a source is what decides how its result is shared.
    aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (aDriver);
    // Lines get copying binders that copy from the first share on.
    boost::shared_ptr<TransientMapper::BinderFactoryMapType> aFactories (new TransientMapper::BinderFactoryMapType());
    aFactories->Bind (STANDARD_TYPE (Geom_Line), boost::shared_ptr<Base_AbstractBinderFactory> (new Base_CopyBinderFactory<Base_GeomBinder> (0)));
    Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::AddDefaultBinders (*aFactories);
    aGen->Impl().myTransientMapper->SetBinderFactories (aFactories);

    const opencascade::handle<Standard_Transient> aLine = new Geom_Line (gp::OX());
    opencascade::handle<Standard_Transient> aFirst, aSecond, aShared;
    ASSERT_TRUE (aGen->Paste (aLine, aFirst, true)); // the converting caller gets the driver's object
    // With false as the last argument the caller gets the held object itself, which is why the two
    // addresses agree. With true it asks for a share, and the copying binder answers the next such
    // call with a new line.
    ASSERT_TRUE (aGen->Paste (aLine, aSecond, false));
    EXPECT_EQ (aFirst.get(), aSecond.get());
    ASSERT_TRUE (aGen->Paste (aLine, aShared, true));
    EXPECT_NE (aShared.get(), aFirst.get());
    EXPECT_TRUE (aShared->IsKind (STANDARD_TYPE (Geom_Line)));
    // Three pastes and one conversion: the copy came from the binder, not from the driver.
    EXPECT_EQ (aDriver->myCalls, 1);
    EXPECT_TRUE (aGen->Impl().Result (aLine)->IsKind (STANDARD_TYPE (Base_GeomBinder)));

    // A null source leaves no trace.
    opencascade::handle<Standard_Transient> aNone;
    // Starts out as a real binder, so that the check below shows that a null source clears it and
    // does not merely leave it untouched.
    boost::intrusive_ptr<Base_Binder> aBinder (new Base_Binder());
    Base_GDriverContext aContext (aGen.get());
    EXPECT_FALSE (aGen->Impl().Paste (opencascade::handle<Standard_Transient>(), aNone, aBinder, aContext, false));
    EXPECT_FALSE (aBinder);
    // The line is the single entry; the null source was not recorded.
    EXPECT_EQ (aGen->Impl().myTransientMapper->ResultMap().Size(), 1u);
}

TEST (Base_Generator, ShapesIgnoreOrientation)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
    boost::shared_ptr<HolderDriver> aDriver (new HolderDriver());
    aGen->Impl().myShapeMapper = MakeShapeMapper (aDriver);
    const TopoDS_Face aFace = SquareFace (0.);
    opencascade::handle<Standard_Transient> aForward, aReversed;
    ASSERT_TRUE (aGen->Paste (aFace, aForward, false));
    // Reversed returns a general shape, so it is cast back to a face. The memo finds the entry of
    // the forward face, because orientation is not part of the key.
    ASSERT_TRUE (aGen->Paste (TopoDS::Face (aFace.Reversed()), aReversed, false));
    EXPECT_EQ (aForward.get(), aReversed.get());
    EXPECT_EQ (aDriver->myCalls, 1);
    // The plain lookup follows the same rule as Paste.
    EXPECT_TRUE (aGen->Impl().Result (aFace.Reversed()));
}

TEST (Base_Generator, SourceWithoutDriver)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
    aGen->Impl().myShapeMapper = MakeShapeMapper (nullptr);
    Generator_TestTools::LogCollector aLog;
    const TopoDS_Face aFace = SquareFace (0.);
    opencascade::handle<Standard_Transient> aResult;
    EXPECT_FALSE (aGen->Paste (aFace, aResult, true));
    // The second attempt has to fail in the same way as the first, with the outcome already in the
    // memo.
    EXPECT_FALSE (aGen->Paste (aFace, aResult, true));
    const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (aFace);
    ASSERT_TRUE (aBinder);
    // A source that no driver handles counts as done, just without a result. It can so be told
    // from one that was never pasted, for which the lookup below returns no binder.
    EXPECT_TRUE (aBinder->IsDone());
    // Goes through the five gravities, so the missing driver must not be reported in any of them.
    for (Message_Gravity aGravity : { Message_Trace, Message_Info, Message_Warning, Message_Alarm, Message_Fail }) {
        EXPECT_FALSE (aBinder->HasMessages (aGravity));
    }
    EXPECT_TRUE (aLog.Find ("Failed").empty());
    EXPECT_FALSE (aGen->Impl().Result (SquareFace (5.))) << "never pasted";
}

TEST (Base_Generator, ThrowingDriverGivesAFailMessage)
{
    // Runs the same failure twice, first with no result and then with one assigned before the
    // throw.
    for (bool isAssignFirst : { false, true }) {
        boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
        boost::shared_ptr<ThrowingDriver> aDriver (new ThrowingDriver (isAssignFirst));
        aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (aDriver, "part.step");
        Generator_TestTools::LogCollector aLog;
        const opencascade::handle<Standard_Transient> anEntity = new Entity (1);
        opencascade::handle<Standard_Transient> aResult;
        // Paste returns whether there is a result, not whether the driver ended normally. A Value
        // assigned before the throw therefore gives true, and the repeated call answers the same.
        EXPECT_EQ (aGen->Paste (anEntity, aResult, false), isAssignFirst);
        EXPECT_EQ (aGen->Paste (anEntity, aResult, false), isAssignFirst);
        // A failure is memoised like a success and is not tried again.
        EXPECT_EQ (aDriver->myCalls, 1);
        const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (anEntity);
        // The binder keeps the bare text, while the log line checked below carries the context in
        // front of it.
        EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Fail),
                   (std::vector<std::string> { "Failed to convert due to internal failure" }));
        const std::vector<std::string> aLines = aLog.Find ("Failed to convert due to internal failure");
        // Two pastes give one log line, because the message is written when the conversion fails
        // and not when the outcome is read. The assertion also protects the index access that
        // follows.
        ASSERT_EQ (aLines.size(), 1u);
        EXPECT_NE (aLines[0].find ("ERROR"), std::string::npos) << aLines[0];
        EXPECT_NE (aLines[0].find ("part.step: Failed"), std::string::npos) << aLines[0];
    }
}

TEST (Base_Generator, MessagesBeforeConversionAndBoundResults)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    Generator_TestTools::LogCollector aLog;
    const opencascade::handle<Entity> anEntity = new Entity (3);
    // Adding a message to an unknown source creates its binder, which stays Free because no
    // conversion has begun.
    aGen->Impl().AddMessage (opencascade::handle<Standard_Transient> (anEntity), Message_Alarm, "early");
    const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (anEntity);
    ASSERT_TRUE (aBinder);
    EXPECT_EQ (aBinder->State(), Base_Binder::Free);
    EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Alarm), (std::vector<std::string> { "early" }));
    const std::vector<std::string> aLines = aLog.Find ("early");
    ASSERT_EQ (aLines.size(), 1u);
    EXPECT_NE (aLines[0].find ("INFO"), std::string::npos) << "Alarm logs at INFO: " << aLines[0];
    // A context would stand before the text followed by a colon and a space, so this search would
    // find an empty context that was written out all the same.
    EXPECT_EQ (aLines[0].find (": early"), std::string::npos) << "an empty context adds nothing: " << aLines[0];

    opencascade::handle<Standard_Transient> aResult;
    // A binder that exists just for a message must not pass for a finished one, so the driver
    // still runs here.
    ASSERT_TRUE (aGen->Paste (anEntity, aResult, false));
    EXPECT_EQ (anEntity->myConversions, 1);

    // A bound source is never converted.
    const opencascade::handle<Entity> aBound = new Entity (4);
    const opencascade::handle<Standard_Transient> aValue = new Value (99);
    aGen->Impl().Bind (opencascade::handle<Standard_Transient> (aBound), aValue);
    // Even a request for a share returns the bound object itself, and the driver is left out.
    ASSERT_TRUE (aGen->Paste (aBound, aResult, true));
    EXPECT_EQ (aResult.get(), aValue.get());
    EXPECT_EQ (aBound->myConversions, 0);
}

TEST (Base_Generator, BindKeepsAuxiliaryObjectsAlive)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    opencascade::handle<Standard_Transient> anAux = new Value (1);
    aGen->Bind (anAux);
    // One reference belongs to this test and one to the generator.
    EXPECT_EQ (anAux->GetRefCount(), 2);
    // No other owner of the generator exists here, so this destroys it and the held reference goes
    // with it.
    aGen.reset();
    EXPECT_EQ (anAux->GetRefCount(), 1);

    // Without a transient mapper nothing happens.
    boost::shared_ptr<Base_GeneratorV2> anEmpty = NewGenerator();
    // The call is accepted, but no reference is taken, so the count stays at 1.
    anEmpty->Bind (anAux);
    EXPECT_EQ (anAux->GetRefCount(), 1);
}

TEST (Base_Generator, ManyThreadsPasteOneSourceOnce)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
    boost::shared_ptr<SlowLineDriver> aDriver (new SlowLineDriver());
    aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (aDriver);
    const opencascade::handle<Standard_Transient> aLine = new Geom_Line (gp::OY());
    std::vector<std::thread> aThreads;
    // Sized before the threads start: each one writes to its own element, and the vector is not
    // resized while they run.
    std::vector<opencascade::handle<Standard_Transient>> aResults (16);
    for (size_t i = 0; i < aResults.size(); ++i) {
        // The index is captured by value because the loop goes on changing it; the rest is shared
        // by reference and outlives the threads, which are joined below.
        aThreads.emplace_back ([&, i] { aGen->Paste (aLine, aResults[i], false); });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aDriver->myCalls, 1);
    for (const opencascade::handle<Standard_Transient>& aResult : aResults) {
        // The threads that came while the driver was asleep must get the object of the one
        // conversion, not a null handle or a second line.
        EXPECT_EQ (aResult.get(), aResults.front().get());
        EXPECT_FALSE (aResult.IsNull());
    }
}

TEST (Base_Generator, CreateFromAnotherSharesStatusNotMemo)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    aGen->UnitCoef() = 25.4;
    const opencascade::handle<Entity> anEntity = new Entity (1);
    opencascade::handle<Standard_Transient> aResult;
    aGen->Paste (anEntity, aResult, false);

    // The new generator takes over the unit coefficient and the progress status but has no
    // transient mapper, so it needs its own before it can paste entities.
    boost::shared_ptr<Base_GeneratorV2> aCopy = Base_GeneratorV2::Create (aGen);
    EXPECT_EQ (aCopy->UnitCoef(), 25.4);
    EXPECT_TRUE (aCopy->ProgressStatus() == aGen->ProgressStatus());
    EXPECT_FALSE (aCopy->Impl().myTransientMapper);
    aCopy->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (
        boost::shared_ptr<Generator_TestTools::EntityDriver> (new Generator_TestTools::EntityDriver()));
    aCopy->Paste (anEntity, aResult, false);
    // One conversion in each generator: the second does not see the results of the first.
    EXPECT_EQ (anEntity->myConversions, 2);
}

TEST (Base_Generator, UpdateAppliesTheReShapeToHeldShapes)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    const TopoDS_Face anOld = SquareFace (0.), aNew = SquareFace (10.);
    const opencascade::handle<Entity> aFaceEntity = new Entity (1), aValueEntity = new Entity (2);
    // The test keeps the same holder that it binds, so it can see that Update changes the shape
    // inside it and does not swap the holder.
    const opencascade::handle<TopoDS_HShape> aHolder = new TopoDS_HShape (anOld);
    const opencascade::handle<Standard_Transient> aValue = new Value (7);
    aGen->Impl().Bind (opencascade::handle<Standard_Transient> (aFaceEntity), aHolder);
    // A result that holds no shape, to show that Update passes it by.
    aGen->Impl().Bind (opencascade::handle<Standard_Transient> (aValueEntity), aValue);
    opencascade::handle<BRepTools_ReShape> aReShape = new BRepTools_ReShape();
    aReShape->Replace (anOld, aNew);
    // Works on results already in the memo, so they have to be bound before this call.
    aGen->Update (*aReShape);
    EXPECT_TRUE (aHolder->Shape().IsSame (aNew));
    EXPECT_EQ (aGen->Impl().Result (aValueEntity)->Result().get(), aValue.get());
}

//! A data-model object converted by an applier.
class Record : public Base_HandledObject
{
public:
    explicit Record (int theValue) : myValue (theValue) {}
    int myValue;
};

class RecordApplier : public Base_GDriverApplier<boost::intrusive_ptr<Base_HandledObject>>
{
public:
    void operator() (const boost::intrusive_ptr<Base_HandledObject>& theSource, opencascade::handle<Standard_Transient>& theResult,
                     Base_GDriverContext&) override
    {
        ++myCalls;
        // The cast is unchecked and relies on the tests pasting nothing but a Record through this
        // applier.
        theResult = new Value (static_cast<Record*> (theSource.get())->myValue);
    }
    std::atomic<int> myCalls { 0 };
};

TEST (Base_Generator, HandledObjectsThroughTheApplier)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
    boost::shared_ptr<RecordApplier> anApplier (new RecordApplier());
    typedef boost::intrusive_ptr<Base_HandledObject> Handled;
    // One call installs both the applier and the source of the message context. The provider is
    // typed by the general handle, as the mapper's key is, and not by Record.
    aGen->Impl().AddHandledObjectMapper (anApplier, boost::shared_ptr<Base_MessageContextProviderV2<Handled>> (
        new Base_ConstantMessageContextProviderV2<Handled> ("body 1")));
    const boost::intrusive_ptr<Record> aRecord (new Record (42));
    opencascade::handle<Standard_Transient> aResult, anAgain;
    ASSERT_TRUE (aGen->Paste (aRecord, aResult, true));
    // Both calls ask for a share and still get one object, since the plain Base_Binder checked
    // below does not copy, unlike the one for lines in the first test.
    ASSERT_TRUE (aGen->Paste (aRecord, anAgain, true));
    EXPECT_EQ (opencascade::handle<Value>::DownCast (aResult)->myValue, 42);
    EXPECT_EQ (aResult.get(), anAgain.get());
    EXPECT_EQ (anApplier->myCalls, 1);
    EXPECT_EQ (aGen->Impl().Result (Handled (aRecord))->DynamicType(), STANDARD_TYPE (Base_Binder));

    // A wrapper carries an entity through the kernel-handle world.
    const opencascade::handle<Base_HandledObjectTransientWrapper> aWrapper = new Base_HandledObjectTransientWrapper (aRecord);
    EXPECT_EQ (aWrapper->Object().get(), aRecord.get());
    // The temporary handles used for the pastes and the lookup are gone by now, so just the
    // lasting owners are left.
    EXPECT_EQ (aRecord->RefCount(), 3) << "this test, the memo and the wrapper";
}

TEST (Base_Generator, MessagesStayWithTheirSource)
{
    boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
    // Odd entities warn about themselves; even ones fail.
    class WarningDriver : public Generator_TestTools::EntityDriver
    {
    public:
        void Paste (const opencascade::handle<Standard_Transient>& theSource, opencascade::handle<Standard_Transient>& theResult,
                    Base_GeneratorV2* theGenerator) const override
        {
            // The base conversion runs first and the message is added afterwards, while this
            // source is still being converted. It therefore has to reach a binder that is not
            // finished yet.
            Generator_TestTools::EntityDriver::Paste (theSource, theResult, theGenerator);
            const int anId = opencascade::handle<Entity>::DownCast (theSource)->myId;
            if (anId % 2) {
                theGenerator->AddWarning (theSource, "odd entity");
            } else {
                theGenerator->AddFail (theSource, "even entity");
            }
        }
    };
    aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (boost::shared_ptr<WarningDriver> (new WarningDriver()));
    std::vector<opencascade::handle<Entity>> anEntities;
    for (int i = 0; i < 64; ++i) {
        anEntities.push_back (new Entity (i));
        // Entity i gets entity i / 2 as its child, so 63 leads to 31, 15, 7, 3, 1 and 0, and 2 and
        // 3 share entity 1. Entity 0 is left out because 0 / 2 would make it its own child.
        if (i > 0) {
            anEntities[i]->myChildren.push_back (anEntities[i / 2]);
        }
    }
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&, t] {
            // Thread 0 takes 63, 59 down to 3 and thread 3 takes 60 down to 0, so together they
            // cover the 64 entities without overlap. Going from the top means that a parent is
            // asked for before its child.
            for (int i = 63 - t; i >= 0; i -= 4) {
                opencascade::handle<Standard_Transient> aResult;
                aGen->Paste (anEntities[i], aResult, true);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (const opencascade::handle<Entity>& anEntity : anEntities) {
        const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (anEntity);
        ASSERT_TRUE (aBinder);
        const bool isOdd = anEntity->myId % 2;
        // Comparing the full list catches a message that went to a neighbour as well as one that
        // was added twice.
        EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Warning),
                   isOdd ? std::vector<std::string> { "odd entity" } : std::vector<std::string>());
        EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Fail),
                   isOdd ? std::vector<std::string>() : std::vector<std::string> { "even entity" });
        EXPECT_EQ (anEntity->myConversions, 1);
    }
}

// A job given a record (what a lazy B-rep converts for) keeps each Fail
// message's line there as the log has it, its context first, whatever
// thread logs it: the ERRORs of its own conversion, and no warning. A
// generator made from it records in the same place; one without a record
// records nowhere.
TEST (Base_Generator, FailMessagesGoToTheJobsRecord)
{
    class MixedDriver : public Generator_TestTools::EntityDriver
    {
    public:
        void Paste (const opencascade::handle<Standard_Transient>& theSource, opencascade::handle<Standard_Transient>& theResult,
                    Base_GeneratorV2* theGenerator) const override
        {
            Generator_TestTools::EntityDriver::Paste (theSource, theResult, theGenerator);
            if (opencascade::handle<Entity>::DownCast (theSource)->myId % 2) {
                theGenerator->AddWarning (theSource, "odd entity");
            } else {
                theGenerator->AddFail (theSource, "even entity");
            }
        }
    };
    const auto aDriver = boost::shared_ptr<MixedDriver> (new MixedDriver());
    const auto aRecord = std::make_shared<Base_ConversionErrors>();
    boost::shared_ptr<Base_GeneratorV2> aGen = NewGenerator();
    aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (aDriver, "part.step");
    // Set before the first paste, so that no failure is missed. The pointer is shared with the
    // test, which reads the record afterwards.
    aGen->Impl().myErrors          = aRecord;
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&, t] {
            // Thread 0 pastes 0, 4, 8 and 12, thread 1 pastes 1, 5, 9 and 13, and so on, so ids 0
            // to 15 are each used once.
            for (int i = t; i < 16; i += 4) {
                opencascade::handle<Standard_Transient> aResult;
                aGen->Paste (opencascade::handle<Standard_Transient> (new Entity (i)), aResult, true);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // Of the 16 ids 8 are even, and their lines are identical, so the order in which the threads
    // wrote them does not matter. The 8 warnings must be absent.
    EXPECT_EQ (aRecord->Lines(), std::vector<std::string> (8, "part.step: even entity"));

    const boost::shared_ptr<Base_GeneratorV2> aCopy = Base_GeneratorV2::Create (aGen);
    // The mapper is not taken over from the first generator, so one is set here; its driver throws
    // before it assigns a result, which is why the paste below returns false.
    aCopy->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (
        boost::shared_ptr<ThrowingDriver> (new ThrowingDriver (false)), "part.step");
    opencascade::handle<Standard_Transient> aResult;
    EXPECT_FALSE (aCopy->Paste (opencascade::handle<Standard_Transient> (new Entity (1)), aResult, false));
    // The 8 lines from before plus the one from the new generator, which shows that both write to
    // one record.
    ASSERT_EQ (aRecord->Size(), 9u);
    EXPECT_EQ (aRecord->Lines().back(), "part.step: Failed to convert due to internal failure");

    boost::shared_ptr<Base_GeneratorV2> anOther = NewGenerator();
    anOther->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (aDriver, "part.step");
    EXPECT_FALSE (anOther->Impl().myErrors);
    // The even id fails as before, but with no record attached the count has to stay at 9.
    anOther->Paste (opencascade::handle<Standard_Transient> (new Entity (2)), aResult, true);
    EXPECT_EQ (aRecord->Size(), 9u);
}


// A loss a lazy conversion tells in its own words (a kernel exception
// caught around a body) is logged as an ERROR and kept in the record it
// is given, the text as logged; given none, it is logged alone.
TEST (Base_Generator, OwnErrorsGoToTheGivenRecord)
{
    // Must exist before the first message is logged, since the checks at the end search what it
    // has collected.
    Generator_TestTools::LogCollector aLog;
    Base_ConversionErrors             aRecord;
    // The second argument is a stream expression, so the number 2 becomes part of the text; both
    // the record and the log must have the composed line.
    VELTO_LOG_CONVERSION_ERROR (&aRecord, "Cutting an opening failed, " << 2 << " bodies keep their shape: BRep_API: command not done");
    VELTO_LOG_CONVERSION_ERROR (nullptr, "Simplifying a body failed");
    // Comparing the whole list also shows that the second message, given without a record, did not
    // end up here.
    EXPECT_EQ (aRecord.Lines(), std::vector<std::string> { "Cutting an opening failed, 2 bodies keep their shape: BRep_API: command not done" });
    EXPECT_EQ (aLog.Find ("Cutting an opening failed, 2 bodies keep their shape").size(), 1u);
    EXPECT_EQ (aLog.Find ("Simplifying a body failed").size(), 1u);
}

}
