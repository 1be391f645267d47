#include <OBJBase_Parser.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_TextureParameters.hxx>
#include <OBJ_ReaderParameters.hxx>

#include <boost/filesystem/operations.hpp>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace velto {
namespace internal {

namespace {

const char THE_OBJBase_Parser_NoMaterial[] = "veltonomaterial";

inline bool OBJBase_Parser_IsSpace (char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

//! A material's name as newmtl gives it and usemtl names it: white space
//! at its ends is not part of it. Writers pad the one line or the other
//! (a tab after newmtl, blanks after usemtl), and the faces of such a
//! usemtl once found no material.
std::string OBJBase_Parser_MaterialName (const std::string& theText)
{
    size_t aStart = 0, anEnd = theText.size();
    while (aStart < anEnd && OBJBase_Parser_IsSpace (theText[aStart])) {
        ++aStart;
    }
    while (anEnd > aStart && OBJBase_Parser_IsSpace (theText[anEnd - 1])) {
        --anEnd;
    }
    return theText.substr (aStart, anEnd - aStart);
}

//! Whether the line ends in a backslash (before a carriage return and
//! blanks): then the backslash and what follows it become one blank, for
//! the next line to be appended.
bool OBJBase_Parser_Continues (std::string& theLine)
{
    size_t anEnd = theLine.size();
    while (anEnd > 0 && OBJBase_Parser_IsSpace (theLine[anEnd - 1])) {
        --anEnd;
    }
    if (anEnd == 0 || theLine[anEnd - 1] != '\\') {
        return false;
    }
    theLine.resize (anEnd - 1);
    theLine.push_back (' ');
    return true;
}

//! The statement word and its arguments: the rest of the line after the one
//! character that follows the word, cut at the first (or, for MTL text, a
//! last) carriage return. False for a blank line.
bool OBJBase_Parser_Split (const std::string& theLine, std::string& theWord, std::string& theArguments, bool theCutFirstCR)
{
    size_t aStart = 0;
    while (aStart < theLine.size() && OBJBase_Parser_IsSpace (theLine[aStart])) {
        ++aStart;
    }
    if (aStart == theLine.size()) {
        return false;
    }
    size_t anEnd = aStart;
    while (anEnd < theLine.size() && !OBJBase_Parser_IsSpace (theLine[anEnd])) {
        ++anEnd;
    }
    theWord.assign (theLine, aStart, anEnd - aStart);
    if (anEnd + 1 < theLine.size()) {
        theArguments.assign (theLine, anEnd + 1, std::string::npos);
    } else {
        theArguments.clear();
    }
    const size_t aCR = theCutFirstCR ? theArguments.find ('\r') : theArguments.rfind ('\r');
    if (aCR != std::string::npos) {
        theArguments.resize (aCR);
    }
    return true;
}

//! One real number at theText after blanks, in the C locale whatever the
//! process locale is; theEnd is where it ends (theText when there is none).
//! A number too large for a double ("1e400") is told by theIsTooLarge and
//! held as an infinity of its sign; one too small is 0.
double OBJBase_Parser_Real (const char* theText, const char*& theEnd, bool& theIsTooLarge)
{
    theIsTooLarge     = false;
    const char* aText = theText;
    while (*aText == ' ' || *aText == '\t' || *aText == '\v' || *aText == '\f') {
        ++aText;
    }
    const char* const aFrom = *aText == '+' && aText[1] != '-' ? aText + 1 : aText;
    const char* const aLast = aFrom + std::strlen (aFrom);
    double            aValue = 0.;
    const auto        aRead  = std::from_chars (aFrom, aLast, aValue);
    theEnd                   = aRead.ptr == aFrom ? theText : aRead.ptr;
    if (aRead.ec == std::errc::result_out_of_range) {
        // Out of a double's range: too large unless its exponent is negative.
        const char* const anExponent = std::find_if (aFrom, aRead.ptr, [] (char c) { return c == 'e' || c == 'E'; });
        const bool        isTiny     = anExponent != aRead.ptr && anExponent + 1 != aRead.ptr && anExponent[1] == '-';
        theIsTooLarge                = !isTiny;
        aValue = isTiny ? 0. : (*aFrom == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
    } else if (aRead.ptr == aFrom) {
        return 0.;
    }
    return aValue;
}

//! A value as the message tells it, in the C locale.
std::string OBJBase_Parser_Text (double theValue)
{
    std::ostringstream aText;
    aText.imbue (std::locale::classic());
    aText << theValue;
    return aText.str();
}

//! Up to theCount reals after white space, as "%f %f %f" finds them; the
//! number found. theTooLarge gets the text of the first value too large for
//! a double, if any.
int OBJBase_Parser_Reals (const std::string& theText, double* theValues, int theCount, std::string& theTooLarge)
{
    const char* aCursor = theText.c_str();
    for (int i = 0; i < theCount; ++i) {
        const char* anEnd      = nullptr;
        bool        isTooLarge = false;
        const double aValue    = OBJBase_Parser_Real (aCursor, anEnd, isTooLarge);
        if (anEnd == aCursor) {
            return i;
        }
        if (isTooLarge && theTooLarge.empty()) {
            const char* aStart = aCursor;
            while (*aStart == ' ' || *aStart == '\t') {
                ++aStart;
            }
            theTooLarge.assign (aStart, anEnd);
        }
        theValues[i] = aValue;
        aCursor      = anEnd;
    }
    return theCount;
}

//! A face entry as a whole number: sign and digits, stopping at the first
//! other character. Throws as the standard conversion does.
long long OBJBase_Parser_Integer (const char* theText, size_t theLength)
{
    size_t i        = 0;
    bool   isNegative = false;
    if (i < theLength && (theText[i] == '+' || theText[i] == '-')) {
        isNegative = theText[i] == '-';
        ++i;
    }
    if (i == theLength || !std::isdigit (static_cast<unsigned char> (theText[i]))) {
        throw std::invalid_argument ("stoi");
    }
    long long aValue = 0;
    for (; i < theLength && std::isdigit (static_cast<unsigned char> (theText[i])); ++i) {
        aValue = aValue * 10 + (theText[i] - '0');
        if (aValue > static_cast<long long> (INT_MAX) + 1) {
            throw std::out_of_range ("stoi");
        }
    }
    aValue = isNegative ? -aValue : aValue;
    if (aValue > INT_MAX || aValue < INT_MIN) {
        throw std::out_of_range ("stoi");
    }
    return aValue;
}

//! The 0-based index of a face entry: relative entries count back from the
//! list's current size; one that cannot be an index gives -1 (left out when
//! the part is built).
int OBJBase_Parser_Index (long long theValue, size_t theSize)
{
    long long anIndex = 0;
    if (theValue > 0) {
        anIndex = theValue - 1;
    } else if (theValue < 0) {
        anIndex = static_cast<long long> (theSize) + theValue;
    }
    return (anIndex < 0 || anIndex > INT_MAX) ? -1 : static_cast<int> (anIndex);
}

//! One word after blanks; the cursor moves past it.
std::string OBJBase_Parser_Word (const std::string& theText, size_t& theCursor)
{
    while (theCursor < theText.size() && (theText[theCursor] == ' ' || theText[theCursor] == '\t')) {
        ++theCursor;
    }
    const size_t aStart = theCursor;
    while (theCursor < theText.size() && !OBJBase_Parser_IsSpace (theText[theCursor])) {
        ++theCursor;
    }
    return theText.substr (aStart, theCursor - aStart);
}

//! A number read as one word: false when the word is not a number.
bool OBJBase_Parser_Number (const std::string& theWord, double& theValue)
{
    char* anEnd = nullptr;
    theValue    = std::strtod (theWord.c_str(), &anEnd);
    if (anEnd == theWord.c_str()) {
        theValue = 0.;
        return false;
    }
    return true;
}

//! A word that is a number as a whole, in the C locale: a texture option's
//! value, where the word after the values may be a file name that starts
//! with digits ("2d.png").
bool OBJBase_Parser_IsNumber (const std::string& theWord, double& theValue)
{
    const char* anEnd      = nullptr;
    bool        isTooLarge = false;
    theValue               = OBJBase_Parser_Real (theWord.c_str(), anEnd, isTooLarge);
    return !theWord.empty() && anEnd == theWord.c_str() + theWord.size();
}

//! Whether a vertex statement's arguments carry a colour after the point:
//! six words or more ("x y z r g b"); a fourth alone is a weight. A word
//! that starts with "#" begins a comment, as after a face's entries.
bool OBJBase_Parser_HasColour (const std::string& theText)
{
    int  aNbWords = 0;
    bool isInWord = false;
    for (const char aChar : theText) {
        const bool isSpace = OBJBase_Parser_IsSpace (aChar);
        if (!isSpace && !isInWord && aChar == '#') {
            return false;
        }
        if (!isSpace && !isInWord && ++aNbWords == 6) {
            return true;
        }
        isInWord = !isSpace;
    }
    return false;
}

//! The names a statement's text may give before a comment that follows it
//! on its line ("usemtl Red # the roof"): the text before each "#" that
//! follows white space, without white space at its ends, the longest first
//! (a name may hold " #" itself: "Paint #2").
std::vector<std::string> OBJBase_Parser_BeforeComment (const std::string& theName)
{
    std::vector<std::string> aNames;
    for (size_t i = theName.size(); i-- > 1;) {
        if (theName[i] == '#' && OBJBase_Parser_IsSpace (theName[i - 1])) {
            aNames.push_back (OBJBase_Parser_MaterialName (theName.substr (0, i)));
        }
    }
    return aNames;
}

//! Statements of OBJ that the reader does not read: each kind is counted
//! and told, as a loss where its geometry is lost.
struct OBJBase_Parser_NotRead
{
    const char* myWords[3];
    const char* myWhat;
    size_t      myCount;
    size_t      myFirstLine;
    bool        myIsLoss;
};

bool OBJBase_Parser_IsInside (const boost::filesystem::path& thePath, const boost::filesystem::path& theFolder)
{
    auto anIt = thePath.begin();
    for (auto aFolderIt = theFolder.begin(); aFolderIt != theFolder.end(); ++aFolderIt, ++anIt) {
        if (anIt == thePath.end() || *anIt != *aFolderIt) {
            return false;
        }
    }
    return true;
}

} // namespace

OBJBase_Parser::OBJBase_Parser (std::istream& theStream, const Base_UTF16String& theBaseDirectory)
: myStream (theStream),
  myBaseDirectory (theBaseDirectory),
  myNbNonFinite (0),
  myNbBeyond (0),
  myLineNumber (0),
  myNbContinuations (0),
  myIsBOMChecked (false)
{
    myTextures.SetTextureDirectory (Base_UTF16String ("Textures/"));
}

OBJBase_Parser::~OBJBase_Parser()
{}

bool OBJBase_Parser::ReadStatement (std::string& theWord, std::string& theArguments)
{
    while (std::getline (myStream, myLine)) {
        myLineNumber += 1 + myNbContinuations;
        myNbContinuations = 0;
        if (!myIsBOMChecked) {
            myIsBOMChecked = true;
            // A byte-order mark would spoil the first statement.
            if (myLine.compare (0, 3, "\xEF\xBB\xBF") == 0) {
                myLine.erase (0, 3);
            }
        }
        // A backslash that ends a line continues its statement on the next
        // one (Rhino writes long faces so); the statement keeps the number
        // of the line it starts on.
        std::string aNext;
        while (OBJBase_Parser_Continues (myLine) && std::getline (myStream, aNext)) {
            ++myNbContinuations;
            myLine += aNext;
        }
        if (OBJBase_Parser_Split (myLine, theWord, theArguments, true)) {
            return true;
        }
    }
    return false;
}

bool OBJBase_Parser::ParseFaceData (const std::string& theText, OBJBase_Object& theObject) const
{
    const size_t V = myPoints.size(), N = myNormals.size(), T = myTexCoords.size();
    size_t       aVertices, aTexCoords, aNormals;
    theObject.Sizes (aVertices, aTexCoords, aNormals);

    int    aCount     = 0;
    int    aComponent = 0;
    size_t i          = 0;
    const size_t anEnd = std::min (theText.size(), theText.find ('#'));
    while (i <= anEnd) {
        const size_t aStart = i;
        while (i < anEnd && theText[i] != ' ' && theText[i] != '\t' && theText[i] != '/') {
            ++i;
        }
        const bool isSlash = i < anEnd && theText[i] == '/';
        if (i > aStart) {
            const long long aValue = OBJBase_Parser_Integer (theText.data() + aStart, i - aStart);
            if (aComponent == 0) {
                theObject.AddVertexIndex (OBJBase_Parser_Index (aValue, V));
                ++aCount;
            } else if (aComponent == 1) {
                theObject.AddTexCoordIndex (OBJBase_Parser_Index (aValue, T));
            } else if (aComponent == 2) {
                theObject.AddNormalIndex (OBJBase_Parser_Index (aValue, N));
            }
        }
        aComponent = isSlash ? aComponent + 1 : 0;
        ++i;
    }
    if (aCount >= 3) {
        theObject.AddVertexIndicesCount (aCount);
        return true;
    }
    theObject.Truncate (aVertices, aTexCoords, aNormals);
    return false;
}

void OBJBase_Parser::ReportDropped (const std::string& theName, const OBJBase_Object::Dropped& theDropped)
{
    if (theDropped.myOutOfRange > 0) {
        // Faces of the file lost to a damaged index: the read is not whole.
        VELTO_LOG_ERROR ("OBJ: " << theDropped.myOutOfRange << " face(s) of object '" << theName.c_str()
                                 << "' refer to vertices, normals or texture coordinates that do not exist; left out");
    }
    myNbNonFinite += theDropped.myNonFinite;
    myNbBeyond += theDropped.myBeyond;
}

void OBJBase_Parser::FinishUnnamed (const std::shared_ptr<OBJBase_Object>& theObject)
{
    if (theObject->IsNull() || !theObject->Name().empty()) {
        return;
    }
    OBJBase_Object::Dropped aDropped;
    const ModelData_Part    aPart = theObject->CreateMDPart (myPoints, myNormals, myTexCoords, aDropped);
    ReportDropped (theObject->Name(), aDropped);
    if (!aPart.IsNull()) {
        myModel.AddRoot (aPart);
    }
}

bool OBJBase_Parser::Parse (const Base_ProgressStatus& theStatus, const OBJ_ReaderParameters& theParameters)
{
    const double aCoef       = theParameters.UnitCoef();
    const bool   isParallel  = theParameters.Impl()->myConcurrency;
    myModel.Clear();
    myNbNonFinite = 0;
    myNbBeyond    = 0;
    bool isGrouping = theParameters.EnforceGrouping();
    bool isFacesSeen = false;

    std::unordered_map<std::string, std::shared_ptr<OBJBase_Object> > aNamedTable;
    std::vector<std::shared_ptr<OBJBase_Object> >                    aNamedList;
    std::string aMaterial = THE_OBJBase_Parser_NoMaterial;
    size_t      aStatementNb = 1, aFaceNb = 1, anAccumulated = 0;
    size_t      aNbColoured    = 0;
    size_t      aColouredFirst = 0;
    size_t      anIncomplete = 0;
    std::string anIncompleteFirst;
    // Face statements of fewer than three corners (a file cut in the
    // middle of its last face gives one): nothing to add, but told.
    size_t      aNbShortFaces = 0, aShortFaceFirst = 0;
    size_t      aNbTooLarge = 0, aNbPointsTooLarge = 0, aNbPointsNonFinite = 0, aNbNonFiniteValues = 0;
    std::string aNonFiniteFirst;
    std::string aTooLargeFirst;
    // Vertices a model can hold but none does (Base_ModelSize): the first
    // one's line and value, as the file gives it.
    size_t      aNbBeyond = 0, aBeyondLine = 0;
    double      aBeyondValue = 0.;
    // The line of a statement that is incomplete and has no line end: the
    // file stops inside it, so it was cut there (0: none).
    size_t      aCutLine = 0;

    std::unique_ptr<Base_ProgressScope> aScopeA (new Base_ProgressScope (theStatus, 70.f));
    aScopeA->SetRange (0.f, 100.f);

    auto aCurrent = std::make_shared<OBJBase_Object>();
    aCurrent->SetMaterial (aMaterial, FindMaterial (aMaterial));

    OBJBase_Parser_NotRead aNotRead[] = {
        { { "l", nullptr, nullptr }, "line", 0, 0, true },
        { { "p", nullptr, nullptr }, "point", 0, 0, true },
        { { "curv", "curv2", "surf" }, "free-form curve or surface", 0, 0, true },
        // Texture maps chosen outside the materials (an old way of texturing
        // that later writers left): no geometry is lost, nor any material.
        { { "usemap", "maplib", nullptr }, "texture map", 0, 0, false },
    };
    std::string aNotReadKept;
    myNotRead.clear();

    std::string aWord, anArguments;
    bool        isCancelled = false;
    while (ReadStatement (aWord, anArguments)) {
        if ((aStatementNb & 255) == 1 && theStatus.WasCanceled()) {
            isCancelled = true;
            break;
        }
        const char aFirst = aWord[0];
        // "usemap" names a texture map, not a material.
        const bool isUseMaterial = aFirst == 'u' && aWord != "usemap";
        bool       isNew  = false;
        if (aFirst == 'g' || aFirst == 'o') {
            isNew      = isGrouping;
            isGrouping = true;
        } else if (!isGrouping) {
            if (aFirst == 'f' && !isFacesSeen) {
                isFacesSeen = true;
            } else if (isFacesSeen && (aWord == "v" || aFirst == 'm' || isUseMaterial)) {
                isFacesSeen = false;
                isNew       = true;
            }
        }
        if (isNew) {
            if (!aCurrent->IsNull() && aCurrent->Name().empty()) {
                VELTO_LOG_TRACE ("Accumulate object data: " << anAccumulated);
                ++anAccumulated;
                FinishUnnamed (aCurrent);
            }
            aCurrent = std::make_shared<OBJBase_Object>();
            aCurrent->SetMaterial (aMaterial, FindMaterial (aMaterial));
        }

        if (aFirst == 'f') {
            if (!ParseFaceData (anArguments, *aCurrent)) {
                aCutLine = myStream.eof() ? myLineNumber : aCutLine;
                if (aNbShortFaces++ == 0) {
                    aShortFaceFirst = myLineNumber;
                }
                if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
                    VELTO_LOG_DEBUG ("Object " << anAccumulated << " [" << aCurrent->Name().c_str() << "]"
                                               << " : The data of the face " << aFaceNb << " is not complete. line " << aStatementNb);
                }
            }
            if (aFaceNb % 10000 == 0) {
                Base_ProgressScope aStep (*aScopeA, 1.f);
            }
            ++aFaceNb;
        } else if (aFirst == 'g' || aFirst == 'o') {
            aCurrent->SetName (anArguments);
            if (!anArguments.empty()) {
                VELTO_LOG_TRACE ("Accumulate object data: " << anAccumulated << " [" << anArguments.c_str() << "]");
                ++anAccumulated;
                const auto anIt = aNamedTable.emplace (anArguments, aCurrent);
                if (anIt.second) {
                    aNamedList.push_back (aCurrent);
                } else {
                    aCurrent = anIt.first->second;
                    aCurrent->SetMaterial (aMaterial, FindMaterial (aMaterial));
                }
            }
        } else if (aFirst == 'm' && aWord.size() > 1 && aWord[1] == 't') {
            ParseMtllibData (anArguments);
        } else if (isUseMaterial) {
            aMaterial                         = OBJBase_Parser_MaterialName (anArguments);
            ModelData_Appearance anAppearance = FindMaterial (aMaterial);
            if (anAppearance.IsNull()) {
                // A comment after the name ("usemtl Red # the roof"): the
                // name before it, where no material is named by the whole.
                for (const std::string& aName : OBJBase_Parser_BeforeComment (aMaterial)) {
                    const ModelData_Appearance aNamed = aName.empty() ? ModelData_Appearance() : FindMaterial (aName);
                    if (!aNamed.IsNull()) {
                        aMaterial    = aName;
                        anAppearance = aNamed;
                        break;
                    }
                }
            }
            if (!anAppearance.IsNull() && myMaterials.count (aMaterial) == 0) {
                // Named by the text before the comment on its newmtl line:
                // that is its name, the comment is not.
                anAppearance.Material().SetName (Base_UTF16String (aMaterial.c_str()));
            }
            aCurrent->SetMaterial (aMaterial, anAppearance);
            if (!anAppearance.IsNull()) {
                myModel.Impl()->AppearanceRepository().Insert (anAppearance);
            }
        } else if (aFirst == 'v') {
            const char aSecond = aWord.size() > 1 ? aWord[1] : '\0';
            double     aValues[3] = { 0., 0., 0. };
            std::string aHuge;
            // Values missing or not numbers are read as 0; the first such
            // statement is told at the end, with how many there were.
            const auto aCheck = [&] (int theCount, int theNeeded) {
                if (OBJBase_Parser_Reals (anArguments, aValues, theCount, aHuge) >= theNeeded) {
                    return;
                }
                aCutLine = myStream.eof() ? myLineNumber : aCutLine;
                if (anIncomplete++ == 0) {
                    anIncompleteFirst = "line " + std::to_string (myLineNumber) + ": expected " + std::to_string (theNeeded)
                                      + (theNeeded == 1 ? " number" : " numbers") + " after \"" + aWord + "\"";
                }
            };
            // A finite number of the file that the model cannot hold (beyond
            // a double, beyond a float for a normal, or beyond a double once
            // in millimetres) is told as such, not as "not finite".
            const auto aTooLarge = [&] (const std::string& theText, const char* theHow) {
                if (aNbTooLarge++ == 0) {
                    aTooLargeFirst = "line " + std::to_string (myLineNumber) + ": \"" + theText + "\" " + theHow;
                }
            };
            // A normal or texture coordinate of "nan" or "inf" keeps its
            // place in its list, so that the indices after it hold; the
            // faces' sets that use it are read without such values.
            const auto aNonFinite = [&] (int theCount) {
                if (aHuge.empty() && !std::all_of (aValues, aValues + theCount, [] (double theValue) { return std::isfinite (theValue); })
                    && aNbNonFiniteValues++ == 0) {
                    aNonFiniteFirst = "line " + std::to_string (myLineNumber) + ": \"" + aWord + "\"";
                }
            };
            if (aSecond == 't') {
                // "vt u", its v optional.
                aCheck (2, 1);
                if (!aHuge.empty()) {
                    aTooLarge (aHuge, "in a texture coordinate");
                }
                aNonFinite (2);
                myTexCoords.emplace_back (aValues[0], aValues[1]);
            } else if (aSecond == 'n') {
                aCheck (3, 3);
                aNonFinite (3);
                // A normal is held in floats: one of larger values keeps
                // its direction, scaled into their range.
                const double aMax = std::max ({ std::abs (aValues[0]), std::abs (aValues[1]), std::abs (aValues[2]) });
                if (!aHuge.empty()) {
                    aTooLarge (aHuge, "in a normal");
                } else if (std::isfinite (aMax) && aMax > static_cast<double> (std::numeric_limits<float>::max())) {
                    aTooLarge (OBJBase_Parser_Text (aMax), "in a normal, held in single precision; its direction is kept");
                    for (double& aValue : aValues) {
                        aValue /= aMax;
                    }
                }
                myNormals.emplace_back (static_cast<float> (aValues[0]), static_cast<float> (aValues[1]), static_cast<float> (aValues[2]));
            } else if (aSecond != 'p') {
                aCheck (3, 3);
                // "v x y z r g b": the colours are not read, which is told
                // once at the end rather than lost without a word.
                if (OBJBase_Parser_HasColour (anArguments) && aNbColoured++ == 0) {
                    aColouredFirst = myLineNumber;
                }
                const ModelData_Point aPoint (aValues[0] * aCoef, aValues[1] * aCoef, aValues[2] * aCoef);
                if (!aHuge.empty()) {
                    aTooLarge (aHuge, "in a vertex");
                    ++aNbPointsTooLarge;
                } else {
                    for (int k = 0; k < 3; ++k) {
                        if (std::isfinite (aValues[k]) && !std::isfinite (aPoint.Coord()[k])) {
                            aTooLarge (OBJBase_Parser_Text (std::abs (aValues[k])),
                                       ("in a vertex, times the unit factor " + OBJBase_Parser_Text (aCoef)).c_str());
                            ++aNbPointsTooLarge;
                            break;
                        }
                    }
                }
                const bool isFinite = std::isfinite (aPoint.X()) && std::isfinite (aPoint.Y()) && std::isfinite (aPoint.Z());
                aNbPointsNonFinite += isFinite ? 0 : 1;
                for (int k = 0; isFinite && k < 3; ++k) {
                    if (!Base_ModelSize::IsWithin (aPoint.Coord()[k] * 1e-3)) {
                        if (aNbBeyond++ == 0) {
                            aBeyondLine  = myLineNumber;
                            aBeyondValue = aValues[k];
                        }
                        break;
                    }
                }
                myPoints.push_back (aPoint);
            }
        } else {
            for (OBJBase_Parser_NotRead& aKind : aNotRead) {
                if (std::any_of (std::begin (aKind.myWords), std::end (aKind.myWords),
                                 [&aWord] (const char* theWord) { return theWord && aWord == theWord; })
                    && aKind.myCount++ == 0) {
                    aKind.myFirstLine = myLineNumber;
                }
            }
        }
        ++aStatementNb;
    }
    for (const OBJBase_Parser_NotRead& aKind : aNotRead) {
        if (aKind.myCount > 0) {
            std::string& aText = aKind.myIsLoss ? myNotRead : aNotReadKept;
            aText += (aText.empty() ? "" : ", ") + std::to_string (aKind.myCount) + " " + aKind.myWhat + " statement(s) ('"
                   + aKind.myWords[0] + (aKind.myWords[1] ? std::string ("', '") + aKind.myWords[1] : std::string())
                   + (aKind.myWords[2] ? std::string ("', '") + aKind.myWords[2] : std::string()) + "', the first on line "
                   + std::to_string (aKind.myFirstLine) + ")";
        }
    }
    if (!aCurrent->IsNull() && aCurrent->Name().empty()) {
        VELTO_LOG_TRACE ("Accumulate object data: " << anAccumulated);
        ++anAccumulated;
        FinishUnnamed (aCurrent);
    }
    aCurrent.reset();
    aScopeA.reset();

    const size_t aNbNamed = aNamedList.size();
    if (aNbNamed > 0 && !isCancelled && !theStatus.WasCanceled()) {
        Base_ProgressScope aScopeB (theStatus, 30.f);
        aScopeB.SetRange (0.f, static_cast<float> (aNbNamed));
        std::vector<ModelData_Part>          aParts (aNbNamed);
        std::vector<OBJBase_Object::Dropped> aDropped (aNbNamed);
        std::vector<std::string>             aNamedNames (aNbNamed);
        aNamedTable.clear();
        auto aBuild = [&] (size_t i) {
            Base_ProgressScope aStep (aScopeB, 1.f);
            VELTO_LOG_TRACE ("Convert object: " << i << " [" << aNamedList[i]->Name().c_str() << "]");
            if (!aNamedList[i]->IsNull() && !theStatus.WasCanceled()) {
                aParts[i] = aNamedList[i]->CreateMDPart (myPoints, myNormals, myTexCoords, aDropped[i]);
            }
            // Its lists are not needed any more: memory goes down as parts are made.
            aNamedNames[i] = aNamedList[i]->Name();
            aNamedList[i].reset();
        };
        if (aNbNamed >= 2 && isParallel) {
            // The objects report in their order, as they do on one thread.
            Base_LoggerOrder anOrder (aNbNamed);
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aNbNamed, 1), [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    const Base_LoggerOrder::Slot aSlot (anOrder, i);
                    aBuild (i);
                }
            });
        } else {
            for (size_t i = 0; i < aNbNamed; ++i) {
                aBuild (i);
            }
        }
        for (size_t i = 0; i < aNbNamed; ++i) {
            ReportDropped (aNamedNames[i], aDropped[i]);
            if (!aParts[i].IsNull()) {
                myModel.AddRoot (aParts[i]);
            }
        }
    }
    if (!aNotReadKept.empty() && !myModel.IsEmpty()) {
        VELTO_LOG_WARNING ("OBJ: the file's " << aNotReadKept << " are not read: textures are read from the materials alone");
    }
    if (!myNotRead.empty() && !myModel.IsEmpty()) {
        // Their geometry is lost: the run ends with losses. A file of such
        // elements alone is refused by the reader, which names them.
        VELTO_LOG_ERROR ("OBJ: the file's " << myNotRead << " are left out: the reader reads faces alone");
    }
    if (aCutLine > 0) {
        VELTO_LOG_ERROR ("OBJ: the file ends inside the statement on line " << aCutLine
                                                                           << ", which is incomplete and has no line end: the file looks truncated; "
                                                                              "what could be read is kept");
    }
    if (aNbBeyond > 0) {
        // The faces on such a vertex are left out: no mesher or writer can
        // place them.
        VELTO_LOG_ERROR (Base_ModelSize::Beyond ("OBJ: the vertex on line " + std::to_string (aBeyondLine), "coordinate", aBeyondValue,
                                                 Base_ModelSize::FacesLost)
                         << " (" << myNbBeyond << " face(s), on " << aNbBeyond << " vertex statement(s) of such values)");
    }
    if (aNbTooLarge > 0) {
        VELTO_LOG_WARNING ("OBJ: " << aNbTooLarge << " value(s) are too large to hold, the first on " << aTooLargeFirst);
    }
    if (aNbNonFiniteValues > 0) {
        VELTO_LOG_WARNING ("OBJ: " << aNbNonFiniteValues << " normal or texture coordinate statement(s) hold numbers that are not finite, the first on "
                                   << aNonFiniteFirst << "; each mesh that uses them is read without its normals or texture coordinates");
    }
    if (myNbNonFinite > 0) {
        // Points too large to hold are infinite in the model: the faces using
        // them are counted here as well, and the text says so.
        const char* aWhy = aNbPointsTooLarge == 0 ? "that are not finite"
                         : aNbPointsTooLarge == aNbPointsNonFinite ? "too large to hold"
                                                                   : "that are not finite or too large to hold";
        VELTO_LOG_ERROR ("OBJ: " << myNbNonFinite << " face(s) using coordinates " << aWhy << " were left out");
    }
    if (aNbShortFaces > 0) {
        VELTO_LOG_WARNING ("OBJ: " << aNbShortFaces << " face statement(s) name fewer than three vertices and are left out, the first on line "
                                   << aShortFaceFirst);
    }
    if (aNbColoured > 0) {
        VELTO_LOG_WARNING ("OBJ: " << aNbColoured << " vertex statement(s) carry colours, which are not read, the first on line "
                                   << aColouredFirst);
    }
    if (anIncomplete > 0) {
        VELTO_LOG_WARNING ("OBJ: " << anIncomplete << " vertex, normal or texture coordinate statement(s) lack numbers, the first on "
                                   << anIncompleteFirst << "; the missing values are read as 0");
    }
    VELTO_LOG_DEBUG (anAccumulated << " object(s) was imported");
    return true;
}

