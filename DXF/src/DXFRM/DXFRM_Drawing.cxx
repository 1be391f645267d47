/*
 * Reads DXF text in one pass over its group code pairs and fills the drawing with layers, blocks,
 * geometry, inserts and solids. Pairs gather in one reused record until the next group code 0,
 * when finish() sends it to the layers, to the open space (the model or a block) or, for ACDSDATA,
 * to a solid read before. The header's unit and code page, and the layers' colours, take effect on
 * what is read after them. Inserts are tied to their blocks by name once the pass is over. Damaged
 * or oversized entities are left out and counted, with the first one named.
 */
#include <DXFRM_Drawing.hxx>

#include <Base_ModelSize.hxx>
#include <DXFBase_CodePage.hxx>
#include <DXFBase_InsertCounter.hxx>
#include <DXFBase_OCS.hxx>
#include <DXFBase_PairReader.hxx>
#include <DXFRM_Curves.hxx>
#include <FBXWM_DXFWriter.hxx>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <unordered_map>

namespace velto {
namespace internal {

namespace DXFRM_DrawingTools {

//! Millimetres per unit by $INSUNITS: unitless, inch, foot, mile,
//! millimetre, centimetre, metre, kilometre, microinch, mil, yard, angstrom,
//! nanometre, micron, decimetre, decametre, hectometre, gigametre,
//! astronomical unit, light year, parsec, US survey foot.
const double THE_UNITS[] = { 1.0,     25.4,    304.8,   1609344.0, 1.0,    10.0,
                             1000.0,  1.0e6,   2.54e-5, 0.0254,    914.4,  1.0e-7,
                             1.0e-6,  1.0e-3,  100.0,   1.0e4,     1.0e5,  1.0e12,
                             1.495978707e14, 9.4607304725808e18, 3.0856775814913673e19, 1200000.0 / 3937.0 };

//! Whether a group code's value is a number (the codes of extended data left aside).
bool DXFRM_Drawing_IsNumber (int theCode)
{
    // Codes of text, handles and binary data (1, 5, 8, 100, 310) fall outside these ranges, so
    // callers pass over them without trying to read a number.
    const auto in = [theCode] (int theFirst, int theLast) { return theCode >= theFirst && theCode <= theLast; };
    return in (10, 59) || in (60, 79) || in (90, 99) || in (110, 149) || in (160, 179) || in (210, 239) || in (270, 299) || in (370, 389)
        || in (400, 409) || in (420, 429) || in (440, 469);
}

//! theValue as an integer (flags, counts, indices): 0 past what an int holds.
int DXFRM_Drawing_Int (double theValue)
{
    // The cast drops the fraction. The bound comes first because converting a double that an int
    // cannot hold is undefined behaviour; a NaN fails the comparison too and gives 0.
    return std::abs (theValue) < 2147483647.0 ? static_cast<int> (theValue) : 0;
}

std::string DXFRM_Drawing_Upper (std::string_view theText)
{
    std::string anUpper (theText);
    // The character goes in as unsigned char because toupper() is undefined for negative values,
    // which bytes from 0x80 up would be where char is signed.
    std::transform (anUpper.begin(), anUpper.end(), anUpper.begin(), [] (unsigned char c) { return static_cast<char> (std::toupper (c)); });
    return anUpper;
}

//! One vertex of a POLYLINE.
struct DXFRM_Drawing_Vertex
{
    // In the polyline's own coordinates; the third is the height for a 3D polyline and is passed
    // over for a 2D one.
    double P[3]     = { 0.0, 0.0, 0.0 };
    double Bulge    = 0.0;
    int    Flags    = 0;
    // Corners of a polyface's face, counted from 1 and possibly negative; 0 marks a corner that is
    // not there.
    int    Index[4] = { 0, 0, 0, 0 };
};

//! One entity (or table entry, or record) as its pairs are read.
struct DXFRM_Drawing_Record
{
    std::string                                Type;
    size_t                                     Line = 0;
    std::string                                Place;
    std::string                                Handle;
    std::string                                Layer;
    std::string                                Name;
    // 256 means the colour of the layer and 0 that of the block; 1 to 255 are indices into the
    // palette.
    int                                        Colour     = 256;
    // Packed as 0xRRGGBB, or -1 when none was given. It goes before Colour wherever both are
    // known.
    long long                                  TrueColour = -1;
    bool                                       IsPaper    = false;
    // Number pairs in file order, repeats included. Light polylines, meshes and splines rely on
    // this order to tell which vertex a value belongs to.
    std::vector<std::pair<int, double> >       Numbers;
    std::string                                Fault; //!< the first coordinate that cannot be held, or damaged value
    bool                                       IsDamaged = false; //!< Fault names a damaged value
    bool                                       IsModeler = false;
    std::string                                Data;  //!< ACIS text, or bytes of an ACDSDATA record
    DXFBase_Insert                             Insert;
    std::vector<DXFRM_Drawing_Vertex>          Vertices;
    bool                                       IsInVertex = false; //!< a VERTEX of a POLYLINE is read
    bool                                       IsEnded    = false; //!< the POLYLINE's SEQEND came
    bool                                       IsAside    = false; //!< an ATTRIB or SEQEND of an INSERT is read
    size_t                                     Attributes = 0;     //!< the ATTRIBs of an INSERT

    // One record serves the whole pass, so each field must be reset here: one left out would carry
    // over from the entity before. The strings and vectors keep their memory, which spares
    // allocations.
    void Start (std::string_view theType, size_t theLine, std::string thePlace)
    {
        Type.assign (theType.data(), theType.size());
        Line  = theLine;
        Place = std::move (thePlace);
        Handle.clear();
        Layer = "0";
        Name.clear();
        Colour     = 256;
        TrueColour = -1;
        IsPaper    = false;
        Numbers.clear();
        Fault.clear();
        IsDamaged = false;
        IsModeler = false;
        Data.clear();
        Insert = DXFBase_Insert();
        Vertices.clear();
        IsInVertex = IsEnded = IsAside = false;
        Attributes = 0;
    }

    //! The first value of theCode, else theDefault.
    double Get (int theCode, double theDefault) const
    {
        // A repeated code gives its first value here, unlike Colour, TrueColour and IsPaper, which
        // pair() overwrites and so hold the last.
        for (const auto& aPair : Numbers) {
            if (aPair.first == theCode) {
                return aPair.second;
            }
        }
        return theDefault;
    }

    bool Has (int theCode) const
    {
        return std::any_of (Numbers.begin(), Numbers.end(), [theCode] (const auto& thePair) { return thePair.first == theCode; });
    }

    //! The point of codes theCode, theCode + 10 and theCode + 20.
    void Point (int theCode, double thePoint[3], double theDefault = 0.0) const
    {
        // Code 11, for instance, reads x from 11, y from 21 and z from 31. A coordinate that was
        // not given takes theDefault on its own, so a 2D point gets a z of 0.
        for (int k = 0; k < 3; ++k) {
            thePoint[k] = Get (theCode + 10 * k, theDefault);
        }
    }
};

} // namespace DXFRM_DrawingTools

using namespace DXFRM_DrawingTools;

//! The one pass over the pairs.
class DXFRM_Drawing::Reader
{
public:
    Reader (DXFRM_Drawing& theDrawing, const char* theData, size_t theSize, double theLengthCoefficient)
    : myDrawing (theDrawing),
      myPairs (theData, theSize),
      myCoefficient (theLengthCoefficient),
      myInsertLimit (DXFBase_InsertCounter::Limit (theSize)),
      // What curves may add is bounded by the drawing's size: a point takes
      // 24 bytes, six times the four bytes of the file it may stand for.
      myCurves (std::max<size_t> (size_t (1) << 22, theSize / 4))
    {}

