/*
 * Converts values to and from the attributes and texts of an LDOM document and writes that
 * document out as UTF-8 XML. Each PasteTo overload prints into a local buffer and sets one
 * attribute; the PasteFrom overload of the same type parses it back and returns false when the
 * attribute is missing or unfit. UTF-16 texts first lose the characters XML cannot hold, and a
 * shared atomic counter carries their number to the next WriteDocument, which logs it.
 * WriteDocument sends the kernel writer's output through a filter that must be finished before its
 * target is complete.
 */
#include <ModelData_XmlFormatHelper.hxx>

#include <Base_AutoBuffer.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>

#include <LDOM_Text.hxx>
#include <LDOM_XmlWriter.hxx>
#include <NCollection_BaseAllocator.hxx>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <streambuf>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace ModelData_XmlFormatHelperUtf8 {

//! Length of the UTF-8 sequence starting at theBytes (at most theCount
//! bytes), 0 when none starts there: overlong forms, surrogates and values
//! past U+10FFFF are no sequence.
inline size_t SequenceLength (const unsigned char* theBytes, size_t theCount)
{
    const unsigned char aLead = theBytes[0];
    size_t aLength = 0;
    // The allowed range of the second byte depends on the lead. 0xA0 after 0xE0 and 0x90 after
    // 0xF0 shut out overlong forms, 0x9F after 0xED shuts out surrogates, and 0x8F after 0xF4 ends
    // the range at U+10FFFF. The leads 0xC0 and 0xC1 could only start overlong forms and match no
    // branch.
    unsigned char aLow = 0x80, aHigh = 0xBF;
    if (aLead >= 0xC2 && aLead <= 0xDF) {
        aLength = 2;
    } else if (aLead >= 0xE0 && aLead <= 0xEF) {
        aLength = 3;
        aLow = aLead == 0xE0 ? 0xA0 : 0x80;
        aHigh = aLead == 0xED ? 0x9F : 0xBF;
    } else if (aLead >= 0xF0 && aLead <= 0xF4) {
        aLength = 4;
        aLow = aLead == 0xF0 ? 0x90 : 0x80;
        aHigh = aLead == 0xF4 ? 0x8F : 0xBF;
    }
    // The length is compared with theCount before the second byte is read, so a lead byte at the
    // very end is refused without reading past it. ASCII bytes also end here with 0.
    if (aLength == 0 || aLength > theCount || theBytes[1] < aLow || theBytes[1] > aHigh) {
        return 0;
    }
    for (size_t i = 2; i < aLength; ++i) {
        if (theBytes[i] < 0x80 || theBytes[i] > 0xBF) {
            return 0;
        }
    }
    return aLength;
}

// The value of one hexadecimal digit in either case, or -1, which ByteReference uses to refuse the
// whole reference.
inline int HexDigit (char theChar)
{
    if (theChar >= '0' && theChar <= '9') {
        return theChar - '0';
    }
    if (theChar >= 'a' && theChar <= 'f') {
        return theChar - 'a' + 10;
    }
    if (theChar >= 'A' && theChar <= 'F') {
        return theChar - 'A' + 10;
    }
    return -1;
}

//! The byte of a reference "&#xHH;" at thePos with HH at least 0x80, or -1.
inline int ByteReference (const char* thePos, const char* theEnd)
{
    // The length test comes first, because the other tests read up to thePos[5]. Only the
    // six-character form with two digits matches.
    if (theEnd - thePos < 6 || thePos[0] != '&' || thePos[1] != '#' || thePos[2] != 'x' || thePos[5] != ';') {
        return -1;
    }
    const int aHigh = HexDigit (thePos[3]);
    const int aLow = HexDigit (thePos[4]);
    const int aByte = aHigh < 0 || aLow < 0 ? -1 : aHigh * 16 + aLow;
    // References below 0x80 must stay references: "&#x0a;" or "&#x3c;" turned into a bare line
    // feed or "<" would change or break the markup. "&#xc3;" gives 12 * 16 + 3 = 195 and is
    // accepted.
    return aByte >= 0x80 ? aByte : -1;
}

//! The kernel's XML writer writes every byte above 0x7F as a reference of
//! its own, which any other reader takes for one Latin-1 character per
//! byte. This stream buffer, between that writer and the file, turns each
//! run of such references that spells valid UTF-8 back into its bytes;
//! references of bytes that are no UTF-8 stay as they are. A cut is made
//! only after a ">", which no reference holds.
class Utf8Filter : public std::streambuf
{
public:
    // Keeps a reference only, so theTarget must outlive the filter.
    explicit Utf8Filter (std::ostream& theTarget) : myTarget (theTarget) {}

    // Writes what Drain still holds back. It has to be called after the last character has gone
    // in, since neither a flush nor the destructor does this; the result also tells whether an
    // earlier write to the target failed.
    bool Finish()
    {
        Emit (myBuffer.size());
        return !myTarget.fail();
    }

protected:
    // No put area is ever set up, so single characters arrive here one by one. not_eof keeps a
    // call with the end-of-file value from being taken for an error.
    int_type overflow (int_type theChar) override
    {
        if (!traits_type::eq_int_type (theChar, traits_type::eof())) {
            myBuffer.push_back (traits_type::to_char_type (theChar));
            Drain();
        }
        return traits_type::not_eof (theChar);
    }

    // Takes all the characters into the buffer and reports them as written; a failure of the
    // target shows only in Finish.
    std::streamsize xsputn (const char* theData, std::streamsize theCount) override
    {
        myBuffer.append (theData, static_cast<size_t> (theCount));
        Drain();
        return theCount;
    }

private:
    void Drain()
    {
        // Small pieces are collected up to 64 KB, so that the conversion and the write to the
        // target run on large blocks.
        if (myBuffer.size() < 65536) {
            return;
        }
        // Cutting after the last ">" keeps a run of references whole, and with it each multi-byte
        // character. When there is no ">" yet, the buffer simply grows until one arrives.
        const size_t aCut = myBuffer.rfind ('>');
        if (aCut != std::string::npos) {
            Emit (aCut + 1);
        }
    }

