#ifndef _Base_LoggerPatternLayout_HeaderFile
#define _Base_LoggerPatternLayout_HeaderFile

#include <Base_LoggerLayout.hxx>
#include <Base_String.hxx>

namespace velto {
namespace internal {

//! Keeps a pattern but writes the bare message.
class VELTO_EXPORT Base_LoggerPatternLayout : public Base_LoggerLayout
{
public:
    explicit Base_LoggerPatternLayout (const Base_String& thePattern) : myPattern (thePattern) {}

    void Format (Base_UTF16String::StringType& theLine, const Base_LoggerEvent& theEvent) const override;

    const Base_String& Pattern() const { return myPattern; }

private:
    Base_String myPattern;
};

} // namespace internal
} // namespace velto

#endif
