/*
 * Converts shapes, kernel transients and data-model objects, each kind through its own mapper, and
 * remembers the results. The public methods pick the mapper by the type of the source and hand
 * over to templates that do the same work for all three. Paste claims the source's binder, runs
 * the driver and stores the result there, where Result and later Paste calls find it. While a
 * driver runs, its record is kept on a list of the thread, from which Fail messages take a name
 * when their own source has none. A mapper must be set before its kind of source can be converted.
 */
#include <Base_GeneratorImplV2.hxx>

#include <Base_ConstantMessageContextProviderV2.hxx>
#include <Base_HandledObject.hxx>
#include <Base_UTF16String.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace Base_GeneratorImplV2Tools {

const char* const THE_INTERNAL_FAILURE = "Failed to convert due to internal failure";
const char* const THE_CYCLE_FAILURE    = "Failed to convert due to cyclic reference";

// Looks the driver up by the shape's type. Without a driver map or a driver for that type
// theResult stays as Paste set it, null, and no message is given; the source then counts as
// converted to nothing.
void RunDriver (Base_GeneratorImplV2::ShapeMapper&       theMapper,
                const TopoDS_Shape&                      theSource,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GDriverContext&                     theContext)
{
    boost::shared_ptr<Base_GeneratorImplV2::ShapeMapper::TypeTraits::DriverType> aDriver;
    const auto& aDrivers = theMapper.Drivers();
    // The last test covers an entry registered with a null driver.
    if (aDrivers && aDrivers->Find (Base_UnorderedTypeMap_ShapeTraits::TypeOf (theSource), aDriver) && aDriver) {
        aDriver->Paste (theSource, theResult, theContext);
    }
}

void RunDriver (Base_GeneratorImplV2::TransientMapper&         theMapper,
                const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GDriverContext&                           theContext)
{
    boost::shared_ptr<Base_GeneratorImplV2::TransientMapper::TypeTraits::DriverType> aDriver;
    const auto& aDrivers = theMapper.Drivers();
    if (aDrivers && aDrivers->Find (Base_UnorderedTypeMap_TransientTraits::TypeOf (theSource), aDriver) && aDriver) {
        aDriver->Paste (theSource, theResult, theContext);
    }
}

// Data-model objects have no driver map here: the one applier gets every source, whatever its
// type.
void RunDriver (Base_GeneratorImplV2::HandledObjectMapper&      theMapper,
                const boost::intrusive_ptr<Base_HandledObject>& theSource,
                opencascade::handle<Standard_Transient>&        theResult,
                Base_GDriverContext&                            theContext)
{
    if (theMapper.Applier()) {
        (*theMapper.Applier()) (theSource, theResult, theContext);
    }
}

//! The subject of a source: shapes are no records of a file.
Base_GeneratorContext::Subject SubjectOf (const Base_GeneratorContext&, const TopoDS_Shape&)
{
    return Base_GeneratorContext::Subject();
}

Base_GeneratorContext::Subject SubjectOf (const Base_GeneratorContext& theContext, const opencascade::handle<Standard_Transient>& theSource)
{
    return theContext.TransientSubject (*theSource);
}

Base_GeneratorContext::Subject SubjectOf (const Base_GeneratorContext&                    theContext,
                                          const boost::intrusive_ptr<Base_HandledObject>& theSource)
{
    return theContext.HandledSubject (*theSource);
}

//! A source whose driver runs on this thread, for the messages about what
//! it holds that is no record of the file (an object written inline in a
//! record): they are named by the nearest record being converted.
struct Converting
{
    const Base_GeneratorContext* Context;
    // Raw pointers, valid because an entry lives no longer than the Paste call that was given the
    // source. One of Transient and Handled is set, the other is null.
    const Standard_Transient*    Transient;
    const Base_HandledObject*    Handled;
};

// Nested pastes push on top, so the back is the innermost source. Each thread has its own list, as
// drivers may run on several threads at once.
thread_local std::vector<Converting> THE_CONVERTING;

