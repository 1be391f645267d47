#include <Base_LoggerFileAppender.hxx>

#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerStreamAppender.hxx>
#include <Base_NoAssignment.hxx>

#include <fstream>

namespace velto {
namespace internal {

class Base_LoggerFileAppenderImpl : public Base_LoggerAppenderImpl, public Base_NoAssignment
{
public:
    Base_LoggerFileAppenderImpl (Base_LoggerAppender* theOwner, const char* theFileName)
        : Base_LoggerAppenderImpl (theOwner),
          myFile (theFileName, std::ios_base::out | std::ios_base::binary),
          myStreamAppender (myFile),
          myIsValid (myFile.is_open())
    {}

    std::ofstream             myFile;
    Base_LoggerStreamAppender myStreamAppender;
    bool                      myIsValid;
};

} // namespace internal

Base_LoggerFileAppender::Base_LoggerFileAppender (const char* theFileName)
{
    Construct (std::make_shared<internal::Base_LoggerFileAppenderImpl> (this, theFileName ? theFileName : ""));
}

void Base_LoggerFileAppender::Append (const unsigned short* theLine)
{
    static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).myStreamAppender.Append (theLine);
}

bool Base_LoggerFileAppender::IsValid() const
{
    return static_cast<const internal::Base_LoggerFileAppenderImpl&> (*Impl()).myIsValid;
}

} // namespace velto