    //! Converts and writes the first theCount characters of the buffer.
    void Emit (size_t theCount)
    {
        std::string anOut;
        // The result is never longer than the input, as six characters become one byte or stay as
        // they are, so one reservation is enough.
        anOut.reserve (theCount);
        std::vector<unsigned char> aBytes;
        std::vector<const char*>   aRefs;
        const char* p = myBuffer.data();
        const char* anEnd = p + theCount;
        while (p < anEnd) {
            if (*p != '&' || ByteReference (p, anEnd) < 0) {
                anOut.push_back (*p++);
                continue;
            }
            aBytes.clear();
            aRefs.clear();
            // Collects the whole run of adjacent references before decoding, because one character
            // spans two to four of them. "&#xc3;&#xa9;" gives the bytes C3 A9, which leave as two
            // bytes instead of twelve characters.
            for (int aByte; (aByte = ByteReference (p, anEnd)) >= 0; p += 6) {
                aBytes.push_back (static_cast<unsigned char> (aByte));
                aRefs.push_back (p);
            }
            for (size_t i = 0; i < aBytes.size();) {
                const size_t aLength = SequenceLength (aBytes.data() + i, aBytes.size() - i);
                if (aLength == 0) {
                    // Only this one byte keeps its reference and the search goes on at the next.
                    // In the run C3 C3 A9 the first C3 stays a reference, while the C3 A9 behind
                    // it is still written as a character.
                    anOut.append (aRefs[i], 6);
                    ++i;
                    continue;
                }
                anOut.append (reinterpret_cast<const char*> (aBytes.data() + i), aLength);
                i += aLength;
            }
        }
        myTarget.write (anOut.data(), static_cast<std::streamsize> (anOut.size()));
        // The pointers in aRefs lead into myBuffer, so the erase has to come after the loop that
        // uses them.
        myBuffer.erase (0, theCount);
    }

private:
    std::ostream& myTarget;
    std::string   myBuffer;
};

//! Characters replaced by U+FFFD since the last document was written.
std::atomic<size_t> THE_REPLACED (0);

//! Whether XML 1.0 can hold the character: not the control characters but
//! tab, line feed and carriage return, not U+FFFE or U+FFFF.
inline bool IsXmlChar (uint32_t theChar)
{
    // Judges a single code unit. Surrogates pass this test, so XmlText has to sort them out
    // itself.
    return (theChar >= 0x20 || theChar == 0x09 || theChar == 0x0A || theChar == 0x0D) && theChar != 0xFFFE && theChar != 0xFFFF;
}

//! theText with every character XML 1.0 cannot hold, and every surrogate
//! that is not one of a pair, replaced by U+FFFD (names from damaged or
//! hostile files): a document holding them would be refused by every XML
//! reader. A null text is the empty text.
std::vector<unsigned short> XmlText (const unsigned short* theText, size_t& theReplaced)
{
    std::vector<unsigned short> aText;
    for (const unsigned short* p = theText; p != nullptr && *p != 0; ++p) {
        const bool isHigh = *p >= 0xD800 && *p <= 0xDBFF;
        const bool isLow  = *p >= 0xDC00 && *p <= 0xDFFF;
        // p[1] can be read because *p is not the terminator. A valid pair such as D83D DE00 is
        // copied whole, with p moved on once here and once by the loop.
        if (isHigh && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            aText.push_back (*p++);
            aText.push_back (*p);
            continue;
        }
        const bool isGood = !isHigh && !isLow && IsXmlChar (*p);
        // A lone surrogate counts as one replacement, and so does each forbidden character, so the
        // count is also the number of U+FFFD put in here.
        theReplaced += isGood ? 0 : 1;
        aText.push_back (isGood ? *p : static_cast<unsigned short> (0xFFFD));
    }
    // The caller passes data() on as a zero-terminated text, so the terminator is added even for a
    // null or empty input.
    aText.push_back (0);
    return aText;
}

} // namespace ModelData_XmlFormatHelperUtf8


// --- vocabulary -------------------------------------------------------------

// Each word is built on first use (thread-safe static initialisation), with
// no owning document, and lives until the process ends.
#define VELTO_XML_WORD(theName, theLiteral)                      \
    const LDOMString& ModelData_XmlFormatHelper::theName()        \
    {                                                            \
        static const LDOMString THE_WORD (theLiteral);            \
        return THE_WORD;                                         \
    }

