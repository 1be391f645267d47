#ifndef _Base_LoggerFileAppender_HeaderFile
#define _Base_LoggerFileAppender_HeaderFile

#include <Base_LoggerAppender.hxx>

namespace velto {

//! Writes lines as UTF-8 to a file it opens (truncating it).
class VELTO_EXPORT Base_LoggerFileAppender : public Base_LoggerAppender
{
public:
    //! With theIsHeld the file is written aside and takes its name only at
    //! Publish(), or when the appender goes.
    explicit Base_LoggerFileAppender (const char* theFileName, bool theIsHeld = false);

    //! Puts a held file in place; false when none is held or the rename fails.
    bool Publish();

    void Append (const unsigned short* theLine) override;

    //! The file was opened.
    bool IsValid() const;
};

} // namespace velto

#endif
