#ifndef _Base_LoggerAppenderImpl_HeaderFile
#define _Base_LoggerAppenderImpl_HeaderFile

#include <Base_LoggerLayout.hxx>

#include <memory>

namespace velto {
class Base_LoggerAppender;

namespace internal {

class Base_LoggerEvent;

//! Delivery of an event to one appender: format the line (the layout, or
//! "time [thread] LEVEL - message") and hand it to the owner.
class VELTO_EXPORT Base_LoggerAppenderImpl
{
public:
    explicit Base_LoggerAppenderImpl (Base_LoggerAppender* theOwner = nullptr) : myOwner (theOwner) {}
    virtual ~Base_LoggerAppenderImpl();

    //! Delivers to the owner.
    virtual void Append (const std::shared_ptr<Base_LoggerEvent>& theEvent);

    //! Delivers to theTarget, the appender that was registered. Copies of an
    //! appender share this object, and the appender that made it (the owner)
    //! may be gone while a copy is registered: the logger delivers through
    //! this operation, never through the owner.
    virtual void Deliver (const std::shared_ptr<Base_LoggerEvent>& theEvent, Base_LoggerAppender& theTarget);

    //! The default line of an event.
    static void DefaultFormat (Base_UTF16String::StringType& theLine, const Base_LoggerEvent& theEvent);

    //! Name of a level; "UNKNOWN" outside 0 to 5.
    static const char* LevelName (int theLevel);

    const std::shared_ptr<Base_LoggerLayout>& Layout() const { return myLayout; }
    void SetLayout (const std::shared_ptr<Base_LoggerLayout>& theLayout) { myLayout = theLayout; }

    Base_LoggerAppender* Owner() const { return myOwner; }
    void SetOwner (Base_LoggerAppender* theOwner) { myOwner = theOwner; }

private:
    std::shared_ptr<Base_LoggerLayout> myLayout;
    Base_LoggerAppender*               myOwner;
};

} // namespace internal
} // namespace velto

#endif