//! Keeps theSource on this thread's list while its driver runs.
class ConvertingScope
{
public:
    // Shapes are never listed, since they name no record and EnclosingSubject couldn't use them.
    ConvertingScope (const Base_GeneratorContext* theContext, const TopoDS_Shape&) : myIsKept (false) { (void) theContext; }

    ConvertingScope (const Base_GeneratorContext* theContext, const opencascade::handle<Standard_Transient>& theSource)
        : myIsKept (theContext != nullptr)
    {
        if (myIsKept) {
            THE_CONVERTING.push_back ({ theContext, theSource.get(), nullptr });
        }
    }

    ConvertingScope (const Base_GeneratorContext* theContext, const boost::intrusive_ptr<Base_HandledObject>& theSource)
        : myIsKept (theContext != nullptr)
    {
        if (myIsKept) {
            THE_CONVERTING.push_back ({ theContext, nullptr, theSource.get() });
        }
    }

    ~ConvertingScope()
    {
        if (myIsKept) {
            // Pops the back without looking at it, relying on scopes of one thread ending in the
            // reverse order of their start. Copying is deleted because a copy would pop a second
            // time.
            THE_CONVERTING.pop_back();
        }
    }

    ConvertingScope (const ConvertingScope&) = delete;
    ConvertingScope& operator= (const ConvertingScope&) = delete;

private:
    bool myIsKept;
};

//! The subject of the nearest source being converted on this thread by a
//! generator of theContext that has a name.
Base_GeneratorContext::Subject EnclosingSubject (const Base_GeneratorContext& theContext)
{
    // Goes from the innermost outwards. With a record #5 whose inline object holds another inline
    // object, a message about the last one passes both unnamed entries and takes the name of #5.
    for (auto anIt = THE_CONVERTING.rbegin(); anIt != THE_CONVERTING.rend(); ++anIt) {
        // Another generator may be running further up the same thread; its sources belong to a
        // different context and must not lend their names here.
        if (anIt->Context != &theContext) {
            continue;
        }
        const Base_GeneratorContext::Subject aSubject =
            anIt->Transient ? theContext.TransientSubject (*anIt->Transient) : theContext.HandledSubject (*anIt->Handled);
        if (!aSubject.Name.empty()) {
            return aSubject;
        }
    }
    return Base_GeneratorContext::Subject();
}

//! theText as the log tells it (Base_GeneratorImplV2::AddMessage).
template <typename S>
TCollection_ExtendedString Told (const Base_GeneratorContext* theContext, const S& theSource, Message_Gravity theGravity,
                                 const TCollection_ExtendedString& theText, bool theIsLost)
{
    // Gravities other than Fail, and generators without a context, keep the plain text.
    if (theContext == nullptr || theGravity != Message_Fail) {
        return theText;
    }
    Base_GeneratorContext::Subject aSubject = SubjectOf (*theContext, theSource);
    // The loss then comes from the enclosing record as well, for Name and Loss are taken together.
    if (aSubject.Name.empty()) {
        aSubject = EnclosingSubject (*theContext);
    }
    if (aSubject.Name.empty()) {
        return theText;
    }
    // Told compares and joins std::string values in UTF-8, hence the way there and back.
    const std::string aText = Base_UTF16String (theText).ToUTF8().Data();
    return Base_UTF16String (Base_GeneratorContext::Told (aSubject, aText, theIsLost)).ToExtendedString();
}

template <typename M>
void AddMessage (M* theMapper, const typename M::SourceType& theSource, Message_Gravity theGravity,
                 const TCollection_ExtendedString& theText, Base_ConversionErrors* theErrors,
                 const Base_GeneratorContext* theContext, bool theIsLost = true)
{
    if (theMapper != nullptr && !M::TypeTraits::IsNull (theSource)) {
        theMapper->AddMessage (theSource, theGravity, theText, Told (theContext, theSource, theGravity, theText, theIsLost), theErrors);
    }
}

