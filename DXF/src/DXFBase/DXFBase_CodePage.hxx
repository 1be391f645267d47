#ifndef _DXFBase_CodePage_HeaderFile
#define _DXFBase_CodePage_HeaderFile

#include <Base_Macro.hxx>

#include <string>
#include <string_view>

namespace velto {
namespace internal {

//! The text of a drawing's names as UTF-8. Drawings before R2007 (AC1021)
//! hold their text in the code page the header's $DWGCODEPAGE names, and
//! any version may write a character as \U+XXXX (its code in four
//! hexadecimal digits).
class VELTO_EXPORT DXFBase_CodePage
{
public:
    //! The single-byte Windows page of theName ("ANSI_1252", whatever its
    //! case): 1250 to 1258; 0 for any other name.
    static int Page (std::string_view theName);

    //! Whether theText holds no byte past ASCII and no \U+ escape: it reads
    //! as it is in every page.
    static bool IsPlain (std::string_view theText);

    //! theText as UTF-8: its bytes past ASCII by thePage (1250 to 1258; any
    //! other: the text is UTF-8 already), its \U+XXXX escapes as the
    //! characters they name.
    static std::string ToUTF8 (std::string_view theText, int thePage);
};

} // namespace internal
} // namespace velto

#endif
