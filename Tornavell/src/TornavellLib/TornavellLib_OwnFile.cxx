/*
 * Replaces files as a whole, after checking that the path may be replaced at all. Write and
 * Prepare both begin with IsOwnFile, and Prepare ends in Write when the path is a link, so the
 * check runs a second time there.
 */
#include <TornavellLib_OwnFile.hxx>

#include <Base_Logger.hxx>
#include <Base_TemporaryFile.hxx>

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace velto {

namespace {

std::string TornavellLib_OwnFile_Path (const QString& thePath)
{
    // The file helper takes bytes, so the name is converted to the encoding Qt uses for file
    // names.
    return QFile::encodeName (thePath).toStdString();
}

} // namespace

bool TornavellLib_OwnFile::IsOwnFile (const QString& thePath)
{
    if (!internal::Base_TemporaryFile::IsReplaceable (TornavellLib_OwnFile_Path (thePath))) {
        VELTO_LOG_WARNING (thePath.toStdString() << " is not a regular file (a folder, a device or a pipe, or a link to one): "
                                                 << "it is left alone");
        return false;
    }
    return true;
}

bool TornavellLib_OwnFile::Write (const QString& thePath, const QByteArray& theBytes)
{
    if (!IsOwnFile (thePath)) {
        return false;
    }
    if (!internal::Base_TemporaryFile::WriteWhole (TornavellLib_OwnFile_Path (thePath), theBytes.constData(), static_cast<size_t> (theBytes.size()))) {
        VELTO_LOG_WARNING ("Cannot write " << thePath.toStdString() << ": " << std::strerror (errno));
        return false;
    }
    return true;
}

bool TornavellLib_OwnFile::Prepare (const QString& thePath)
{
    if (!IsOwnFile (thePath)) {
        return false;
    }
    // Without a link there is nothing to detach, and the file is left untouched.
    if (!QFileInfo (thePath).isSymLink()) {
        return true;
    }
    QByteArray aBytes;
    QFile      aLinked (thePath);
    if (aLinked.open (QIODevice::ReadOnly)) {
        // The content has to be read through the link before Write replaces it. If the link cannot
        // be opened, the bytes stay empty and an empty file takes its place.
        aBytes = aLinked.readAll();
    }
    return Write (thePath, aBytes);
}

} // namespace velto
