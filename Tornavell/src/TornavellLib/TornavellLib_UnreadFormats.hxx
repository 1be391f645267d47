#ifndef _TornavellLib_UnreadFormats_HeaderFile
#define _TornavellLib_UnreadFormats_HeaderFile

#include <Base_Macro.hxx>

#include <QString>

namespace velto {

//! Formats no installed plug-in reads though the programs know them (they
//! write them, or a person may well expect them read): the reason, in the
//! user's words, the converter and the desktop both give for such a file.
class VELTO_EXPORT TornavellLib_UnreadFormats
{
public:
    //! The reason for a file whose extension is theSuffix (case ignored);
    //! empty for any other extension.
    static QString Reason (const QString& theSuffix);
};

} // namespace velto

#endif
