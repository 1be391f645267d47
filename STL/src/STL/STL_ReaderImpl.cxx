#include <STL_ReaderImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>
#include <Base_StreamProgressStatusHelper.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <STLBase_AsciiParser.hxx>
#include <Base_EndianConverter.hxx>
#include <STLBase_BinaryParser.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <cstring>
#include <vector>
#include <memory>
#include <string>

namespace velto {
namespace internal {

namespace {

//! After an ASCII solid, white space may stand before the next "solid":
//! the stream is left after it only when "solid" follows.
void STL_ReaderImpl_SkipToNextSolid (std::istream& theStream)
{
    const std::istream::pos_type aPos = theStream.tellg();
    std::streambuf*              aBuffer = theStream.rdbuf();
    if (aPos == std::istream::pos_type (-1) || !aBuffer || !STLBase_AsciiParser::SkipSpace (*aBuffer)) {
        theStream.clear();
        return;
    }
    const std::istream::pos_type aSolid = theStream.tellg();
    char                         aHead[5];
    const bool isSolid = theStream.read (aHead, 5) && std::memcmp (aHead, "solid", 5) == 0;
    theStream.clear();
    theStream.seekg (isSolid ? aSolid : aPos);
}

//! Whether the bytes at the stream's place are text that no binary solid
//! can be: a binary solid's header is often text, but its facet count (a
//! count below 2^24 has a zero byte) and its first facet's attribute are
//! not, and the count must fit the file. theLine gets the first line of the
//! text, for the message. The stream is left where it was.
bool STL_ReaderImpl_IsText (std::istream& theStream, std::string& theLine)
{
    const size_t                 aLeft = STLBase_Parser::RemainingBytes (theStream);
    const std::istream::pos_type aPos  = theStream.tellg();
    char                         aHead[84 + 50];
    theStream.read (aHead, sizeof (aHead));
    const size_t aSize = static_cast<size_t> (theStream.gcount());
    theStream.clear();
    theStream.seekg (aPos);
    if (aSize == 0) {
        return false;
    }
    for (size_t i = 0; i < aSize; ++i) {
        const unsigned char c = static_cast<unsigned char> (aHead[i]);
        if ((c < 32 && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') || c == 127) {
            return false;
        }
    }
    if (aSize >= 84) {
        uint32_t aCount = 0;
        std::memcpy (&aCount, aHead + 80, 4);
        Base_EndianConverter::LittleEndianParser().Convert (aCount);
        if (84 + 50 * static_cast<uint64_t> (aCount) <= aLeft) {
            return false;
        }
    }
    size_t anEnd = 0;
    while (anEnd < aSize && anEnd < 60 && aHead[anEnd] != '\n' && aHead[anEnd] != '\r') {
        ++anEnd;
    }
    theLine.assign (aHead, anEnd);
    return true;
}

} // namespace

STL_ReaderImpl::STL_ReaderImpl()
{}

STL_ReaderImpl::~STL_ReaderImpl()
{}

bool STL_ReaderImpl::IsBinary (const char* theHead, size_t theLength)
{
    if (theLength < 5 || std::memcmp (theHead, "solid", 5) != 0) {
        return true;
    }
    // Bytes of 128 and above are text: names of UTF-8 or Latin-1 letters
    // stand there. A binary solid still has a control byte here, as a count
    // below 2^24 has a zero byte.
    for (size_t i = 5; i < theLength; ++i) {
        const unsigned char c = static_cast<unsigned char> (theHead[i]);
        if ((c < 32 && c != '\t' && c != '\n' && c != '\r') || c == 127) {
            return true;
        }
    }
    return false;
}

bool STL_ReaderImpl::IsNextSolid (std::istream& theStream)
{
    // Another binary solid fits its header and the facets its count names
    // into what is left; an ASCII one starts with "solid" and reads as text.
    const size_t            aLeft = STLBase_Parser::RemainingBytes (theStream);
    const std::istream::pos_type aPos  = theStream.tellg();
    char                    aHead[84];
    theStream.read (aHead, 84);
    const bool hasHead = theStream.gcount() == 84;
    theStream.clear();
    theStream.seekg (aPos);
    if (!hasHead) {
        return false;
    }
    if (!IsBinary (aHead, 84)) {
        return true;
    }
    uint32_t aCount = 0;
    std::memcpy (&aCount, aHead + 80, 4);
    Base_EndianConverter::LittleEndianParser().Convert (aCount);
    return aCount > 0 && 84 + 50 * static_cast<uint64_t> (aCount) <= aLeft;
}

bool STL_ReaderImpl::ReadFile (std::istream& theStream)
{
    myModel.Clear();
    const double           aFactor = myParameters.Impl()->myLengthCoefficient;
    Standard_CLocaleSentry aLocale;
    Base_StreamProgressStatusHelper aProgress (theStream, myProgressStatus, 2000);

    size_t aSolid       = 0;
    size_t aNbNonFinite = 0;
    // Each solid's facets left out as damaged, told once the reading is
    // done: with nothing read, the first reason is the failure's.
    std::vector<std::string> aDamaged;
    std::string              aFirstDamaged;
    // Facets on a vertex beyond any model's size, and the first one's text.
    size_t      aNbBeyond = 0;
    std::string aFirstBeyond;
    std::string aFailure;
    STLBase_Parser::PointList aPoints;
    {
        // A UTF-8 byte order mark before "solid" (text editors add it): the
        // text is still ASCII STL, not a binary header.
        const std::istream::pos_type aStart = theStream.tellg();
        char aMark[3] = { 0, 0, 0 };
        theStream.read (aMark, 3);
        const bool hasMark = theStream.gcount() == 3 && std::memcmp (aMark, "\xEF\xBB\xBF", 3) == 0;
        theStream.clear();
        if (!hasMark) {
            theStream.seekg (aStart);
        }
    }
    while (theStream.good()) {
        const std::istream::pos_type aPos = theStream.tellg();
        char                         aHead[84];
        theStream.read (aHead, 5);
        if (theStream.gcount() < 5) {
            break;
        }
        bool isBinary = std::memcmp (aHead, "solid", 5) != 0;
        if (!isBinary) {
            theStream.read (aHead + 5, 79);
            if (!theStream.good()) {
                // "solid" and less than a binary header: nothing to read.
                break;
            }
            isBinary = IsBinary (aHead, 84);
        }
        theStream.clear();
        theStream.seekg (aPos);

        // Text that does not start with "solid" (a comment line before it,
        // words after the last solid) is neither ASCII nor binary STL: read
        // as binary, it gave facets of letters, and messages of them.
        std::string aText;
        if (isBinary && STL_ReaderImpl_IsText (theStream, aText)) {
            if (myModel.IsEmpty()) {
                aFailure = (aSolid == 0 ? std::string ("the file is text that") : "the text after solid " + std::to_string (aSolid))
                         + " does not start with \"solid\" (its first line: \"" + aText
                         + "\"): it is neither ASCII STL, which starts with \"solid\", nor binary STL";
            } else {
                VELTO_LOG_WARNING ("STL: the text after solid " << aSolid << " (from byte " << static_cast<long long> (aPos)
                                                                << ", its first line \"" << aText.c_str()
                                                                << "\") does not start with \"solid\" and is not read; the solids before it are kept");
            }
            break;
        }

        std::unique_ptr<STLBase_Parser> aParser;
        if (isBinary) {
            aParser.reset (new STLBase_BinaryParser());
        } else {
            aParser.reset (new STLBase_AsciiParser());
        }
        Base_UTF16String aName;
        aPoints.clear();
        const bool isRead = aParser->ParseTriangles (theStream, aFactor, aProgress, aName, aPoints);
        ++aSolid;
        aNbNonFinite += aParser->NumberOfNonFinite();
        const auto aSolidLabel = [&]() {
            return "solid " + std::to_string (aSolid) + (aName.IsEmpty() ? "" : " '" + std::string (aName.ToUTF8().Data()) + "'") + " ("
                 + (isBinary ? "binary" : "ASCII") + ")";
        };
        // A solid the file ends inside keeps its whole facets: they are what
        // the file holds, and the ERROR says what was lost.
        const bool isCut = !isRead && aParser->IsCut() && !aPoints.empty();
        size_t     aNbDamaged = 0;
        if (const auto* anAscii = dynamic_cast<const STLBase_AsciiParser*> (aParser.get())) {
            if (anAscii->NumberOfStrayWords() > 0) {
                VELTO_LOG_WARNING ("STL: " << aSolidLabel().c_str() << ": " << anAscii->NumberOfStrayWords()
                                           << " word(s) in facets are not STL and are passed over (the first: \"" << anAscii->FirstStrayWord().c_str()
                                           << "\"); normals are not used, the facets are read");
            }
            // Content lost: each damaged facet is left out, the others kept.
            aNbDamaged = anAscii->NumberOfDamaged();
            if (aNbDamaged > 0) {
                if (aDamaged.empty()) {
                    aFirstDamaged = anAscii->FirstDamaged();
                }
                aDamaged.push_back ("STL: " + aSolidLabel() + ": "
                                    + (aNbDamaged == 1 ? std::string ("a facet that does not parse is left out: ")
                                                       : std::to_string (aNbDamaged) + " facets that do not parse are left out, the first: ")
                                    + anAscii->FirstDamaged() + "; the " + std::to_string (aPoints.size() / 3) + " other facet(s) are kept");
            }
        }
        if (aParser->NumberOfBeyond() > 0 && aNbBeyond == 0) {
            aFirstBeyond = Base_ModelSize::Beyond ("STL: the vertex of facet " + std::to_string (aParser->FirstBeyondFacet()) + " of "
                                                       + aSolidLabel(),
                                                   "coordinate", aParser->FirstBeyondValue(), Base_ModelSize::FacesLost);
        }
        aNbBeyond += aParser->NumberOfBeyond();
        if (!isRead && !isCut) {
            // With nothing read before it, the ERROR at the end tells it.
            aFailure = aParser->Error();
            if (!myModel.IsEmpty()) {
                VELTO_LOG_WARNING ("STL: " << aSolidLabel().c_str() << " was not read: " << aParser->Error().c_str()
                                           << "; the solids before it are kept");
            }
            break;
        }
        if (isCut) {
            VELTO_LOG_ERROR ("STL: " << aSolidLabel().c_str() << ": " << aParser->Error().c_str() << "; the " << aPoints.size() / 3
                                     << " facet(s) read are kept");
        }
        if (aPoints.empty()) {
            if (aParser->NumberOfNonFinite() == 0 && aParser->NumberOfBeyond() == 0 && aNbDamaged == 0) {
                // A solid without facets ends the reading.
                break;
            }
            if (!isBinary) {
                STL_ReaderImpl_SkipToNextSolid (theStream);
            }
            continue;
        }
        ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
        aSet.AddCoordinates (aPoints.data(), aPoints.size());
        ModelData_PolyRepresentation aRep ((ModelData_BaseObject::initialized()));
        aRep.Add (aSet);
        myModel.AddRoot (ModelData_Part (aRep, aName));
        if (isCut) {
            break;
        }
        if (!isBinary) {
            STL_ReaderImpl_SkipToNextSolid (theStream);
        } else if (!IsNextSolid (theStream)) {
            const size_t aLeft = STLBase_Parser::RemainingBytes (theStream);
            if (aLeft > 0) {
                VELTO_LOG_WARNING ("STL: " << aLeft << " bytes (" << aLeft / 50 << " facets) follow the facets that binary solid "
                                           << aSolid << " declares and are not read: its facet count is too small");
            }
            break;
        }
    }
    if (!myModel.IsEmpty() || !aFailure.empty()) {
        for (const std::string& aText : aDamaged) {
            VELTO_LOG_ERROR (aText.c_str());
        }
    }
    if (aNbBeyond > 0) {
        VELTO_LOG_ERROR (aFirstBeyond << " (" << aNbBeyond << " facet(s) left out)");
    }
    if (aNbNonFinite > 0) {
        VELTO_LOG_ERROR ("STL: " << aNbNonFinite << " facet(s) with coordinates that are not finite were left out");
    }
    if (myModel.IsEmpty() && !myProgressStatus.WasCanceled()) {
        VELTO_LOG_ERROR ("STL: no facet was read"
                         << (!aFailure.empty()     ? ": " + aFailure
                             : !aDamaged.empty() ? ": " + aFirstDamaged
                             : aSolid == 0       ? std::string (": the file is empty")
                                                 : std::string()));
    }
    return !myModel.IsEmpty();
}

bool STL_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    if (myModel.IsEmpty()) {
        return false;
    }
    theModel.Merge (myModel, myProgressStatus);
    return true;
}

} // namespace internal
} // namespace velto
