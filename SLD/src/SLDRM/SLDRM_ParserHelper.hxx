#ifndef _SLDRM_ParserHelper_HeaderFile
#define _SLDRM_ParserHelper_HeaderFile

#include <ModelData_Color.hxx>
#include <SLDBase_Model.hxx>

#include <cstdint>
#include <SLDRM_BaseDriver.hxx>

#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class SLDUtils_Storage;

//! Readers of the product-structure entries and of attribute values.
class VELTO_EXPORT SLDRM_ParserHelper
{
public:
    //! Deeper element nesting than this is refused before the XML reader,
    //! which recurses once per level, sees the text.
    static constexpr int MaxXmlDepth = 256;

    //! The text after the last "/" or "\\"; all of it without one.
    static Base_UTF16String FileName (const Base_UTF16String& thePath);

    //! The path replacements of the container (file names only); empty
    //! when it has none. A record cut short by the end of the entry is
    //! dropped.
    static SLDBase_Model::PathReplaceMap GetPathReplaces (const std::unique_ptr<SLDUtils_Storage>& theStorage);

    //! The unsigned value of attribute theAttribute of the last
    //! "swConfiguration" child whose "swMostRecentConfiguration" is exactly
    //! "YES"; 0 when none.
    static unsigned long FindMostRecentItem (const SLDRM_Tree& theList, const std::string& theAttribute);

    //! The "swID" of the active configuration in "swXmlContents/Features";
    //! 0 when the entry is absent.
    static unsigned long GetActualConfigurationID (const std::unique_ptr<SLDUtils_Storage>& theStorage);

    //! More elements than this (some ten times those of an assembly of
    //! 200,000 components) are refused before their tree is built: each
    //! takes some hundred bytes there.
    static constexpr uint64_t MaxXmlElements = 4000000;

    //! Reads an XML document from the stream's position; false (theTree
    //! untouched) when the text is nested deeper than MaxXmlDepth or the
    //! XML reader refuses it, with a WARNING naming the reason (and line).
    //! A text of more than MaxXmlElements elements raises std::length_error
    //! "theWhat too large (N bytes, N elements)".
    static bool ReadXml (std::istream& theStream, SLDRM_Tree& theTree, const char* theWhat);

    //! A required child element; a missing one raises std::runtime_error
    //! with a sentence naming it.
    static const SLDRM_Tree& Child (const SLDRM_Tree& theElement, const std::string& theName);

    //! The text of a required attribute as it stands. The readers of
    //! required attributes raise std::runtime_error with a sentence naming
    //! the attribute (and the text that does not convert).
    static std::string Text (const SLDRM_Tree& theElement, const std::string& theAttribute);

    //! A required attribute read by formatted input in the classic locale,
    //! the whole value consumed.
    static unsigned long Unsigned (const SLDRM_Tree& theElement, const std::string& theAttribute);
    static int           Signed (const SLDRM_Tree& theElement, const std::string& theAttribute);

    //! The numbers of a placement text: one at the start, then one after
    //! each single blank or tab, up to the first place where none can be
    //! read.
    static std::vector<double> ParseNumbers (const std::string& theText);

    //! A colour value: the text up to the first blank, read as std::stoi
    //! reads it, taken as 0xAARRGGBB; a text that is no number raises
    //! std::runtime_error with a sentence.
    static ModelData_Color ParseColor (const std::string& theText);
};

} // namespace internal
} // namespace velto

#endif
