#ifndef _Base_Helper_HeaderFile
#define _Base_Helper_HeaderFile

#include <Base_AngleUnit.hxx>
#include <Base_AutoBuffer.hxx>
#include <Base_LengthUnit.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>

#include <cstdio>
#include <list>
#include <string>
#include <vector>

class Bnd_Box;
class gp_XY;
class gp_XYZ;
class TCollection_AsciiString;
class TCollection_ExtendedString;

namespace velto {
namespace internal {

//! Static operations of the core: text, numbers, units, paths, files and
//! the one-time initialisation.
class VELTO_EXPORT Base_Helper
{
public:
    typedef Base_AutoBuffer<char, 256>           UTF8Buffer;
    typedef Base_AutoBuffer<unsigned short, 256> UTF16Buffer;
    typedef Base_AutoBuffer<wchar_t, 256>        UTF32Buffer;

    // ---- zero-terminated texts ----

    static const Base_String&      EmptyUTF8String();
    static const Base_UTF16String& EmptyUTF16String();

    //! False when either is null; else equal up to and including the terminators.
    static bool IsEqual (const char* theLeft, const char* theRight);
    static bool IsEqual (const unsigned short* theLeft, const unsigned short* theRight);
    static bool IsEqual (const Base_UTF16String& theLeft, const Base_UTF16String& theRight);

    //! Code units before the terminator; 0 for null.
    static size_t Length (const unsigned short* theText);

    //! ASCII white space (space, tab, line feed, vertical tab, form feed,
    //! carriage return), whatever the process's locale says.
    static bool IsSpace (char theChar)
    {
        return theChar == ' ' || theChar == '\t' || theChar == '\n'
            || theChar == '\v' || theChar == '\f' || theChar == '\r';
    }

    //! Puts a blank in place of each line end (carriage return, line feed) of
    //! theText, for a text format whose lines end its records and that has
    //! no way to write one inside a text; true when there was one.
    static bool BlankLineEnds (std::string& theText);

    //! The product's web domain as written into files (X3D generator, exchange
    //! file headers): the build setting VELTO_WEB_DOMAIN, by default a
    //! reserved example domain.
    static const char* ProductDomain();

    // ---- encodings ----
    // Each conversion sizes the buffer once to a bound of the output, writes
    // the text and a zero unit, and returns the units written before the zero.

    static size_t UTF16ToUTF8 (const unsigned short* theText, UTF8Buffer& theOut);
    static size_t UTF32ToUTF8 (const char32_t* theText, UTF8Buffer& theOut);
    static size_t WCharToUTF8 (const wchar_t* theText, UTF8Buffer& theOut);
    static size_t UTF8ToUTF16 (const char* theText, UTF16Buffer& theOut);
    static size_t UTF16ToUTF32 (const unsigned short* theText, UTF32Buffer& theOut);
    static size_t UTF32ToUTF16 (const wchar_t* theText, UTF16Buffer& theOut);

    //! True when the text is not empty and is well-formed UTF-8 throughout.
    static bool IsUTF8 (const char* theText);

    //! Name of the system locale ("LC_CTYPE", "LC_ALL", "LANG", else "C").
    static std::string CurrentLocale();

    //! Narrow text of the locale's encoding converted to UTF-8 (what cannot
    //! be converted is skipped).
    static std::string LocaleToUTF8 (const char* theText);
    static std::string LocaleToUTF8 (const std::string& theText);

    //! The text itself when it is UTF-8, else LocaleToUTF8 of it.
    static std::string StringToUTF8 (const char* theText);
    static std::string StringToUTF8 (const std::string& theText);

    // ---- numbers ----
    // Numbers in files read and print the same in every locale: the C
    // notation is used whatever the process's numeric locale is.

    //! Reads a number at the cursor (leading white space skipped). On success
    //! stores it, moves the cursor past it and returns true; else leaves both.
    static bool Convert (const char*& theCursor, int& theValue);
    static bool Convert (const char*& theCursor, double& theValue);
    static bool Convert (const char*& theCursor, gp_XY& theValue);
    static bool Convert (const char*& theCursor, gp_XYZ& theValue);
    static bool Convert (const char*& theCursor, Bnd_Box& theValue);

    //! One number (or coordinates) from the start of a kernel string; non-ASCII
    //! characters become "?"; what follows is ignored.
    static bool Convert (const TCollection_ExtendedString& theText, int& theValue);
    static bool Convert (const TCollection_ExtendedString& theText, double& theValue);
    static bool Convert (const TCollection_ExtendedString& theText, gp_XY& theValue);
    static bool Convert (const TCollection_ExtendedString& theText, gp_XYZ& theValue);

    //! "%.17g" forms.
    static TCollection_ExtendedString Convert (double theValue);
    static TCollection_ExtendedString Convert (const gp_XYZ& theValue);
    static TCollection_ExtendedString Convert (const Bnd_Box& theValue);

    //! Text of theLength bytes as a number (special values, the C notation,
    //! then "," or "." as decimal point); 0 on failure. theIsOk, when given,
    //! tells a failure from a parsed zero.
    template <typename T>
    static T ConvertStringTo (const char* theText, size_t theLength, bool* theIsOk = nullptr);

    template <typename T>
    static T ConvertStringTo (const Base_UTF16String& theText, bool* theIsOk = nullptr);