ModelData_Appearance OBJBase_Parser::FindMaterial (const std::string& theName) const
{
    if (theName.empty()) {
        return ModelData_Appearance();
    }
    for (const auto* aTable : { &myMaterials, &myCommentedNames }) {
        const auto anIt = aTable->find (theName);
        if (anIt != aTable->end()) {
            VELTO_LOG_DEBUG ("Get material: '" << theName.c_str() << "' material.");
            return anIt->second;
        }
    }
    VELTO_LOG_DEBUG ("Cannot find: " << theName.c_str() << " material.");
    return ModelData_Appearance();
}

bool OBJBase_Parser::ResolveFile (const Base_UTF16String& theBaseDirectory,
                                  const std::string& theName,
                                  int theDepth,
                                  const std::vector<std::string>& theSubFolders,
                                  Base_UTF16String& thePath)
{
    std::string aName = theName;
    std::replace (aName.begin(), aName.end(), '\\', '/');
    const bool isAbsolute = (!aName.empty() && aName[0] == '/') || (aName.size() >= 2 && aName[1] == ':');
    std::vector<std::string> aParts;
    bool                     hasParent = false;
    for (size_t aStart = 0; aStart <= aName.size();) {
        size_t anEnd = aName.find ('/', aStart);
        if (anEnd == std::string::npos) {
            anEnd = aName.size();
        }
        const std::string aPart = aName.substr (aStart, anEnd - aStart);
        if (aPart == "..") {
            hasParent = true;
        }
        if (!aPart.empty() && aPart != ".") {
            aParts.push_back (aPart);
        }
        aStart = anEnd + 1;
    }
    if (isAbsolute || hasParent) {
        // Only the file name of a name that points elsewhere.
        if (aParts.empty() || aParts.back() == "..") {
            return false;
        }
        aParts.erase (aParts.begin(), aParts.end() - 1);
    }
    if (aParts.empty()) {
        return false;
    }
    const auto aJoin = [&] (size_t theFirst) {
        boost::filesystem::path aPath;
        for (size_t i = theFirst; i < aParts.size(); ++i) {
            aPath /= Base_BoostHelper::ToBoostPath (Base_UTF16String (aParts[i]));
        }
        return aPath;
    };
    const boost::filesystem::path aBase = Base_BoostHelper::ToBoostPath (theBaseDirectory);
    std::vector<boost::filesystem::path> aCandidates { aBase / aJoin (0) };
    for (int k = 1; k <= theDepth && static_cast<size_t> (k) < aParts.size(); ++k) {
        aCandidates.push_back (aBase / aJoin (aParts.size() - static_cast<size_t> (k)));
    }
    for (const std::string& aSub : theSubFolders) {
        aCandidates.push_back (aBase / Base_BoostHelper::ToBoostPath (Base_UTF16String (aSub)) / aJoin (aParts.size() - 1));
    }

    boost::system::error_code     anError;
    const boost::filesystem::path aRealBase =
        boost::filesystem::canonical (aBase.empty() ? boost::filesystem::path (".") : aBase, anError);
    if (anError) {
        return false;
    }
    for (const boost::filesystem::path& aCandidate : aCandidates) {
        if (!boost::filesystem::is_regular_file (aCandidate, anError)) {
            continue;
        }
        const boost::filesystem::path aReal = boost::filesystem::canonical (aCandidate, anError);
        if (anError || !OBJBase_Parser_IsInside (aReal, aRealBase)) {
            VELTO_LOG_DEBUG ("Refused a file outside the folder of the OBJ file: " << aCandidate.string().c_str());
            continue;
        }
        thePath = Base_UTF16String (aCandidate.string());
        return true;
    }
    return false;
}

