#include <Base_GeneratorImplV2.hxx>

#include <Base_ConstantMessageContextProviderV2.hxx>

namespace velto {
namespace internal {

namespace Base_GeneratorImplV2Tools {

const char* const THE_INTERNAL_FAILURE = "Failed to convert due to internal failure";
const char* const THE_CYCLE_FAILURE    = "Failed to convert due to cyclic reference";

void RunDriver (Base_GeneratorImplV2::ShapeMapper&       theMapper,
                const TopoDS_Shape&                      theSource,
                opencascade::handle<Standard_Transient>& theResult,
                Base_GDriverContext&                     theContext)
{
    boost::shared_ptr<Base_GeneratorImplV2::ShapeMapper::TypeTraits::DriverType> aDriver;
    const auto& aDrivers = theMapper.Drivers();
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

void RunDriver (Base_GeneratorImplV2::HandledObjectMapper&      theMapper,
                const boost::intrusive_ptr<Base_HandledObject>& theSource,
                opencascade::handle<Standard_Transient>&        theResult,
                Base_GDriverContext&                            theContext)
{
    if (theMapper.Applier()) {
        (*theMapper.Applier()) (theSource, theResult, theContext);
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
            Base_ConversionErrors*                   theErrors)
{
    theResult.Nullify();
    if (theMapper == nullptr || M::TypeTraits::IsNull (theSource)) {
        theBinder.reset();
        return false;
    }
    theBinder = theMapper->FindOrCreateBinder (theSource);
    Base_Binder& aBinder = *theBinder;

    Base_Binder::ProgressScopedLock aLock (aBinder);
    if (aLock.State() != Base_Binder::Free || !aLock.Upgrade()) {
        if (aLock.IsCyclic()) {
            // Malformed files may make an entity refer to itself; waiting
            // would never end, so this use of the entity fails instead.
            theMapper->AddMessage (theSource, Message_Fail, TCollection_ExtendedString (THE_CYCLE_FAILURE), theErrors);
            return false;
        }
        theResult = theShare ? aBinder.ShareResult() : aBinder.Result();
        return !theResult.IsNull();
    }

    try {
        RunDriver (*theMapper, theSource, theResult, theContext);
    } catch (...) {
        theMapper->AddMessage (theSource, Message_Fail, TCollection_ExtendedString (THE_INTERNAL_FAILURE), theErrors);
    }
    aBinder.Finish (theResult);
    return !theResult.IsNull();
}

template <typename M>
void Bind (M* theMapper, const typename M::SourceType& theSource, const opencascade::handle<Standard_Transient>& theResult)
{
    if (theMapper != nullptr && !M::TypeTraits::IsNull (theSource)) {
        theMapper->FindOrCreateBinder (theSource)->Bind (theResult);
    }
}

template <typename M>
void AddMessage (M* theMapper, const typename M::SourceType& theSource, Message_Gravity theGravity,
                 const TCollection_ExtendedString& theText, Base_ConversionErrors* theErrors)
{
    if (theMapper != nullptr && !M::TypeTraits::IsNull (theSource)) {
        theMapper->AddMessage (theSource, theGravity, theText, theErrors);
    }
}

template <typename M>
boost::intrusive_ptr<Base_Binder> Result (const M* theMapper, const typename M::SourceType& theSource)
{
    if (theMapper == nullptr || M::TypeTraits::IsNull (theSource)) {
        return boost::intrusive_ptr<Base_Binder>();
    }
    return theMapper->FindBinder (theSource);
}

//! Lets the binders of a mapper no other generator shares go on several
//! threads.
template <typename M>
void ReleaseBinders (const boost::shared_ptr<M>& theMapper)
{
    if (theMapper && theMapper.use_count() == 1) {
        theMapper->ChangeResultMap().ReleaseBinders();
    }
}

}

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
    return Base_GeneratorImplV2Tools::Paste (myShapeMapper.get(), theSource, theResult, theBinder, theContext, theShare, myErrors.get());
}

bool Base_GeneratorImplV2::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  boost::intrusive_ptr<Base_Binder>&             theBinder,
                                  Base_GDriverContext&                           theContext,
                                  bool                                           theShare)
{
    return Base_GeneratorImplV2Tools::Paste (myTransientMapper.get(), theSource, theResult, theBinder, theContext, theShare, myErrors.get());
}

bool Base_GeneratorImplV2::Paste (const boost::intrusive_ptr<Base_HandledObject>& theSource,
                                  opencascade::handle<Standard_Transient>&        theResult,
                                  boost::intrusive_ptr<Base_Binder>&              theBinder,
                                  Base_GDriverContext&                            theContext,
                                  bool                                            theShare)
{
    return Base_GeneratorImplV2Tools::Paste (myHandledObjectMapper.get(), theSource, theResult, theBinder, theContext, theShare, myErrors.get());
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
                                       const TCollection_ExtendedString& theText) const
{
    Base_GeneratorImplV2Tools::AddMessage (myShapeMapper.get(), theSource, theGravity, theText, myErrors.get());
}

void Base_GeneratorImplV2::AddMessage (const opencascade::handle<Standard_Transient>& theSource, Message_Gravity theGravity,
                                       const TCollection_ExtendedString& theText) const
{
    Base_GeneratorImplV2Tools::AddMessage (myTransientMapper.get(), theSource, theGravity, theText, myErrors.get());
}

void Base_GeneratorImplV2::AddMessage (const boost::intrusive_ptr<Base_HandledObject>& theSource, Message_Gravity theGravity,
                                       const TCollection_ExtendedString& theText) const
{
    Base_GeneratorImplV2Tools::AddMessage (myHandledObjectMapper.get(), theSource, theGravity, theText, myErrors.get());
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
    myHandledObjectMapper = aMapper;
}

}
}