// The conversion protocol, the same for the three kinds of source: one thread
// claims the source's binder and runs the driver without any lock held; every
// other thread that needs the source waits for that conversion and takes its
// result. A driver's exception becomes a Fail message on the source.
template <typename M>
bool Paste (M*                                       theMapper,
            const typename M::SourceType&            theSource,
            opencascade::handle<Standard_Transient>& theResult,
            boost::intrusive_ptr<Base_Binder>&       theBinder,
            Base_GDriverContext&                     theContext,
            bool                                     theShare,
            Base_ConversionErrors*                   theErrors,
            const Base_GeneratorContext*             theGenContext)
{
    // Cleared first, so that the early returns leave a null result and a source without a driver
    // yields null instead of the caller's old value.
    theResult.Nullify();
    if (theMapper == nullptr || M::TypeTraits::IsNull (theSource)) {
        theBinder.reset();
        return false;
    }
    // All threads that paste an equal source must meet on one binder, as the claim below is made
    // on it.
    theBinder = theMapper->FindOrCreateBinder (theSource);
    Base_Binder& aBinder = *theBinder;

    Base_Binder::ProgressScopedLock aLock (aBinder);
    // Upgrade is tried only on a free binder, and it fails when another thread claims it in
    // between. Either way this thread doesn't run the driver and goes on to the stored result.
    if (aLock.State() != Base_Binder::Free || !aLock.Upgrade()) {
        if (aLock.IsCyclic()) {
            // Malformed files may make an entity refer to itself; waiting
            // would never end, so this use of the entity fails instead.
            AddMessage (theMapper, theSource, Message_Fail, TCollection_ExtendedString (THE_CYCLE_FAILURE), theErrors, theGenContext);
            // theResult is still null, but theBinder stays set, so a caller can't take a binder as
            // a sign of success.
            return false;
        }
        // theShare matters only here, where the result comes from an earlier or concurrent
        // conversion; the thread that ran the driver returns its result directly.
        theResult = theShare ? aBinder.ShareResult() : aBinder.Result();
        return !theResult.IsNull();
    }

    try {
        // Ends with the try block, before the handler runs: a message about the exception then
        // names the source itself or, if it has no name, a record further out.
        const ConvertingScope aConverting (theGenContext, theSource);
        RunDriver (*theMapper, theSource, theResult, theContext);
    } catch (...) {
        // The exception goes no further, so one failed entity doesn't stop the drivers that paste
        // it; they go on with what this call returns.
        AddMessage (theMapper, theSource, Message_Fail, TCollection_ExtendedString (THE_INTERNAL_FAILURE), theErrors, theGenContext);
    }
    // Reached after an exception too, since other threads wait for this conversion to end.
    // theResult may be null here, and a null result is what they then take.
    aBinder.Finish (theResult);
    return !theResult.IsNull();
}

template <typename M>
void Bind (M* theMapper, const typename M::SourceType& theSource, const opencascade::handle<Standard_Transient>& theResult)
{
    if (theMapper != nullptr && !M::TypeTraits::IsNull (theSource)) {
        // Uses the same binder Paste would, creating it if needed, so a result can be given to a
        // source without running a driver.
        theMapper->FindOrCreateBinder (theSource)->Bind (theResult);
    }
}

template <typename M>
boost::intrusive_ptr<Base_Binder> Result (const M* theMapper, const typename M::SourceType& theSource)
{
    if (theMapper == nullptr || M::TypeTraits::IsNull (theSource)) {
        return boost::intrusive_ptr<Base_Binder>();
    }
    // Converts nothing and gives null for a source never seen. A binder exists from the moment a
    // conversion starts, so finding one doesn't mean that it has a result.
    return theMapper->FindBinder (theSource);
}

//! Lets the binders of a mapper no other generator shares go on several
//! threads.
template <typename M>
void ReleaseBinders (const boost::shared_ptr<M>& theMapper)
{
    // theMapper is taken by reference because a copy would raise the count to 2 and this test
    // would never hold. With a second owner the binders must stay, as that generator would find
    // emptied entries.
    if (theMapper && theMapper.use_count() == 1) {
        theMapper->ChangeResultMap().ReleaseBinders();
    }
}

}