    void Run (bool (*theIsCancelled) (void*), void* theContext)
    {
        size_t aCount = 0;
        while (myPairs.Next()) {
            // Asked once in 65536 pairs, to keep the cost of the callback down. A cancelled read
            // still goes through the steps below, so the drawing holds what was read up to then,
            // with its inserts resolved.
            if (theIsCancelled && (++aCount & 0xFFFF) == 0 && theIsCancelled (theContext)) {
                break;
            }
            take (myPairs.GroupCode(), myPairs.Value(), myPairs.RawValue());
        }
        // The last record has no group code 0 after it when the text is cut short, so it is ended
        // here. This may still draw a curve, hence the coarse count is taken afterwards.
        finish();
        myDrawing.myCoarse = myCurves.Coarse();
        resolve();
    }

private:
    enum Section
    {
        NoSection,
        Header,
        Tables,
        Blocks,
        Entities,
        ACDSData,
        OtherSection
    };

    // Handles one pair. The order of the tests matters: names are checked and converted first,
    // group code 0 ends whatever is open, and the section name, header and block header take their
    // pairs before an entity can.
    void take (int theCode, std::string_view theValue, std::string_view theRaw)
    {
        // A name longer than any is damage, and not held (a name of 300 MB
        // would be copied to every place a name goes).
        if ((theCode == 2 || theCode == 5 || theCode == 8) && theValue.size() > DXFBase_PairReader::MaxNameLength && !myIsSectionName
            && mySection != Header) {
            // Within an entity or table entry the name counts as damage to the whole record. A
            // block's own name is counted here directly, since no record is open while a block
            // header is read.
            if (!myRecord.Type.empty() && !myIsBlockHeader) {
                damage (theCode, "a name of " + std::to_string (theValue.size()) + " bytes is longer than any name");
            } else if (myIsBlockHeader && theCode == 2) {
                ++myDrawing.myDamaged;
                if (myDrawing.myFirstDamaged.empty()) {
                    myDrawing.myFirstDamaged = "BLOCK on " + myPairs.Place() + " (group code 2: a name of " + std::to_string (theValue.size())
                                             + " bytes is longer than any name)";
                }
            }
            // The pair is dropped whole, so a block with such a name stays nameless and resolve()
            // finds no insert for it.
            return;
        }
        // Names (of layers and blocks) as UTF-8.
        if ((theCode == 2 || theCode == 8) && !DXFBase_CodePage::IsPlain (theValue)) {
            const bool isPaged =
                !myIsUTF8 && std::any_of (theValue.begin(), theValue.end(), [] (char c) { return static_cast<unsigned char> (c) >= 0x80; });
            // An unknown code page matters where a name has bytes beyond ASCII, so it is flagged
            // on the first such name and not when the header is read.
            if (isPaged && myPage == 0 && !myDrawing.myCodePage.empty()) {
                myDrawing.myIsUnknownPageUsed = true;
            }
            myName  = DXFBase_CodePage::ToUTF8 (theValue, myIsUTF8 ? 0 : myPage == 0 ? 1252 : myPage);
            // Both views now point into myName, which the next converted name overwrites. Whatever
            // keeps the name beyond this pair has to copy it.
            theValue = myName;
            theRaw   = myName;
        }
        if (theCode == 0) {
            start (theValue);
            return;
        }
        if (myIsSectionName) {
            // Cleared by whichever pair follows SECTION. If that is not a group code 2, the
            // section stays OtherSection and its contents are passed over.
            myIsSectionName = false;
            if (theCode == 2) {
                mySection = theValue == "HEADER"     ? Header
                          : theValue == "TABLES"     ? Tables
                          : theValue == "BLOCKS"     ? Blocks
                          : theValue == "ENTITIES"   ? Entities
                          : theValue == "ACDSDATA"   ? ACDSData
                                                     : OtherSection;
                // Entities of the ENTITIES section belong to the model. In BLOCKS the space opens
                // later, with each BLOCK.
                mySpace = mySection == Entities ? &myDrawing.myModel : nullptr;
            }
            return;
        }
        if (mySection == Header) {
            header (theCode, theValue);
            return;
        }
        if (myIsBlockHeader) {
            Block& aBlock = myDrawing.myBlocks.back();
            if (theCode == 2) {
                aBlock.Name = std::string (theValue);
            } else if (theCode == 10 || theCode == 20 || theCode == 30) {
                // Number() stands first so that it runs, and may set its coordinate, even after
                // another one failed. Codes 10, 20 and 30 give indices 0, 1 and 2.
                aBlock.IsFinite = DXFBase_Insert::Number (theValue, aBlock.Base[theCode / 10 - 1]) && aBlock.IsFinite;
            }
            return;
        }
        if (!myRecord.Type.empty()) {
            pair (theCode, theValue, theRaw);
        }
    }

    // Handles a group code 0. Parts that belong to an open POLYLINE or INSERT are taken into its
    // record and return early; anything else ends that record and may open a new one.
    void start (std::string_view theType)
    {
        DXFRM_Drawing_Record& aRecord = myRecord;
        // A polyline's vertices and an insert's attributes go with it.
        if (aRecord.Type == "POLYLINE" && !aRecord.IsEnded && (theType == "VERTEX" || theType == "SEQEND")) {
            // After SEQEND the polyline stays open until the next entity, but pair() no longer
            // takes values for it, so the SEQEND's own handle and layer do not replace the
            // polyline's.
            aRecord.IsInVertex = theType == "VERTEX";
            aRecord.IsEnded    = theType == "SEQEND";
            if (aRecord.IsInVertex) {
                aRecord.Vertices.emplace_back();
            }
            return;
        }
        if (aRecord.Type == "INSERT" && (theType == "ATTRIB" || theType == "SEQEND")) {
            // Stays set until the insert ends: the pairs of its attributes and of SEQEND carry
            // layers, points and handles of their own that must not reach the insert.
            aRecord.IsAside = true;
            aRecord.Attributes += theType == "ATTRIB" ? 1 : 0;
            return;
        }
        // Must come before mySection and mySpace change below, as finish() goes by them to place
        // the record. An ENDSEC handled first would lose the section's last entity.
        finish();
        myIsBlockHeader = false;
        if (theType == "SECTION") {
            myIsSectionName = true;
            mySection       = OtherSection;
            mySpace         = nullptr;
            return;
        }
        if (theType == "ENDSEC" || theType == "EOF") {
            mySection = NoSection;
            mySpace   = nullptr;
            return;
        }
        if (mySection == Blocks && theType == "BLOCK") {
            myDrawing.myBlocks.emplace_back();
            // mySpace, and the entries of mySolids, keep pointing at this block while later ones
            // are added, so the code relies on myBlocks leaving its elements in place as it grows.
            mySpace         = &myDrawing.myBlocks.back();
            myIsBlockHeader = true;
            return;
        }
        if (mySection == Blocks && theType == "ENDBLK") {
            mySpace = nullptr;
            return;
        }
        // What is not kept leaves the record's type empty after finish(), and take() then drops
        // the pairs that follow up to the next group code 0.
        const bool isKept = (mySection == Tables && theType == "LAYER") || (mySection == ACDSData && theType == "ACDSRECORD") || mySpace;
        if (isKept) {
            myRecord.Start (theType, myPairs.Line(), myPairs.Place());
        }
    }