// The function name does not always tell the word: IndexString gives "id" and GuidString gives
// "uuid". Some words serve two functions, such as "elements" and "text", so an element with such a
// name can be told apart only by where it stands in the document.
VELTO_XML_WORD (DocumentString, "velto")
VELTO_XML_WORD (FormatString, "format")
VELTO_XML_WORD (FormatValueString, "CAD Tornavell Model")
VELTO_XML_WORD (VersionString, "version")
VELTO_XML_WORD (HeaderString, "header")
VELTO_XML_WORD (FormatterVersionString, "formatter version")
VELTO_XML_WORD (CreationTimeString, "creation time")
VELTO_XML_WORD (GeneratorString, "generator")
VELTO_XML_WORD (NameString, "name")
VELTO_XML_WORD (ModelString, "model")
VELTO_XML_WORD (ValueString, "value")
VELTO_XML_WORD (SizeString, "size")
VELTO_XML_WORD (PartitionString, "partition")
VELTO_XML_WORD (IndexString, "id")
VELTO_XML_WORD (GuidString, "uuid")
VELTO_XML_WORD (TypeString, "type")
VELTO_XML_WORD (RefString, "ref")
VELTO_XML_WORD (RefsString, "refs")
VELTO_XML_WORD (SceneGraphString, "graph")
VELTO_XML_WORD (ColorsString, "colors")
VELTO_XML_WORD (MaterialsString, "materials")
VELTO_XML_WORD (AppearancesString, "appearances")
VELTO_XML_WORD (LayersString, "layers")
VELTO_XML_WORD (BRepsString, "breps")
VELTO_XML_WORD (PolysString, "polys")
VELTO_XML_WORD (PropertiesString, "properties")
VELTO_XML_WORD (PMITablesString, "pmis")
VELTO_XML_WORD (TexturesString, "textures")
VELTO_XML_WORD (StylesString, "styles")
VELTO_XML_WORD (RootsString, "roots")
VELTO_XML_WORD (PartString, "part")
VELTO_XML_WORD (AssemblyString, "assembly")
VELTO_XML_WORD (InstanceString, "instance")
VELTO_XML_WORD (RepresentationsString, "representations")
VELTO_XML_WORD (ChildrenString, "children")
VELTO_XML_WORD (TransformationString, "transformation")
VELTO_XML_WORD (RotationString, "rotation")
VELTO_XML_WORD (TranslationString, "translation")
VELTO_XML_WORD (ScaleString, "scale")
VELTO_XML_WORD (LocationString, "location")
VELTO_XML_WORD (LayerString, "layer")
VELTO_XML_WORD (IsVisibleString, "visible")
VELTO_XML_WORD (ElementsString, "elements")
VELTO_XML_WORD (AttributesString, "attributes")
VELTO_XML_WORD (AppearanceString, "appearance")
VELTO_XML_WORD (ColorString, "color")
VELTO_XML_WORD (MaterialString, "material")
VELTO_XML_WORD (AmbientString, "ambient")
VELTO_XML_WORD (DiffuseString, "diffuse")
VELTO_XML_WORD (SpecularString, "specular")
VELTO_XML_WORD (EmissionString, "emission")
VELTO_XML_WORD (ShininessString, "shininess")
VELTO_XML_WORD (LinePropertiesString, "lineproperties")
VELTO_XML_WORD (WidthString, "width")
VELTO_XML_WORD (HeightString, "height")
VELTO_XML_WORD (FileTextureString, "file")
VELTO_XML_WORD (FilePathString, "path")
VELTO_XML_WORD (PixMapTextureString, "pixmap")
VELTO_XML_WORD (TextureGenerateMipMapsString, "mipmaps")
VELTO_XML_WORD (TextureMagFilterString, "mag")
VELTO_XML_WORD (TextureMinFilterString, "min")
VELTO_XML_WORD (TextureWrapModeUString, "wrapU")
VELTO_XML_WORD (TextureWrapModeVString, "srapV")
VELTO_XML_WORD (TextureBlendModeString, "blend")
VELTO_XML_WORD (TextureMappingModeString, "mapping")
VELTO_XML_WORD (TextureString, "texture")
VELTO_XML_WORD (PTString, "propertytable")
VELTO_XML_WORD (PropertyString, "property")
VELTO_XML_WORD (PropertyProviderString, "propertyprovider")
VELTO_XML_WORD (I32TypeString, "int32")
VELTO_XML_WORD (I64TypeString, "int64")
VELTO_XML_WORD (FloatTypeString, "float")
VELTO_XML_WORD (DoubleTypeString, "double")
VELTO_XML_WORD (TimeTypeString, "time_t")
VELTO_XML_WORD (UTF16CharPtrTypeString, "utf16*")
VELTO_XML_WORD (PointTypeString, "point")
VELTO_XML_WORD (BoxTypeString, "box")
VELTO_XML_WORD (MinCornerTypeString, "mincorner")
VELTO_XML_WORD (MaxCornerTypeString, "maxcorner")
VELTO_XML_WORD (BoundingBoxString, "boundingbox")
VELTO_XML_WORD (ValidationPropertyString, "validationproperty")
VELTO_XML_WORD (MaskString, "mask")
VELTO_XML_WORD (PMITableString, "pmi")
VELTO_XML_WORD (PMIElementsString, "elements")
VELTO_XML_WORD (PMIElementString, "element")
VELTO_XML_WORD (PMIGraphicalElementString, "graphical")
VELTO_XML_WORD (PMISemanticElementString, "semantic")
VELTO_XML_WORD (PMIGraphicalElementComponentsString, "components")
VELTO_XML_WORD (PMIPolyOutineComponentString, "polylineset")
VELTO_XML_WORD (PMIPoly2dOutineComponentString, "poly2dlineset")
VELTO_XML_WORD (PMICurveOutineComponentString, "curve")
VELTO_XML_WORD (PMICurve2dOutineComponentString, "curve2d")
VELTO_XML_WORD (PMICompositeOutineComponentString, "composite")
VELTO_XML_WORD (LineSetString, "LineSet")
VELTO_XML_WORD (LineSet2dString, "LineSet2d")
VELTO_XML_WORD (PMITextComponentString, "text")
VELTO_XML_WORD (TextString, "text")
VELTO_XML_WORD (FontNameString, "fontname")
VELTO_XML_WORD (FontSizeString, "fontsize")
VELTO_XML_WORD (OriginString, "origin")
VELTO_XML_WORD (PMITriangulatedComponentString, "triangleset")
VELTO_XML_WORD (PMISavedViewsString, "savedviews")
VELTO_XML_WORD (PMISavedViewString, "savedview")
VELTO_XML_WORD (PMICameraString, "camera")
VELTO_XML_WORD (DirectionString, "direction")
VELTO_XML_WORD (TargetString, "target")
VELTO_XML_WORD (UpString, "up")
VELTO_XML_WORD (PMIPlanesString, "planes")
VELTO_XML_WORD (PMIPlaneString, "plane")
VELTO_XML_WORD (XAxisString, "xDirection")
VELTO_XML_WORD (YAxisString, "yDirection")
VELTO_XML_WORD (ShapeDataString, "shapedata")
VELTO_XML_WORD (BRepString, "brep")
VELTO_XML_WORD (PolyString, "poly")
VELTO_XML_WORD (ShapeString, "shape")
VELTO_XML_WORD (BodyString, "body")
VELTO_XML_WORD (BodyListString, "bodylist")
VELTO_XML_WORD (SubshapesString, "subshapes")
VELTO_XML_WORD (RootString, "root")
VELTO_XML_WORD (SubshapeString, "subshape")
VELTO_XML_WORD (TShapeString, "tshape")
VELTO_XML_WORD (MeshString, "mesh")
VELTO_XML_WORD (PolyVertexSetString, "vertexset")
VELTO_XML_WORD (PolyProviderString, "polyprovider")
VELTO_XML_WORD (BRepTriangulationString, "breptriangulation")
VELTO_XML_WORD (ParamString, "parameters")
VELTO_XML_WORD (MergeFaceSetsString, "mergefacesets")
VELTO_XML_WORD (GranularityString, "granularity")
VELTO_XML_WORD (RelativeString, "relative")
VELTO_XML_WORD (ChordalString, "chordal")
VELTO_XML_WORD (AngularString, "angular")
VELTO_XML_WORD (SaveNormalsString, "savenormals")

#undef VELTO_XML_WORD

// --- number formats -----------------------------------------------------------

const char* ModelData_XmlFormatHelper::I64Format()    { return "%ld"; }
const char* ModelData_XmlFormatHelper::FloatFormat()  { return "%.7g"; }
// 17 significant digits are enough to bring every finite double back to the same value; 15 or 16
// are not.
const char* ModelData_XmlFormatHelper::DoubleFormat() { return "%.17g"; }
const char* ModelData_XmlFormatHelper::XYFormat()     { return "%.17g %.17g"; }
const char* ModelData_XmlFormatHelper::XYZFormat()    { return "%.17g %.17g %.17g"; }

// Ties the generic numeric traits to the formats above, so that a change of format needs one edit
// only.
const char* detail::NumericTraits<float>::PrintFormat()  { return ModelData_XmlFormatHelper::FloatFormat(); }
const char* detail::NumericTraits<double>::PrintFormat() { return ModelData_XmlFormatHelper::DoubleFormat(); }

