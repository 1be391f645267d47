#ifndef _Base_LoggerFileAppender_HeaderFile
#define _Base_LoggerFileAppender_HeaderFile

#include <Base_LoggerAppender.hxx>

namespace velto {

//! Writes lines as UTF-8 to a file it opens (truncating it).
class VELTO_EXPORT Base_LoggerFileAppender : public Base_LoggerAppender
{
public:
    explicit Base_LoggerFileAppender (const char* theFileName);

    void Append (const unsigned short* theLine) override;

    //! The file was opened.
    bool IsValid() const;
};

} // namespace velto

#endif