    // A group code 9 names a variable and the next pair is taken as its value. The flags are
    // cleared with that pair, so further pairs of the same variable are ignored.
    void header (int theCode, std::string_view theValue)
    {
        if (theCode == 9) {
            myIsUnit     = theValue == "$INSUNITS";
            myIsVersion  = theValue == "$ACADVER";
            myIsCodePage = theValue == "$DWGCODEPAGE";
            return;
        }
        if (myIsVersion || myIsCodePage) {
            // From R2007 (AC1021) text is UTF-8; before, in the code page.
            if (myIsVersion && theCode == 1) {
                // Compared as text, which orders these names rightly as they have the same length:
                // AC1018 comes before AC1021 and AC1032 after.
                myIsUTF8 = theValue >= "AC1021";
            } else if (myIsCodePage && theCode == 3) {
                myPage = DXFBase_CodePage::Page (theValue);
                myDrawing.myCodePage = std::string (theValue.substr (0, 40));
            }
            myIsVersion = myIsCodePage = false;
            return;
        }
        if (!myIsUnit) {
            return;
        }
        myIsUnit   = false;
        long aUnit = -1;
        const auto aRead = std::from_chars (theValue.data(), theValue.data() + theValue.size(), aUnit);
        // The whole value must be a whole number within the table: 1 gives 25.4 and 21, the last,
        // the US survey foot. Otherwise myMillimetres keeps its value and the text, cut to 40
        // bytes, is kept for telling.
        if (theCode == 70 && aRead.ec == std::errc() && aRead.ptr == theValue.data() + theValue.size() && !theValue.empty() && aUnit >= 0
            && aUnit < static_cast<long> (sizeof (THE_UNITS) / sizeof (THE_UNITS[0]))) {
            myDrawing.myMillimetres = THE_UNITS[aUnit];
        } else {
            myDrawing.myUnknownUnit = std::string (theValue.substr (0, 40));
        }
    }

    //! Notes the first coordinate of the record that cannot be held.
    void fault (int theCode, const std::string& theWhy)
    {
        // The first fault wins. One noted here does not mark the record as damaged, so entity()
        // counts it as left out and not as damaged.
        if (myRecord.Fault.empty()) {
            myRecord.Fault = "group code " + std::to_string (theCode) + ": " + theWhy;
        }
    }

    //! Notes the first value of the record that is damaged: one that does
    //! not read whole as a number, or that the entity cannot take.
    void damage (int theCode, const std::string& theWhy)
    {
        // A record that has a fault already is not turned into a damaged one, so that Fault and
        // IsDamaged speak of the same value.
        if (myRecord.Fault.empty()) {
            fault (theCode, theWhy);
            myRecord.IsDamaged = true;
        }
    }

    //! theValue as a number of theCode: false when it is none (a fault is
    //! noted for a coordinate that cannot be held, and for a value that is
    //! not a number or, but for an insert's, not a finite one).
    bool number (int theCode, std::string_view theValue, double& theNumber)
    {
        // An insert's values are its own (DXFBase_Insert), which tells an
        // insert that cannot place its block.
        const bool isInsert     = myRecord.Type == "INSERT";
        const bool isCoordinate = theCode >= 10 && theCode <= 38 && !isInsert;
        // Checked before parsing, so that a value of great length is neither read nor quoted in
        // the message.
        if (theValue.size() > MaxNumberLength) {
            fault (theCode, "a value of " + std::to_string (theValue.size()) + " characters is longer than any number");
            return false;
        }
        std::string_view aText = theValue;
        // std::from_chars() takes a minus sign but no plus, so "+5" would be refused without this.
        if (!aText.empty() && aText.front() == '+') {
            aText.remove_prefix (1);
        }
        const auto        aRead   = std::from_chars (aText.data(), aText.data() + aText.size(), theNumber);
        const std::string aQuoted = "\"" + quoted (theValue) + "\"";
        // A value read in part ("5,5" or "5abc" as 5) would be another value.
        if (aRead.ptr != aText.data() + aText.size() || aText.empty()) {
            damage (theCode, aQuoted + " is not a number");
            return false;
        }
        if (aRead.ec == std::errc::result_out_of_range) {
            // Out of range means too small as well as too large, and theNumber is left unset in
            // both cases. A negative exponent tells the first: 1e-400 becomes 0, while 1e400 is
            // refused.
            const auto isTiny = aText.find ("e-") != std::string_view::npos || aText.find ("E-") != std::string_view::npos;
            if (isTiny) {
                theNumber = 0.0;
                return true;
            }
            if (isCoordinate) {
                fault (theCode, aQuoted + " is too large to hold");
            } else if (!isInsert) {
                damage (theCode, aQuoted + " is too large to hold");
            }
            return false;
        }
        if (!isCoordinate) {
            // std::from_chars() reads "inf" and "nan" as numbers, so finiteness needs its own
            // test.
            if (!std::isfinite (theNumber) && !isInsert) {
                damage (theCode, aQuoted + " is not a finite number");
            }
            return std::isfinite (theNumber);
        }
        if (!std::isfinite (theNumber)) {
            fault (theCode, aQuoted + " is not a finite number");
            return false;
        }
        // The limit holds for the coordinate after scaling: 5000 in a drawing in inches, with a
        // length coefficient of 1, is tested as 5000 * 25.4 * 1e-3 = 127.
        if (!Base_ModelSize::IsWithin (theNumber * myDrawing.myMillimetres * myCoefficient * 1e-3)) {
            fault (theCode, aQuoted + " is beyond any model's size");
            return false;
        }
        return true;
    }

    //! theValue for a message: its bytes that are no printable ASCII as \xNN.
    static std::string quoted (std::string_view theValue)
    {
        static const char THE_DIGITS[] = "0123456789ABCDEF";
        std::string       aText;
        for (const char c : theValue.substr (0, 40)) {
            const unsigned char aByte = static_cast<unsigned char> (c);
            // The backslash is escaped as well, so that a "\x" in the message stands for an
            // escaped byte. A byte of 0xE9 comes out as \xE9, from its upper and lower four bits.
            if (aByte >= 32 && aByte < 127 && aByte != '\\') {
                aText += c;
            } else {
                aText += "\\x";
                aText += THE_DIGITS[aByte >> 4];
                aText += THE_DIGITS[aByte & 15];
            }
        }
        return theValue.size() > 40 ? aText + "..." : aText;
    }

    // Takes a pair into the open record. Which part of it the value goes to depends on what is
    // being read: an insert's attribute (nothing), an ACDSDATA record, a vertex, or the entity
    // itself.
    void pair (int theCode, std::string_view theValue, std::string_view theRaw)
    {
        DXFRM_Drawing_Record& aRecord = myRecord;
        if (aRecord.IsAside) {
            return;
        }
        if (mySection == ACDSData) {
            if (theCode == 320) {
                // In upper case, as entity() stores the handles of solids, so that finish() can
                // match the two.
                aRecord.Handle = DXFRM_Drawing_Upper (theValue);
            } else if (theCode == 2) {
                // A record can hold several named values. The bytes of group code 310 count from
                // where ASM_Data is named up to the next name.
                aRecord.IsModeler = theValue == "ASM_Data";
            } else if (theCode == 310 && aRecord.IsModeler) {
                hex (theValue, aRecord.Data);
            }
            return;
        }
        if (aRecord.IsInVertex) {
            // A vertex's bad value is noted on the polyline, since number() works on the one
            // record: one damaged vertex leaves out the whole polyline.
            DXFRM_Drawing_Vertex& aVertex = aRecord.Vertices.back();
            double                aNumber = 0.0;
            if (!DXFRM_Drawing_IsNumber (theCode) || !number (theCode, theValue, aNumber)) {
                return;
            }
            if (theCode == 10 || theCode == 20 || theCode == 30) {
                aVertex.P[theCode / 10 - 1] = aNumber;
            } else if (theCode == 42) {
                aVertex.Bulge = aNumber;
            } else if (theCode == 70) {
                // Flags decide whether a vertex is a location, a face or part of a frame, so a
                // value that is not a whole number from 0 to 255 is damage and is not rounded.
                if (!(aNumber >= 0.0 && aNumber <= 255.0) || aNumber != std::floor (aNumber)) {
                    damage (theCode, "\"" + quoted (theValue) + "\" is no set of VERTEX flags");
                }
                aVertex.Flags = DXFRM_Drawing_Int (aNumber);
            } else if (theCode >= 71 && theCode <= 74 && std::abs (aNumber) < 2147483647.0) {
                aVertex.Index[theCode - 71] = static_cast<int> (aNumber);
            }
            return;
        }
        if (aRecord.IsEnded) {
            return;
        }
        if (aRecord.Type == "INSERT") {
            // The insert reads its values for itself and the pair then goes on below, as its
            // handle, layer and colour are the record's.
            aRecord.Insert.Take (theCode, theValue, myInsertLimit);
        }
        switch (theCode) {
            case 5:
                // The first handle is kept, should another group code 5 follow.
                if (aRecord.Handle.empty()) {
                    aRecord.Handle = std::string (theValue);
                }
                return;
            case 8: aRecord.Layer = std::string (theValue); return;
            case 2: aRecord.Name = std::string (theValue); return;
            case 100:
                // Once set it stays set, as the subclass markers that follow would clear it
                // otherwise. It has to come before the text of codes 1 and 3, which is dropped
                // without it.
                aRecord.IsModeler = aRecord.IsModeler || theValue == "AcDbModelerGeometry";
                return;
            case 1:
            case 3:
                if (aRecord.IsModeler) {
                    // The codes are written anew, right-aligned to three characters, while the
                    // text goes in from theRaw as the pair reader gave it, since spaces can matter
                    // in it.
                    aRecord.Data += theCode == 1 ? "  1\n" : "  3\n";
                    aRecord.Data.append (theRaw.data(), theRaw.size());
                    aRecord.Data += '\n';
                }
                return;
            default: break;
        }
        double aNumber = 0.0;
        if (!DXFRM_Drawing_IsNumber (theCode) || !number (theCode, theValue, aNumber)) {
            return;
        }
        if (theCode == 62) {
            // A value too large for the cast falls back to 256, the colour of the layer.
            aRecord.Colour = std::abs (aNumber) < 1e6 ? static_cast<int> (aNumber) : 256;
        } else if (theCode == 420) {
            // The low 24 bits are kept: 16711680 is 0xFF0000, a pure red. A negative value, or one
            // past 32 bits, counts as no true colour.
            aRecord.TrueColour = aNumber >= 0.0 && aNumber < 4294967296.0 ? static_cast<long long> (aNumber) & 0xFFFFFF : -1;
        } else if (theCode == 67) {
            aRecord.IsPaper = aNumber == 1.0;
        }
        aRecord.Numbers.emplace_back (theCode, aNumber);
    }

