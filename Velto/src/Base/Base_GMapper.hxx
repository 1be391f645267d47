#ifndef _Base_GMapper_HeaderFile
#define _Base_GMapper_HeaderFile

#include <Base_BinderFactory.hxx>
#include <Base_GDriverApplier.hxx>
#include <Base_GMapperTypeTraits.hxx>
#include <Base_MessageContextProviderV2.hxx>

#include <Message_Gravity.hxx>
#include <Standard_DefineAlloc.hxx>

namespace velto {
namespace internal {

//! Selector of the sources a mapper binds: all of them.
struct always_true
{
    template <typename T>
    bool operator() (const T&) const { return true; }
};

class Base_ConversionErrors;

//! Logs a message about a source at the level of its gravity, with the
//! context text in front; the location is that of the caller. A Fail
//! message's line goes to theErrors too, when given, whatever the log takes.
VELTO_EXPORT void Base_GMapper_LogMessage (Message_Gravity                   theGravity,
                                           const TCollection_ExtendedString& theContext,
                                           const TCollection_ExtendedString& theText,
                                           const char*                       theFile,
                                           const char*                       theFunction,
                                           int                               theLine,
                                           Base_ConversionErrors*            theErrors = nullptr);

//! Serves one kind of source T for a generator: the format's driver table
//! and binder-factory table (shared by all its generators), the driver applier
//! (handled objects), the message context provider and the memo of binders.
template <typename T,
          typename TT = Base_GMapperTypeTraits<T>,
          typename BS = always_true,
          typename MP = Base_MessageContextProviderV2<T>>
class Base_GMapper
{
public:
    typedef T                                   SourceType;
    typedef TT                                  TypeTraits;
    typedef typename TT::DriverMapType          DriverMapType;
    typedef typename TT::BinderFactoryMapType   BinderFactoryMapType;
    typedef typename TT::ResultMapType          ResultMapType;
    typedef Base_GDriverApplier<T>              ApplierType;
    typedef MP                                  MessageContextProviderType;

    DEFINE_STANDARD_ALLOC

    Base_GMapper() {}

    const boost::shared_ptr<DriverMapType>& Drivers() const { return myDrivers; }
    void SetDrivers (const boost::shared_ptr<DriverMapType>& theDrivers) { myDrivers = theDrivers; }

    const boost::shared_ptr<ApplierType>& Applier() const { return myApplier; }
    void SetApplier (const boost::shared_ptr<ApplierType>& theApplier) { myApplier = theApplier; }

    const boost::shared_ptr<BinderFactoryMapType>& BinderFactories() const { return myBinderFactories; }
    void SetBinderFactories (const boost::shared_ptr<BinderFactoryMapType>& theFactories) { myBinderFactories = theFactories; }

    const boost::shared_ptr<MP>& MessageContextProvider() const { return myMessageContextProvider; }
    void SetMessageContextProvider (const boost::shared_ptr<MP>& theProvider) { myMessageContextProvider = theProvider; }

    const ResultMapType& ResultMap() const { return myResultMap; }
    ResultMapType& ChangeResultMap() { return myResultMap; }

    //! The source's binder, null when it has none.
    boost::intrusive_ptr<Base_Binder> FindBinder (const T& theSource) const { return myResultMap.Find (theSource); }

    //! The source's binder, made and inserted when it has none. When two
    //! threads make one at once the first insert wins and both get it.
    boost::intrusive_ptr<Base_Binder> FindOrCreateBinder (const T& theSource)
    {
        boost::intrusive_ptr<Base_Binder> aBinder = myResultMap.Find (theSource);
        if (aBinder) {
            return aBinder;
        }
        return myResultMap.FindOrBind (theSource, createBinder (theSource));
    }

    //! A new binder for the source, which the memo does not hold: made on
    //! any thread, for FindOrBind of the memo to take in its turn.
    boost::intrusive_ptr<Base_Binder> CreateBinder (const T& theSource) const { return createBinder (theSource); }

    //! Keeps theResult alive as long as the mapper, as the result of no
    //! source: the walks of the memo see it, no lookup finds it.
    void Keep (const opencascade::handle<Standard_Transient>& theResult)
    {
        const boost::intrusive_ptr<Base_Binder> aBinder (new Base_Binder());
        aBinder->Bind (theResult);
        myResultMap.Keep (aBinder);
    }

    //! Stores the message on the source's binder (made when the source has
    //! none yet) and logs it with the context text in front; a Fail
    //! message's line is recorded in theErrors too, when given.
    void AddMessage (const T& theSource, Message_Gravity theGravity, const TCollection_ExtendedString& theText,
                     Base_ConversionErrors* theErrors = nullptr)
    {
        AddMessage (theSource, theGravity, theText, theText, theErrors);
    }

    //! The same, the log telling theToldText in place of theText (the text
    //! with the record it is about, Base_GeneratorContext::Told): the
    //! binder keeps the text as the driver gave it.
    void AddMessage (const T& theSource, Message_Gravity theGravity, const TCollection_ExtendedString& theText,
                     const TCollection_ExtendedString& theToldText, Base_ConversionErrors* theErrors)
    {
        boost::intrusive_ptr<Base_Binder> aBinder = FindOrCreateBinder (theSource);
        {
            Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
            aBinder->AddMessage (theGravity, theText);
        }
        TCollection_ExtendedString aContext;
        if (myMessageContextProvider) {
            aContext = (*myMessageContextProvider) (theSource);
        }
        Base_GMapper_LogMessage (theGravity, aContext, theToldText, __FILE__, __PRETTY_FUNCTION__, __LINE__, theErrors);
    }

private:
    Base_GMapper (const Base_GMapper&) = delete;
    Base_GMapper& operator= (const Base_GMapper&) = delete;

    template <typename M>
    static boost::intrusive_ptr<Base_Binder> createFromTable (const M* theTable, const T& theSource)
    {
        boost::shared_ptr<Base_AbstractBinderFactory> aFactory;
        if (theTable && theTable->Find (TT::TypeTraits::TypeOf (theSource), aFactory) && aFactory) {
            return aFactory->Create();
        }
        // A table without the root's default factory is a set-up error of
        // the format; a plain binder keeps the conversion going.
        return boost::intrusive_ptr<Base_Binder> (new Base_Binder());
    }

    static boost::intrusive_ptr<Base_Binder> createFromTable (const Base_GMapperNoTable*, const T&)
    {
        return boost::intrusive_ptr<Base_Binder> (new Base_Binder());
    }

    boost::intrusive_ptr<Base_Binder> createBinder (const T& theSource) const
    {
        return createFromTable (myBinderFactories.get(), theSource);
    }

private:
    boost::shared_ptr<DriverMapType>        myDrivers;
    boost::shared_ptr<ApplierType>          myApplier;
    boost::shared_ptr<BinderFactoryMapType> myBinderFactories;
    boost::shared_ptr<MP>                   myMessageContextProvider;
    ResultMapType                           myResultMap;
};

}
}

#endif
