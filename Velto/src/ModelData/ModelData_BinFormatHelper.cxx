/*
 * Writes strings and attribute arrays as a 32-bit count followed by the raw elements, and reads
 * them back with checks on that count. Readers first pass through ParseCount, which compares the
 * count with what Remaining reports, and the bytes then arrive through ParseBuffer, which turns a
 * short read into false. Strings and nodes are built aside and handed over only after a complete
 * read, so a failure leaves the caller's object alone. The writers return true whatever happens,
 * so a caller learns of a write error from the stream.
 */
#include <ModelData_BinFormatHelper.hxx>

#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_TextureCoordinate.hxx>

#include <memory>

namespace velto {
namespace internal {

// Format writes two bytes for each code unit, which is right only at this size.
static_assert (sizeof (Base_UTF16String::CharType) == 2, "UTF-16 code units are two bytes");

namespace ModelData_BinFormatHelperTools {

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the native binary streams are little-endian memory images: a big-endian host must swap bytes"
#endif

// Strings up to this many units (terminator included) are staged on the stack.
const size_t THE_STAGING_UNITS = 256;

//! Reads a counted string of theUnitSize-byte units into theResult, staged
//! so that a failed read leaves the caller's string as it was.
template <typename TheUnit, typename TheString>
bool ParseString (std::istream& theStream, TheString& theResult)
{
    // The count is checked against the unit size before any storage is chosen.
    int32_t aCount = 0;
    if (!ModelData_BinFormatHelper::ParseCount (theStream, sizeof (TheUnit), aCount)) {
        return false;
    }
    // One unit is added for the terminator. The conversion comes first, so the largest 32-bit
    // count does not overflow in the addition.
    const size_t aUnits = static_cast<size_t> (aCount) + 1;
    TheUnit aLocal[THE_STAGING_UNITS] = {};
    std::unique_ptr<TheUnit[]> aHeap;
    std::vector<TheUnit> aSlices;
    TheUnit* aStage = aLocal;
    // A string of 255 units still fits the stack with its terminator; one of 256 does not.
    if (aUnits > THE_STAGING_UNITS) {
        // When the length of the stream is known, ParseCount has already shown that the units are
        // there, so the full size can be allocated in one go.
        if (ModelData_BinFormatHelper::Remaining (theStream) >= 0) {
            aHeap.reset (new TheUnit[aUnits]());
            aStage = aHeap.get();
        } else {
            // Length unknown: let the staging grow with what arrives.
            if (!ModelData_BinFormatHelper::ParseBlock (theStream, static_cast<size_t> (aCount), sizeof (TheUnit),
                    [&aSlices] (size_t theNb) { aSlices.resize (theNb); return static_cast<void*> (aSlices.data()); })) {
                return false;
            }
            // Reached only when all units have arrived. The length is passed along, so no
            // terminator is needed here.
            theResult.assign (aSlices.data(), aSlices.size());
            return true;
        }
    }
    if (!ModelData_BinFormatHelper::ParseBuffer (theStream, aStage, static_cast<size_t> (aCount) * sizeof (TheUnit))) {
        return false;
    }
    aStage[aCount] = 0;
    // Assigning with an explicit length keeps zero units inside the string; without it the text
    // would end at the first one.
    theResult.assign (aStage, static_cast<size_t> (aCount));
    return true;
}

// The attribute arrays are written as the memory image of their elements.
static_assert (sizeof (ModelData_Color) == 16, "a colour is four floats");
// These sizes are part of the stored format: a change would alter the bytes in the stream, so it
// stops the build here.
static_assert (sizeof (ModelData_BaseVector<float>) == 12, "a normal is three floats");
static_assert (sizeof (ModelData_Point2d) == 16, "a texture coordinate is two doubles");

// A null handle and an empty array both become the count 0 with nothing after it, so a reader
// cannot tell them apart.
template <typename TheArray>
bool FormatArray (const opencascade::handle<TheArray>& theArray, std::ostream& theStream)
{
    const int32_t aCount = theArray.IsNull() ? 0 : static_cast<int32_t> (theArray->size());
    ModelData_BinFormatHelper::FormatBuffer (&aCount, sizeof (aCount), theStream);
    if (aCount > 0) {
        ModelData_BinFormatHelper::FormatBuffer (theArray->data(), sizeof (typename TheArray::value_type) * static_cast<size_t> (aCount),
                                                 theStream);
    }
    return true;
}

//! Reads an attribute array into a new node of type N holding an array of type A.
template <typename N, typename A, typename H>
bool ParseNode (std::istream& theStream, H& theNode)
{
    opencascade::handle<A> anArray;
    // ParseX3DHVector returns true and leaves the handle null for the count 0, which is why
    // success and a null array are tested separately.
    if (!ModelData_BinFormatHelper::ParseX3DHVector (theStream, anArray)) {
        return false;
    }
    if (!anArray.IsNull()) {
        // An empty array makes no node, so a handle that already held one keeps it.
        theNode = new N (anArray);
    }
    return true;
}

} // namespace ModelData_BinFormatHelperTools

bool ModelData_BinFormatHelper::Format (const opencascade::handle<X3DRendering_X3DColorNode>& theNode, std::ostream& theStream)
{
    // The cast gives null both for a null node and for a node of another class; either way the
    // count 0 is written, so the stream keeps its structure.
    const opencascade::handle<X3DRendering_Color> aNode = opencascade::handle<X3DRendering_Color>::DownCast (theNode);
    // Field may itself return a null handle; FormatArray handles that as an empty array.
    return ModelData_BinFormatHelperTools::FormatArray (aNode.IsNull() ? opencascade::handle<X3DBase_MFColor>() : aNode->Field(), theStream);
}

bool ModelData_BinFormatHelper::Format (const opencascade::handle<X3DRendering_X3DNormalNode>& theNode, std::ostream& theStream)
{
    const opencascade::handle<X3DRendering_Normal> aNode = opencascade::handle<X3DRendering_Normal>::DownCast (theNode);
    return ModelData_BinFormatHelperTools::FormatArray (aNode.IsNull() ? opencascade::handle<X3DBase_MFVec3f>() : aNode->Field(), theStream);
}

bool ModelData_BinFormatHelper::Format (const opencascade::handle<X3DRendering_X3DTextureCoordinateNode>& theNode, std::ostream& theStream)
{
    const opencascade::handle<X3DRendering_TextureCoordinate> aNode =
        opencascade::handle<X3DRendering_TextureCoordinate>::DownCast (theNode);
    return ModelData_BinFormatHelperTools::FormatArray (aNode.IsNull() ? opencascade::handle<X3DBase_MFVec2f>() : aNode->Field(), theStream);
}

bool ModelData_BinFormatHelper::Parse (std::istream& theStream, opencascade::handle<X3DRendering_Color>& theNode)
{
    return ModelData_BinFormatHelperTools::ParseNode<X3DRendering_Color, X3DBase_MFColor> (theStream, theNode);
}

bool ModelData_BinFormatHelper::Parse (std::istream& theStream, opencascade::handle<X3DRendering_Normal>& theNode)
{
    return ModelData_BinFormatHelperTools::ParseNode<X3DRendering_Normal, X3DBase_MFVec3f> (theStream, theNode);
}

bool ModelData_BinFormatHelper::Parse (std::istream& theStream, opencascade::handle<X3DRendering_TextureCoordinate>& theNode)
{
    return ModelData_BinFormatHelperTools::ParseNode<X3DRendering_TextureCoordinate, X3DBase_MFVec2f> (theStream, theNode);
}

// The abstract handle types need overloads of their own, because a handle of the concrete class
// cannot be bound to the caller's reference. The node created is still the concrete one, so Format
// finds it again with its cast.
bool ModelData_BinFormatHelper::Parse (std::istream& theStream, opencascade::handle<X3DRendering_X3DColorNode>& theNode)
{
    return ModelData_BinFormatHelperTools::ParseNode<X3DRendering_Color, X3DBase_MFColor> (theStream, theNode);
}

bool ModelData_BinFormatHelper::Parse (std::istream& theStream, opencascade::handle<X3DRendering_X3DNormalNode>& theNode)
{
    return ModelData_BinFormatHelperTools::ParseNode<X3DRendering_Normal, X3DBase_MFVec3f> (theStream, theNode);
}

bool ModelData_BinFormatHelper::Parse (std::istream& theStream, opencascade::handle<X3DRendering_X3DTextureCoordinateNode>& theNode)
{
    return ModelData_BinFormatHelperTools::ParseNode<X3DRendering_TextureCoordinate, X3DBase_MFVec2f> (theStream, theNode);
}

bool ModelData_BinFormatHelper::FormatBuffer (const void* theData, size_t theSize, std::ostream& theStream)
{
    // An empty block may come with a null data pointer, so write is not called for it.
    if (theSize > 0) {
        theStream.write (static_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    }
    return true;
}

bool ModelData_BinFormatHelper::Format (const Base_UTF16String& theString, std::ostream& theStream)
{
    // The count is in code units, not characters: one outside the basic plane counts as 2 and
    // takes 4 bytes.
    const int32_t aCount = static_cast<int32_t> (theString.Length());
    FormatBuffer (&aCount, sizeof (aCount), theStream);
    return FormatBuffer (theString.Data(), static_cast<size_t> (aCount) * 2, theStream);
}

bool ModelData_BinFormatHelper::Format (const StringType& theString, std::ostream& theStream)
{
    const int32_t aCount = static_cast<int32_t> (theString.size());
    FormatBuffer (&aCount, sizeof (aCount), theStream);
    return FormatBuffer (theString.data(), static_cast<size_t> (aCount), theStream);
}

bool ModelData_BinFormatHelper::ParseBuffer (std::istream& theStream, void* theDest, size_t theSize)
{
    // This test comes before the one for size 0, so even an empty read fails on a stream that has
    // already failed or hit its end.
    if (!theStream.good()) {
        return false;
    }
    if (theSize == 0) {
        return true;
    }
    theStream.read (static_cast<char*> (theDest), static_cast<std::streamsize> (theSize));
    // A read that stops exactly at the last byte does not set the end flag, so the final block of
    // a stream still succeeds.
    return static_cast<size_t> (theStream.gcount()) == theSize && theStream.good();
}

bool ModelData_BinFormatHelper::ParseCount (std::istream& theStream, size_t theElemSize, int32_t& theCount)
{
    int32_t aCount = 0;
    // A negative count is refused before it is converted to an unsigned type, where it would
    // become a huge number.
    if (!ParsePOD (theStream, aCount) || aCount < 0) {
        return false;
    }
    const int64_t aLeft = Remaining (theStream);
    // Dividing the bytes left avoids the overflow that multiplying the count could cause. With 10
    // bytes left and 4-byte elements, 10 / 4 = 2, so a count of 3 is refused. A negative aLeft
    // means the length is unknown, and the check is skipped; ParseBlock then limits the growth.
    if (aLeft >= 0 && theElemSize > 0 && static_cast<uint64_t> (aCount) > static_cast<uint64_t> (aLeft) / theElemSize) {
        // More elements announced than the stream holds: it is cut or corrupt.
        // The read would run into the end, so the end is flagged as reached.
        theStream.setstate (std::ios::failbit | std::ios::eofbit);
        return false;
    }
    // Set only on success, so a refused count does not reach the caller.
    theCount = aCount;
    return true;
}

int64_t ModelData_BinFormatHelper::Remaining (std::istream& theStream)
{
    // Seeking on the buffer leaves the stream's state flags untouched, which tellg and seekg may
    // change.
    std::streambuf* aBuf = theStream.rdbuf();
    if (aBuf == nullptr) {
        return 0;
    }
    const std::streampos aCur = aBuf->pubseekoff (0, std::ios::cur, std::ios::in);
    if (aCur == std::streampos (-1)) {
        return -1;
    }
    // The end is found by moving there, so the position has to be put back before returning. This
    // is done ahead of the test on anEnd, so that it also happens when the end cannot be found.
    const std::streampos anEnd = aBuf->pubseekoff (0, std::ios::end, std::ios::in);
    aBuf->pubseekpos (aCur, std::ios::in);
    if (anEnd == std::streampos (-1)) {
        return -1;
    }
    // A position at or past the end counts as nothing left, so -1 keeps its one meaning of unknown
    // length.
    return anEnd > aCur ? static_cast<int64_t> (anEnd - aCur) : 0;
}

bool ModelData_BinFormatHelper::Parse (std::istream& theStream, StringType& theString)
{
    return ModelData_BinFormatHelperTools::ParseString<char> (theStream, theString);
}

bool ModelData_BinFormatHelper::Parse (std::istream& theStream, Base_UTF16String& theString)
{
    // Fills the string held inside theString, which stays as it was if the read fails.
    return ModelData_BinFormatHelperTools::ParseString<Base_UTF16String::CharType> (theStream, theString.String());
}

} // namespace internal
} // namespace velto