    static void hex (std::string_view theText, std::string& theBytes)
    {
        const auto aDigit = [] (char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        };
        // Two digits make a byte: "4142" gives 4 * 16 + 1 = 65 and 66, the letters AB. An odd
        // digit at the end is dropped, and the first character that is no digit ends the line,
        // with the bytes before it kept.
        for (size_t i = 0; i + 1 < theText.size(); i += 2) {
            const int aHigh = aDigit (theText[i]), aLow = aDigit (theText[i + 1]);
            if (aHigh < 0 || aLow < 0) {
                return;
            }
            theBytes += static_cast<char> (aHigh * 16 + aLow);
        }
    }

    //! The blocks the inserts name (whatever their case): an insert that
    //! names none places none, as DXFBase_InsertCounter counts it; an array
    //! of more copies than the file can bound places none.
    void resolve()
    {
        std::unordered_map<std::string, size_t> anIndices;
        for (size_t i = 0; i < myDrawing.myBlocks.size(); ++i) {
            if (!myDrawing.myBlocks[i].Name.empty()) {
                // Of two blocks whose names differ in case alone, or not at all, the later one is
                // found. Nameless blocks are left out, so an insert without a name finds none.
                anIndices[DXFRM_Drawing_Upper (myDrawing.myBlocks[i].Name)] = i;
            }
        }
        const size_t aLimit   = myInsertLimit;
        const auto   aResolve = [&anIndices, aLimit] (std::vector<DXFBase_Insert>& theInserts) {
            for (DXFBase_Insert& anInsert : theInserts) {
                const auto aFound = anIndices.find (DXFRM_Drawing_Upper (anInsert.Name));
                anInsert.Block    = aFound == anIndices.end() ? DXFBase_Insert::NoBlock : aFound->second;
                // Divided and not multiplied, so that the number of copies cannot overflow: with a
                // limit of 1000, 300 rows allow 3 columns. This needs Rows to be at least 1.
                anInsert.IsFinite = anInsert.IsFinite && anInsert.Columns <= aLimit / anInsert.Rows;
            }
        };
        aResolve (myDrawing.myModel.Inserts);
        for (Block& aBlock : myDrawing.myBlocks) {
            aResolve (aBlock.Inserts);
        }
    }

    //! Ends the record read last: it goes where it belongs.
    void finish()
    {
        DXFRM_Drawing_Record& aRecord = myRecord;
        // An empty type means no record is open, which makes a second call harmless. start() and
        // Run() both call this without asking.
        if (aRecord.Type.empty()) {
            return;
        }
        if (mySection == Tables) {
            layer();
        } else if (mySection == ACDSData) {
            const auto aFound = mySolids.find (aRecord.Handle);
            // The solid must have been read already, so its data is found when ACDSDATA follows
            // the entities and blocks. An empty record leaves the text the solid may have brought
            // itself.
            if (aFound != mySolids.end() && !aRecord.Data.empty()) {
                aFound->second.first->Solids[aFound->second.second].Data = std::move (aRecord.Data);
            }
        } else if (mySpace) {
            entity (*mySpace);
        }
        // The type alone marks the record as done; Start() resets the rest.
        aRecord.Type.clear();
    }

    void layer()
    {
        const DXFRM_Drawing_Record& aRecord = myRecord;
        if (aRecord.IsDamaged) {
            leave (aRecord.Fault);
            return;
        }
        Layer                       aLayer;
        aLayer.Name         = aRecord.Name;
        const double anIndex = aRecord.Get (62, 7.0);
        // The absolute value is the colour, since the sign tells whether the layer is on: -3 is
        // colour 3 on a layer switched off.
        aLayer.Colour       = aRecord.TrueColour >= 0 ? static_cast<uint32_t> (aRecord.TrueColour) : indexed (DXFRM_Drawing_Int (std::abs (anIndex)));
        // Bit 1 of group code 70 marks a frozen layer, which is hidden like one that is off.
        aLayer.IsVisible    = anIndex >= 0.0 && (DXFRM_Drawing_Int (aRecord.Get (70, 0.0)) & 1) == 0;
        const std::string aKey = DXFRM_Drawing_Upper (aLayer.Name);
        // The first layer of a name is kept and later ones are ignored. Keys are in upper case, as
        // FindLayer() looks them up, while the layer keeps its name as read.
        if (!myDrawing.myLayerIndices.count (aKey)) {
            myDrawing.myLayerIndices[aKey] = myDrawing.myLayers.size();
            myDrawing.myLayers.push_back (aLayer);
        }
    }

    static uint32_t indexed (int theIndex)
    {
        // Indices outside 1 to 255 are drawn as 7. The palette's three parts are packed with the
        // first in the highest byte, so 255, 0, 0 becomes 0xFF0000.
        const std::array<int, 3> aColour = FBXWM_DXFWriter::IndexedColor (theIndex >= 1 && theIndex <= 255 ? theIndex : 7);
        return static_cast<uint32_t> ((aColour[0] << 16) | (aColour[1] << 8) | aColour[2]);
    }

    // The colour of the record: its true colour, else its index, else that of its layer. Layers
    // have to be read before the entities that use them; an unknown layer gives colour 7.
    uint32_t colour() const
    {
        const DXFRM_Drawing_Record& aRecord = myRecord;
        if (aRecord.TrueColour >= 0) {
            return static_cast<uint32_t> (aRecord.TrueColour);
        }
        if (aRecord.Colour == 0) {
            // Colour 0 is that of the block, which is not known while the block is read, so it is
            // passed on as NoColour.
            return DXFRM_Geometry::NoColour;
        }
        if (aRecord.Colour >= 1 && aRecord.Colour <= 255) {
            return indexed (aRecord.Colour);
        }
        const Layer* aLayer = myDrawing.FindLayer (aRecord.Layer);
        return aLayer ? aLayer->Colour : indexed (7);
    }

