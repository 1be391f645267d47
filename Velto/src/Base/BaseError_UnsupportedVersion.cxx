/*
 * Reports a file version that the reader does not support, with the three versions kept as text
 * beside the message. The public class holds no data of its own: its constructor builds the
 * implementation object, and the accessors read the strings back from it.
 */
#include <BaseError_UnsupportedVersion.hxx>

#include <Base_ExceptionImpl.hxx>

namespace velto {
namespace internal {

class BaseError_UnsupportedVersionImpl : public Base_ExceptionImpl
{
public:
    BaseError_UnsupportedVersionImpl (const Base_UTF16String& theFileVersion,
                                      const Base_UTF16String& theMinVersion,
                                      const Base_UTF16String& theMaxVersion)
        : myFileVersion (theFileVersion), myMinVersion (theMinVersion), myMaxVersion (theMaxVersion)
    {
        SetMessage (Format ("Imported file is of version %1% while CAD Tornavell supports only versions %2% to %3%",
                            theFileVersion, &theMinVersion, &theMaxVersion));
    }

    Base_UTF16String myFileVersion;
    Base_UTF16String myMinVersion;
    Base_UTF16String myMaxVersion;
};

} // namespace internal

// Nothing here compares the versions; the caller has already decided that the file's version is
// out of range.
BaseError_UnsupportedVersion::BaseError_UnsupportedVersion (const Base_UTF16String& theFileVersion,
                                                            const Base_UTF16String& theMinSupportedVersion,
                                                            const Base_UTF16String& theMaxSupportedVersion)
    : Base_Exception (internal::Base_MakeExceptionImpl<internal::BaseError_UnsupportedVersionImpl> (
        theFileVersion, theMinSupportedVersion, theMaxSupportedVersion))
{}

const Base_UTF16String& BaseError_UnsupportedVersion::FileVersion() const
{
    // The downcast is unchecked and relies on the constructor creating this implementation type;
    // the other two accessors depend on the same pairing.
    return static_cast<const internal::BaseError_UnsupportedVersionImpl&> (*Impl()).myFileVersion;
}

const Base_UTF16String& BaseError_UnsupportedVersion::MinSupportedVersion() const
{
    return static_cast<const internal::BaseError_UnsupportedVersionImpl&> (*Impl()).myMinVersion;
}

const Base_UTF16String& BaseError_UnsupportedVersion::MaxSupportedVersion() const
{
    return static_cast<const internal::BaseError_UnsupportedVersionImpl&> (*Impl()).myMaxVersion;
}

} // namespace velto
