/*
 * Writes a format's output to a path through its stream form. The file is opened, written and
 * flushed in that order. When the writer refuses or the stream fails, the file is removed before
 * false is returned.
 */
#include <Base_Writer_Private.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_TemporaryFile.hxx>
#include <Base_TemporaryFolder.hxx>

#include <boost/filesystem.hpp>

#include <cerrno>

namespace velto {
namespace internal {

Base_Writer_Private::Base_Writer_Private()
{}

Base_Writer_Private::~Base_Writer_Private()
{}

bool Base_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    bool isWritten = false, isStreamGood = false;
    int  aWriteErrno = 0;
    {
        // The block destroys the stream before DiscardOutput runs: Windows does not remove a file
        // that is still open.
        Base_OFStream aStream (thePath);
        if (!aStream.IsOpen()) {
            VELTO_LOG_ERROR ("Cannot create the file " << Base_TemporaryFolder::Final (thePath.ToUTF8().Data()));
            return false;
        }
        isWritten    = WriteFile (aStream.Stream());
        isStreamGood = aStream.Stream().flush().good();
        // Taken right after the flush, before closing or logging can overwrite errno.
        aWriteErrno  = errno;
        isWritten    = isWritten && isStreamGood;
    }
    if (!isWritten) {
        // A writer that refused has said why; a stream that failed has not.
        if (!isStreamGood) {
            VELTO_LOG_ERROR ("Cannot write the file " << Base_TemporaryFolder::Final (thePath.ToUTF8().Data()) << " ("
                                                       << Base_TemporaryFile::WriteFailure (aWriteErrno, thePath.ToUTF8().Data()) << ")");
        }
        DiscardOutput (thePath);
    }
    return isWritten;
}

void Base_Writer_Private::DiscardOutput (const Base_UTF16String& thePath)
{
    boost::system::error_code anError;
    const boost::filesystem::path aPath = Base_BoostHelper::ToBoostPath (thePath);
    // A path that names a device or a folder is left alone, and the error code overloads report
    // failures without throwing.
    if (boost::filesystem::is_regular_file (aPath, anError)) {
        boost::filesystem::remove (aPath, anError);
    }
}

bool Base_Writer_Private::WriteFile (std::ostream&)
{
    return false;
}

} // namespace internal
} // namespace velto