    //! Leaves out the record read, which is damaged (theWhy): counted, the
    //! first named. Whatever of it is drawn already stays, so a part of an
    //! entity calls this before it draws anything.
    void leave (const std::string& theWhy)
    {
        const DXFRM_Drawing_Record& aRecord = myRecord;
        // The count goes up for each record left out, while the text is made for the first alone.
        if (myDrawing.myDamaged++ == 0) {
            myDrawing.myFirstDamaged = aRecord.Type + (aRecord.Handle.empty() ? "" : " of handle " + aRecord.Handle) + " on " + aRecord.Place + " ("
                                     + theWhy + ")";
        }
    }

    // Places a finished entity in theSpace. The tests run from what is not read, through damage,
    // to inserts and solids, and last to what is drawn here, so an entity is counted under the
    // first reason that applies.
    void entity (Space& theSpace)
    {
        DXFRM_Drawing_Record& aRecord = myRecord;
        const std::string&    aType   = aRecord.Type;
        // Paper space is told apart in the model alone; within a block the flag is not looked at.
        if (&theSpace == &myDrawing.myModel && aRecord.IsPaper) {
            ++myDrawing.myPaper;
            return;
        }
        if (aType == "ATTRIB" || aType == "SEQEND" || aType == "VERTEX") {
            return;
        }
        static const char* const THE_DRAWN[] = { "3DFACE", "LINE", "3DLINE", "POLYLINE", "LWPOLYLINE", "CIRCLE", "ARC", "ELLIPSE", "SPLINE", "MESH" };
        // Bodies of other types, such as surfaces, are known by their AcDbModelerGeometry marker.
        // The three names cover a solid without one, whose data may come from ACDSDATA.
        const bool isSolid = aRecord.IsModeler || aType == "3DSOLID" || aType == "BODY" || aType == "REGION";
        if (aType != "INSERT" && !isSolid && std::find (std::begin (THE_DRAWN), std::end (THE_DRAWN), aType) == std::end (THE_DRAWN)) {
            // A block's attribute definitions are not drawn where it is
            // inserted: its inserts' attributes are.
            if (aType != "ATTDEF" || &theSpace == &myDrawing.myModel) {
                ++theSpace.Unread[aType];
            }
            return;
        }
        // Placed after the test for unread types, so damage in an entity that would not be drawn
        // anyway is not reported.
        if (aRecord.IsDamaged) {
            leave (aRecord.Fault);
            return;
        }
        if (aType == "INSERT") {
            // Its attributes are drawn with it, and not read.
            if (aRecord.Attributes > 0) {
                theSpace.Unread["ATTRIB"] += aRecord.Attributes;
            }
            aRecord.Insert.Line   = aRecord.Line;
            aRecord.Insert.Colour = colour();
            theSpace.Inserts.push_back (aRecord.Insert);
            return;
        }
        if (isSolid) {
            // Data is moved out, which is fine as the record ends here. It may be empty at this
            // point, and finish() then fills it from ACDSDATA by way of mySolids.
            theSpace.Solids.push_back (Solid { DXFRM_Drawing_Upper (aRecord.Handle), std::move (aRecord.Data), aRecord.Layer, colour() });
            if (!theSpace.Solids.back().Handle.empty()) {
                // Kept as an index and not a pointer to the solid, since Solids may move its
                // elements as it grows.
                mySolids[theSpace.Solids.back().Handle] = { &theSpace, theSpace.Solids.size() - 1 };
            }
            return;
        }
        // Comes after inserts and solids, which are kept in spite of such a fault. For drawn
        // geometry a missing coordinate would be taken as 0 and put the entity in the wrong place.
        if (!aRecord.Fault.empty()) {
            if (myDrawing.myLeftOut++ == 0) {
                myDrawing.myFirstLeftOut = aType + (aRecord.Handle.empty() ? "" : " of handle " + aRecord.Handle) + " on " + aRecord.Place + " ("
                                         + aRecord.Fault + ")";
            }
            return;
        }
        DXFRM_Geometry::Set& aSet = theSpace.Geometry.At (aRecord.Layer, colour());
        if (aType == "3DFACE") {
            face (aSet);
        } else if (aType == "LINE" || aType == "3DLINE") {
            double aPoints[6];
            aRecord.Point (10, aPoints);
            aRecord.Point (11, aPoints + 3);
            DXFRM_Geometry::AddPolyline (aSet, aPoints, 2);
        } else if (aType == "LWPOLYLINE") {
            lightPolyline (theSpace, aSet);
        } else if (aType == "POLYLINE") {
            polyline (theSpace, aSet);
        } else if (aType == "MESH") {
            mesh (aSet);
        } else if (curve (aSet)) {
            // Curves are counted by type where they gave at least one chord. Arcs within polylines
            // are counted in planar().
            ++theSpace.Curves[aType];
        }
    }

    void face (DXFRM_Geometry::Set& theSet)
    {
        const DXFRM_Drawing_Record& aRecord = myRecord;
        double                      aCorners[12];
        for (int c = 0; c < 4; ++c) {
            // Corner c has codes 10 + c, 20 + c and 30 + c: the third one is 12, 22 and 32.
            aRecord.Point (10 + c, aCorners + 3 * c);
        }
        // A face of three corners repeats its third as its fourth.
        if (!aRecord.Has (13) && !aRecord.Has (23) && !aRecord.Has (33)) {
            std::copy (aCorners + 6, aCorners + 9, aCorners + 9);
        }
        const int aFirst = DXFRM_Geometry::AddPoints (theSet, aCorners, 4);
        // A negative index means that the points were not added, so no face may refer to them.
        if (aFirst >= 0) {
            const int aFace[4] = { aFirst, aFirst + 1, aFirst + 2, aFirst + 3 };
            DXFRM_Geometry::AddPolygon (theSet, aFace, 4);
        }
    }

    //! The axes of the record's own plane, by its extrusion direction; one
    //! of (0, 0, 0), which has none, is taken as +Z and told.
    bool axes (double theAxes[3][3])
    {
        double aNormal[3];
        myRecord.Point (210, aNormal, 0.0);
        if (!myRecord.Has (230)) {
            // Without a group code 230 the direction is +Z if the other two are missing as well;
            // if one of them is there, the missing z counts as 0.
            aNormal[2] = myRecord.Has (210) || myRecord.Has (220) ? aNormal[2] : 1.0;
        }
        if (aNormal[0] == 0.0 && aNormal[1] == 0.0 && aNormal[2] == 0.0) {
            const DXFRM_Drawing_Record& aRecord = myRecord;
            if (myDrawing.myZeroExtrusions++ == 0) {
                myDrawing.myFirstZeroExtrusion =
                    aRecord.Type + (aRecord.Handle.empty() ? "" : " of handle " + aRecord.Handle) + " on " + aRecord.Place;
            }
            aNormal[2] = 1.0;
        }
        return DXFBase_OCS::Axes (aNormal, theAxes);
    }

    static void toWorld (const double theAxes[3][3], double theX, double theY, double theZ, double* thePoint)
    {
        for (int k = 0; k < 3; ++k) {
            // The rows of theAxes are the plane's x, y and z directions in world coordinates, so
            // the point is their sum weighted by its own coordinates.
            thePoint[k] = theX * theAxes[0][k] + theY * theAxes[1][k] + theZ * theAxes[2][k];
        }
    }

