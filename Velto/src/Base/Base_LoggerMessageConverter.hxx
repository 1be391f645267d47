/*
 * Owns the UTF-16 text of one message for as long as the object lives.
 */
#ifndef _Base_LoggerMessageConverter_HeaderFile
#define _Base_LoggerMessageConverter_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

//! The finished message as zero-terminated UTF-16 for ForcedLog.
class VELTO_EXPORT Base_LoggerMessageConverter
{
public:
    explicit Base_LoggerMessageConverter (const std::string& theText);
    explicit Base_LoggerMessageConverter (const std::wstring& theText);
    ~Base_LoggerMessageConverter();

    // A copy would share the pointer, and both destructors would free the same block.
    Base_LoggerMessageConverter (const Base_LoggerMessageConverter&) = delete;
    Base_LoggerMessageConverter& operator= (const Base_LoggerMessageConverter&) = delete;

    // Valid only while the converter lives; the caller must not free it.
    const unsigned short* Data() const { return myText; }

private:
    unsigned short* myText;
    bool            myIsOwner;
};

} // namespace internal
} // namespace velto

#endif
