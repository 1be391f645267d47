#ifndef _BaseError_UnsupportedVersion_HeaderFile
#define _BaseError_UnsupportedVersion_HeaderFile

#include <Base_Exception.hxx>

namespace velto {

//! A file's format version lies outside the range its reader supports.
class VELTO_EXPORT BaseError_UnsupportedVersion : public Base_Exception
{
public:
    BaseError_UnsupportedVersion (const Base_UTF16String& theFileVersion,
                                  const Base_UTF16String& theMinSupportedVersion,
                                  const Base_UTF16String& theMaxSupportedVersion);

    const Base_UTF16String& FileVersion() const;
    const Base_UTF16String& MinSupportedVersion() const;
    const Base_UTF16String& MaxSupportedVersion() const;
};

} // namespace velto

#endif