namespace ModelData_XmlFormatHelperTools {

// Longest texts of one number: "%d" of an int and "%.17g" of a double.
const size_t THE_INT_CHARS = 11;
// The longest case is "-1.7976931348623157e+308": a sign, 17 digits, the point and five characters
// of exponent make 24.
const size_t THE_REAL_CHARS = 24;
// Texts that need more bytes than this, the terminator included, go to the allocator.
const size_t THE_STACK_TEXT = 8192;

//! Prints like "%.<precision>g" in the C locale, whatever the process locale.
inline char* PutReal (char* theCursor, char* theEnd, double theValue, int thePrecision)
{
    // to_chars writes no terminator and returns the position after the last character; the callers
    // add the separator or the zero there. With precision 17 the value 0.5 gives "0.5" and 0.1
    // gives "0.10000000000000001".
    return std::to_chars (theCursor, theEnd, theValue, std::chars_format::general, thePrecision).ptr;
}

inline char* PutInt (char* theCursor, char* theEnd, int theValue)
{
    return std::to_chars (theCursor, theEnd, theValue).ptr;
}

//! A text buffer on the stack for short texts, one block of the kernel's
//! common allocator for long ones.
class TextBuffer
{
public:
    // theSize must already count the terminating zero. The stack array is part of the object
    // whichever way is chosen, so each TextBuffer takes over 8 KB of stack.
    explicit TextBuffer (size_t theSize)
    : myHeap (theSize > THE_STACK_TEXT
              ? static_cast<char*> (NCollection_BaseAllocator::CommonBaseAllocator()->Allocate (theSize))
              : nullptr),
      mySize (theSize) {}
    ~TextBuffer()
    {
        if (myHeap != nullptr) {
            NCollection_BaseAllocator::CommonBaseAllocator()->Free (myHeap);
        }
    }
    // A copy would hold the same myHeap and free the block a second time.
    TextBuffer (const TextBuffer&) = delete;
    TextBuffer& operator= (const TextBuffer&) = delete;

    char* Begin() { return myHeap != nullptr ? myHeap : myStack; }
    char* End() { return Begin() + mySize; }

private:
    char   myStack[THE_STACK_TEXT];
    char*  myHeap;
    size_t mySize;
};

//! The attribute's text: false for a missing attribute; an attribute held as
//! an integer gives its decimal text when theIntAsText, else the empty text.
bool AttributeText (const LDOM_Element& theElement, const LDOMString& theName, std::string& theText,
                    bool theIntAsText)
{
    const LDOMString aValue = theElement.getAttribute (theName);
    // theText is left as it was for a missing attribute, so callers that ignore the result start
    // with an empty string and let the number scan fail on it.
    if (aValue == NULL) {
        return false;
    }
    // LDOM can hold an attribute as an integer instead of a text, and such a value has no
    // characters to point at, so it must be handled before GetString.
    if (aValue.Type() == LDOMBasicString::LDOM_Integer) {
        int anInt = 0;
        aValue.GetInteger (anInt);
        theText = theIntAsText ? std::to_string (anInt) : std::string();
        return true;
    }
    const char* aText = aValue.GetString();
    theText = aText != nullptr ? aText : "";
    return true;
}

inline void SetText (LDOM_Element& theElement, const LDOMString& theName, const char* theText)
{
    theElement.setAttribute (theName, LDOMString (theText));
}

//! Scans theCount numbers one after another; all or nothing.
bool ScanReals (const char* theText, double* theValues, int theCount)
{
    // Each successful Convert moves aCursor past the number it read. When a later number fails,
    // theValues is already partly filled, so the callers pass a local array and copy it out only
    // on success. Text after the last number wanted is not looked at.
    const char* aCursor = theText;
    for (int i = 0; i < theCount; ++i) {
        if (!Base_Helper::Convert (aCursor, theValues[i])) {
            return false;
        }
    }
    return true;
}

// Writes the numbers with one blank between them: 1, -2 and 30 give "1 -2 30". Serves both IntList
// and IntVector, so it uses nothing but size(), empty() and iteration.
template <typename TheList>
void PasteIntegers (LDOM_Element& theElement, const LDOMString& theName, const TheList& theValue, bool theWriteEmpty)
{
    if (theValue.empty()) {
        // An empty attribute and a missing one read back differently: ReadIntegers returns true
        // with nothing added for the first and false for the second. theWriteEmpty lets the caller
        // keep that difference.
        if (theWriteEmpty) {
            SetText (theElement, theName, "");
        }
        return;
    }
    // 12 characters for each number cover its longest text and one blank, and one more holds the
    // terminator; three numbers reserve 3 * 12 + 1 = 37 bytes.
    TextBuffer aBuffer (theValue.size() * (THE_INT_CHARS + 1) + 1);
    char* aCursor = aBuffer.Begin();
    for (int aValue : theValue) {
        if (aCursor != aBuffer.Begin()) {
            *aCursor++ = ' ';
        }
        aCursor = PutInt (aCursor, aBuffer.End(), aValue);
    }
    *aCursor = '\0';
    SetText (theElement, theName, aBuffer.Begin());
}

// Appends to theValue without clearing it, so a caller that wants only the stored numbers passes
// an empty list. The result tells whether the attribute exists, not how many numbers were found.
template <typename TheList>
bool ReadIntegers (const LDOM_Element& theElement, const LDOMString& theName, TheList& theValue)
{
    const LDOMString anAttr = theElement.getAttribute (theName);
    if (anAttr == NULL) {
        return false;
    }
    // A list with one number may be held as an integer and then has no text to scan; without this
    // branch its only entry would be lost.
    if (anAttr.Type() == LDOMBasicString::LDOM_Integer) {
        int anInt = 0;
        anAttr.GetInteger (anInt);
        theValue.push_back (anInt);
        return true;
    }
    const char* aCursor = anAttr.GetString();
    int anInt = 0;
    // The loop ends at the first place where Convert finds no number, which is normally the end of
    // the text.
    while (aCursor != nullptr && Base_Helper::Convert (aCursor, anInt)) {
        theValue.push_back (anInt);
    }
    return true;
}

//! Point coordinates of the three point types, as doubles.
inline void Coords (const gp_Pnt& thePoint, double* theXYZ) { theXYZ[0] = thePoint.X(); theXYZ[1] = thePoint.Y(); theXYZ[2] = thePoint.Z(); }
inline void Coords (const ModelData_Point& thePoint, double* theXYZ) { theXYZ[0] = thePoint.X(); theXYZ[1] = thePoint.Y(); theXYZ[2] = thePoint.Z(); }
// Fills two values where the other overloads fill three, so the template argument K has to fit the
// point type: 2 here and 3 for gp_Pnt and ModelData_Point.
inline void Coords (const ModelData_Point2d& thePoint, double* theXY) { theXY[0] = thePoint.X(); theXY[1] = thePoint.Y(); }
inline void SetCoords (gp_Pnt& thePoint, const double* theXYZ) { thePoint.SetCoord (theXYZ[0], theXYZ[1], theXYZ[2]); }
inline void SetCoords (ModelData_Point& thePoint, const double* theXYZ) { thePoint.SetCoord (theXYZ[0], theXYZ[1], theXYZ[2]); }
inline void SetCoords (ModelData_Point2d& thePoint, const double* theXY) { thePoint.SetCoord (theXY[0], theXY[1]); }

//! Each point as its coordinates followed by ", ", after the last one too.
template <int K, typename TheVector>
void PastePoints (LDOM_Element& theElement, const LDOMString& theName, const TheVector& theValue)
{
    // An empty vector sets no attribute at all, and ReadPoints then returns false for it.
    if (theValue.empty()) {
        return;
    }
    // With K = 3 each point gets 3 * 25 + 2 = 77 bytes, enough for three longest numbers, the
    // blanks and the ", ". The points (1, 2, 3) and (4, 5, 6) give "1 2 3, 4 5 6, ".
    TextBuffer aBuffer (theValue.size() * (K * (THE_REAL_CHARS + 1) + 2) + 1);
    char* aCursor = aBuffer.Begin();
    for (const auto& aPoint : theValue) {
        double aCoords[K];
        Coords (aPoint, aCoords);
        for (int k = 0; k < K; ++k) {
            if (k > 0) {
                *aCursor++ = ' ';
            }
            aCursor = PutReal (aCursor, aBuffer.End(), aCoords[k], 17);
        }
        *aCursor++ = ',';
        *aCursor++ = ' ';
    }
    *aCursor = '\0';
    SetText (theElement, theName, aBuffer.Begin());
}

// A fixed set of blanks that does not depend on the process locale. The terminating zero is not
// among them, so the skipping loop in ReadPoints stops at the end of the text.
inline bool IsBlank (char theChar)
{
    return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\v' || theChar == '\f' || theChar == '\r';
}

// Works in two passes: the first counts the numbers to size theValue, the second parses them point
// by point. Unlike ReadIntegers it sets the size of the vector instead of appending to it.
template <int K, typename TheVector>
bool ReadPoints (const LDOM_Element& theElement, const LDOMString& theName, TheVector& theValue)
{
    std::string aText;
    if (!AttributeText (theElement, theName, aText, false)) {
        return false;
    }
    // Numbers are counted at their first digit, so "-1.5e-05," counts once.
    size_t aCount = 0;
    // After a first digit everything up to the next blank belongs to the same number, so the
    // fraction, the exponent and the comma are passed over. "1 2 3, 4 5 6, " counts six numbers,
    // which makes two points for K = 3.
    for (size_t i = 0; i < aText.size();) {
        if (aText[i] >= '0' && aText[i] <= '9') {
            ++aCount;
            while (i < aText.size() && !IsBlank (aText[i])) {
                ++i;
            }
        } else {
            ++i;
        }
    }
    // A count that does not divide evenly is refused before theValue is touched: seven numbers
    // with K = 3 leave the vector of the caller as it was.
    if (aCount % K != 0) {
        return false;
    }
    theValue.resize (aCount / K);
    const char* aCursor = aText.c_str();
    for (auto& aPoint : theValue) {
        double aCoords[K];
        const char* aStart = aCursor;
        bool isRead = true;
        for (int k = 0; k < K && isRead; ++k) {
            isRead = Base_Helper::Convert (aCursor, aCoords[k]);
        }
        if (isRead) {
            SetCoords (aPoint, aCoords);
            // The comma is optional when reading, so points separated by blanks alone are read as
            // well.
            if (*aCursor == ',') {
                ++aCursor;
            }
        } else {
            aCursor = aStart; // the number that failed is not consumed
        }
        while (IsBlank (*aCursor)) {
            ++aCursor;
        }
    }
    return true;
}

} // namespace ModelData_XmlFormatHelperTools

