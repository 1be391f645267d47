#ifndef _TornavellLib_OwnFile_HeaderFile
#define _TornavellLib_OwnFile_HeaderFile

#include <Base_Macro.hxx>

#include <QByteArray>
#include <QString>

namespace velto {

//! The files the programs write on their own (the settings, the plug-in
//! registry cache, thumbnails, news): each is replaced whole by a temporary
//! file made beside it and renamed onto its own name, so that nothing
//! outside its folder is touched. A link there is replaced, never its
//! target; a path that is no regular file nor a link to one (a folder, a
//! device, a pipe) is left alone with a WARNING.
class VELTO_EXPORT TornavellLib_OwnFile
{
public:
    //! theBytes made thePath's whole content; false (with a WARNING) when
    //! it is left alone or cannot be written.
    static bool Write (const QString& thePath, const QByteArray& theBytes);

    //! Whether thePath may be replaced (or read without waiting on a pipe):
    //! false, with a WARNING, for a path that must be left alone.
    static bool IsOwnFile (const QString& thePath);

    //! Readies thePath for a writer that replaces it on its own beside the
    //! file a link leads to (QSettings): a link is first replaced by a file
    //! of its own with the content it led to. False (with a WARNING) when the
    //! path must be left alone: nothing may write it then.
    static bool Prepare (const QString& thePath);
};

} // namespace velto

#endif
