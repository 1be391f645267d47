#ifndef _Base_LoggerStreamAppender_HeaderFile
#define _Base_LoggerStreamAppender_HeaderFile

#include <Base_LoggerAppender.hxx>

#include <iosfwd>

namespace velto {

//! Writes each line as UTF-8 to a narrow stream (not owned; it must
//! outlive the appender), by default followed by "\n" and a flush.
class VELTO_EXPORT Base_LoggerStreamAppender : public Base_LoggerAppender
{
public:
    explicit Base_LoggerStreamAppender (std::ostream& theStream);

    void Append (const unsigned short* theLine) override;

    bool& AppendEOL();
    bool  AppendEOL() const;
    bool& ImmediateFlush();
    bool  ImmediateFlush() const;

protected:
    Base_LoggerStreamAppender() {}
    void Construct (std::ostream& theStream);
};

} // namespace velto

#endif