    //! A polyline of points (x y bulge) in the plane of theAxes at
    //! theElevation, closed back to its start with theIsClosed; its arcs
    //! counted in theSpace. A bulge whose arc lies past any model's size
    //! leaves the entity out, as damaged.
    void planar (Space&                     theSpace,
                 DXFRM_Geometry::Set&       theSet,
                 const std::vector<double>& theVertices,
                 const double               theAxes[3][3],
                 double                     theElevation,
                 bool                       theIsClosed)
    {
        const size_t aCount = theVertices.size() / 3;
        if (aCount < 2) {
            return;
        }
        // The member's memory is used again from one polyline to the next, so it has to be cleared
        // first. Nothing reaches theSet before the end, which lets a bad bulge leave the whole
        // entity out.
        std::vector<double>& aPoints = myPoints;
        aPoints.clear();
        aPoints.resize (3);
        toWorld (theAxes, theVertices[0], theVertices[1], theElevation, aPoints.data());
        // A closed polyline has one segment more, from its last vertex to the first. The bulge of
        // that segment is the last vertex's own; in an open one that bulge is not used.
        const size_t aSegments = theIsClosed ? aCount : aCount - 1;
        size_t       anArcs    = 0;
        for (size_t i = 0; i < aSegments; ++i) {
            const double* aFrom  = &theVertices[3 * i];
            const double* aTo    = &theVertices[3 * ((i + 1) % aCount)];
            const double  aBulge = aFrom[2];
            const double  aDx = aTo[0] - aFrom[0], aDy = aTo[1] - aFrom[1];
            const double  aChord = std::hypot (aDx, aDy);
            // The arc turns 4 atan (bulge), to the left for a positive one.
            // One that turns less than a chord of the curves' tolerance
            // does is drawn as its chord, which lies within the tolerance
            // of it (a bulge of 1e-300 puts the centre past any number).
            const double anAngle = 4.0 * std::atan (aBulge);
            if (!(std::abs (anAngle) > DXFRM_Curves::ChordAngle()) || !(aChord > 0.0)) {
                aPoints.resize (aPoints.size() + 3);
                toWorld (theAxes, aTo[0], aTo[1], theElevation, &aPoints[aPoints.size() - 3]);
                continue;
            }
            // Its centre lies off the chord's middle by (chord / 4)
            // (1 / bulge - bulge) to the left, and its radius is
            // chord / (2 sin (2 atan (bulge))) = (chord / 4) (bulge + 1 / bulge):
            // neither squares the bulge, which a bulge near a full circle
            // (1e6, 1e12) would lose, or overflow.
            const double anOffset = aChord / 4.0 * (1.0 / aBulge - aBulge);
            const double aRadius  = aChord / 4.0 * std::abs (aBulge + 1.0 / aBulge);
            const double aCx      = (aFrom[0] + aTo[0]) / 2.0 - aDy / aChord * anOffset;
            const double aCy      = (aFrom[1] + aTo[1]) / 2.0 + aDx / aChord * anOffset;
            // No point of the arc has a coordinate in the plane larger than this, so one test
            // covers the whole arc.
            const double aReach   = aRadius + std::max (std::abs (aCx), std::abs (aCy));
            if (!std::isfinite (aReach) || !Base_ModelSize::IsWithin (aReach * myDrawing.myMillimetres * myCoefficient * 1e-3)) {
                std::ostringstream aWhy;
                aWhy.precision (17);
                aWhy << "a bulge of " << aBulge << " draws an arc past any model's size";
                leave (aWhy.str());
                return;
            }
            double aCenter[3], anU[3], aV[3];
            toWorld (theAxes, aCx, aCy, theElevation, aCenter);
            for (int k = 0; k < 3; ++k) {
                anU[k] = aRadius * theAxes[0][k];
                aV[k]  = aRadius * theAxes[1][k];
            }
            const size_t aStart = aPoints.size();
            // The start point is there already as the end of the segment before, hence the
            // continued form, which appends from the second point on.
            myCurves.Arc (aCenter, anU, aV, std::atan2 (aFrom[1] - aCy, aFrom[0] - aCx), anAngle, true, aPoints);
            // The arc ends where the next vertex is, not where its turn
            // computed from far away lands.
            if (aPoints.size() > aStart) {
                toWorld (theAxes, aTo[0], aTo[1], theElevation, &aPoints[aPoints.size() - 3]);
            }
            ++anArcs;
        }
        DXFRM_Geometry::AddPolyline (theSet, aPoints.data(), aPoints.size() / 3);
        if (anArcs > 0) {
            theSpace.Curves["polyline arc"] += anArcs;
        }
    }

    void lightPolyline (Space& theSpace, DXFRM_Geometry::Set& theSet)
    {
        const DXFRM_Drawing_Record& aRecord = myRecord;
        std::vector<double>         aVertices;
        // Group code 10 starts a vertex, and the 20 and 42 after it belong to that one. The pairs
        // 10: 0, 20: 0, 42: 1, 10: 2, 20: 0 become 0 0 1 and 2 0 0. Values ahead of the first
        // vertex are dropped.
        for (const auto& aPair : aRecord.Numbers) {
            if (aPair.first == 10) {
                aVertices.insert (aVertices.end(), { aPair.second, 0.0, 0.0 });
            } else if (aPair.first == 20 && !aVertices.empty()) {
                aVertices[aVertices.size() - 2] = aPair.second;
            } else if (aPair.first == 42 && !aVertices.empty()) {
                aVertices.back() = aPair.second;
            }
        }
        double anAxes[3][3];
        if (axes (anAxes)) {
            planar (theSpace, theSet, aVertices, anAxes, aRecord.Get (38, 0.0), (DXFRM_Drawing_Int (aRecord.Get (70, 0.0)) & 1) != 0);
        }
    }

    // The flags of group code 70 choose between four kinds, tested in this order: 64 a polyface,
    // 16 a polygon mesh, 8 a 3D polyline, and otherwise a 2D one.
    void polyline (Space& theSpace, DXFRM_Geometry::Set& theSet)
    {
        const DXFRM_Drawing_Record& aRecord   = myRecord;
        const int                   aFlags    = DXFRM_Drawing_Int (aRecord.Get (70, 0.0));
        const auto&                 aVertices = aRecord.Vertices;
        if (aFlags & 64) {
            // A polyface mesh: vertices of locations, then of faces that
            // index them from 1 (a negative index hides the edge after it).
            std::vector<double> aLocations;
            for (const DXFRM_Drawing_Vertex& aVertex : aVertices) {
                // A vertex flagged 128 without 64 is a face; others are locations. The loop over
                // the faces uses the same test, so the two share out the vertices between them.
                if ((aVertex.Flags & 64) || !(aVertex.Flags & 128)) {
                    aLocations.insert (aLocations.end(), aVertex.P, aVertex.P + 3);
                }
            }
            const int aFirst = DXFRM_Geometry::AddPoints (theSet, aLocations.data(), aLocations.size() / 3);
            if (aFirst < 0) {
                return;
            }
            const int aCount = static_cast<int> (aLocations.size() / 3);
            for (const DXFRM_Drawing_Vertex& aVertex : aVertices) {
                if ((aVertex.Flags & 64) || !(aVertex.Flags & 128)) {
                    continue;
                }
                int  aFace[4];
                int  aCorners = 0;
                bool isValid  = true;
                // The first index of 0 ends the face, so a triangle has its fourth index at 0.
                for (int k = 0; k < 4 && aVertex.Index[k] != 0; ++k) {
                    const int anIndex = std::abs (aVertex.Index[k]);
                    isValid           = isValid && anIndex <= aCount;
                    // Indices count from 1 and the points of this mesh start at aFirst: with
                    // aFirst at 10, an index of -3 is point 12.
                    aFace[aCorners++] = aFirst + anIndex - 1;
                }
                // A face with an index past the locations is left out by itself, and the rest of
                // the mesh is drawn.
                if (isValid) {
                    DXFRM_Geometry::AddPolygon (theSet, aFace, static_cast<size_t> (aCorners));
                }
            }
            return;
        }
        if (aFlags & 16) {
            // A polygon mesh of M by N vertices, row after row.
            const double aM = aRecord.Get (71, 0.0), aN = aRecord.Get (72, 0.0);
            // The product is formed in doubles, where it cannot overflow as it might in int. Once
            // it is within the vertices held, the casts and the loops below are within range too.
            if (!(aM >= 2.0 && aN >= 2.0 && aM * aN <= static_cast<double> (aVertices.size()))) {
                std::ostringstream aWhy;
                aWhy.precision (17);
                aWhy << "a polygon mesh of " << aM << " by " << aN << " vertices that holds " << aVertices.size();
                leave (aWhy.str());
                return;
            }
            const int           aRows = static_cast<int> (aM), aColumns = static_cast<int> (aN);
            std::vector<double> aLocations;
            for (int i = 0; i < aRows * aColumns; ++i) {
                aLocations.insert (aLocations.end(), aVertices[static_cast<size_t> (i)].P, aVertices[static_cast<size_t> (i)].P + 3);
            }
            const int aFirst = DXFRM_Geometry::AddPoints (theSet, aLocations.data(), aLocations.size() / 3);
            if (aFirst < 0) {
                return;
            }
            const bool isClosedM = (aFlags & 1) != 0, isClosedN = (aFlags & 32) != 0;
            // A mesh of 3 by 4 vertices has 2 * 3 = 6 faces when open and 3 * 4 = 12 when closed
            // both ways. The remainders below lead the added faces back to the first row or
            // column.
            for (int i = 0; i < (isClosedM ? aRows : aRows - 1); ++i) {
                for (int j = 0; j < (isClosedN ? aColumns : aColumns - 1); ++j) {
                    const int aNextI = (i + 1) % aRows, aNextJ = (j + 1) % aColumns;
                    const int aFace[4] = { aFirst + i * aColumns + j, aFirst + aNextI * aColumns + j, aFirst + aNextI * aColumns + aNextJ,
                                           aFirst + i * aColumns + aNextJ };
                    DXFRM_Geometry::AddPolygon (theSet, aFace, 4);
                }
            }
            return;
        }
        // The frame of a spline-fit polyline is not drawn; its fitted vertices are.
        std::vector<double> aPoints;
        for (const DXFRM_Drawing_Vertex& aVertex : aVertices) {
            if (aVertex.Flags & 16) {
                continue;
            }
            // The third value is the height for a 3D polyline and the bulge for a 2D one, as
            // planar() expects it.
            aPoints.insert (aPoints.end(), { aVertex.P[0], aVertex.P[1], (aFlags & 8) ? aVertex.P[2] : aVertex.Bulge });
        }
        const bool isClosed = (aFlags & 1) != 0;
        if (aFlags & 8) {
            // A 3D polyline: world points, straight.
            if (isClosed && aPoints.size() >= 6) {
                aPoints.insert (aPoints.end(), aPoints.begin(), aPoints.begin() + 3);
            }
            DXFRM_Geometry::AddPolyline (theSet, aPoints.data(), aPoints.size() / 3);
            return;
        }
        // A 2D polyline lies in its own plane, at the elevation of its point.
        double anAxes[3][3];
        if (axes (anAxes)) {
            planar (theSpace, theSet, aPoints, anAxes, aRecord.Get (30, 0.0), isClosed);
        }
    }