// --- PasteTo ------------------------------------------------------------------

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, int theValue)
{
    // The attribute is held as an integer, not as a text. The readers that accept plain numbers
    // therefore look at Type() before they ask for characters.
    theElement.setAttribute (theName, LDOMString (theValue));
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, unsigned long theValue)
{
    // The form holds a signed 32-bit value: counts and pixel sizes.
    theElement.setAttribute (theName, LDOMString (static_cast<int> (theValue)));
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, bool theValue)
{
    // PasteFrom for bool compares with exactly these two letters, so both sides have to change
    // together.
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, theValue ? "T" : "F");
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, float theValue)
{
    // The end passed to PutReal lies one before the end of the array, which keeps a place for the
    // zero. The float is widened to double first, and seven digits hide the extra ones: 0.1f
    // becomes 0.10000000149 and is written as "0.1".
    char aText[32];
    *ModelData_XmlFormatHelperTools::PutReal (aText, aText + sizeof (aText) - 1, static_cast<double> (theValue), 7) = '\0';
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aText);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, double theValue)
{
    // 32 bytes hold the 24 characters of the longest double and the terminator.
    char aText[32];
    *ModelData_XmlFormatHelperTools::PutReal (aText, aText + sizeof (aText) - 1, theValue, 17) = '\0';
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aText);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const unsigned short* theValue)
{
    size_t aReplaced = 0;
    const std::vector<unsigned short> aText = ModelData_XmlFormatHelperUtf8::XmlText (theValue, aReplaced);
    if (aReplaced > 0) {
        // Only added up here and reported once by WriteDocument, so a model with many damaged
        // names gives one warning instead of one for each name. The counter is atomic because it
        // is shared by all threads that fill documents.
        ModelData_XmlFormatHelperUtf8::THE_REPLACED += aReplaced;
    }
    Base_Helper::UTF8Buffer aBuffer;
    Base_Helper::UTF16ToUTF8 (aText.data(), aBuffer);
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aBuffer.Data());
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const Base_UTF16String& theValue)
{
    PasteTo (theElement, theName, theValue.Data());
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const LDOMString& theValue)
{
    // The detour through the extended string brings this text under the same replacement of
    // forbidden characters as the other UTF-16 texts.
    const TCollection_ExtendedString aText = theValue;
    PasteTo (theElement, theName, reinterpret_cast<const unsigned short*> (aText.ToExtString()));
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const StringType& theValue)
{
    // Takes the bytes as they are, up to the first zero byte; the replacement by U+FFFD belongs to
    // the UTF-16 overloads.
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, theValue.c_str());
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const ModelData_Color& theValue)
{
    // A component takes at most 13 characters, such as "-1.234567e-38", so 16 each leave room for
    // the blank and the final zero. The order is red, green, blue, alpha: an opaque orange gives
    // "1 0.5 0 1".
    char aText[4 * 16];
    char* aCursor = aText;
    const float aComponents[4] = { theValue.R(), theValue.G(), theValue.B(), theValue.A() };
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            *aCursor++ = ' ';
        }
        aCursor = ModelData_XmlFormatHelperTools::PutReal (aCursor, aText + sizeof (aText) - 1, aComponents[i], 7);
    }
    *aCursor = '\0';
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aText);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const gp_XYZ& theValue)
{
    // Three numbers of up to 24 characters, two blanks and the zero need 75 of the 78 bytes.
    char aText[3 * 26];
    char* aCursor = aText;
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) {
            *aCursor++ = ' ';
        }
        // gp_XYZ counts its coordinates from 1, hence the loop from 1 to 3.
        aCursor = ModelData_XmlFormatHelperTools::PutReal (aCursor, aText + sizeof (aText) - 1, theValue.Coord (i), 17);
    }
    *aCursor = '\0';
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aText);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const gp_XY& theValue)
{
    char aText[2 * 26];
    char* aCursor = ModelData_XmlFormatHelperTools::PutReal (aText, aText + sizeof (aText) - 1, theValue.X(), 17);
    *aCursor++ = ' ';
    aCursor = ModelData_XmlFormatHelperTools::PutReal (aCursor, aText + sizeof (aText) - 1, theValue.Y(), 17);
    *aCursor = '\0';
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aText);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const gp_Mat& theValue)
{
    // Nine numbers, eight blanks and the zero need at most 225 of the 234 bytes.
    char aText[9 * 26];
    char* aCursor = aText;
    // The matrix goes out row by row; PasteFrom hands the numbers to SetRows in the same order,
    // and swapping the loops would transpose each matrix read back.
    for (int aRow = 1; aRow <= 3; ++aRow) {
        for (int aCol = 1; aCol <= 3; ++aCol) {
            if (aCursor != aText) {
                *aCursor++ = ' ';
            }
            aCursor = ModelData_XmlFormatHelperTools::PutReal (aCursor, aText + sizeof (aText) - 1, theValue.Value (aRow, aCol), 17);
        }
    }
    *aCursor = '\0';
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aText);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const boost::uuids::uuid& theValue)
{
    // 32 hexadecimal digits, four dashes and the terminating zero.
    char aText[37];
    Convert (theValue, aText);
    ModelData_XmlFormatHelperTools::SetText (theElement, theName, aText);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const IntList& theValue, bool theWriteEmpty)
{
    ModelData_XmlFormatHelperTools::PasteIntegers (theElement, theName, theValue, theWriteEmpty);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const IntVector& theValue, bool theWriteEmpty)
{
    ModelData_XmlFormatHelperTools::PasteIntegers (theElement, theName, theValue, theWriteEmpty);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const PntVector& theValue)
{
    ModelData_XmlFormatHelperTools::PastePoints<3> (theElement, theName, theValue);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const PointVector& theValue)
{
    ModelData_XmlFormatHelperTools::PastePoints<3> (theElement, theName, theValue);
}

