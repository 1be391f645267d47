#ifndef _Base_LoggerLayout_HeaderFile
#define _Base_LoggerLayout_HeaderFile

#include <Base_UTF16String.hxx>

namespace velto {
namespace internal {

class Base_LoggerEvent;

//! Turns an event into a line.
class VELTO_EXPORT Base_LoggerLayout
{
public:
    virtual ~Base_LoggerLayout();
    virtual void Format (Base_UTF16String::StringType& theLine, const Base_LoggerEvent& theEvent) const = 0;
};

} // namespace internal
} // namespace velto

#endif