// The three mappers start out null, and until one is set Paste returns false, Result returns null,
// and Bind and AddMessage do nothing for its kind of source.
Base_GeneratorImplV2::Base_GeneratorImplV2 (bool                                          theConcurrency,
                                            double                                        theUnitCoef,
                                            double                                        theAngleCoef,
                                            const std::shared_ptr<Base_RWInfo>&           theRWInfo,
                                            const std::shared_ptr<Base_GeneratorContext>& theContext)
    : myContext (theContext),
      myUnitCoef (theUnitCoef),
      myAngleCoef (theAngleCoef),
      myRWInfo (theRWInfo),
      myConcurrency (theConcurrency)
{}

Base_GeneratorImplV2::~Base_GeneratorImplV2()
{
    // A concurrent generator's results were made on many threads, and
    // letting each go costs a miss on its counts: on one thread, that took
    // a twentieth of the read of a large faceted body at eight threads.
    if (myConcurrency) {
        // Runs before the members are destroyed, so that their destructors have few results left
        // to release on this thread. No conversion may still be running.
        Base_GeneratorImplV2Tools::ReleaseBinders (myHandledObjectMapper);
        Base_GeneratorImplV2Tools::ReleaseBinders (myTransientMapper);
        Base_GeneratorImplV2Tools::ReleaseBinders (myShapeMapper);
    }
}

bool Base_GeneratorImplV2::Paste (const TopoDS_Shape&                      theSource,
                                  opencascade::handle<Standard_Transient>& theResult,
                                  boost::intrusive_ptr<Base_Binder>&       theBinder,
                                  Base_GDriverContext&                     theContext,
                                  bool                                     theShare)
{
    return Base_GeneratorImplV2Tools::Paste (myShapeMapper.get(), theSource, theResult, theBinder, theContext, theShare, myErrors.get(), myContext.get());
}

bool Base_GeneratorImplV2::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  boost::intrusive_ptr<Base_Binder>&             theBinder,
                                  Base_GDriverContext&                           theContext,
                                  bool                                           theShare)
{
    return Base_GeneratorImplV2Tools::Paste (myTransientMapper.get(), theSource, theResult, theBinder, theContext, theShare, myErrors.get(), myContext.get());
}

bool Base_GeneratorImplV2::Paste (const boost::intrusive_ptr<Base_HandledObject>& theSource,
                                  opencascade::handle<Standard_Transient>&        theResult,
                                  boost::intrusive_ptr<Base_Binder>&              theBinder,
                                  Base_GDriverContext&                            theContext,
                                  bool                                            theShare)
{
    return Base_GeneratorImplV2Tools::Paste (myHandledObjectMapper.get(), theSource, theResult, theBinder, theContext, theShare, myErrors.get(), myContext.get());
}

boost::intrusive_ptr<Base_Binder> Base_GeneratorImplV2::Result (const TopoDS_Shape& theSource) const
{
    return Base_GeneratorImplV2Tools::Result (myShapeMapper.get(), theSource);
}

boost::intrusive_ptr<Base_Binder> Base_GeneratorImplV2::Result (const opencascade::handle<Standard_Transient>& theSource) const
{
    return Base_GeneratorImplV2Tools::Result (myTransientMapper.get(), theSource);
}

boost::intrusive_ptr<Base_Binder> Base_GeneratorImplV2::Result (const boost::intrusive_ptr<Base_HandledObject>& theSource) const
{
    return Base_GeneratorImplV2Tools::Result (myHandledObjectMapper.get(), theSource);
}

void Base_GeneratorImplV2::AddMessage (const TopoDS_Shape& theSource, Message_Gravity theGravity,
                                       const TCollection_ExtendedString& theText, bool theIsLost) const
{
    Base_GeneratorImplV2Tools::AddMessage (myShapeMapper.get(), theSource, theGravity, theText, myErrors.get(), myContext.get(), theIsLost);
}