void ModelData_XmlFormatHelper::PasteTo (LDOM_Element& theElement, const LDOMString& theName, const Point2dVector& theValue)
{
    ModelData_XmlFormatHelperTools::PastePoints<2> (theElement, theName, theValue);
}

// --- PasteFrom ----------------------------------------------------------------

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, int& theValue)
{
    const LDOMString anAttr = theElement.getAttribute (theName);
    // The number is read into a local first, so theValue keeps the caller's default when the
    // attribute is missing or is no integer.
    int aValue = 0;
    if (anAttr == NULL || !anAttr.GetInteger (aValue)) {
        return false;
    }
    theValue = aValue;
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, unsigned long& theValue)
{
    int aValue = 0;
    if (!PasteFrom (theElement, theName, aValue)) {
        return false;
    }
    // The step through long extends the sign before the type turns unsigned: a stored -1 comes
    // back as the largest unsigned long, just as a direct conversion of -1 would give.
    theValue = static_cast<unsigned long> (static_cast<long> (aValue));
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, bool& theValue)
{
    // This overload resets theValue even when it fails. An "F" and an unreadable attribute both
    // leave false there, and only the result tells them apart.
    theValue = false;
    const LDOMString anAttr = theElement.getAttribute (theName);
    if (anAttr == NULL || anAttr.Type() == LDOMBasicString::LDOM_Integer || anAttr.GetString() == nullptr) {
        return false;
    }
    const char* aText = anAttr.GetString();
    theValue = std::strcmp (aText, "T") == 0;
    return theValue || std::strcmp (aText, "F") == 0;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, double& theValue)
{
    const LDOMString anAttr = theElement.getAttribute (theName);
    if (anAttr == NULL) {
        return false;
    }
    // A whole number such as 3 can be held as an integer, which has to be accepted for a double as
    // well.
    if (anAttr.Type() == LDOMBasicString::LDOM_Integer) {
        int anInt = 0;
        anAttr.GetInteger (anInt);
        theValue = anInt;
        return true;
    }
    const char* aCursor = anAttr.GetString();
    return aCursor != nullptr && Base_Helper::Convert (aCursor, theValue);
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, float& theValue)
{
    // Reads through the double overload to share its handling of integers. theValue changes only
    // on success, since the parse works on a copy.
    double aValue = theValue;
    if (!PasteFrom (theElement, theName, aValue)) {
        return false;
    }
    theValue = static_cast<float> (aValue);
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, Base_UTF16String& theValue)
{
    const LDOMString anAttr = theElement.getAttribute (theName);
    if (anAttr == NULL) {
        return false;
    }
    // LDOM's own conversion reads plain text byte by byte (Latin-1), which
    // would garble the UTF-8 that PasteTo writes; only its "##" hexadecimal
    // form is left to it.
    const char* aText = anAttr.Type() == LDOMBasicString::LDOM_Integer ? nullptr : anAttr.GetString();
    // Standard_True makes the constructor decode the bytes as UTF-8, the form that the UTF-16
    // overloads of PasteTo write.
    if (aText != nullptr && !(aText[0] == '#' && aText[1] == '#')) {
        theValue = TCollection_ExtendedString (aText, Standard_True);
    } else {
        // Comes into play for the "##" form and for an attribute held as an integer, such as a
        // name made of digits only, which LDOM turns back into its decimal text.
        theValue = static_cast<TCollection_ExtendedString> (anAttr);
    }
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Color& theValue)
{
    std::string aText;
    // The result needs no test: a missing attribute leaves aText empty, and the first Convert
    // below then finds no number.
    ModelData_XmlFormatHelperTools::AttributeText (theElement, theName, aText, false);
    const char* aCursor = aText.c_str();
    for (int i = 0; i < 4; ++i) {
        double aComponent = 0.;
        if (!Base_Helper::Convert (aCursor, aComponent)) {
            return false; // components read so far keep their new values
        }
        theValue.SetValue (i, static_cast<float> (aComponent));
    }
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, gp_XYZ& theValue)
{
    std::string aText;
    ModelData_XmlFormatHelperTools::AttributeText (theElement, theName, aText, true);
    double aValues[3];
    // Scanning into aValues first means that theValue changes only when all three numbers are
    // there; a text with two numbers leaves it alone.
    if (!ModelData_XmlFormatHelperTools::ScanReals (aText.c_str(), aValues, 3)) {
        return false;
    }
    theValue.SetCoord (aValues[0], aValues[1], aValues[2]);
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, gp_XY& theValue)
{
    std::string aText;
    ModelData_XmlFormatHelperTools::AttributeText (theElement, theName, aText, true);
    double aValues[2];
    // As for gp_XYZ, theValue is set only when both numbers were read.
    if (!ModelData_XmlFormatHelperTools::ScanReals (aText.c_str(), aValues, 2)) {
        return false;
    }
    theValue.SetCoord (aValues[0], aValues[1]);
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, gp_Mat& theValue)
{
    std::string aText;
    ModelData_XmlFormatHelperTools::AttributeText (theElement, theName, aText, false);
    double aValues[9];
    if (!ModelData_XmlFormatHelperTools::ScanReals (aText.c_str(), aValues, 9)) {
        return false;
    }
    // The nine numbers are taken three to a row, the order in which PasteTo printed them:
    // aValues[3] is row 2, column 1.
    theValue.SetRows (gp_XYZ (aValues[0], aValues[1], aValues[2]), gp_XYZ (aValues[3], aValues[4], aValues[5]),
                      gp_XYZ (aValues[6], aValues[7], aValues[8]));
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, boost::uuids::uuid& theValue)
{
    // Starts as the nil GUID, which is also what theValue receives when the text is missing or
    // does not have the shape with 36 characters and four dashes. A caller's earlier value is
    // therefore not kept on failure.
    boost::uuids::uuid aGuid {};
    std::string aText;
    const bool isPresent = ModelData_XmlFormatHelperTools::AttributeText (theElement, theName, aText, false);
    if (!isPresent || aText.size() != 36 || aText[8] != '-' || aText[13] != '-' || aText[18] != '-' || aText[23] != '-') {
        theValue = aGuid;
        return false;
    }
    // The place of the first digit of each byte, stepping over the dashes at 8, 13, 18 and 23.
    // Byte 3 is read from characters 6 and 7, byte 4 from 9 and 10.
    static const int THE_POSITIONS[16] = { 0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34 };
    for (int i = 0; i < 16; ++i) {
        const char aPair[3] = { aText[THE_POSITIONS[i]], aText[THE_POSITIONS[i] + 1], '\0' };
        aGuid.data[i] = static_cast<uint8_t> (std::strtoul (aPair, nullptr, 16) & 0xFF);
    }
    theValue = aGuid;
    return true;
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, IntList& theValue)
{
    return ModelData_XmlFormatHelperTools::ReadIntegers (theElement, theName, theValue);
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, IntVector& theValue)
{
    return ModelData_XmlFormatHelperTools::ReadIntegers (theElement, theName, theValue);
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, PntVector& theValue)
{
    return ModelData_XmlFormatHelperTools::ReadPoints<3> (theElement, theName, theValue);
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, PointVector& theValue)
{
    return ModelData_XmlFormatHelperTools::ReadPoints<3> (theElement, theName, theValue);
}

