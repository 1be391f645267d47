#include <Base_LoggerStreamAppender.hxx>

#include <Base_Helper.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_NoAssignment.hxx>

#include <ostream>

namespace velto {
namespace internal {

class Base_LoggerStreamAppenderImpl : public Base_LoggerAppenderImpl, public Base_NoAssignment
{
public:
    Base_LoggerStreamAppenderImpl (Base_LoggerAppender* theOwner, std::ostream& theStream)
        : Base_LoggerAppenderImpl (theOwner), myAppendEOL (true), myImmediateFlush (true), myStream (&theStream)
    {}

    bool          myAppendEOL;
    bool          myImmediateFlush;
    std::ostream* myStream;
};

} // namespace internal

Base_LoggerStreamAppender::Base_LoggerStreamAppender (std::ostream& theStream)
{
    Construct (theStream);
}

void Base_LoggerStreamAppender::Construct (std::ostream& theStream)
{
    Base_LoggerAppender::Construct (std::make_shared<internal::Base_LoggerStreamAppenderImpl> (this, theStream));
}

void Base_LoggerStreamAppender::Append (const unsigned short* theLine)
{
    internal::Base_LoggerStreamAppenderImpl& anImpl = static_cast<internal::Base_LoggerStreamAppenderImpl&> (*Impl());
    internal::Base_Helper::UTF8Buffer        aBuf;
    const size_t                             aLen = internal::Base_Helper::UTF16ToUTF8 (theLine, aBuf);
    anImpl.myStream->write (aBuf.Data(), static_cast<std::streamsize> (aLen));
    if (anImpl.myAppendEOL) {
        *anImpl.myStream << "\n";
    }
    if (anImpl.myImmediateFlush) {
        anImpl.myStream->flush();
    }
}

bool& Base_LoggerStreamAppender::AppendEOL()
{
    return static_cast<internal::Base_LoggerStreamAppenderImpl&> (*Impl()).myAppendEOL;
}

bool Base_LoggerStreamAppender::AppendEOL() const
{
    return static_cast<const internal::Base_LoggerStreamAppenderImpl&> (*Impl()).myAppendEOL;
}

bool& Base_LoggerStreamAppender::ImmediateFlush()
{
    return static_cast<internal::Base_LoggerStreamAppenderImpl&> (*Impl()).myImmediateFlush;
}

bool Base_LoggerStreamAppender::ImmediateFlush() const
{
    return static_cast<const internal::Base_LoggerStreamAppenderImpl&> (*Impl()).myImmediateFlush;
}

} // namespace velto
