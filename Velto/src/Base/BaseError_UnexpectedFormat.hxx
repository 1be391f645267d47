#ifndef _BaseError_UnexpectedFormat_HeaderFile
#define _BaseError_UnexpectedFormat_HeaderFile

#include <Base_Exception.hxx>

namespace velto {

//! A file is not of the format its reader expects.
class VELTO_EXPORT BaseError_UnexpectedFormat : public Base_Exception
{
public:
    explicit BaseError_UnexpectedFormat (const Base_UTF16String& theFormatName);

    const Base_UTF16String& FormatName() const;
};

} // namespace velto

#endif