bool ModelData_XmlFormatHelper::PasteFrom (const LDOM_Element& theElement, const LDOMString& theName, Point2dVector& theValue)
{
    return ModelData_XmlFormatHelperTools::ReadPoints<2> (theElement, theName, theValue);
}

// --- texts, GUIDs and orientations ------------------------------------------------

void ModelData_XmlFormatHelper::Convert (const boost::uuids::uuid& theGuid, char* theBuffer)
{
    // Writes 37 characters including the zero, so theBuffer must hold at least that many. The
    // digits are lower case.
    static const char THE_DIGITS[] = "0123456789abcdef";
    char* aCursor = theBuffer;
    for (int i = 0; i < 16; ++i) {
        // A dash before bytes 4, 6, 8 and 10 gives the usual groups of 8, 4, 4, 4 and 12 digits,
        // which PasteFrom checks by position.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            *aCursor++ = '-';
        }
        *aCursor++ = THE_DIGITS[theGuid.data[i] >> 4];
        *aCursor++ = THE_DIGITS[theGuid.data[i] & 15];
    }
    *aCursor = '\0';
}

void ModelData_XmlFormatHelper::SprintfExtStr (char* theBuffer, const TCollection_ExtendedString& theText)
{
    // Writes four digits for each UTF-16 code unit, the highest first, and a zero, so theBuffer
    // needs 4 * Length() + 1 characters. The letter A, U+0041, gives "0041".
    static const char THE_DIGITS[] = "0123456789abcdef";
    const Standard_ExtString aUnits = theText.ToExtString();
    char* aCursor = theBuffer;
    for (int i = 0; i < theText.Length(); ++i) {
        const unsigned aUnit = static_cast<unsigned> (aUnits[i]);
        *aCursor++ = THE_DIGITS[(aUnit >> 12) & 15];
        *aCursor++ = THE_DIGITS[(aUnit >> 8) & 15];
        *aCursor++ = THE_DIGITS[(aUnit >> 4) & 15];
        *aCursor++ = THE_DIGITS[aUnit & 15];
    }
    *aCursor = '\0';
}

char ModelData_XmlFormatHelper::Orientation (TopAbs_Orientation theOrientation)
{
    switch (theOrientation) {
    case TopAbs_FORWARD:  return 'F';
    case TopAbs_REVERSED: return 'R';
    case TopAbs_INTERNAL: return 'I';
    case TopAbs_EXTERNAL: return 'E';
    }
    // Reached only by a value outside the four enumerators; without it the function would end
    // without a result.
    return 'u';
}