    // Reads the record's numbers in order through a few states, since the same group codes mean
    // other things further on in the entity. Faces are checked in full before a point is added, so
    // a damaged mesh leaves nothing behind.
    void mesh (DXFRM_Geometry::Set& theSet)
    {
        // The base mesh: the vertices after the count of code 92, then the
        // face list of code 93's size, each face its count and its indices.
        // A count the mesh does not hold, or an index past its vertices,
        // leaves it out as damaged.
        std::vector<double> aLocations;
        std::vector<double> aList;
        enum
        {
            Before,
            Vertices,
            Between,
            Faces,
            After
        } aState = Before;
        double aDeclared = 0.0, aListSize = 0.0;
        for (const auto& aPair : myRecord.Numbers) {
            if (aState == Before && aPair.first == 92) {
                aState    = Vertices;
                aDeclared = aPair.second;
            } else if (aState == Vertices && aPair.first >= 10 && aPair.first <= 30 && aPair.first % 10 == 0) {
                if (aPair.first == 10) {
                    aLocations.insert (aLocations.end(), { aPair.second, 0.0, 0.0 });
                } else if (!aLocations.empty()) {
                    // Code 20 goes to the second and 30 to the third place of the last vertex.
                    aLocations[aLocations.size() - 3 + aPair.first / 10 - 1] = aPair.second;
                }
            } else if ((aState == Vertices || aState == Between) && aPair.first == 93) {
                aListSize = aPair.second;
                // The declared size is not used to reserve memory, so a false one costs nothing
                // and shows up in the comparison below.
                aState    = aListSize > 0.0 ? Faces : After;
            } else if (aState == Faces && aPair.first == 90) {
                aList.push_back (aPair.second);
                // Once the list is full, later values of group code 90 are not taken for faces.
                aState = static_cast<double> (aList.size()) >= aListSize ? After : Faces;
            } else if (aState == Faces) {
                aState = After; // the list ends where another group code comes
            } else if (aState == Vertices) {
                // The first group code that is no coordinate ends the vertices, so points further
                // on do not join them.
                aState = Between;
            }
        }
        const size_t       aCount = aLocations.size() / 3;
        std::ostringstream aWhy;
        aWhy.precision (17);
        if (aDeclared != static_cast<double> (aCount)) {
            aWhy << "a vertex count of " << aDeclared << " for the " << aCount << " vertices it holds";
        } else if (aListSize != static_cast<double> (aList.size()) && aListSize > 0.0) {
            aWhy << "a face list of " << aListSize << " values for the " << aList.size() << " it holds";
        }
        std::vector<std::vector<int> > aFaces;
        // The list 3 0 1 2 4 0 2 3 4 holds a triangle and a quadrangle: i goes from 0 to 4 and
        // then to 9, its end. The loop also stops as soon as aWhy holds a reason.
        for (size_t i = 0; i < aList.size() && aWhy.tellp() == 0;) {
            const double aCorners = aList[i];
            // The count must fit in what the list still holds after it, which bounds the loop over
            // the corners and makes its cast valid.
            if (!(aCorners >= 1.0 && aCorners <= static_cast<double> (aList.size() - i - 1))) {
                aWhy << "a face of " << aCorners << " corners where its face list holds " << aList.size() - i - 1 << " values more";
                break;
            }
            aFaces.emplace_back();
            for (size_t k = 1; k <= static_cast<size_t> (aCorners); ++k) {
                const double anIndex = aList[i + k];
                if (!(anIndex >= 0.0 && anIndex < static_cast<double> (aCount))) {
                    aWhy << "a face's vertex index " << anIndex << " of " << aCount << " vertices";
                    break;
                }
                aFaces.back().push_back (static_cast<int> (anIndex));
            }
            i += static_cast<size_t> (aCorners) + 1;
        }
        if (aWhy.tellp() > 0) {
            leave (aWhy.str());
            return;
        }
        const int aFirst = DXFRM_Geometry::AddPoints (theSet, aLocations.data(), aCount);
        if (aFirst < 0) {
            return;
        }
        for (std::vector<int>& aFace : aFaces) {
            for (int& anIndex : aFace) {
                // The indices are the mesh's own, from 0, until they are moved here to where its
                // points start in the set.
                anIndex += aFirst;
            }
            DXFRM_Geometry::AddPolygon (theSet, aFace.data(), aFace.size());
        }
    }