void OBJBase_Parser::ParseMtllibData (const std::string& theArguments)
{
    const auto aLoad = [this] (const std::string& theName) {
        Base_UTF16String aPath;
        const bool       isFound = ResolveFile (myBaseDirectory, theName, 1, {}, aPath);
        if (isFound) {
            if (myLoadedLibraries.insert (aPath).second && AddMaterialsFromMtlFile (aPath)) {
                return;
            }
        }
        const std::string aConverted = Base_Helper::LocaleToUTF8 (theName);
        if (aConverted != theName && ResolveFile (myBaseDirectory, aConverted, 1, {}, aPath)) {
            if (myLoadedLibraries.insert (aPath).second) {
                AddMaterialsFromMtlFile (aPath);
            }
        } else if (!isFound) {
            // The materials are the look of the model: a library that is not
            // there (not copied with the file) leaves every face grey.
            VELTO_LOG_WARNING ("OBJ: line " << static_cast<unsigned long> (myLineNumber) << ": the material library " << theName.c_str()
                                            << " is not in the folder of the file; its materials are left out");
        }
    };
    std::string aName;
    bool        hasNamed = false;
    for (const char c : theArguments) {
        if (c == ' ' && aName.size() > 4 && aName.compare (aName.size() - 4, 4, ".mtl") == 0) {
            aLoad (aName);
            aName.clear();
            hasNamed = true;
        } else if (c == '#' && hasNamed && OBJBase_Parser_MaterialName (aName).empty()) {
            // A comment after the libraries ("mtllib a.mtl # the colours")
            // names no library.
            aName.clear();
            break;
        } else {
            aName.push_back (c);
        }
    }
    if (!aName.empty()) {
        aLoad (aName);
    }
}