TopAbs_Orientation ModelData_XmlFormatHelper::Orientation (char theLetter)
{
    switch (theLetter) {
    case 'F': return TopAbs_FORWARD;
    case 'R': return TopAbs_REVERSED;
    case 'I': return TopAbs_INTERNAL;
    // "E" has no case of its own: it and every letter not listed above, the "u" of the other
    // overload included, give TopAbs_EXTERNAL.
    default:  return TopAbs_EXTERNAL;
    }
}

LDOMString ModelData_XmlFormatHelper::GetStringValue (const LDOM_Element& theElement)
{
    // Returns the first text child and passes over child elements and other nodes before it. A
    // null string means that the element has no text child.
    for (LDOM_Node aChild = theElement.getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        if (aChild.getNodeType() == LDOM_Node::TEXT_NODE) {
            return aChild.getNodeValue();
        }
    }
    return LDOMString();
}

void ModelData_XmlFormatHelper::SetStringValue (LDOM_Element& theElement, const LDOMString& theText, bool theIsClear)
{
    // A node has to be created by the document it will live in, so the document is taken from the
    // element itself.
    LDOM_Document aDocument (theElement.getOwnerDocument());
    LDOM_Text aText = aDocument.createTextNode (theText);
    if (theIsClear) {
        // Marks the text as free of characters that need escaping, so the writer puts it out
        // unchanged. It suits only texts with no "<" or "&" in them.
        aText.SetValueClear();
    }
    // The text is appended and replaces nothing. After a second call on the same element
    // GetStringValue still returns the first text.
    theElement.appendChild (aText);
}

void ModelData_XmlFormatHelper::SetExtendedString (LDOM_Element& theElement, const TCollection_ExtendedString& theText)
{
    // The kernel's IsAscii accepts every code unit below 256; the plain form
    // is only for true ASCII text.
    bool isAscii = true;
    // Value counts from 1, and the loop ends at the first character that is not ASCII. An empty
    // text stays ASCII and takes the plain form.
    for (int i = 1; i <= theText.Length() && isAscii; ++i) {
        isAscii = theText.Value (i) < 0x80;
    }
    if (isAscii) {
        const TCollection_AsciiString anAscii (theText);
        SetStringValue (theElement, LDOMString (anAscii.ToCString()), false);
        return;
    }
    // Six characters of prefix, four for each code unit and the zero. A single U+00E9 needs 4 + 7
    // = 11 bytes for "##feff00e9".
    const size_t aSize = 4 * static_cast<size_t> (theText.Length()) + 7;
    ModelData_XmlFormatHelperTools::TextBuffer aBuffer (aSize);
    // The size 7 covers the prefix and its zero; SprintfExtStr then starts on that zero and
    // overwrites it, so the two parts form one text.
    std::snprintf (aBuffer.Begin(), 7, "##%04x", 0xFEFF);
    SprintfExtStr (aBuffer.Begin() + 6, theText);
    SetStringValue (theElement, LDOMString (aBuffer.Begin()), false);
}

ModelData_XmlFormatHelper::StringType ModelData_XmlFormatHelper::MergeToString (const StringType& theFirst,
                                                                              const StringType& theSecond,
                                                                              char theSeparator)
{
    StringType aResult (theFirst);
    // The separator depends on theFirst alone: an empty theFirst gives theSecond without one,
    // while an empty theSecond still leaves the separator at the end. This suits building a list
    // by repeated calls that begin with an empty text.
    if (!theFirst.empty()) {
        aResult += theSeparator;
    }
    aResult += theSecond;
    return aResult;
}

// --- FileWrapper --------------------------------------------------------------------

ModelData_XmlFormatHelper::FileWrapper::FileWrapper()
{
}

ModelData_XmlFormatHelper::FileWrapper::~FileWrapper()
{
}

bool ModelData_XmlFormatHelper::FileWrapper::OpenFile (const Base_UTF16String& thePath)
{
    return DoOpenFile (thePath);
}

bool ModelData_XmlFormatHelper::FileWrapper::DoOpenFile (const Base_UTF16String& thePath)
{
    // Drops the earlier stream before the new one is made. The second reset alone would construct
    // the new stream while the old one still existed, which matters when both name the same path.
    myStream.reset();
    myStream.reset (new Base_OFStream (thePath));
    return FileIsOK();
}

bool ModelData_XmlFormatHelper::FileWrapper::FileIsOK() const
{
    // Also false before the first OpenFile, when there is no stream yet.
    return myStream && myStream->IsOpen();
}

bool ModelData_XmlFormatHelper::FileWrapper::WriteToFile (const LDOM_Document& theDocument)
{
    // A null document counts as written: nothing is put out and the result is true, even when no
    // file is open.
    return theDocument.isNull() || DoWriteToFile (theDocument);
}

bool ModelData_XmlFormatHelper::FileWrapper::DoWriteToFile (const LDOM_Document& theDocument)
{
    if (!FileIsOK()) {
        return false;
    }
    std::ostream& aStream = myStream->Stream();
    const bool isWritten = WriteDocument (aStream, theDocument);
    // The flush comes before the test of fail(), because an error such as a full disk may show
    // only when buffered data reaches the file.
    aStream.flush();
    return isWritten && !aStream.fail();
}

bool ModelData_XmlFormatHelper::WriteDocument (std::ostream& theStream, const LDOM_Document& theDocument)
{
    // Reads and clears the counter in one step, so a replacement made by another thread at this
    // moment is kept for the next document instead of being lost. The counter belongs to the
    // process, so the number may include texts pasted into another document.
    const size_t aReplaced = ModelData_XmlFormatHelperUtf8::THE_REPLACED.exchange (0);
    if (aReplaced > 0) {
        VELTO_LOG_WARNING ("Native XML: " << aReplaced << " character(s) of names or texts that XML 1.0 cannot hold (control "
                                          << "characters, U+FFFE, U+FFFF, unpaired surrogates) are written as U+FFFD");
    }
    // The output runs from the LDOM writer through aFiltered into aFilter, which converts it and
    // passes it on to theStream. aFilter is declared first, so it outlives the stream that uses
    // it.
    ModelData_XmlFormatHelperUtf8::Utf8Filter aFilter (theStream);
    std::ostream aFiltered (&aFilter);
    LDOM_XmlWriter aWriter;
    aWriter.SetIndentation (2);
    aWriter.Write (aFiltered, theDocument);
    aFiltered.flush();
    // Finish has to run after the writer is done, since it sends on the part still held in the
    // filter; as the left operand it runs in every case. theStream itself is not flushed here,
    // which DoWriteToFile does for a file.
    return aFilter.Finish() && !aFiltered.fail();
}

} // namespace internal
} // namespace velto