    //! An ARC, CIRCLE, ELLIPSE or SPLINE as a polyline; false when it draws nothing.
    bool curve (DXFRM_Geometry::Set& theSet)
    {
        const DXFRM_Drawing_Record& aRecord = myRecord;
        const std::string&          aType   = aRecord.Type;
        const double                aPi     = std::acos (-1.0);
        std::vector<double>&        aPoints = myPoints;
        aPoints.clear();
        double anAxes[3][3];
        if (aType == "CIRCLE" || aType == "ARC") {
            const double aRadius = aRecord.Get (40, 0.0);
            if (!(aRadius > 0.0) || !std::isfinite (aRadius) || !axes (anAxes)) {
                return false;
            }
            double aStart = 0.0, aSweep = 2.0 * aPi;
            if (aType == "ARC") {
                aStart = aRecord.Get (50, 0.0) * aPi / 180.0;
                // Arcs run counter-clockwise from start to end, so a turn of 0 or less gets a full
                // one added: from 350 to 10 degrees is -340, then 20. Equal angles give a full
                // circle.
                aSweep = std::fmod (aRecord.Get (51, 0.0) * aPi / 180.0 - aStart, 2.0 * aPi);
                aSweep = aSweep <= 0.0 ? aSweep + 2.0 * aPi : aSweep;
            }
            double aCenter[3], aWorld[3], anU[3], aV[3];
            aRecord.Point (10, aCenter);
            // The centre is given in the plane of the entity and is turned into world coordinates,
            // unlike the ellipse's below, which is used as it stands.
            toWorld (anAxes, aCenter[0], aCenter[1], aCenter[2], aWorld);
            for (int k = 0; k < 3; ++k) {
                anU[k] = aRadius * anAxes[0][k];
                aV[k]  = aRadius * anAxes[1][k];
            }
            myCurves.Arc (aWorld, anU, aV, aStart, aSweep, false, aPoints);
        } else if (aType == "ELLIPSE") {
            double aCenter[3], aMajor[3], aNormal[3];
            aRecord.Point (10, aCenter);
            aRecord.Point (11, aMajor);
            if (!axes (anAxes)) {
                return false;
            }
            std::copy (anAxes[2], anAxes[2] + 3, aNormal);
            const double aRatio = aRecord.Get (40, 1.0);
            // The minor axis is the normal crossed with the major one, at a right angle to both,
            // then scaled by the ratio. The normal needs unit length for the lengths to come out
            // right.
            double       aMinor[3] = { aNormal[1] * aMajor[2] - aNormal[2] * aMajor[1], aNormal[2] * aMajor[0] - aNormal[0] * aMajor[2],
                                       aNormal[0] * aMajor[1] - aNormal[1] * aMajor[0] };
            for (double& aValue : aMinor) {
                aValue *= aRatio;
            }
            // These are parameters of the ellipse in radians, as Arc() takes them, and not angles
            // seen from its centre.
            const double aStart = aRecord.Get (41, 0.0);
            double       aSweep = std::fmod (aRecord.Get (42, 2.0 * aPi) - aStart, 2.0 * aPi);
            // With the defaults 0 and 2 pi the remainder is 0 and becomes a full turn. The small
            // margin does the same for an end that lies a rounding error past the start.
            aSweep              = aSweep <= 1e-12 ? aSweep + 2.0 * aPi : aSweep;
            if (!std::isfinite (aRatio) || !(aRatio > 0.0) || !std::isfinite (aStart) || !std::isfinite (aSweep)) {
                return false;
            }
            myCurves.Arc (aCenter, aMajor, aMinor, aStart, aSweep, false, aPoints);
        } else {
            std::vector<double> aKnots, aWeights, aControls, aFits;
            for (const auto& aPair : aRecord.Numbers) {
                // Codes 40 and 41 come once a knot and once a weight, while 10 and 11 start a
                // control or a fit point that the codes 20 and 30 or 21 and 31 complete.
                if (aPair.first == 40) {
                    aKnots.push_back (aPair.second);
                } else if (aPair.first == 41) {
                    aWeights.push_back (aPair.second);
                } else if (aPair.first == 10 || aPair.first == 11) {
                    (aPair.first == 10 ? aControls : aFits).insert ((aPair.first == 10 ? aControls : aFits).end(), { aPair.second, 0.0, 0.0 });
                } else if ((aPair.first == 20 || aPair.first == 30) && !aControls.empty()) {
                    aControls[aControls.size() - 3 + aPair.first / 10 - 1] = aPair.second;
                } else if ((aPair.first == 21 || aPair.first == 31) && !aFits.empty()) {
                    aFits[aFits.size() - 3 + aPair.first / 10 - 1] = aPair.second;
                }
            }
            // Limited before the cast, so that the int can hold it. A degree of 0 is refused by
            // Spline(), and one above 64 becomes 64, which knots made for the true degree do not
            // fit.
            const int aDegree = static_cast<int> (std::min (std::max (aRecord.Get (71, 3.0), 0.0), 64.0));
            if (aControls.empty() || !myCurves.Spline (aDegree, aKnots, aControls, aWeights, aPoints)) {
                // A spline of fit points alone runs through them, in the
                // directions its tangents give at its ends.
                double       aStart[3], anEnd[3];
                // Both ends must have a tangent, as FitSpline() uses them as a pair.
                const bool   hasTangents = (aRecord.Has (12) || aRecord.Has (22)) && (aRecord.Has (13) || aRecord.Has (23));
                aRecord.Point (12, aStart);
                aRecord.Point (13, anEnd);
                aPoints.clear();
                if (!myCurves.FitSpline (aFits, hasTangents ? aStart : nullptr, hasTangents ? anEnd : nullptr, aPoints)) {
                    // When no spline runs through the fit points, they are joined by straight
                    // lines.
                    aPoints = aFits;
                }
                // Counts splines whose control points could not be used and that have fewer than
                // two fit points to stand in for them.
                if (!aControls.empty() && aFits.size() < 6) {
                    ++myDrawing.myBadSplines;
                }
            }
        }
        DXFRM_Geometry::AddPolyline (theSet, aPoints.data(), aPoints.size() / 3);
        // Six values are two points, the least that make a line.
        return aPoints.size() >= 6;
    }

    DXFRM_Drawing&       myDrawing;
    DXFBase_PairReader   myPairs;
    double               myCoefficient;
    // Declared after myPairs and before myCurves, the order in which the constructor sets them. It
    // bounds the copies an insert may make.
    size_t               myInsertLimit;
    DXFRM_Curves         myCurves;
    Section              mySection       = NoSection;
    // The space that entities go to: the model, the block being read, or null where entities are
    // not kept.
    Space*               mySpace         = nullptr;
    bool                 myIsSectionName = false;
    bool                 myIsBlockHeader = false;
    bool                 myIsUnit        = false;
    bool                 myIsVersion     = false;
    bool                 myIsCodePage    = false;
    bool                 myIsUTF8        = false; //!< R2007 and later
    int                  myPage          = 0;     //!< of $DWGCODEPAGE, 0 when none or not known (names are read as ANSI_1252)
    std::string          myName;                  //!< a name of the pair read, as UTF-8
    DXFRM_Drawing_Record myRecord;
    std::vector<double>  myPoints; //!< of the polyline being made
    // Where the solid of a handle lies: its space and its index in that space's Solids. Used when
    // ACDSDATA brings the data of a solid read before.
    std::unordered_map<std::string, std::pair<Space*, size_t> > mySolids; //!< by upper-case handle
};

DXFRM_Drawing::DXFRM_Drawing (const char* theData, size_t theSize, double theLengthCoefficient, bool (*theIsCancelled) (void*), void* theContext)
{
    // The whole read happens here. The reader goes with the end of the statement, and with it the
    // pointers into the drawing's spaces that it held.
    Reader (*this, theData, theSize, theLengthCoefficient).Run (theIsCancelled, theContext);
}

// Finds a layer whatever the case of its name; null when there is none. The pointer leads into
// myLayers, so it should not be kept while layers are still being added.
const DXFRM_Drawing::Layer* DXFRM_Drawing::FindLayer (const std::string& theName) const
{
    const auto aFound = myLayerIndices.find (DXFRM_Drawing_Upper (theName));
    return aFound == myLayerIndices.end() ? nullptr : &myLayers[aFound->second];
}

// Counts the solids left without data: neither the entity nor an ACDSDATA record brought some. A
// solid in a block counts once, however often the block is inserted.
size_t DXFRM_Drawing::EmptySolids() const
{
    const auto anEmpty = [] (const Space& theSpace) {
        return static_cast<size_t> (
            std::count_if (theSpace.Solids.begin(), theSpace.Solids.end(), [] (const Solid& theSolid) { return theSolid.Data.empty(); }));
    };
    size_t aCount = anEmpty (myModel);
    for (const Block& aBlock : myBlocks) {
        aCount += anEmpty (aBlock);
    }
    return aCount;
}

} // namespace internal
} // namespace velto
