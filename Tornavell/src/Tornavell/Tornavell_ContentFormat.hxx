#ifndef _Tornavell_ContentFormat_HeaderFile
#define _Tornavell_ContentFormat_HeaderFile

#include <Base_Macro.hxx>

#include <QByteArray>
#include <QString>

namespace velto {

//! The format a file's content shows in its first few kilobytes, named as
//! its importer names it: by signature where the format has one, by the
//! words its first lines begin with for text formats without one (STL
//! text, OBJ, SAT), by the size rule of binary STL. Empty when the content says nothing certain (damaged
//! files among them).
class VELTO_EXPORT Tornavell_ContentFormat
{
public:
    //! How much of a file is looked at.
    static constexpr int THE_HEAD_SIZE = 4096;

    //! theSize: the whole file's, which binary STL is known by; -1 when
    //! not known.
    static QString OfHead (const QByteArray& theHead, qint64 theSize = -1);

    //! Of the file's first bytes; empty for a file that cannot be read.
    static QString OfFile (const QString& thePath);
};

} // namespace velto

#endif
