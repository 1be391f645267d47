#ifndef _Generator_TestTools_HeaderFile
#define _Generator_TestTools_HeaderFile

// Sources, drivers and a log collector shared by the generator tests.

#include <Base_ConstantMessageContextProviderV2.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_UTF16String.hxx>

#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace Generator_TestTools {

//! A source entity of a synthetic model: an id and the entities it refers to.
class Entity : public Standard_Transient
{
public:
    explicit Entity (int theId) : myId (theId), myConversions (0) {}

    int                                       myId;
    std::vector<opencascade::handle<Entity>>  myChildren;
    std::atomic<int>                          myConversions; //!< driver calls for this entity

    DEFINE_STANDARD_RTTI_INLINE (Entity, Standard_Transient)
};

//! A subclass, to see drivers found through the parent type.
class SubEntity : public Entity
{
public:
    explicit SubEntity (int theId) : Entity (theId) {}
    DEFINE_STANDARD_RTTI_INLINE (SubEntity, Entity)
};

//! The result of converting an entity: its id plus the values of its children.
class Value : public Standard_Transient
{
public:
    explicit Value (uint64_t theValue) : myValue (theValue) {}
    uint64_t myValue;
    DEFINE_STANDARD_RTTI_INLINE (Value, Standard_Transient)
};

//! Converts an entity by converting its children first, through the generator.
class EntityDriver : public velto::internal::Base_GDriverV3<opencascade::handle<Standard_Transient>,
                                                           const opencascade::handle<Standard_Type>&>
{
public:
    const opencascade::handle<Standard_Type>& SourceType() const override { return STANDARD_TYPE (Entity); }

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                velto::internal::Base_GeneratorV2*             theGenerator) const override
    {
        const opencascade::handle<Entity> anEntity = opencascade::handle<Entity>::DownCast (theSource);
        anEntity->myConversions.fetch_add (1);
        uint64_t aSum = static_cast<uint64_t> (anEntity->myId);
        for (const opencascade::handle<Entity>& aChild : anEntity->myChildren) {
            opencascade::handle<Standard_Transient> aChildResult;
            if (theGenerator->Paste (aChild, aChildResult, true)) {
                aSum += opencascade::handle<Value>::DownCast (aChildResult)->myValue;
            }
        }
        theResult = new Value (aSum);
    }
};

//! A transient mapper over a fresh driver table holding drivers for the given
//! types (most derived first is not needed: each type is bound to its own
//! driver), with the default binder factories.
inline boost::shared_ptr<velto::internal::Base_GeneratorImplV2::TransientMapper> MakeTransientMapper (
    const boost::shared_ptr<velto::internal::Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DriverType>& theDriver,
    const char* theContext = "")
{
    using namespace velto::internal;
    typedef Base_GeneratorImplV2::TransientMapper Mapper;
    boost::shared_ptr<Mapper> aMapper (new Mapper());
    boost::shared_ptr<Mapper::DriverMapType> aDrivers (new Mapper::DriverMapType());
    if (theDriver) {
        aDrivers->Bind (theDriver->SourceType(), theDriver);
    }
    aMapper->SetDrivers (aDrivers);
    aMapper->SetBinderFactories (Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DefaultBinders());
    aMapper->SetMessageContextProvider (boost::shared_ptr<Mapper::MessageContextProviderType> (
        new Base_ConstantMessageContextProviderV2<opencascade::handle<Standard_Transient>> (TCollection_ExtendedString (theContext))));
    return aMapper;
}

//! A generator whose transient mapper converts entities with EntityDriver.
inline boost::shared_ptr<velto::internal::Base_GeneratorV2> MakeEntityGenerator()
{
    using namespace velto::internal;
    boost::shared_ptr<Base_GeneratorV2> aGen = Base_GeneratorV2::Create (true, 1., 1., nullptr, nullptr);
    aGen->Impl().myTransientMapper = MakeTransientMapper (boost::shared_ptr<EntityDriver> (new EntityDriver()));
    return aGen;
}

//! Texts of a binder's messages of one gravity.
inline std::vector<std::string> MessagesOf (const velto::internal::Base_Binder& theBinder, Message_Gravity theGravity)
{
    std::vector<std::string> aTexts;
    for (velto::internal::Base_Binder::MessageList::Iterator anIt (theBinder.Messages (theGravity)); anIt.More(); anIt.Next()) {
        aTexts.push_back (TCollection_AsciiString (anIt.Value()).ToCString());
    }
    return aTexts;
}

//! Keeps every logged line; registered with the global logger at level INFO
//! for its lifetime.
class LogCollector : public velto::Base_LoggerAppender
{
public:
    LogCollector()
        : myLogger (velto::Base_Logger::GlobalInstance()), myOldLevel (myLogger.GetLevel())
    {
        Construct (std::make_shared<velto::internal::Base_LoggerAppenderImpl> (this));
        myLogger.Register (*this);
        myLogger.SetLevel (velto::Base_Logger::INFO);
    }

    ~LogCollector() override
    {
        myLogger.Unregister (*this);
        myLogger.SetLevel (myOldLevel);
    }

    void Append (const unsigned short* theLine) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myLines.push_back (velto::Base_UTF16String (theLine).ToUTF8().Data());
    }

    //! Lines that contain theText.
    std::vector<std::string> Find (const std::string& theText)
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        std::vector<std::string> aFound;
        for (const std::string& aLine : myLines) {
            if (aLine.find (theText) != std::string::npos) {
                aFound.push_back (aLine);
            }
        }
        return aFound;
    }

private:
    velto::Base_Logger&       myLogger;
    velto::Base_Logger::Level myOldLevel;
    std::mutex                myMutex;
    std::vector<std::string>  myLines;
};

}

#endif
