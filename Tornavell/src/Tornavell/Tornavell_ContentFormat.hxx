#ifndef _Tornavell_ContentFormat_HeaderFile
#define _Tornavell_ContentFormat_HeaderFile

#include <Base_Macro.hxx>

#include <QByteArray>
#include <QString>

namespace velto {

//! The format a file's content shows in its first few kilobytes, named as
//! its importer names it: by signature where the format has one, by the
//! words its first lines begin with for text formats without one (STL
//! text, OBJ, SAT). Empty when the content says nothing certain (damaged
//! files among them).
class VELTO_EXPORT Tornavell_ContentFormat
{
public:
    //! How much of a file is looked at.
    static constexpr int THE_HEAD_SIZE = 4096;

    static QString OfHead (const QByteArray& theHead);

    //! Of the file's first bytes; empty for a file that cannot be read.
    static QString OfFile (const QString& thePath);
};

} // namespace velto

#endif
