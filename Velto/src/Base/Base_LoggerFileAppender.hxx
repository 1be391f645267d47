#ifndef _Base_LoggerFileAppender_HeaderFile
#define _Base_LoggerFileAppender_HeaderFile

#include <Base_LoggerAppender.hxx>

#include <string>

namespace velto {

//! Writes lines as UTF-8 to a file it opens (truncating it).
class VELTO_EXPORT Base_LoggerFileAppender : public Base_LoggerAppender
{
public:
    //! With theIsHeld the file is written aside and takes its name only at
    //! Publish(), or when the appender goes.
    explicit Base_LoggerFileAppender (const char* theFileName, bool theIsHeld = false);

    //! Puts a held file in place; false when none is held or the rename
    //! fails, and when the name leads to a file the process read
    //! (Base_ReadFiles): the log is then dropped, and theRead, when given,
    //! is the name that file was read by.
    bool Publish (std::string* theRead = nullptr);

    //! Drops a held file: it never takes its name.
    void Discard();

    void Append (const unsigned short* theLine) override;

    //! The file was opened and is written whole so far.
    bool IsValid() const;

    //! Whether the log, put in place, is the file at thePath, which theBy's
    //! export is about to replace: the log is then lost, and Failure()
    //! says so.
    bool IsReplacedBy (const std::string& thePath, const std::string& theBy);

    //! Why the file is not written, or not whole, as a sentence naming it;
    //! empty while it is written whole. With theToTell, a failure is
    //! returned once: later calls return nothing.
    std::string Failure (bool theToTell);
};

} // namespace velto

#endif