    // ---- units ----

    static double           UnitCoef (Base_LengthUnit theUnit);
    static double           UnitCoef (Base_AngleUnit theUnit);
    static Base_UTF16String UnitSymbol (Base_LengthUnit theUnit);
    static Base_UTF16String UnitSymbol (Base_AngleUnit theUnit);
    static Base_LengthUnit  UnitType (double theCoefficient);

    // ---- initialisation ----

    //! Creates the kit's and the kernel's process-wide constants, type
    //! records, settings, logger and debugger once, in a fixed order and
    //! under one lock, so that parallel work never races to create them.
    //! Every library and every new model calls it first.
    static void InitStatic();

    // ---- paths and files ----
    // "/" and "\\" both separate path components.

    //! Up to and including the last separator; empty without one.
    static bool FileDir (const Base_UTF16String& thePath, Base_UTF16String& theDir);
    //! After the last separator; the whole path without one.
    static bool FileName (const Base_UTF16String& thePath, Base_UTF16String& theName);
    //! The file name up to its last "."; empty without one.
    static bool BaseName (const Base_UTF16String& thePath, Base_UTF16String& theBase);
    //! The file name after its last "."; the whole file name without one.
    static bool Extension (const Base_UTF16String& thePath, Base_UTF16String& theExtension);

    //! The stem of a UTF-8 path ("/" separates).
    static std::string BaseName (const std::string& thePath);

    static bool IsPath (const Base_UTF16String& theText);
    static bool IsRelativePath (const Base_UTF16String& thePath);
    //! An existing regular file (links followed); false on any error.
    static bool FileExists (const Base_UTF16String& thePath);

    //! A name taken from a model made safe as a file name: at most 128
    //! characters (the extension kept), no control or reserved characters.
    static TCollection_ExtendedString FileName (const TCollection_ExtendedString& theText);

    //! The system's temporary directory (empty when it cannot be found).
    static const Base_UTF16String& TempPath();

    //! The kit's own temporary directory, TempPath() + "/velto-3.7.0/".
    //! It is created owner-only at first use; a directory of that name that
    //! is a symbolic link or belongs to another user is refused, and the
    //! value is then empty.
    static const Base_UTF16String& VELTOTempPath();

    //! False on any error or a missing source; true without copying when
    //! both texts are equal. An existing target is replaced.
    static bool CopyFile (const Base_UTF16String& theSource, const Base_UTF16String& theTarget);
    //! True for an empty path or an existing directory; else creates it
    //! with its parents and tells whether it is a directory afterwards.
    static bool CreateDir (const Base_UTF16String& thePath);
    //! Removes the path and everything below; true when something was removed.
    static bool RemoveDir (const Base_UTF16String& thePath);
    //! fopen of the UTF-8 path.
    static FILE* OpenFile (const Base_UTF16String& thePath, const char* theMode);

    //! Creates the directory of a file to be written; logs and returns false
    //! when that fails.
    static bool PrepareWritingLocation (const Base_UTF16String& thePath);

    //! Finds a file a model refers to by a path possibly written on another
    //! system: the path itself (relative to theBase), then its last 1 to
    //! theDepth components below theBase, then its file name in each of the
    //! directories (relative to theBase). On success thePath is replaced.
    static bool FindFile (const Base_UTF16String&               theBase,
                          Base_UTF16String&                     thePath,
                          int                                   theDepth,
                          const std::vector<Base_UTF16String>&  theDirectories);

    //! Finds a file a model refers to without leaving theFolder (the folder
    //! of the model's file): '\\' reads as '/'; a relative name without ".."
    //! is joined to theFolder; then the last 1 to theDepth components of the
    //! name (also of an absolute name or one with "..") are looked up in
    //! theFolder and in each of theDirectories below it. A file whose real
    //! path (links followed) lies outside theFolder is not taken, and an
    //! empty theFolder finds nothing: never the working directory. On
    //! success thePath is replaced by the file found.
    static bool FindFileInside (const Base_UTF16String&              theFolder,
                                Base_UTF16String&                    thePath,
                                int                                  theDepth,
                                const std::vector<Base_UTF16String>& theDirectories);

    //! True when thePath is an existing file whose real path, links
    //! followed, lies outside theFolder's real path.
    static bool LeadsOutOf (const Base_UTF16String& thePath, const Base_UTF16String& theFolder);
};

template <>
VELTO_EXPORT double Base_Helper::ConvertStringTo<double> (const char* theText, size_t theLength, bool* theIsOk);

template <>
VELTO_EXPORT double Base_Helper::ConvertStringTo<double> (const Base_UTF16String& theText, bool* theIsOk);

//! Hexadecimal text helpers.
class VELTO_EXPORT Base_HexHelper
{
public:
    //! Appends the byte as two upper-case digits.
    static void        ToHexString (unsigned char theByte, std::string& theOut);
    static std::string ToHexString (unsigned char theByte);

    //! Bytes of a hexadecimal text (white space between pairs skipped);
    //! raises Boost's hex exceptions on bad input.
    static std::string FromHexString (const std::string& theText);

    //! Unsigned 64-bit value of a base-16 text; 0 when nothing can be read.
    static uint64_t HexToDec (const std::string& theText);
};

} // namespace internal
} // namespace velto

#endif