void Base_GeneratorImplV2::AddMessage (const opencascade::handle<Standard_Transient>& theSource, Message_Gravity theGravity,
                                       const TCollection_ExtendedString& theText, bool theIsLost) const
{
    Base_GeneratorImplV2Tools::AddMessage (myTransientMapper.get(), theSource, theGravity, theText, myErrors.get(), myContext.get(), theIsLost);
}

void Base_GeneratorImplV2::AddMessage (const boost::intrusive_ptr<Base_HandledObject>& theSource, Message_Gravity theGravity,
                                       const TCollection_ExtendedString& theText, bool theIsLost) const
{
    Base_GeneratorImplV2Tools::AddMessage (myHandledObjectMapper.get(), theSource, theGravity, theText, myErrors.get(), myContext.get(), theIsLost);
}

void Base_GeneratorImplV2::Bind (const TopoDS_Shape& theSource, const opencascade::handle<Standard_Transient>& theResult)
{
    Base_GeneratorImplV2Tools::Bind (myShapeMapper.get(), theSource, theResult);
}

void Base_GeneratorImplV2::Bind (const opencascade::handle<Standard_Transient>& theSource,
                                 const opencascade::handle<Standard_Transient>& theResult)
{
    Base_GeneratorImplV2Tools::Bind (myTransientMapper.get(), theSource, theResult);
}

void Base_GeneratorImplV2::SetTransientMapper (const TCollection_ExtendedString&                           theName,
                                                const boost::shared_ptr<TransientMapper::DriverMapType>&        theDrivers,
                                                const boost::shared_ptr<TransientMapper::BinderFactoryMapType>& theBinders)
{
    // Filled completely before it replaces the current mapper. Results are kept in the mapper, so
    // replacing one drops what was converted so far, unless another generator shares it; set the
    // mapper before pasting.
    boost::shared_ptr<TransientMapper> aMapper (new TransientMapper());
    aMapper->SetDrivers (theDrivers);
    aMapper->SetBinderFactories (theBinders);
    aMapper->SetMessageContextProvider (boost::shared_ptr<TransientMapper::MessageContextProviderType> (
        new Base_ConstantMessageContextProviderV2<opencascade::handle<Standard_Transient>> (theName)));
    myTransientMapper = aMapper;
}

void Base_GeneratorImplV2::SetShapeMapper (const TCollection_ExtendedString&                       theName,
                                            const boost::shared_ptr<ShapeMapper::DriverMapType>&        theDrivers,
                                            const boost::shared_ptr<ShapeMapper::BinderFactoryMapType>& theBinders)
{
    // As with the transient mapper, a second call starts with an empty memo.
    boost::shared_ptr<ShapeMapper> aMapper (new ShapeMapper());
    aMapper->SetDrivers (theDrivers);
    aMapper->SetBinderFactories (theBinders);
    aMapper->SetMessageContextProvider (boost::shared_ptr<ShapeMapper::MessageContextProviderType> (
        new Base_ConstantMessageContextProviderV2<TopoDS_Shape> (theName)));
    myShapeMapper = aMapper;
}

void Base_GeneratorImplV2::AddHandledObjectMapper (
    const boost::shared_ptr<Base_GDriverApplier<boost::intrusive_ptr<Base_HandledObject>>>&           theApplier,
    const boost::shared_ptr<Base_MessageContextProviderV2<boost::intrusive_ptr<Base_HandledObject>>>& theProvider)
{
    boost::shared_ptr<HandledObjectMapper> aMapper (new HandledObjectMapper());
    aMapper->SetApplier (theApplier);
    aMapper->SetMessageContextProvider (theProvider);
    // Replaces the mapper despite the word Add: a generator has one for data-model objects, and a
    // second call lets go of the first with its results.
    myHandledObjectMapper = aMapper;
}

}
}
