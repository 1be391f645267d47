/*
 * Converts paths between UTF-16 and boost paths, with UTF-8 as the narrow form, through buffers
 * local to each call.
 */
#include <Base_BoostHelper.hxx>

#include <Base_Helper.hxx>

#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

boost::filesystem::path Base_BoostHelper::ToBoostPath (const TCollection_ExtendedString& thePath)
{
    Base_Helper::UTF8Buffer aBuf;
    const size_t            aLen = Base_Helper::UTF16ToUTF8 (reinterpret_cast<const unsigned short*> (thePath.ToExtString()), aBuf);
    // The returned length bounds the copy, so the path does not depend on a terminator in the
    // buffer.
    return boost::filesystem::path (std::string (aBuf.Data(), aLen));
}

boost::filesystem::path Base_BoostHelper::ToBoostPath (const Base_UTF16String& thePath)
{
    Base_Helper::UTF8Buffer aBuf;
    const size_t            aLen = Base_Helper::UTF16ToUTF8 (thePath.Data(), aBuf);
    return boost::filesystem::path (std::string (aBuf.Data(), aLen));
}

TCollection_ExtendedString Base_BoostHelper::FromBoostPath (const boost::filesystem::path& thePath)
{
    Base_Helper::UTF16Buffer aBuf;
    Base_Helper::UTF8ToUTF16 (thePath.string().c_str(), aBuf);
    // This constructor reads up to the terminating null and copies, so the string outlives the
    // local buffer.
    return TCollection_ExtendedString (reinterpret_cast<Standard_ExtString> (aBuf.Data()));
}

} // namespace internal
} // namespace velto