bool OBJBase_Parser::AddMaterialsFromMtlFile (const Base_UTF16String& thePath)
{
    Base_IFStream aFile (thePath, false);
    if (!aFile.IsOpen() || aFile.Stream().fail()) {
        VELTO_LOG_WARNING ("OBJ: the material library " << thePath << " cannot be opened; its materials are left out");
        return false;
    }
    VELTO_LOG_DEBUG ("Load: " << thePath);
    std::istream& aStream = aFile.Stream();

    ModelData_MaterialObject aMaterial;
    ModelData_Appearance     anAppearance;
    const size_t             aSize = myMaterials.size();
    std::string              aLine, aWord, anArguments;
    bool                     isFirst = true;
    bool                     isGood  = true;
    size_t                   aLineNumber = 0;
    size_t                   aNbUnknownOptions = 0;
    std::string              anUnknownOptionFirst;
    size_t                   aNbMissingTextures = 0;
    std::string              aMissingTextureFirst;
    while (isGood && std::getline (aStream, aLine)) {
        ++aLineNumber;
        if (isFirst) {
            isFirst = false;
            if (aLine.compare (0, 3, "\xEF\xBB\xBF") == 0) {
                aLine.erase (0, 3);
            }
        }
        if (!OBJBase_Parser_Split (aLine, aWord, anArguments, false)) {
            continue;
        }
        if (aMaterial.IsNull() && aWord[0] != 'n') {
            continue;
        }
        if (aWord == "bump") {
            aWord = "map_bump";
        } else if (aWord == "disp") {
            aWord = "map_disp";
        }
        const std::string aKeyword = aWord;
        std::transform (aWord.begin(), aWord.end(), aWord.begin(), [] (char c) { return static_cast<char> (std::tolower (static_cast<unsigned char> (c))); });
        const char aSecond = aWord.size() > 1 ? aWord[1] : '\0';
        size_t     aCursor = 0;
        double     aNumber = 0.;
        // The number reader takes "nan" and "inf"; a colour, shininess or
        // opacity of them is no value at all (it would be written as black
        // or white): the material keeps what it had, and the user learns it.
        const auto IsFinite = [&] (std::initializer_list<double> theValues) {
            for (double aValue : theValues) {
                if (!std::isfinite (aValue)) {
                    VELTO_LOG_WARNING ("OBJ: line " << static_cast<unsigned long> (aLineNumber) << " of the material library " << thePath << ": \""
                                                    << aKeyword.c_str() << "\" holds a number that is not finite; the material keeps its value");
                    return false;
                }
            }
            return true;
        };
        switch (aWord[0]) {
        case 'n':
            if (aSecond == 'e') {
                const std::string        aName = OBJBase_Parser_MaterialName (anArguments);
                ModelData_MaterialObject aNew ((ModelData_BaseObject::initialized()));
                aNew.SetName (Base_UTF16String (aName.c_str()));
                VELTO_LOG_DEBUG ("Add material: '" << aName.c_str() << "' material.");
                const auto anIt = myMaterials.emplace (aName, ModelData_Appearance (aNew));
                anAppearance    = anIt.first->second;
                aMaterial       = anIt.second ? aNew : anAppearance.Material();
                // A comment after the name ("newmtl Red # the roof"): the
                // faces of "usemtl Red" find it by the name before it (one
                // with " #" in it, "Paint #2", is still found whole).
                for (const std::string& aBefore : OBJBase_Parser_BeforeComment (aName)) {
                    if (!aBefore.empty()) {
                        myCommentedNames.emplace (aBefore, anAppearance);
                    }
                }
            } else if (aSecond == 's') {
                isGood = OBJBase_Parser_Number (OBJBase_Parser_Word (anArguments, aCursor), aNumber);
                if (!aMaterial.IsNull() && IsFinite ({ aNumber })) {
                    aMaterial.SetShininess (static_cast<float> (aNumber * 0.128));
                }
            }
            break;
        case 'k': {
            double      aValues[3];
            std::string aHuge;
            if (OBJBase_Parser_Reals (anArguments, aValues, 3, aHuge) == 3 && !aMaterial.IsNull() && IsFinite ({ aValues[0], aValues[1], aValues[2] })) {
                const ModelData_Color aColor (static_cast<float> (aValues[0]), static_cast<float> (aValues[1]),
                                              static_cast<float> (aValues[2]), 1.f);
                if (aSecond == 'a') {
                    aMaterial.SetAmbientColor (aColor);
                } else if (aSecond == 'd') {
                    aMaterial.SetDiffuseColor (aColor);
                } else if (aSecond == 's') {
                    aMaterial.SetSpecularColor (aColor);
                } else if (aSecond == 'e') {
                    aMaterial.SetEmissionColor (aColor);
                }
            }
            break;
        }
        case 'd':
            isGood = OBJBase_Parser_Number (OBJBase_Parser_Word (anArguments, aCursor), aNumber);
            if (!aMaterial.IsNull() && IsFinite ({ aNumber })) {
                ModelData_Color aColor = aMaterial.DiffuseColor();
                aMaterial.SetDiffuseColor (ModelData_Color (aColor.R(), aColor.G(), aColor.B(), static_cast<float> (aNumber)));
            }
            break;
        case 'm':
        case 'r': {
            if (aWord[0] == 'r' && aWord != "refl") {
                break;
            }
            ModelData_TextureParameters aParameters ((ModelData_BaseObject::initialized()));
            aParameters.SetBlendMode (ModelData_TextureBlendMode::Modulate);
            std::string aType;
            while (isGood) {
                while (aCursor < anArguments.size() && anArguments[aCursor] == ' ') {
                    ++aCursor;
                }
                if (aCursor >= anArguments.size() || anArguments[aCursor] != '-') {
                    break;
                }
                ++aCursor;
                const std::string anOption = OBJBase_Parser_Word (anArguments, aCursor);
                // An option's values are taken while they are what it takes:
                // the word after them is the file name, whatever their count.
                double     aValues[3] = { 0., 0., 0. };
                const auto aNumbers   = [&] (int theMost) {
                    int aCount = 0;
                    for (size_t aNext = aCursor; aCount < theMost; ++aCount) {
                        if (!OBJBase_Parser_IsNumber (OBJBase_Parser_Word (anArguments, aNext), aValues[aCount])) {
                            break;
                        }
                        aCursor = aNext;
                    }
                    return aCount;
                };
                // A word of theWords, in any case ("ON" is taken, as it was).
                const auto aWordOf = [&] (std::initializer_list<const char*> theWords) {
                    size_t            aNext = aCursor;
                    const std::string aText = OBJBase_Parser_Word (anArguments, aNext);
                    for (const char* aChoice : theWords) {
                        if (aText.size() == std::strlen (aChoice)
                            && std::equal (aText.begin(), aText.end(), aChoice, [] (char a, char b) {
                                   return std::tolower (static_cast<unsigned char> (a)) == b;
                               })) {
                            aCursor = aNext;
                            return aText;
                        }
                    }
                    return std::string();
                };
                if (anOption == "type") {
                    aType = OBJBase_Parser_Word (anArguments, aCursor);
                } else if (anOption == "clamp") {
                    if (aWordOf ({ "on", "off" }) == "on") {
                        aParameters.SetWrapMode (ModelData_TextureWrapMode::Clamp, ModelData_TextureWrapMode::Clamp);
                    }
                } else if (anOption == "o" || anOption == "s") {
                    // "u [v [w]]"; v is 0 for an offset, 1 for a scale when
                    // the file leaves it out, and w is of no 2D texture.
                    const bool isOffset = anOption == "o";
                    aValues[1]          = isOffset ? 0. : 1.;
                    isGood              = aNumbers (3) > 0;
                    if (isOffset) {
                        aParameters.SetTranslation (aValues[0], aValues[1]);
                    } else {
                        aParameters.SetScale (aValues[0], aValues[1]);
                    }
                } else if (anOption == "t") {
                    aNumbers (3);
                } else if (anOption == "mm") {
                    aNumbers (2);
                } else if (anOption == "bm" || anOption == "boost" || anOption == "texres") {
                    aNumbers (1);
                } else if (anOption == "blendu" || anOption == "blendv" || anOption == "cc") {
                    aWordOf ({ "on", "off" });
                } else if (anOption == "imfchan") {
                    aWordOf ({ "r", "g", "b", "m", "l", "z" });
                } else {
                    // Its values are not known: the numbers after it are
                    // passed over, the file name after them is kept.
                    if (aNbUnknownOptions++ == 0) {
                        anUnknownOptionFirst = "\"-" + anOption + "\" on line " + std::to_string (aLineNumber);
                    }
                    aNumbers (3);
                }
            }
            if (!isGood) {
                break;
            }
            const bool isReflection = aWord == "refl";
            if (isReflection && aType.compare (0, 4, "cube") == 0) {
                break;
            }
            std::string      aName = aCursor < anArguments.size() ? anArguments.substr (aCursor) : std::string();
            Base_UTF16String aPath;
            bool isFound = !aName.empty() && ResolveFile (myBaseDirectory, aName, 3, { "textures", "Textures" }, aPath);
            // A comment after the name ("map_Kd wood.png # grain"): the
            // file is the one the text before it names, where the whole text
            // names none.
            for (const std::string& aBefore : isFound ? std::vector<std::string>() : OBJBase_Parser_BeforeComment (aName)) {
                if (!aBefore.empty() && ResolveFile (myBaseDirectory, aBefore, 3, { "textures", "Textures" }, aPath)) {
                    aName   = aBefore;
                    isFound = true;
                    break;
                }
            }
            if (!isFound) {
                if (!aName.empty() && aNbMissingTextures++ == 0) {
                    aMissingTextureFirst = "\"" + aName + "\" on line " + std::to_string (aLineNumber);
                }
                break;
            }
            if (anAppearance.IsNull()) {
                break;
            }
            int aTextureType = 0;
            if (isReflection) {
                aTextureType = 7;
                aParameters.SetMappingMode (ModelData_TextureMappingMode::Sphere);
            } else if (aWord == "map_kd") {
                aTextureType = 1;
            } else if (aWord == "map_ks") {
                aTextureType = 2;
            } else if (aWord == "map_ke") {
                aTextureType = 3;
            } else if (aWord == "map_bump") {
                aTextureType = 5;
            } else if (aWord == "map_disp") {
                aTextureType = 6;
            }
            if (aTextureType != 0) {
                VELTO_LOG_DEBUG ("Add external texture [" << aWord.c_str() << "]: " << aPath);
                anAppearance.Add (myTextures.Insert (aPath, static_cast<ModelData_TextureType> (aTextureType), aParameters));
            }
            break;
        }
        default:
            break;
        }
    }
    if (!isGood) {
        VELTO_LOG_WARNING ("OBJ: material library " << thePath << ", line " << aLineNumber << ": \"" << aWord
                                                     << "\" expects a number there; the rest of the library is not read");
    }
    if (aNbUnknownOptions > 0) {
        VELTO_LOG_WARNING ("OBJ: material library " << thePath << ": " << aNbUnknownOptions
                                                     << " texture option(s) the reader does not know, the first " << anUnknownOptionFirst
                                                     << "; each is passed over with the numbers after it, its texture kept");
    }
    if (aNbMissingTextures > 0) {
        VELTO_LOG_WARNING ("OBJ: material library " << thePath << ": " << aNbMissingTextures << " texture file(s) are not found, the first "
                                                     << aMissingTextureFirst << "; their textures are left out");
    }
    VELTO_LOG_DEBUG ("Loaded " << myMaterials.size() - aSize << " material(s).");
    return true;
}

} // namespace internal
} // namespace velto
